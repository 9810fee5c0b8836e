<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name>Alerts</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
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
    <name>LanguageSwitch</name>
    <message>
        <source>The language has been changed. The app will restart for the changes to take effect.</source>
        <translation>語言已更改。App 將重新啟動以套用變更。</translation>
    </message>
</context>
<context>
    <name>LinuxCalendarStore</name>
    <message>
        <source>“%1” has parts that could not be read, so it was left unchanged.</source>
        <translation>「%1」中有無法讀取的部分，因此未作更改。</translation>
    </message>
    <message>
        <source>“%1” could not be saved: %2</source>
        <translation>無法儲存「%1」：%2</translation>
    </message>
    <message>
        <source>“%1” kept changing while it was being saved. Try again.</source>
        <translation>「%1」在儲存時不斷被更改。請再試一次。</translation>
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
</context>
<context>
    <name>NotchActivity</name>
    <message>
        <source>All day</source>
        <translation type="unfinished">全天</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugged in: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low battery: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotchContentView</name>
    <message>
        <source>Dismiss confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss this tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotchHeader</name>
    <message>
        <source>Unpin panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Search (Ctrl+K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu · Update available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotchMenu</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Shelf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotchToolsView</name>
    <message>
        <source>More Tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotchViewModel</name>
    <message>
        <source>Type to find a tool, action or app. Use ↑/↓ and Return to choose; Escape goes back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More room for your content. Click the header arrows again to return to compact size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This panel stays open while you work elsewhere. Click the header pin again to unpin.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of %1 is available: %2 (you have %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Download Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re up to date: %1 %2 is the newest version available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update information could not be retrieved. Please try again later.</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>Click to stop</source>
        <translation>按一下以停止</translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodosView</name>
    <message>
        <source>your task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus started for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolPlaceholderPage</name>
    <message>
        <source>Coming soon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolTabStrip</name>
    <message>
        <source>More Tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Undo</source>
        <translation>還原</translation>
    </message>
</context>
</TS>
