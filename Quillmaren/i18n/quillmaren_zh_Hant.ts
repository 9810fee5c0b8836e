<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Alerts</name>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished" />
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
        <name>NotchActivity</name>
        <message>
            <source>All day</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1%</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugged in: %1%</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Low battery: %1%</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Playing: </source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NotchContentView</name>
        <message>
            <source>Dismiss confirmation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dismiss this tip</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Got it</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quick Search</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NotchHeader</name>
        <message>
            <source>Unpin panel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Keep open</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compact panel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Expand panel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quick Search (Ctrl+K)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Menu · Update available</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Menu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quick Search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NotchMenu</name>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Update to </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check for Updates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear Shelf</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quit</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NotchToolsView</name>
        <message>
            <source>More Tools</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NotchViewModel</name>
        <message>
            <source>Type to find a tool, action or app. Use ↑/↓ and Return to choose; Escape goes back.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>More room for your content. Click the header arrows again to return to compact size.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This panel stays open while you work elsewhere. Click the header pin again to unpin.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Software Update</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A new version of %1 is available: %2 (you have %3).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show Download Page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You're up to date: %1 %2 is the newest version available.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Update information could not be retrieved. Please try again later.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QuickNotePage</name>
        <message>
            <source>%1 · %2</source>
            <extracomment>The quick note's counts: "12 words · 64 characters". %1 is the word count, %2 the character count, each already in its own plural form.</extracomment>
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
            <source>Couldn't read your Shortcuts</source>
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
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TodosView</name>
        <message>
            <source>your task</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Focus started for %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ToolPlaceholderPage</name>
        <message>
            <source>Coming soon</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ToolTabStrip</name>
        <message>
            <source>More Tools</source>
            <translation type="unfinished" />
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
</TS>
