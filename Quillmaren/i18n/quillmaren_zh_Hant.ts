<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name>ActivitySettingsPage</name>
    <message>
        <source>Show activity beside the closed notch</source>
        <translation>在收起的瀏海旁顯示活動</translation>
    </message>
    <message>
        <source>Playing music</source>
        <translation>正在播放的音樂</translation>
    </message>
    <message>
        <source>Meetings within 15 minutes</source>
        <translation>15 分鐘內的會議</translation>
    </message>
    <message>
        <source>Reminders due within 15 minutes</source>
        <translation>15 分鐘內到期的提醒事項</translation>
    </message>
    <message>
        <source>Low battery (20% or less)</source>
        <translation>電池電量低（20% 或更低）</translation>
    </message>
    <message>
        <source>Compact activity (narrower, covers less of the menu bar)</source>
        <translation>精簡活動（更窄，遮住較少的選單列）</translation>
    </message>
    <message>
        <source>Running timers always come first, then meetings, reminders, low battery and music. Turn activity off to keep the closed notch hardware-sized so it doesn&apos;t cover menu bar icons. Meetings and reminders need Calendar and Reminders access.</source>
        <translation>正在執行的計時器一律排在最前，其次是會議、提醒事項、電池電量低和音樂。關閉活動可讓收起的瀏海維持硬體大小，不會遮住選單列圖像。會議和提醒事項需要行事曆和提醒事項的取用權限。</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>CalendarService</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>即將開始的行程</translation>
    </message>
</context>
<context>
    <name>CalendarSources</name>
    <message>
        <source>Choose a Folder of Calendars</source>
        <translation>選擇行事曆檔案夾</translation>
    </message>
    <message>
        <source>Choose a Calendar File</source>
        <translation>選擇行事曆檔案</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>行事曆檔案 (*.ics)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>無法讀取</translation>
    </message>
    <message>
        <source>No calendars</source>
        <translation>沒有行事曆</translation>
    </message>
    <message>
        <source>Calendars: %1</source>
        <translation>行事曆：%1</translation>
    </message>
</context>
<context>
    <name>CalendarSourcesView</name>
    <message>
        <source>Calendar Files</source>
        <translation>行事曆檔案</translation>
    </message>
    <message>
        <source>Reading Allowed</source>
        <translation>已允許讀取</translation>
    </message>
    <message>
        <source>Reading Off</source>
        <translation>讀取已關閉</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>加入檔案夾⋯</translation>
    </message>
    <message>
        <source>Add Calendar File…</source>
        <translation>加入行事曆檔案⋯</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Show your events here</source>
        <translation>在此顯示你的行程</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Read your events to show your schedule and upcoming meetings.</source>
        <translation>讀取你的行程，以顯示你的安排和即將開始的會議。</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上個月</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下個月</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>沒有行程</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Saved as snippet</source>
        <translation>已儲存為片段</translation>
    </message>
    <message>
        <source>Too large to save as a snippet</source>
        <translation>內容過大，無法存為片段</translation>
    </message>
</context>
<context>
    <name>ClipMenu</name>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste into Previous App</source>
        <translation>貼到上一個 App</translation>
    </message>
    <message>
        <source>Copy Text in Image</source>
        <translation>複製影像中的文字</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>貼上為純文字</translation>
    </message>
    <message>
        <source>Save as Snippet</source>
        <translation>儲存為片段</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>取消選取</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消釘選</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>釘選</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>ClipboardRow</name>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Sensitive · hidden</source>
        <translation>敏感 · 已隱藏</translation>
    </message>
    <message>
        <source>Image · original kept</source>
        <translation>圖片 · 已保留原圖</translation>
    </message>
    <message>
        <source>Image · %1</source>
        <translation>圖片 · %1</translation>
    </message>
    <message>
        <source>now</source>
        <translation>剛剛</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1分鐘</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1小時</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1天</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>按一下以貼上</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>按一下以拷貝</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已拷貝</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to paste</source>
        <translation>按 Ctrl+%1 貼上</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to copy</source>
        <translation>按 Ctrl+%1 拷貝</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 等 %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 個檔案</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardService</name>
    <message>
        <source>Copied text in image</source>
        <translation>已拷貝影像中的文字</translation>
    </message>
    <message>
        <source>No text found in image</source>
        <translation>影像中找不到文字</translation>
    </message>
    <message>
        <source>Image file is missing</source>
        <translation>找不到影像檔案</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已拷貝</translation>
    </message>
    <message>
        <source>Copied. Enable Accessibility to paste directly.</source>
        <translation>已拷貝。啟用輔助使用即可直接貼上。</translation>
    </message>
    <message>
        <source>Copied. Switch to a destination app and try again.</source>
        <translation>已拷貝。請切換到目標應用程式後再試一次。</translation>
    </message>
    <message>
        <source>Copied. Could not focus the destination app.</source>
        <translation>已拷貝。無法啟用目標應用程式。</translation>
    </message>
    <message>
        <source>Paste sent</source>
        <translation>已送出貼上</translation>
    </message>
    <message>
        <source>Copied. Paste manually in your destination app.</source>
        <translation>已拷貝。請在目標應用程式中手動貼上。</translation>
    </message>
    <message>
        <source>Select only text, or only files, to paste together</source>
        <translation>僅選取文字或僅選取檔案才能一起貼上</translation>
    </message>
    <message>
        <source>Enable Accessibility to paste directly.</source>
        <translation>啟用輔助使用即可直接貼上。</translation>
    </message>
    <message>
        <source>Switch to a destination app and try again.</source>
        <translation>請切換到目標應用程式後再試一次。</translation>
    </message>
    <message>
        <source>Could not focus the destination app.</source>
        <translation>無法啟用目標應用程式。</translation>
    </message>
    <message>
        <source>Stopped: the destination app lost focus</source>
        <translation>已停止：目標應用程式失去焦點</translation>
    </message>
    <message>
        <source>Stopped: a keystroke could not be sent to the destination app</source>
        <translation>已停止：無法向目標應用程式傳送按鍵</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n clips</source>
        <translation>
            <numerusform>已貼上 %n 個項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Exclude App</source>
        <translation>排除應用程式</translation>
    </message>
    <message>
        <source>Skip new clipboard captures while this app is active. Existing clips are kept.</source>
        <translation>此應用程式處於使用中時，不記錄新的剪貼簿內容。現有項目會保留。</translation>
    </message>
    <message>
        <source>Text file is missing</source>
        <translation>文字檔案遺失</translation>
    </message>
    <message>
        <source>The snippets could not be read. They were kept as %1.</source>
        <translation>無法讀取片段，已保存為 %1。</translation>
    </message>
    <message>
        <source>The clipboard history could not be read. It was kept as %1.</source>
        <translation>無法讀取剪貼板歷史記錄，已保存為 %1。</translation>
    </message>
