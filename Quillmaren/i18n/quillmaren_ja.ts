<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ActivitySettingsPage</name>
    <message>
        <source>Show activity beside the closed notch</source>
        <translation>閉じたノッチの横にアクティビティを表示</translation>
    </message>
    <message>
        <source>Playing music</source>
        <translation>再生中の音楽</translation>
    </message>
    <message>
        <source>Meetings within 15 minutes</source>
        <translation>15分以内の会議</translation>
    </message>
    <message>
        <source>Reminders due within 15 minutes</source>
        <translation>15分以内に期限のリマインダー</translation>
    </message>
    <message>
        <source>Low battery (20% or less)</source>
        <translation>バッテリー残量低下（20% 以下）</translation>
    </message>
    <message>
        <source>Compact activity (narrower, covers less of the menu bar)</source>
        <translation>コンパクトなアクティビティ（幅が狭く、メニューバーを隠しにくい）</translation>
    </message>
    <message>
        <source>Running timers always come first, then meetings, reminders, low battery and music. Turn activity off to keep the closed notch hardware-sized so it doesn&apos;t cover menu bar icons. Meetings and reminders need Calendar and Reminders access.</source>
        <translation>実行中のタイマーが常に最優先で、次に会議、リマインダー、バッテリー残量低下、音楽の順です。アクティビティをオフにすると、閉じたノッチはハードウェアと同じサイズのままになり、メニューバーのアイコンを隠しません。会議とリマインダーにはカレンダーとリマインダーへのアクセスが必要です。</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CalendarService</name>
    <message>
        <source>Untitled</source>
        <translation>名称未設定</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>まもなくの予定</translation>
    </message>
</context>
<context>
    <name>CalendarSources</name>
    <message>
        <source>Choose a Folder of Calendars</source>
        <translation>カレンダーのフォルダを選択</translation>
    </message>
    <message>
        <source>Choose a Calendar File</source>
        <translation>カレンダーファイルを選択</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>カレンダーファイル (*.ics)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>No calendars</source>
        <translation>カレンダーなし</translation>
    </message>
    <message>
        <source>Calendars: %1</source>
        <translation>カレンダー：%1</translation>
    </message>
</context>
<context>
    <name>CalendarSourcesView</name>
    <message>
        <source>Calendar Files</source>
        <translation>カレンダーファイル</translation>
    </message>
    <message>
        <source>Reading Allowed</source>
        <translation>読み込みを許可中</translation>
    </message>
    <message>
        <source>Reading Off</source>
        <translation>読み込みオフ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>フォルダを追加…</translation>
    </message>
    <message>
        <source>Add Calendar File…</source>
        <translation>カレンダーファイルを追加…</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Show your events here</source>
        <translation>ここに予定を表示</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Read your events to show your schedule and upcoming meetings.</source>
        <translation>予定を読み込んで、スケジュールと今後のミーティングを表示します。</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>予定なし</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>終日</translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Saved as snippet</source>
        <translation>スニペットとして保存しました</translation>
    </message>
    <message>
        <source>Too large to save as a snippet</source>
        <translation>大きすぎてスニペットに保存できません</translation>
    </message>
