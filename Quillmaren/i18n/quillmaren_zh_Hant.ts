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
    <name>LanguageSwitch</name>
    <message>
        <source>The language has been changed. The app will restart for the changes to take effect.</source>
        <translation>語言已更改。App 將重新啟動以套用變更。</translation>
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
</context>
<context>
    <name>NotchActivity</name>
    <message>
        <source>All day</source>
        <translation type="unfinished"></translation>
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