</context>
<context>
    <name>ClipboardSettingsMenu</name>
    <message>
        <source>Pause Capture</source>
        <translation>暫停擷取</translation>
    </message>
    <message>
        <source>Auto-delete Unpinned Clips</source>
        <translation>自動刪除未釘選的剪輯</translation>
    </message>
    <message>
        <source>Keep clips for</source>
        <translation>剪輯保留時間</translation>
    </message>
    <message>
        <source>Applies immediately. Favorites are kept.</source>
        <translation>立即生效。個人收藏會保留。</translation>
    </message>
    <message>
        <source>Sensitive Data (Keys, Tokens)</source>
        <translation>敏感資料(密鑰、權杖)</translation>
    </message>
    <message>
        <source>When copied</source>
        <translation>複製時</translation>
    </message>
    <message>
        <source>Detected clips are masked in the list. Pinned clips are never deleted.</source>
        <translation>偵測到的剪輯會在列表中遮蔽顯示。釘選的剪輯永遠不會被刪除。</translation>
    </message>
    <message>
        <source>Excluded Apps</source>
        <translation>排除的 App</translation>
    </message>
    <message>
        <source>Choose Application…</source>
        <translation>選擇應用程式⋯</translation>
    </message>
    <message>
        <source>Skips new captures while an excluded app is active.</source>
        <translation>排除的 App 使用中時不擷取新內容。</translation>
    </message>
    <message>
        <source>Paste on click</source>
        <translation>按一下時貼上</translation>
    </message>
    <message>
        <source>Enable Direct Paste…</source>
        <translation>啟用直接貼上…</translation>
    </message>
    <message>
        <source>Direct paste types the paste keys (Ctrl+V, or the program&apos;s own) through the X server&apos;s XTEST extension.</source>
        <translation>直接貼上透過 X 伺服器的 XTEST 擴充功能輸入貼上按鍵（Ctrl+V，或該程式自己的按鍵）。</translation>
    </message>
</context>
<context>
    <name>ClipboardSettingsMenuModel</name>
    <message>
        <source>Forever</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 天</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>Never save</source>
        <translation>永不儲存</translation>
    </message>
    <message>
        <source>Delete after 5 minutes</source>
        <translation>5 分鐘後刪除</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
</context>
<context>
    <name>ClipboardView</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Clipboard access is off</source>
        <translation>剪貼板取用已關閉</translation>
    </message>
    <message>
        <source>Allow clipboard access</source>
        <translation>允許取用剪貼板</translation>
    </message>
    <message>
        <source>Search snippets</source>
        <translation>搜尋片段</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>已選取 %n 項</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips deleted</source>
        <translation>
            <numerusform>已刪除 %n 個項目</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>沒有相符項目</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>尚未拷貝任何內容</translation>
    </message>
    <message>
        <source>Copy something and it shows up here.</source>
        <translation>拷貝內容後會顯示在這裡。</translation>
    </message>
    <message>
        <source>Your desktop asks before apps read the clipboard in the background. Allow Quillmaren to read it, then check again. History stays on this computer.</source>
        <translation>桌面環境會在 App 於背景讀取剪貼板前詢問。請允許 Quillmaren 讀取剪貼板，然後再次檢查。歷史記錄只會保留在這台電腦上。</translation>
    </message>
    <message>
        <source>Allow Access…</source>
        <translation>允許取用…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再次檢查</translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>僅限收藏</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>片段</translation>
    </message>
    <message>
        <source>Clipboard actions</source>
        <translation>剪貼板動作</translation>
    </message>
    <message>
        <source>Clear unpinned clips</source>
        <translation>清除未釘選的項目</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>清除選取</translation>
    </message>
    <message>
        <source>Clipboard capture paused</source>
        <translation>剪貼板記錄已暫停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Enable Direct Paste…</source>
        <translation>啟用直接貼上…</translation>
    </message>
    <message>
        <source>Unpin clip</source>
        <translation>取消釘選項目</translation>
    </message>
    <message>
        <source>Pin clip</source>
        <translation>釘選項目</translation>
    </message>
    <message>
        <source>Clip actions</source>
        <translation>項目動作</translation>
    </message>