</context>
<context>
    <name>ClipMenu</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste into Previous App</source>
        <translation>前のアプリにペースト</translation>
    </message>
    <message>
        <source>Copy Text in Image</source>
        <translation>画像内のテキストをコピー</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>プレーンテキストとしてペースト</translation>
    </message>
    <message>
        <source>Save as Snippet</source>
        <translation>スニペットとして保存</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>選択解除</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>固定を解除</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ClipboardRow</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Sensitive · hidden</source>
        <translation>機密 · 非表示</translation>
    </message>
    <message>
        <source>Image · original kept</source>
        <translation>画像 · 元の画像を保持</translation>
    </message>
    <message>
        <source>Image · %1</source>
        <translation>画像 · %1</translation>
    </message>
    <message>
        <source>now</source>
        <translation>今</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1日</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>クリックしてペースト</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>クリックしてコピー</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to paste</source>
        <translation>Ctrl+%1 を押してペースト</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to copy</source>
        <translation>Ctrl+%1 を押してコピー</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ほか %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 個のファイル</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardService</name>
    <message>
        <source>Copied text in image</source>
        <translation>画像内のテキストをコピーしました</translation>
    </message>
    <message>
        <source>No text found in image</source>
        <translation>画像内にテキストが見つかりません</translation>
    </message>
    <message>
        <source>Image file is missing</source>
        <translation>画像ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copied. Enable Accessibility to paste directly.</source>
        <translation>コピーしました。直接ペーストするにはアクセシビリティを有効にしてください。</translation>
    </message>
    <message>
        <source>Copied. Switch to a destination app and try again.</source>
        <translation>コピーしました。貼り付け先のアプリに切り替えてもう一度お試しください。</translation>
    </message>
    <message>
        <source>Copied. Could not focus the destination app.</source>
        <translation>コピーしました。貼り付け先のアプリを前面にできませんでした。</translation>
    </message>
    <message>
        <source>Paste sent</source>
        <translation>ペーストを送信しました</translation>
    </message>
    <message>
        <source>Copied. Paste manually in your destination app.</source>
        <translation>コピーしました。貼り付け先のアプリで手動でペーストしてください。</translation>
    </message>
    <message>
        <source>Select only text, or only files, to paste together</source>
        <translation>まとめてペーストするには、テキストのみ、またはファイルのみを選択してください</translation>
    </message>
    <message>
        <source>Enable Accessibility to paste directly.</source>
        <translation>直接ペーストするにはアクセシビリティを有効にしてください。</translation>
    </message>
    <message>
        <source>Switch to a destination app and try again.</source>
        <translation>貼り付け先のアプリに切り替えてもう一度お試しください。</translation>
    </message>
    <message>
        <source>Could not focus the destination app.</source>
        <translation>貼り付け先のアプリを前面にできませんでした。</translation>
    </message>
    <message>
        <source>Stopped: the destination app lost focus</source>
        <translation>停止しました：貼り付け先のアプリが前面ではなくなりました</translation>
    </message>
    <message>
        <source>Stopped: a keystroke could not be sent to the destination app</source>
        <translation>停止しました：貼り付け先のアプリにキー入力を送信できませんでした</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n clips</source>
        <translation>
            <numerusform>%n 件の項目をペーストしました</numerusform>
        </translation>
    </message>
    <message>
        <source>Exclude App</source>
        <translation>アプリを除外</translation>
    </message>
    <message>
        <source>Skip new clipboard captures while this app is active. Existing clips are kept.</source>
        <translation>このアプリがアクティブな間は、クリップボードの新しい内容を記録しません。既存の項目は残ります。</translation>
    </message>
    <message>
        <source>Text file is missing</source>
        <translation>テキストファイルがありません</translation>
    </message>
    <message>
        <source>The snippets could not be read. They were kept as %1.</source>
        <translation>スニペットを読み込めませんでした。%1 として保存しました。</translation>
    </message>
    <message>
        <source>The clipboard history could not be read. It was kept as %1.</source>
        <translation>クリップボードの履歴を読み込めませんでした。%1 として保存しました。</translation>
    </message>
</context>
<context>
    <name>ClipboardSettingsMenu</name>
    <message>
        <source>Pause Capture</source>
        <translation>取り込みを一時停止</translation>
    </message>
    <message>
        <source>Auto-delete Unpinned Clips</source>
        <translation>固定していないクリップを自動削除</translation>
    </message>
    <message>
        <source>Keep clips for</source>
        <translation>クリップの保持期間</translation>
    </message>
    <message>
        <source>Applies immediately. Favorites are kept.</source>
        <translation>すぐに適用されます。お気に入りは保持されます。</translation>
    </message>
    <message>
        <source>Sensitive Data (Keys, Tokens)</source>
        <translation>機密データ(キー、トークン)</translation>
    </message>
    <message>
        <source>When copied</source>
        <translation>コピーされたとき</translation>
    </message>
    <message>
        <source>Detected clips are masked in the list. Pinned clips are never deleted.</source>
        <translation>検出されたクリップはリストで伏せ字になります。固定したクリップは削除されません。</translation>
    </message>
    <message>
        <source>Excluded Apps</source>
        <translation>除外するアプリ</translation>
    </message>
    <message>
        <source>Choose Application…</source>
        <translation>アプリケーションを選択…</translation>
    </message>
    <message>
        <source>Skips new captures while an excluded app is active.</source>
        <translation>除外したアプリが使用中のあいだは取り込みません。</translation>
    </message>
    <message>
        <source>Paste on click</source>
        <translation>クリックでペースト</translation>
    </message>
    <message>
        <source>Enable Direct Paste…</source>
        <translation>直接ペーストを有効にする…</translation>
    </message>
    <message>
        <source>Direct paste types the paste keys (Ctrl+V, or the program&apos;s own) through the X server&apos;s XTEST extension.</source>
        <translation>直接ペーストは X サーバの XTEST 拡張を通じてペーストのキー（Ctrl+V、またはそのプログラム独自のキー）を送ります。</translation>
    </message>
</context>
<context>
    <name>ClipboardSettingsMenuModel</name>
    <message>
        <source>Forever</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1日</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7日</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30日</translation>
    </message>
    <message>
        <source>Never save</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>Delete after 5 minutes</source>
        <translation>5分後に削除</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