</context>
<context>
    <name>ConverterModel</name>
    <message>
        <source>Rates from ExchangeRate-API, updated %1</source>
        <translation>匯率來自 ExchangeRate-API，更新於%1</translation>
    </message>
</context>
<context>
    <name>ConverterView</name>
    <message>
        <source>Value</source>
        <translation>數值</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>互換</translation>
    </message>
    <message>
        <source>Couldn&apos;t load exchange rates</source>
        <translation>無法載入匯率</translation>
    </message>
    <message>
        <source>Check your connection.</source>
        <translation>請檢查網路連線。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>質量</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>體積</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>貨幣</translation>
    </message>
</context>
<context>
    <name>DropItemView</name>
    <message>
        <source>Remove from Shelf</source>
        <translation>從檔案架中移除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>在「檔案」中顯示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Remove %1 from Shelf</source>
        <translation>從檔案架中移除 %1</translation>
    </message>
</context>
<context>
    <name>EmojiService</name>
    <message>
        <source>The recent emoji could not be read. They were kept as %1.</source>
        <translation>無法讀取最近使用的表情符號，已保存為 %1。</translation>
    </message>
</context>
<context>
    <name>EmojiView</name>
    <message>
        <source>Search emoji</source>
        <translation>搜尋表情符號</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>旗幟</translation>
    </message>
    <message>
        <source>Insert Directly…</source>
        <translation>直接插入…</translation>
    </message>
    <message>
        <source>Quillmaren pastes emoji into the window you&apos;re using with synthetic key presses, which need the XTEST extension of the X server. Without it, emoji are copied.</source>
        <translation>Quillmaren 會以模擬按鍵將表情符號貼到你正在使用的視窗中，這需要 X 伺服器的 XTEST 延伸功能。沒有它時，表情符號只會被拷貝。</translation>
    </message>
    <message>
        <source>Inserted %1</source>
        <translation>已插入 %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>已拷貝 %1</translation>
    </message>
</context>
<context>
    <name>EventKitPermissionCard</name>
    <message>
        <source>Allow Access…</source>
        <translation>允許取用⋯</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再次檢查</translation>
    </message>
    <message>
        <source>Access is turned off</source>
        <translation>取用權限已關閉</translation>
    </message>
    <message>
        <source>Allow Quillmaren to read your calendar files in %1 Settings, then check again.</source>
        <translation>請在「%1」設定中允許 Quillmaren 讀取你的行事曆檔案，然後再次檢查。</translation>
    </message>
    <message>
        <source>Open %1 Settings</source>
        <translation>打開「%1」設定</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>The temporary folder is not private.</source>
        <translation>暫存檔案夾不是私人的。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>“%1” could not be copied: %2</source>
        <translation>無法複製「%1」：%2</translation>
    </message>
    <message>
        <source>Not a file or folder.</source>
        <translation>不是檔案或檔案夾。</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8.</source>
        <translation>名稱不是有效的 UTF-8。</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Open</source>
        <translation>打開</translation>
    </message>
    <message>
        <source>Hover Delay</source>
        <translation>懸停延遲</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Grab Text</source>
        <translation>擷取文字</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>螢幕截圖</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Keep Files</source>
        <translation>保留檔案</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Haptic Feedback</source>
        <translation>觸覺回饋</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>自動更新</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>The language has been changed. The app will restart for the changes to take effect.</source>
        <translation>語言已更改。App 將重新啟動以套用變更。</translation>
    </message>
</context>
<context>
    <name>LinuxCalendarStore</name>
    <message>
        <source>“%1” could not be saved: %2</source>
        <translation>無法儲存「%1」：%2</translation>
    </message>
    <message>
        <source>“%1” kept changing while it was being saved. Try again.</source>
        <translation>「%1」在儲存時不斷被更改。請再試一次。</translation>
    </message>
    <message>
        <source>“%1” could not be changed without losing parts of it, so it was left unchanged.</source>
        <translation>無法在不遺失部分內容的情況下更改「%1」，因此未作更改。</translation>
    </message>
    <message>
        <source>“%1” in “%2” has parts that could not be read, so it was left unchanged.</source>
        <translation>「%2」中的「%1」包含無法讀取的部分，因此未作更改。</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>無法讀取「%1」：%2</translation>
    </message>
    <message>
        <source>it was read only in part</source>
        <translation>只讀取了一部分</translation>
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
        <translation>薄荷綠</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉紅色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>石墨色</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>鼠尾草綠</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>天藍色</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>薰衣草紫</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>玫瑰色</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>沙色</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>檔案架</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪貼板</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>計時器</translation>
    </message>
    <message>
        <source>Quick Note</source>
        <translation>快速備忘錄</translation>
    </message>
    <message>
        <source>To-Dos</source>
        <translation>待辦事項</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>提醒事項</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天氣</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>股市</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>轉換器</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>表情符號</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>捷徑</translation>
    </message>
    <message>
        <source>Teleprompter</source>
        <translation>讀稿機</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>鏡子</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德文</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法文</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>公釐</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>公分</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>公尺</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>公里</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>英呎</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>碼</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>英里</translation>
    </message>
    <message>
        <source>Nautical miles</source>
        <translation>海里</translation>
    </message>
    <message>
        <source>Milligrams</source>
        <translation>毫克</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>公克</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>公斤</translation>
    </message>
    <message>
        <source>Metric tons</source>
        <translation>公噸</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>盎司</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>磅</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>英石</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>攝氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>克耳文</translation>
    </message>
    <message>
        <source>Milliliters</source>
        <translation>毫升</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>公升</translation>
    </message>
    <message>
        <source>Teaspoons (US)</source>
        <translation>茶匙（美制）</translation>
    </message>
    <message>
        <source>Tablespoons (US)</source>
        <translation>湯匙（美制）</translation>
    </message>
    <message>
        <source>Fluid ounces (US)</source>
        <translation>液量盎司（美制）</translation>
    </message>
    <message>
        <source>Cups (US)</source>
        <translation>杯（美制）</translation>
    </message>
    <message>
        <source>Pints (US)</source>
        <translation>品脫（美制）</translation>
    </message>
    <message>
        <source>Quarts (US)</source>
        <translation>夸脫（美制）</translation>
    </message>
    <message>
        <source>Gallons (US)</source>
        <translation>加侖（美制）</translation>
    </message>
    <message>
        <source>Meters per second</source>
        <translation>公尺每秒</translation>
    </message>
    <message>
        <source>Kilometers per hour</source>
        <translation>公里每小時</translation>
    </message>
    <message>
        <source>Miles per hour</source>
        <translation>英里每小時</translation>
    </message>
    <message>
        <source>Knots</source>
        <translation>節</translation>
    </message>
    <message>
        <source>Feet per second</source>
        <translation>英呎每秒</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>晴</translation>
    </message>
    <message>
        <source>Mostly clear</source>
        <translation>大致晴朗</translation>
    </message>
    <message>
        <source>Partly cloudy</source>
        <translation>局部多雲</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>陰天</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>霧</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>毛毛雨</translation>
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
        <translation>陣雨</translation>
    </message>
    <message>
        <source>Snow showers</source>
        <translation>陣雪</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>雷雨</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Focus sound off</comment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Brown noise</source>
        <translation>棕色噪音</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation>粉紅噪音</translation>
    </message>
    <message>
        <source>White noise</source>
        <translation>白噪音</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>個月</translation>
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
        <translation>面板</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>On Hover</source>
        <translation>懸停時</translation>
    </message>
    <message>
        <source>On Click</source>
        <translation>按一下時</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>立即</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>耐心</translation>
    </message>
    <message>
        <source>Quickly</source>
        <translation>很快</translation>
    </message>
    <message>
        <source>After a Moment</source>
        <translation>片刻之後</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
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
        <translation>有瀏海的顯示器</translation>
    </message>
    <message>
        <source>Menu Bar Display</source>
        <translation>有選單列的顯示器</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>移到最上方</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>移到最下方</translation>
    </message>
</context>
<context>
    <name>MirrorView</name>
    <message>
        <source>Starting camera…</source>
        <translation>正在啟動相機…</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻轉</translation>
    </message>
    <message>
        <source>Check yourself before a call</source>
        <translation>通話前先看看自己</translation>
    </message>
    <message>
        <source>Allow Quillmaren to use the camera. It&apos;s only on while this tab is open.</source>
        <translation>允許 Quillmaren 使用相機。相機只會在此分頁開啟時啟用。</translation>
    </message>
    <message>
        <source>Camera access is off</source>
        <translation>相機取用權限已關閉</translation>
    </message>
    <message>
        <source>Quillmaren may not open the camera. Check that your user is in the &quot;video&quot; group and that the camera&apos;s device can be opened, then check again.</source>
        <translation>Quillmaren 無權開啟相機。請確認你的使用者屬於「video」群組，且相機裝置可以開啟，然後再檢查一次。</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>找不到相機</translation>
    </message>
    <message>
        <source>Allow Access…</source>
        <translation>允許取用…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再次檢查</translation>
    </message>
    <message>
        <source>Open Camera Settings</source>
        <translation>開啟相機設定</translation>
    </message>