</context>
<context>
    <name>ClipboardView</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Clipboard access is off</source>
        <translation>クリップボードへのアクセスがオフです</translation>
    </message>
    <message>
        <source>Allow clipboard access</source>
        <translation>クリップボードへのアクセスを許可</translation>
    </message>
    <message>
        <source>Search snippets</source>
        <translation>スニペットを検索</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n 件を選択中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips deleted</source>
        <translation>
            <numerusform>%n 件の項目を削除しました</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>一致する項目はありません</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>まだ何もコピーされていません</translation>
    </message>
    <message>
        <source>Copy something and it shows up here.</source>
        <translation>何かをコピーするとここに表示されます。</translation>
    </message>
    <message>
        <source>Your desktop asks before apps read the clipboard in the background. Allow Quillmaren to read it, then check again. History stays on this computer.</source>
        <translation>デスクトップは、アプリがバックグラウンドでクリップボードを読み取る前に確認します。Quillmaren に読み取りを許可してから、もう一度確認してください。履歴はこのコンピュータ内に保存されます。</translation>
    </message>
    <message>
        <source>Allow Access…</source>
        <translation>アクセスを許可…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>お気に入りのみ</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>スニペット</translation>
    </message>
    <message>
        <source>Clipboard actions</source>
        <translation>クリップボードの操作</translation>
    </message>
    <message>
        <source>Clear unpinned clips</source>
        <translation>ピン留めしていない項目を消去</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Clipboard capture paused</source>
        <translation>クリップボードの記録を一時停止中</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Enable Direct Paste…</source>
        <translation>直接ペーストを有効にする…</translation>
    </message>
    <message>
        <source>Unpin clip</source>
        <translation>項目のピン留めを外す</translation>
    </message>
    <message>
        <source>Pin clip</source>
        <translation>項目をピン留め</translation>
    </message>
    <message>
        <source>Clip actions</source>
        <translation>項目の操作</translation>
    </message>
</context>
<context>
    <name>ConverterModel</name>
    <message>
        <source>Rates from ExchangeRate-API, updated %1</source>
        <translation>ExchangeRate-API のレート（%1に更新）</translation>
    </message>
</context>
<context>
    <name>ConverterView</name>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>Couldn&apos;t load exchange rates</source>
        <translation>為替レートを読み込めませんでした</translation>
    </message>
    <message>
        <source>Check your connection.</source>
        <translation>接続を確認してください。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>質量</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>体積</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>通貨</translation>
    </message>
</context>
<context>
    <name>DropItemView</name>
    <message>
        <source>Remove from Shelf</source>
        <translation>シェルフから取り除く</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>“ファイル”で表示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Remove %1 from Shelf</source>
        <translation>%1 をシェルフから取り除く</translation>
    </message>
</context>
<context>
    <name>EmojiService</name>
    <message>
        <source>The recent emoji could not be read. They were kept as %1.</source>
        <translation>最近使った絵文字を読み込めませんでした。%1 として保存しました。</translation>
    </message>
</context>
<context>
    <name>EmojiView</name>
    <message>
        <source>Search emoji</source>
        <translation>絵文字を検索</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>旗</translation>
    </message>
    <message>
        <source>Insert Directly…</source>
        <translation>直接挿入…</translation>
    </message>
    <message>
        <source>Quillmaren pastes emoji into the window you&apos;re using with synthetic key presses, which need the XTEST extension of the X server. Without it, emoji are copied.</source>
        <translation>Quillmaren は、合成したキー入力で使用中のウインドウに絵文字を貼り付けます。これには X サーバの XTEST 拡張機能が必要です。ない場合、絵文字はコピーのみされます。</translation>
    </message>
    <message>
        <source>Inserted %1</source>
        <translation>%1 を挿入しました</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 をコピーしました</translation>
    </message>
</context>
<context>
    <name>EventKitPermissionCard</name>
    <message>
        <source>Allow Access…</source>
        <translation>アクセスを許可…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Access is turned off</source>
        <translation>アクセスがオフになっています</translation>
    </message>
    <message>
        <source>Allow Quillmaren to read your calendar files in %1 Settings, then check again.</source>
        <translation>「%1」設定で Quillmaren にカレンダーファイルの読み込みを許可してから、再確認してください。</translation>
    </message>
    <message>
        <source>Open %1 Settings</source>
        <translation>「%1」設定を開く</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>The temporary folder is not private.</source>
        <translation>一時フォルダが非公開になっていません。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>“%1” could not be copied: %2</source>
        <translation>“%1”をコピーできませんでした: %2</translation>
    </message>
    <message>
        <source>Not a file or folder.</source>
        <translation>ファイルでもフォルダでもありません。</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8.</source>
        <translation>名前が有効な UTF-8 ではありません。</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Hover Delay</source>
        <translation>ホバーの遅延</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Grab Text</source>
        <translation>テキストを取り込む</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Keep Files</source>
        <translation>ファイルの保持</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>数</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Haptic Feedback</source>
        <translation>触覚フィードバック</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>自動アップデート</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>The language has been changed. The app will restart for the changes to take effect.</source>
        <translation>言語が変更されました。変更を反映するためにアプリを再起動します。</translation>
    </message>
</context>
<context>
    <name>LinuxCalendarStore</name>
    <message>
        <source>“%1” could not be saved: %2</source>
        <translation>「%1」を保存できませんでした：%2</translation>
    </message>
    <message>
        <source>“%1” kept changing while it was being saved. Try again.</source>
        <translation>「%1」は保存中に変更され続けました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>“%1” could not be changed without losing parts of it, so it was left unchanged.</source>
        <translation>「%1」は一部を失わずに変更できなかったため、変更されませんでした。</translation>
    </message>
    <message>
        <source>“%1” in “%2” has parts that could not be read, so it was left unchanged.</source>
        <translation>「%2」の「%1」には読み取れない部分があるため、変更されませんでした。</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>「%1」を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>it was read only in part</source>
        <translation>一部しか読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>Localizable</name>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>ミント</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>パープル</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>イエロー</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>グラファイト</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>セージ</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>スカイ</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>ラベンダー</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>ローズ</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>サンド</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>ファイルシェルフ</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Quick Note</source>
        <translation>クイックメモ</translation>
    </message>
    <message>
        <source>To-Dos</source>
        <translation>ToDo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天気</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>株価</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>換算</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>絵文字</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Teleprompter</source>
        <translation>プロンプター</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>ミラー</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>システムに従う</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡体字中国語</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体字中国語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>センチメートル</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>メートル</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>キロメートル</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>フィート</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>ヤード</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>マイル</translation>
    </message>
    <message>
        <source>Nautical miles</source>
        <translation>海里</translation>
    </message>
    <message>
        <source>Milligrams</source>
        <translation>ミリグラム</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>グラム</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>キログラム</translation>
    </message>
    <message>
        <source>Metric tons</source>
        <translation>トン</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>オンス</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>ポンド</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>ストーン</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>ケルビン</translation>
    </message>
    <message>
        <source>Milliliters</source>
        <translation>ミリリットル</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>リットル</translation>
    </message>
    <message>
        <source>Teaspoons (US)</source>
        <translation>小さじ（米）</translation>
    </message>
    <message>
        <source>Tablespoons (US)</source>
        <translation>大さじ（米）</translation>
    </message>
    <message>
        <source>Fluid ounces (US)</source>
        <translation>液量オンス（米）</translation>
    </message>
    <message>
        <source>Cups (US)</source>
        <translation>カップ（米）</translation>
    </message>
    <message>
        <source>Pints (US)</source>
        <translation>パイント（米）</translation>
    </message>
    <message>
        <source>Quarts (US)</source>
        <translation>クォート（米）</translation>
    </message>
    <message>
        <source>Gallons (US)</source>
        <translation>ガロン（米）</translation>
    </message>
    <message>
        <source>Meters per second</source>
        <translation>メートル毎秒</translation>
    </message>
    <message>
        <source>Kilometers per hour</source>
        <translation>キロメートル毎時</translation>
    </message>
    <message>
        <source>Miles per hour</source>
        <translation>マイル毎時</translation>
    </message>
    <message>
        <source>Knots</source>
        <translation>ノット</translation>
    </message>
    <message>
        <source>Feet per second</source>
        <translation>フィート毎秒</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>快晴</translation>
    </message>
    <message>
        <source>Mostly clear</source>
        <translation>晴れ</translation>
    </message>
    <message>
        <source>Partly cloudy</source>
        <translation>晴れ時々くもり</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>くもり</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>霧</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>霧雨</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>雨</translation>
    </message>
    <message>
        <source>Heavy rain</source>
        <translation>大雨</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>にわか雨</translation>
    </message>
    <message>
        <source>Snow showers</source>
        <translation>にわか雪</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>雷雨</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Focus sound off</comment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Brown noise</source>
        <translation>ブラウンノイズ</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation>ピンクノイズ</translation>
    </message>
    <message>
        <source>White noise</source>
        <translation>ホワイトノイズ</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>週間</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>か月</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>パネル</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>On Hover</source>
        <translation>ホバーで</translation>
    </message>
    <message>
        <source>On Click</source>
        <translation>クリックで</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>即時</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>ゆっくり</translation>
    </message>
    <message>
        <source>Quickly</source>
        <translation>すぐに</translation>
    </message>
    <message>
        <source>After a Moment</source>
        <translation>少し待ってから</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Notched Display</source>
        <translation>ノッチのあるディスプレイ</translation>
    </message>
    <message>
        <source>Menu Bar Display</source>
        <translation>メニューバーのあるディスプレイ</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>一番上へ移動</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>一番下へ移動</translation>
    </message>
</context>
<context>
    <name>MirrorView</name>
    <message>
        <source>Starting camera…</source>
        <translation>カメラを起動しています…</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Check yourself before a call</source>
        <translation>通話の前に身だしなみをチェック</translation>
    </message>
    <message>
        <source>Allow Quillmaren to use the camera. It&apos;s only on while this tab is open.</source>
        <translation>Quillmaren にカメラの使用を許可してください。カメラはこのタブを開いている間だけオンになります。</translation>
    </message>
    <message>
        <source>Camera access is off</source>
        <translation>カメラへのアクセスがオフです</translation>
    </message>
    <message>
        <source>Quillmaren may not open the camera. Check that your user is in the &quot;video&quot; group and that the camera&apos;s device can be opened, then check again.</source>
        <translation>Quillmaren はカメラを開けません。ユーザーが「video」グループに属していることと、カメラのデバイスを開けることを確かめてから、もう一度確認してください。</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>カメラが見つかりません</translation>
    </message>
    <message>
        <source>Allow Access…</source>
        <translation>アクセスを許可…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Open Camera Settings</source>
        <translation>カメラの設定を開く</translation>
    </message>
</context>
<context>
    <name>NotchActivity</name>
    <message>
        <source>All day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Plugged in: %1%</source>
        <translation>電源接続：%1%</translation>
    </message>
    <message>
        <source>Low battery: %1%</source>
        <translation>バッテリー残量低下：%1%</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <translation>再生中：%1</translation>
    </message>