</context>
<context>
    <name>NotchActivity</name>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Plugged in: %1%</source>
        <translation>已接上電源：%1%</translation>
    </message>
    <message>
        <source>Low battery: %1%</source>
        <translation>電池電量低：%1%</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <translation>正在播放：%1</translation>
    </message>
</context>
<context>
    <name>NotchContentView</name>
    <message>
        <source>Dismiss confirmation</source>
        <translation>關閉確認</translation>
    </message>
    <message>
        <source>Dismiss this tip</source>
        <translation>關閉此提示</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Quick Search</source>
        <translation>快速搜尋</translation>
    </message>
</context>
<context>
    <name>NotchHeader</name>
    <message>
        <source>Unpin panel</source>
        <translation>取消釘選面板</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>保持開啟</translation>
    </message>
    <message>
        <source>Compact panel</source>
        <translation>縮小面板</translation>
    </message>
    <message>
        <source>Expand panel</source>
        <translation>展開面板</translation>
    </message>
    <message>
        <source>Quick Search (Ctrl+K)</source>
        <translation>快速搜尋（Ctrl+K）</translation>
    </message>
    <message>
        <source>Menu · Update available</source>
        <translation>選單 · 有可用更新</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Quick Search</source>
        <translation>快速搜尋</translation>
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
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Clear Shelf</source>
        <translation>清空檔案架</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>更新至 %1</translation>
    </message>
</context>
<context>
    <name>NotchSettingsView</name>
    <message>
        <source>Page</source>
        <translation>頁面</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>快速指南</translation>
    </message>
    <message>
        <source>Learn shortcuts, pinning, and expanding</source>
        <translation>了解快速鍵、釘選和展開</translation>
    </message>
</context>
<context>
    <name>NotchToolsView</name>
    <message>
        <source>More Tools</source>
        <translation>更多工具</translation>
    </message>
</context>
<context>
    <name>NotchViewModel</name>
    <message>
        <source>Type to find a tool, action or app. Use ↑/↓ and Return to choose; Escape goes back.</source>
        <translation>輸入以尋找工具、動作或 App。用 ↑/↓ 和 Return 選擇；Esc 返回。</translation>
    </message>
    <message>
        <source>More room for your content. Click the header arrows again to return to compact size.</source>
        <translation>為內容騰出更多空間。再次按一下頂端的箭頭可回到精簡大小。</translation>
    </message>
    <message>
        <source>This panel stays open while you work elsewhere. Click the header pin again to unpin.</source>
        <translation>在你處理其他工作時，此面板會保持開啟。再次按一下頂端的圖釘即可取消釘選。</translation>
    </message>
</context>
<context>
    <name>NotesService</name>
    <message>
        <source>The quick note could not be read. It was kept as %1.</source>
        <translation>無法讀取快速備忘錄，已保存為 %1。</translation>
    </message>
    <message>
        <source>This note is too large to be saved (over %1). Shorten it to keep your changes.</source>
        <translation>此備忘錄過大，無法儲存（超過 %1）。請縮短內容以保留變更。</translation>
    </message>
    <message>
        <source>The note could not be saved: %1</source>
        <translation>無法儲存備忘錄：%1</translation>
    </message>
</context>
<context>
    <name>NowPlayingView</name>
    <message>
        <source>Previous</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Now Playing isn&apos;t available</source>
        <translation>「正在播放」無法使用</translation>
    </message>
    <message>
        <source>No media player could be reached on the session bus.</source>
        <translation>無法透過工作階段匯流排連線到任何媒體播放器。</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>沒有正在播放的內容</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
</context>
<context>
    <name>OnboardingTips</name>
    <message>
        <source>Find a tool</source>
        <translation>尋找工具</translation>
    </message>
    <message>
        <source>Click the search icon or press Ctrl+K while the panel has focus. Use ↑/↓ and Return to choose.</source>
        <translation>在面板為焦點時按一下搜尋圖像或按 Ctrl+K。使用 ↑/↓ 和 Return 鍵選擇。</translation>
    </message>
    <message>
        <source>Keep it open</source>
        <translation>保持開啟</translation>
    </message>
    <message>
        <source>Click the pin to keep the panel open while using other apps. The notch shortcut closes it; Escape works while the panel has focus.</source>
        <translation>按一下圖釘可在使用其他 App 時讓面板保持開啟。瀏海快速鍵可將其關閉；面板為焦點時也可按 Escape。</translation>
    </message>
    <message>
        <source>Make room</source>
        <translation>騰出空間</translation>
    </message>
    <message>
        <source>Expand Quick Note or Clipboard using the arrows in the header. Click again to return to compact size.</source>
        <translation>使用頂端的箭頭展開快速筆記或剪貼簿。再按一下即可回到精簡大小。</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Quick Guide</source>
        <translation>快速指南</translation>
    </message>
    <message>
        <source>Customize your tools in Settings → Tools.</source>
        <translation>在「設定」→「工具」中自訂你的工具。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>入門</translation>
    </message>
    <message>
        <source>Choose up to five tools to put first in your strip. All other tools stay available.</source>
        <translation>最多選擇五個工具放在工具列最前面。其他所有工具仍可使用。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Keep my setup</source>
        <translation>保留我的設定</translation>
    </message>
    <message>
        <source>Make the notch yours</source>
        <translation>打造你的瀏海</translation>
    </message>
    <message>
        <source>Getting around</source>
        <translation>基本操作</translation>
    </message>
    <message>
        <source>%1 of 2</source>
        <translation>第 %1 步，共 2 步</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>開始使用</translation>
    </message>
    <message>
        <source>%1 of 5 selected · Change the order anytime in Settings → Tools.</source>
        <translation>已選擇 %1 個，共 5 個 · 可隨時在「設定」→「工具」中更改順序。</translation>
    </message>
    <message>
        <source>Click the notch to open it.</source>
        <translation>按一下瀏海即可開啟。</translation>
    </message>
    <message>
        <source>Hover over the notch to open it.</source>
        <translation>將指標停在瀏海上即可開啟。</translation>
    </message>