</context>
<context>
    <name>NotchContentView</name>
    <message>
        <source>Dismiss confirmation</source>
        <translation>確認を閉じる</translation>
    </message>
    <message>
        <source>Dismiss this tip</source>
        <translation>このヒントを閉じる</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Quick Search</source>
        <translation>クイック検索</translation>
    </message>
</context>
<context>
    <name>NotchHeader</name>
    <message>
        <source>Unpin panel</source>
        <translation>パネルの固定を解除</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>開いたままにする</translation>
    </message>
    <message>
        <source>Compact panel</source>
        <translation>パネルを縮小</translation>
    </message>
    <message>
        <source>Expand panel</source>
        <translation>パネルを拡大</translation>
    </message>
    <message>
        <source>Quick Search (Ctrl+K)</source>
        <translation>クイック検索（Ctrl+K）</translation>
    </message>
    <message>
        <source>Menu · Update available</source>
        <translation>メニュー・アップデートあり</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Quick Search</source>
        <translation>クイック検索</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>NotchMenu</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Clear Shelf</source>
        <translation>シェルフを空にする</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>%1 にアップデート</translation>
    </message>
</context>
<context>
    <name>NotchSettingsView</name>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>クイックガイド</translation>
    </message>
    <message>
        <source>Learn shortcuts, pinning, and expanding</source>
        <translation>ショートカット、固定、拡大について</translation>
    </message>
</context>
<context>
    <name>NotchToolsView</name>
    <message>
        <source>More Tools</source>
        <translation>その他のツール</translation>
    </message>
</context>
<context>
    <name>NotchViewModel</name>
    <message>
        <source>Type to find a tool, action or app. Use ↑/↓ and Return to choose; Escape goes back.</source>
        <translation>入力してツール、アクション、アプリを探します。↑/↓ と Return で選択、Esc で戻ります。</translation>
    </message>
    <message>
        <source>More room for your content. Click the header arrows again to return to compact size.</source>
        <translation>コンテンツ用のスペースが広がります。ヘッダの矢印をもう一度クリックするとコンパクトサイズに戻ります。</translation>
    </message>
    <message>
        <source>This panel stays open while you work elsewhere. Click the header pin again to unpin.</source>
        <translation>ほかの作業中もこのパネルは開いたままです。ヘッダのピンをもう一度クリックすると固定を解除します。</translation>
    </message>
</context>
<context>
    <name>NotesService</name>
    <message>
        <source>The quick note could not be read. It was kept as %1.</source>
        <translation>クイックメモを読み込めませんでした。%1 として保存しました。</translation>
    </message>
    <message>
        <source>This note is too large to be saved (over %1). Shorten it to keep your changes.</source>
        <translation>このメモは大きすぎるため保存できません（%1 超）。変更を残すには短くしてください。</translation>
    </message>
    <message>
        <source>The note could not be saved: %1</source>
        <translation>メモを保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>NowPlayingView</name>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Now Playing isn&apos;t available</source>
        <translation>「再生中」は利用できません</translation>
    </message>
    <message>
        <source>No media player could be reached on the session bus.</source>
        <translation>セッションバス上のメディアプレーヤーに接続できませんでした。</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>再生中の項目はありません</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
</context>
<context>
    <name>OnboardingTips</name>
    <message>
        <source>Find a tool</source>
        <translation>ツールを探す</translation>
    </message>
    <message>
        <source>Click the search icon or press Ctrl+K while the panel has focus. Use ↑/↓ and Return to choose.</source>
        <translation>パネルにフォーカスがあるときに検索アイコンをクリックするか Ctrl+K を押します。↑/↓ と Return で選びます。</translation>
    </message>
    <message>
        <source>Keep it open</source>
        <translation>開いたままにする</translation>
    </message>
    <message>
        <source>Click the pin to keep the panel open while using other apps. The notch shortcut closes it; Escape works while the panel has focus.</source>
        <translation>ピンをクリックすると、ほかのアプリを使っている間もパネルが開いたままになります。ノッチのショートカットで閉じます。パネルにフォーカスがあるときは Escape も使えます。</translation>
    </message>
    <message>
        <source>Make room</source>
        <translation>スペースを広げる</translation>
    </message>
    <message>
        <source>Expand Quick Note or Clipboard using the arrows in the header. Click again to return to compact size.</source>
        <translation>ヘッダの矢印でクイックメモやクリップボードを拡大できます。もう一度クリックするとコンパクトなサイズに戻ります。</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Quick Guide</source>
        <translation>クイックガイド</translation>
    </message>
    <message>
        <source>Customize your tools in Settings → Tools.</source>
        <translation>ツールは「設定」→「ツール」でカスタマイズできます。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>はじめに</translation>
    </message>
    <message>
        <source>Choose up to five tools to put first in your strip. All other tools stay available.</source>
        <translation>ストリップの先頭に置くツールを5つまで選んでください。ほかのツールもすべて引き続き使えます。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Keep my setup</source>
        <translation>今の設定のままにする</translation>
    </message>
    <message>
        <source>Make the notch yours</source>
        <translation>ノッチを自分好みに</translation>
    </message>
    <message>
        <source>Getting around</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>%1 of 2</source>
        <translation>%1/2</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>始める</translation>
    </message>
    <message>
        <source>%1 of 5 selected · Change the order anytime in Settings → Tools.</source>
        <translation>%1/5 個を選択中 · 順番は「設定」→「ツール」でいつでも変更できます。</translation>
    </message>
    <message>
        <source>Click the notch to open it.</source>
        <translation>ノッチをクリックすると開きます。</translation>
    </message>
    <message>
        <source>Hover over the notch to open it.</source>
        <translation>ノッチにポインタを重ねると開きます。</translation>
    </message>