</context>
<context>
    <name>PanelSettingsPage</name>
    <message>
        <source>Close on Leave</source>
        <translation>離開時關閉</translation>
    </message>
    <message>
        <source>When the panel opened on hover, close it after the pointer leaves</source>
        <translation>面板在懸停時開啟後，指標離開即將其關閉</translation>
    </message>
    <message>
        <source>Panel Size</source>
        <translation>面板大小</translation>
    </message>
    <message>
        <source>Weather Units</source>
        <translation>天氣單位</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示器</translation>
    </message>
    <message>
        <source>Show in Full Screen</source>
        <translation>在全螢幕模式下顯示</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>強調色</translation>
    </message>
</context>
<context>
    <name>PlaceSearch</name>
    <message>
        <source>Search for a city</source>
        <translation>搜尋城市</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>使用我的位置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>A new version of %1 is available: %2 (you have %3).</source>
        <translation>%1 有新版本可用：%2（目前版本為 %3）。</translation>
    </message>
    <message>
        <source>Show Download Page</source>
        <translation>顯示下載頁面</translation>
    </message>
    <message>
        <source>You&apos;re up to date: %1 %2 is the newest version available.</source>
        <translation>已是最新版本：%1 %2 是目前可用的最新版本。</translation>
    </message>
    <message>
        <source>Update information could not be retrieved. Please try again later.</source>
        <translation>無法取得更新資訊。請稍後再試。</translation>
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
            <numerusform>%n 個詞</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n 個字元</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuickNoteView</name>
    <message>
        <source>Jot something down. It saves as you type.</source>
        <translation>隨手記下點什麼，輸入時會自動儲存。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已拷貝</translation>
    </message>
    <message>
        <source>Copy note</source>
        <translation>拷貝筆記</translation>
    </message>
    <message>
        <source>Click again to clear</source>
        <translation>再按一下以清除</translation>
    </message>
    <message>
        <source>Clear note</source>
        <translation>清除筆記</translation>
    </message>
    <message>
        <source>Confirm clear note</source>
        <translation>確認清除筆記</translation>
    </message>
    <message>
        <source>Clear note?</source>
        <translation>清除筆記？</translation>
    </message>
</context>
<context>
    <name>QuickSearchPage</name>
    <message>
        <source>Pause timer</source>
        <translation>暫停計時器</translation>
    </message>
    <message>
        <source>Start or resume timer</source>
        <translation>開始或繼續計時器</translation>
    </message>
    <message>
        <source>Start 25-minute timer</source>
        <translation>開始 25 分鐘計時</translation>
    </message>
    <message>
        <source>Grab Text from Screen</source>
        <translation>從螢幕擷取文字</translation>
    </message>
    <message>
        <source>Take Screenshot</source>
        <translation>截圖</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>開啟設定</translation>
    </message>
</context>
<context>
    <name>QuickSearchView</name>
    <message>
        <source>Search tools, actions and apps…</source>
        <translation>搜尋工具、動作和 App…</translation>
    </message>
    <message>
        <source>Search tools, actions and apps</source>
        <translation>搜尋工具、動作和 App</translation>
    </message>
    <message>
        <source>esc</source>
        <translation>esc</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>沒有相符項目</translation>
    </message>
    <message>
        <source>Try a tool, an action like timer, or an app name.</source>
        <translation>試試工具、「計時器」之類的動作或 App 名稱。</translation>
    </message>
    <message>
        <source>↑ ↓ Navigate · Return Open · Esc Back</source>
        <translation>↑ ↓ 瀏覽 · Return 開啟 · Esc 返回</translation>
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
        <translation>無法重新啟動 Quillmaren。請結束後自行啟動。</translation>
    </message>
</context>
<context>
    <name>RemindersService</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>RemindersView</name>
    <message>
        <source>Show your reminders here</source>
        <translation>在此顯示你的提醒事項</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>提醒事項</translation>
    </message>
    <message>
        <source>Read your lists and mark reminders complete from the notch.</source>
        <translation>讀取你的列表，並可在瀏海處將提醒事項標示為完成。</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>全部完成</translation>
    </message>
    <message>
        <source>No open reminders.</source>
        <translation>沒有未完成的提醒事項。</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>標示為完成</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
</context>
<context>
    <name>RestartAlert</name>
    <message>
        <source>Need Restart</source>
        <translation>需要重新啟動</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Paste Together</source>
        <translation>一起貼上</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Paste Each, Tab Between</source>
        <translation>逐一貼上,中間插入 Tab</translation>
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
        <translation>所選的分享服務無法使用</translation>
    </message>
    <message>
        <source>Sharing service cannot perform with given files</source>
        <translation>分享服務無法處理這些檔案</translation>
    </message>
</context>
<context>
    <name>ShareView</name>
    <message>
        <source>Choose Files to Share</source>
        <translation>選擇要分享的檔案</translation>
    </message>
    <message>
        <source>Nearby Devices</source>
        <extracomment>AirDrop sharing title</extracomment>
        <translation>附近的裝置</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>Generic sharing title</extracomment>
        <translation>分享</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Open With…</source>
        <translation>開啟方式…</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderField</name>
    <message>
        <source>Record Shortcut</source>
        <translation>錄製快速鍵</translation>
    </message>
    <message>
        <source>Press a shortcut</source>
        <translation>請按快速鍵</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>清除快速鍵</translation>
    </message>
    <message>
        <source>Another program holds this shortcut</source>
        <translation>另一個程式佔用了此快速鍵</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>已被佔用</translation>
    </message>
</context>
<context>
    <name>ShortcutsService</name>
    <message>
        <source>“%1” failed to run.</source>
        <translation>「%1」無法執行。</translation>
    </message>
</context>
<context>
    <name>ShortcutsView</name>
    <message>
        <source>Search shortcuts</source>
        <translation>搜尋捷徑</translation>
    </message>
    <message>
        <source>Refresh Shortcuts</source>
        <translation>重新整理捷徑</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打開資料夾</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your Shortcuts</source>
        <translation>無法讀取你的捷徑</translation>
    </message>
    <message>
        <source>No shortcuts yet</source>
        <translation>尚無捷徑</translation>
    </message>
    <message>
        <source>Add a script to the Shortcuts folder.</source>
        <translation>請將腳本加入「Shortcuts」資料夾。</translation>
    </message>
</context>
<context>
    <name>SnippetEditorCard</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>SnippetRow</name>
    <message>
        <source>Edit snippet</source>
        <translation>編輯片段</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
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
            <numerusform>%n 個片段</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>沒有相符項目</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>尚無片段</translation>
    </message>
    <message>
        <source>Save text you paste often. Snippets are never deleted automatically.</source>
        <translation>儲存你常貼上的文字。片段永遠不會被自動刪除。</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>New Snippet</source>
        <translation>新增片段</translation>
    </message>
</context>
<context>
    <name>StocksPage</name>
    <message>
        <source>Add a symbol to get started.</source>
        <translation>加入一個代號以開始。</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在載入…</translation>
    </message>
    <message>
        <source>No intraday data</source>
        <translation>無盤中資料</translation>
    </message>
</context>
<context>
    <name>StocksView</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add symbol</source>
        <translation>加入代號</translation>
    </message>
    <message>
        <source>Symbol not found</source>
        <translation>找不到代號</translation>
    </message>
    <message>
        <source>%1%2 (%3)</source>
        <translation>%1%2（%3）</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>價格</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>Previous close</source>
        <translation>前收盤價</translation>
    </message>
    <message>
        <source>Stock service unavailable</source>
        <translation>股票服務無法使用</translation>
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
        <translation>記憶體</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>Charged</source>
        <translation>已充飽</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>Plugged in</source>
        <translation>已接上電源</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>使用電池</translation>
    </message>
</context>
<context>
    <name>TeleprompterService</name>
    <message>
        <source>The script could not be read. It was kept as %1.</source>
        <translation>無法讀取講稿，已保存為 %1。</translation>
    </message>
    <message>
        <source>This script is too large to be saved (over %1). Shorten it to keep your changes.</source>
        <translation>此講稿過大，無法儲存（超過 %1）。請縮短內容以保留變更。</translation>
    </message>
    <message>
        <source>The script could not be saved: %1</source>
        <translation>無法儲存講稿：%1</translation>
    </message>
</context>
<context>
    <name>TeleprompterView</name>
    <message>
        <source>Paste or type your script.</source>
        <translation>貼上或輸入你的講稿。</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>閱讀</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>倒退</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>從頭開始</translation>
    </message>
</context>
<context>
    <name>TemporaryDrop</name>
    <message>
        <source>One or more files failed to load</source>
        <translation>一個或多個檔案載入失敗</translation>
    </message>
</context>
<context>
    <name>TimersPage</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分鐘</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Short break</source>
        <translation>短休息</translation>
    </message>
    <message>
        <source>Long break</source>
        <translation>長休息</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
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
        <translation>重設</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>聲音</translation>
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
        <translation>無法讀取工作，已保存為 %1。</translation>
    </message>