</context>
<context>
    <name>PanelSettingsPage</name>
    <message>
        <source>Close on Leave</source>
        <translation>離れたら閉じる</translation>
    </message>
    <message>
        <source>When the panel opened on hover, close it after the pointer leaves</source>
        <translation>ホバーで開いたパネルを、ポインタが離れたら閉じます</translation>
    </message>
    <message>
        <source>Panel Size</source>
        <translation>パネルのサイズ</translation>
    </message>
    <message>
        <source>Weather Units</source>
        <translation>天気の単位</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Show in Full Screen</source>
        <translation>フルスクリーンで表示</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>アクセントカラー</translation>
    </message>
</context>
<context>
    <name>PlaceSearch</name>
    <message>
        <source>Search for a city</source>
        <translation>都市を検索</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>現在地を使用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェア・アップデート</translation>
    </message>
    <message>
        <source>A new version of %1 is available: %2 (you have %3).</source>
        <translation>%1 の新しいバージョンがあります：%2（現在のバージョン：%3）。</translation>
    </message>
    <message>
        <source>Show Download Page</source>
        <translation>ダウンロードページを表示</translation>
    </message>
    <message>
        <source>You&apos;re up to date: %1 %2 is the newest version available.</source>
        <translation>最新の状態です：%1 %2 が利用可能な最新バージョンです。</translation>
    </message>
    <message>
        <source>Update information could not be retrieved. Please try again later.</source>
        <translation>アップデート情報を取得できませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
</context>
<context>
    <name>QuickNotePage</name>
    <message>
        <source>%1 · %2</source>
        <extracomment>The quick note&apos;s counts: &quot;12 words · 64 characters&quot;. %1 is the word count, %2 the character count, each already in its own plural form.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n 語</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n 文字</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuickNoteView</name>
    <message>
        <source>Jot something down. It saves as you type.</source>
        <translation>何でも書き留めましょう。入力すると自動で保存されます。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy note</source>
        <translation>メモをコピー</translation>
    </message>
    <message>
        <source>Click again to clear</source>
        <translation>もう一度クリックすると消去します</translation>
    </message>
    <message>
        <source>Clear note</source>
        <translation>メモを消去</translation>
    </message>
    <message>
        <source>Confirm clear note</source>
        <translation>メモの消去を確認</translation>
    </message>
    <message>
        <source>Clear note?</source>
        <translation>消去？</translation>
    </message>
</context>
<context>
    <name>QuickSearchPage</name>
    <message>
        <source>Pause timer</source>
        <translation>タイマーを一時停止</translation>
    </message>
    <message>
        <source>Start or resume timer</source>
        <translation>タイマーを開始または再開</translation>
    </message>
    <message>
        <source>Start 25-minute timer</source>
        <translation>25分タイマーを開始</translation>
    </message>
    <message>
        <source>Grab Text from Screen</source>
        <translation>画面からテキストを取り込む</translation>
    </message>
    <message>
        <source>Take Screenshot</source>
        <translation>スクリーンショットを撮る</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
</context>
<context>
    <name>QuickSearchView</name>
    <message>
        <source>Search tools, actions and apps…</source>
        <translation>ツール、アクション、アプリを検索…</translation>
    </message>
    <message>
        <source>Search tools, actions and apps</source>
        <translation>ツール、アクション、アプリを検索</translation>
    </message>
    <message>
        <source>esc</source>
        <translation>esc</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>一致するものがありません</translation>
    </message>
    <message>
        <source>Try a tool, an action like timer, or an app name.</source>
        <translation>ツール、「タイマー」などのアクション、またはアプリ名を入力してください。</translation>
    </message>
    <message>
        <source>↑ ↓ Navigate · Return Open · Esc Back</source>
        <translation>↑ ↓ 移動 · Return 開く · Esc 戻る</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
</context>
<context>
    <name>Relaunch</name>
    <message>
        <source>Quillmaren could not be started again. Quit it and start it yourself.</source>
        <translation>Quillmaren を再起動できませんでした。終了してから自分で起動してください。</translation>
    </message>
</context>
<context>
    <name>RemindersService</name>
    <message>
        <source>Untitled</source>
        <translation>名称未設定</translation>
    </message>
</context>
<context>
    <name>RemindersView</name>
    <message>
        <source>Show your reminders here</source>
        <translation>ここにリマインダーを表示</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Read your lists and mark reminders complete from the notch.</source>
        <translation>リストを読み込み、ノッチからリマインダーを完了にできます。</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>すべて完了</translation>
    </message>
    <message>
        <source>No open reminders.</source>
        <translation>未完了のリマインダーはありません。</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