</context>
<context>
    <name>TodosPage</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n 項未完成</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks deleted</source>
        <translation>
            <numerusform>已刪除 %n 項工作</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodosView</name>
    <message>
        <source>your task</source>
        <translation>你的工作</translation>
    </message>
    <message>
        <source>Focus started for %1</source>
        <translation>已開始專注：%1</translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>新增工作</translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation>清除已完成</translation>
    </message>
    <message>
        <source>Nothing to do</source>
        <translation>沒有待辦事項</translation>
    </message>
    <message>
        <source>Add a task above.</source>
        <translation>請在上方新增工作。</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>標示為未完成</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>標示為已完成</translation>
    </message>
    <message>
        <source>Focus on this task</source>
        <translation>專注於此工作</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Remove star</source>
        <translation>移除星號</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>加上星號</translation>
    </message>
    <message>
        <source>Start a new focus session?</source>
        <translation>要開始新的專注時段嗎？</translation>
    </message>
    <message>
        <source>This replaces your current timer with a focus session for this task.</source>
        <translation>這會以此工作的專注時段取代目前的計時器。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start New Session</source>
        <translation>開始新時段</translation>
    </message>
</context>
<context>
    <name>ToolPlaceholderPage</name>
    <message>
        <source>Coming soon</source>
        <translation>即將推出</translation>
    </message>
</context>
<context>
    <name>ToolTabStrip</name>
    <message>
        <source>More Tools</source>
        <translation>更多工具</translation>
    </message>
</context>
<context>
    <name>ToolsSettingsPage</name>
    <message>
        <source>Drag to reorder. Tools at the top appear first in the notch.</source>
        <translation>拖移以重新排序。最上方的工具會最先顯示在瀏海中。</translation>
    </message>
    <message>
        <source>Reorder tool</source>
        <translation>重新排序工具</translation>
    </message>
    <message>
        <source>Drag to reorder; hold near an edge to scroll</source>
        <translation>拖移以重新排序；停在邊緣附近可捲動</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Change tool position</source>
        <translation>更改工具位置</translation>
    </message>
    <message>
        <source>Change position</source>
        <translation>更改位置</translation>
    </message>
</context>
<context>
    <name>TrayDrop</name>
    <message>
        <source>1 Hour</source>
        <translation>1 小時</translation>
    </message>
    <message>
        <source>an hour</source>
        <translation>一小時</translation>
    </message>
    <message>
        <source>1 Day</source>
        <translation>1 天</translation>
    </message>
    <message>
        <source>a day</source>
        <translation>一天</translation>
    </message>
    <message>
        <source>2 Days</source>
        <translation>2 天</translation>
    </message>
    <message>
        <source>two days</source>
        <translation>兩天</translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation>3 天</translation>
    </message>
    <message>
        <source>three days</source>
        <translation>三天</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 週</translation>
    </message>
    <message>
        <source>a week</source>
        <translation>一週</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>週</translation>
    </message>
    <message>
        <source>months</source>
        <translation>個月</translation>
    </message>
    <message>
        <source>years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Drag files here to keep them for %1</source>
        <translation>將檔案拖到這裡，保留%1</translation>
    </message>
    <message>
        <source>The shelf could not be read. It was kept as %1.</source>
        <translation>無法讀取檔案架，已保存為 %1。</translation>
    </message>
</context>
<context>
    <name>TrayView</name>
    <message>
        <source>Undo</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Restore removed shelf files</source>
        <translation>復原從檔案架移除的檔案</translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>已移除 %n 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Undo</source>
        <translation>還原</translation>
    </message>
</context>
<context>
    <name>UnitMenuButton</name>
    <message>
        <source>Common</source>
        <translation>常用</translation>
    </message>
    <message>
        <source>All Currencies</source>
        <translation>所有貨幣</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>Couldn&apos;t load the forecast.</source>
        <translation>無法載入天氣預報。</translation>
    </message>
    <message>
        <source>Location access is off. Search for a city instead, or allow it in your desktop&apos;s privacy settings.</source>
        <translation>位置存取已關閉。請改為搜尋城市，或在桌面的隱私權設定中允許存取。</translation>
    </message>
    <message>
        <source>Couldn&apos;t get your location.</source>
        <translation>無法取得你的位置。</translation>
    </message>
    <message>
        <source>Current location</source>
        <translation>目前位置</translation>
    </message>
    <message>
        <source>Couldn&apos;t search for places. Check your connection.</source>
        <translation>無法搜尋地點。請檢查網路連線。</translation>
    </message>
</context>
<context>
    <name>WeatherView</name>
    <message>
        <source>Couldn&apos;t load the forecast</source>
        <translation>無法載入天氣預報</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>更改位置</translation>
    </message>
    <message>
        <source>Change location</source>
        <translation>更改位置</translation>
    </message>
    <message>
        <source>Feels like %1 · Wind %2 %3</source>
        <translation>體感 %1 · 風速 %2 %3</translation>
    </message>
</context>
</TS>