</context>
<context>
    <name>RestartAlert</name>
    <message>
        <source>Need Restart</source>
        <translation>再起動が必要です</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Paste Together</source>
        <translation>まとめてペースト</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Paste Each, Tab Between</source>
        <translation>1つずつペースト(間にTab)</translation>
    </message>
    <message>
        <source>Alt+Return</source>
        <translation>Alt+Return</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <source>Selected sharing service not available</source>
        <translation>選択した共有サービスは利用できません</translation>
    </message>
    <message>
        <source>Sharing service cannot perform with given files</source>
        <translation>共有サービスはこれらのファイルを扱えません</translation>
    </message>
</context>
<context>
    <name>ShareView</name>
    <message>
        <source>Choose Files to Share</source>
        <translation>共有するファイルを選択</translation>
    </message>
    <message>
        <source>Nearby Devices</source>
        <extracomment>AirDrop sharing title</extracomment>
        <translation>近くのデバイス</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>Generic sharing title</extracomment>
        <translation>共有</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Open With…</source>
        <translation>アプリで開く…</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderField</name>
    <message>
        <source>Record Shortcut</source>
        <translation>ショートカットを記録</translation>
    </message>
    <message>
        <source>Press a shortcut</source>
        <translation>ショートカットを押してください</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>ショートカットを消去</translation>
    </message>
    <message>
        <source>Another program holds this shortcut</source>
        <translation>別のプログラムがこのショートカットを使用しています</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>使用中です</translation>
    </message>
</context>
<context>
    <name>ShortcutsService</name>
    <message>
        <source>“%1” failed to run.</source>
        <translation>「%1」を実行できませんでした。</translation>
    </message>
</context>
<context>
    <name>ShortcutsView</name>
    <message>
        <source>Search shortcuts</source>
        <translation>ショートカットを検索</translation>
    </message>
    <message>
        <source>Refresh Shortcuts</source>
        <translation>ショートカットを更新</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダを開く</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your Shortcuts</source>
        <translation>ショートカットを読み込めませんでした</translation>
    </message>
    <message>
        <source>No shortcuts yet</source>
        <translation>ショートカットはまだありません</translation>
    </message>
    <message>
        <source>Add a script to the Shortcuts folder.</source>
        <translation>「Shortcuts」フォルダにスクリプトを追加してください。</translation>
    </message>
</context>
<context>
    <name>SnippetEditorCard</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>SnippetRow</name>
    <message>
        <source>Edit snippet</source>
        <translation>スニペットを編集</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>SnippetsPage</name>
    <message>
        <source>Ctrl+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message numerus="yes">
        <source>%n snippets</source>
        <translation>
            <numerusform>%n 件のスニペット</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>一致する項目はありません</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>スニペットはまだありません</translation>
    </message>
    <message>
        <source>Save text you paste often. Snippets are never deleted automatically.</source>
        <translation>よくペーストするテキストを保存できます。スニペットは自動では削除されません。</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>New Snippet</source>
        <translation>新規スニペット</translation>
    </message>
</context>
<context>
    <name>StocksPage</name>
    <message>
        <source>Add a symbol to get started.</source>
        <translation>銘柄コードを追加して始めましょう。</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>No intraday data</source>
        <translation>日中データがありません</translation>
    </message>
</context>
<context>
    <name>StocksView</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add symbol</source>
        <translation>銘柄コードを追加</translation>
    </message>
    <message>
        <source>Symbol not found</source>
        <translation>銘柄コードが見つかりません</translation>
    </message>
    <message>
        <source>%1%2 (%3)</source>
        <translation>%1%2（%3）</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>価格</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>Previous close</source>
        <translation>前日終値</translation>
    </message>
    <message>
        <source>Stock service unavailable</source>
        <translation>株価サービスを利用できません</translation>
    </message>
</context>
<context>
    <name>SystemView</name>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Charged</source>
        <translation>充電完了</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>Plugged in</source>
        <translation>電源に接続</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>バッテリー駆動</translation>
    </message>
</context>
<context>
    <name>TeleprompterService</name>
    <message>
        <source>The script could not be read. It was kept as %1.</source>
        <translation>原稿を読み込めませんでした。%1 として保存しました。</translation>
    </message>
    <message>
        <source>This script is too large to be saved (over %1). Shorten it to keep your changes.</source>
        <translation>この原稿は大きすぎるため保存できません（%1 超）。変更を残すには短くしてください。</translation>
    </message>
    <message>
        <source>The script could not be saved: %1</source>
        <translation>原稿を保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>TeleprompterView</name>
    <message>
        <source>Paste or type your script.</source>
        <translation>原稿を貼り付けるか入力してください。</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読む</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>最初から</translation>
    </message>
</context>
<context>
    <name>TemporaryDrop</name>
    <message>
        <source>One or more files failed to load</source>
        <translation>1 つ以上のファイルを読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>TimersPage</name>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>集中</translation>
    </message>
    <message>
        <source>Short break</source>
        <translation>短い休憩</translation>
    </message>
    <message>
        <source>Long break</source>
        <translation>長い休憩</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>TimersView</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>集中</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>TodoService</name>
    <message>
        <source>The tasks could not be read. They were kept as %1.</source>
        <translation>タスクを読み込めませんでした。%1 として保存しました。</translation>
    </message>
</context>
<context>
    <name>TodosPage</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>未完了 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks deleted</source>
        <translation>
            <numerusform>%n 件のタスクを削除しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodosView</name>
    <message>
        <source>your task</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Focus started for %1</source>
        <translation>%1 の集中を開始しました</translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>タスクを追加</translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation>完了済みを消去</translation>
    </message>
    <message>
        <source>Nothing to do</source>
        <translation>やることはありません</translation>
    </message>
    <message>
        <source>Add a task above.</source>
        <translation>上の欄からタスクを追加してください。</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>未完了に戻す</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>Focus on this task</source>
        <translation>このタスクに集中</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove star</source>
        <translation>スターを外す</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>スターを付ける</translation>
    </message>
    <message>
        <source>Start a new focus session?</source>
        <translation>新しい集中セッションを開始しますか？</translation>
    </message>
    <message>
        <source>This replaces your current timer with a focus session for this task.</source>
        <translation>現在のタイマーは、このタスクの集中セッションに置き換えられます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Start New Session</source>
        <translation>新しいセッションを開始</translation>
    </message>
</context>
<context>
    <name>ToolPlaceholderPage</name>
    <message>
        <source>Coming soon</source>
        <translation>近日公開</translation>
    </message>
</context>
<context>
    <name>ToolTabStrip</name>
    <message>
        <source>More Tools</source>
        <translation>その他のツール</translation>
    </message>
</context>
<context>
    <name>ToolsSettingsPage</name>
    <message>
        <source>Drag to reorder. Tools at the top appear first in the notch.</source>
        <translation>ドラッグして並べ替えます。上にあるツールほどノッチで先に表示されます。</translation>
    </message>
    <message>
        <source>Reorder tool</source>
        <translation>ツールを並べ替え</translation>
    </message>
    <message>
        <source>Drag to reorder; hold near an edge to scroll</source>
        <translation>ドラッグして並べ替え。端の近くで止めるとスクロールします</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Change tool position</source>
        <translation>ツールの位置を変更</translation>
    </message>
    <message>
        <source>Change position</source>
        <translation>位置を変更</translation>
    </message>
</context>
<context>
    <name>TrayDrop</name>
    <message>
        <source>1 Hour</source>
        <translation>1時間</translation>
    </message>
    <message>
        <source>an hour</source>
        <translation>1時間</translation>
    </message>
    <message>
        <source>1 Day</source>
        <translation>1日</translation>
    </message>
    <message>
        <source>a day</source>
        <translation>1日</translation>
    </message>
    <message>
        <source>2 Days</source>
        <translation>2日</translation>
    </message>
    <message>
        <source>two days</source>
        <translation>2日間</translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation>3日</translation>
    </message>
    <message>
        <source>three days</source>
        <translation>3日間</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1週間</translation>
    </message>
    <message>
        <source>a week</source>
        <translation>1週間</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>無期限に</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>days</source>
        <translation>日間</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>週間</translation>
    </message>
    <message>
        <source>months</source>
        <translation>か月</translation>
    </message>
    <message>
        <source>years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Drag files here to keep them for %1</source>
        <translation>ここにドラッグしたファイルを%1保管します</translation>
    </message>
    <message>
        <source>The shelf could not be read. It was kept as %1.</source>
        <translation>シェルフを読み込めませんでした。%1 として保存しました。</translation>
    </message>
</context>
<context>
    <name>TrayView</name>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Restore removed shelf files</source>
        <translation>取り除いたファイルをシェルフに戻す</translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n 件を取り除きました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
</context>
<context>
    <name>UnitMenuButton</name>
    <message>
        <source>Common</source>
        <translation>よく使う通貨</translation>
    </message>
    <message>
        <source>All Currencies</source>
        <translation>すべての通貨</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>Couldn&apos;t load the forecast.</source>
        <translation>天気予報を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Location access is off. Search for a city instead, or allow it in your desktop&apos;s privacy settings.</source>
        <translation>位置情報へのアクセスがオフです。代わりに都市を検索するか、デスクトップのプライバシー設定で許可してください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t get your location.</source>
        <translation>現在地を取得できませんでした。</translation>
    </message>
    <message>
        <source>Current location</source>
        <translation>現在地</translation>
    </message>
    <message>
        <source>Couldn&apos;t search for places. Check your connection.</source>
        <translation>場所を検索できませんでした。接続を確認してください。</translation>
    </message>
</context>
<context>
    <name>WeatherView</name>
    <message>
        <source>Couldn&apos;t load the forecast</source>
        <translation>天気予報を読み込めませんでした</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>場所を変更</translation>
    </message>
    <message>
        <source>Change location</source>
        <translation>場所を変更</translation>
    </message>
    <message>
        <source>Feels like %1 · Wind %2 %3</source>
        <translation>体感 %1 · 風 %2 %3</translation>
    </message>
</context>
</TS>
