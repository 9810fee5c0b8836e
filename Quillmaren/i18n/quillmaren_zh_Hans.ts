<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name>ActivitySettingsPage</name>
    <message>
        <source>Show activity beside the closed notch</source>
        <translation>在收起的刘海旁显示活动</translation>
    </message>
    <message>
        <source>Playing music</source>
        <translation>正在播放的音乐</translation>
    </message>
    <message>
        <source>Meetings within 15 minutes</source>
        <translation>15 分钟内的会议</translation>
    </message>
    <message>
        <source>Reminders due within 15 minutes</source>
        <translation>15 分钟内到期的提醒事项</translation>
    </message>
    <message>
        <source>Low battery (20% or less)</source>
        <translation>电池电量低（20% 或更低）</translation>
    </message>
    <message>
        <source>Compact activity (narrower, covers less of the menu bar)</source>
        <translation>紧凑活动（更窄，遮挡更少的菜单栏）</translation>
    </message>
    <message>
        <source>Running timers always come first, then meetings, reminders, low battery and music. Turn activity off to keep the closed notch hardware-sized so it doesn&apos;t cover menu bar icons. Meetings and reminders need Calendar and Reminders access.</source>
        <translation>正在运行的计时器总是排在最前，其次是会议、提醒事项、电池电量低和音乐。关闭活动可让收起的刘海保持硬件大小，不会遮挡菜单栏图标。会议和提醒事项需要日历和提醒事项的访问权限。</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CalendarService</name>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>即将开始的日程</translation>
    </message>
</context>
<context>
    <name>CalendarSources</name>
    <message>
        <source>Choose a Folder of Calendars</source>
        <translation>选择日历文件夹</translation>
    </message>
    <message>
        <source>Choose a Calendar File</source>
        <translation>选择日历文件</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>日历文件 (*.ics)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>No calendars</source>
        <translation>没有日历</translation>
    </message>
    <message>
        <source>Calendars: %1</source>
        <translation>日历：%1</translation>
    </message>
</context>
<context>
    <name>CalendarSourcesView</name>
    <message>
        <source>Calendar Files</source>
        <translation>日历文件</translation>
    </message>
    <message>
        <source>Reading Allowed</source>
        <translation>已允许读取</translation>
    </message>
    <message>
        <source>Reading Off</source>
        <translation>读取已关闭</translation>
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
        <translation>添加文件夹…</translation>
    </message>
    <message>
        <source>Add Calendar File…</source>
        <translation>添加日历文件…</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Show your events here</source>
        <translation>在此显示你的日程</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Read your events to show your schedule and upcoming meetings.</source>
        <translation>读取你的日程，以显示你的安排和即将开始的会议。</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>没有日程</translation>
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
        <translation>已保存为片段</translation>
    </message>
    <message>
        <source>Too large to save as a snippet</source>
        <translation>内容过大，无法存为片段</translation>
    </message>
</context>
<context>
    <name>ClipMenu</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste into Previous App</source>
        <translation>粘贴到上一个应用</translation>
    </message>
    <message>
        <source>Copy Text in Image</source>
        <translation>复制图像中的文本</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>粘贴为纯文本</translation>
    </message>
    <message>
        <source>Save as Snippet</source>
        <translation>保存为片段</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ClipboardRow</name>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Sensitive · hidden</source>
        <translation>敏感 · 已隐藏</translation>
    </message>
    <message>
        <source>Image · original kept</source>
        <translation>图片 · 已保留原图</translation>
    </message>
    <message>
        <source>Image · %1</source>
        <translation>图片 · %1</translation>
    </message>
    <message>
        <source>now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1分钟</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1小时</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1天</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>点击以粘贴</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>点击以复制</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to paste</source>
        <translation>按 Ctrl+%1 粘贴</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to copy</source>
        <translation>按 Ctrl+%1 复制</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 等 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardService</name>
    <message>
        <source>Copied text in image</source>
        <translation>已复制图像中的文字</translation>
    </message>
    <message>
        <source>No text found in image</source>
        <translation>图像中未找到文字</translation>
    </message>
    <message>
        <source>Image file is missing</source>
        <translation>图像文件丢失</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copied. Enable Accessibility to paste directly.</source>
        <translation>已复制。启用辅助功能即可直接粘贴。</translation>
    </message>
    <message>
        <source>Copied. Switch to a destination app and try again.</source>
        <translation>已复制。请切换到目标应用后重试。</translation>
    </message>
    <message>
        <source>Copied. Could not focus the destination app.</source>
        <translation>已复制。无法激活目标应用。</translation>
    </message>
    <message>
        <source>Paste sent</source>
        <translation>已发送粘贴</translation>
    </message>
    <message>
        <source>Copied. Paste manually in your destination app.</source>
        <translation>已复制。请在目标应用中手动粘贴。</translation>
    </message>
    <message>
        <source>Select only text, or only files, to paste together</source>
        <translation>仅选择文本或仅选择文件才能一起粘贴</translation>
    </message>
    <message>
        <source>Enable Accessibility to paste directly.</source>
        <translation>启用辅助功能即可直接粘贴。</translation>
    </message>
    <message>
        <source>Switch to a destination app and try again.</source>
        <translation>请切换到目标应用后重试。</translation>
    </message>
    <message>
        <source>Could not focus the destination app.</source>
        <translation>无法激活目标应用。</translation>
    </message>
    <message>
        <source>Stopped: the destination app lost focus</source>
        <translation>已停止：目标应用失去焦点</translation>
    </message>
    <message>
        <source>Stopped: a keystroke could not be sent to the destination app</source>
        <translation>已停止：无法向目标应用发送按键</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n clips</source>
        <translation>
            <numerusform>已粘贴 %n 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>Exclude App</source>
        <translation>排除应用</translation>
    </message>
    <message>
        <source>Skip new clipboard captures while this app is active. Existing clips are kept.</source>
        <translation>此应用处于活跃状态时，不记录新的剪贴板内容。现有条目会保留。</translation>
    </message>
    <message>
        <source>Text file is missing</source>
        <translation>文本文件缺失</translation>
    </message>
    <message>
        <source>The snippets could not be read. They were kept as %1.</source>
        <translation>无法读取片段，已保存为 %1。</translation>
    </message>
    <message>
        <source>The clipboard history could not be read. It was kept as %1.</source>
        <translation>无法读取剪贴板历史记录，已保存为 %1。</translation>
    </message>
</context>
<context>
    <name>ClipboardSettingsMenu</name>
    <message>
        <source>Pause Capture</source>
        <translation>暂停捕获</translation>
    </message>
    <message>
        <source>Auto-delete Unpinned Clips</source>
        <translation>自动删除未固定的剪贴</translation>
    </message>
    <message>
        <source>Keep clips for</source>
        <translation>剪贴保留时长</translation>
    </message>
    <message>
        <source>Applies immediately. Favorites are kept.</source>
        <translation>立即生效。个人收藏会保留。</translation>
    </message>
    <message>
        <source>Sensitive Data (Keys, Tokens)</source>
        <translation>敏感数据(密钥、令牌)</translation>
    </message>
    <message>
        <source>When copied</source>
        <translation>复制时</translation>
    </message>
    <message>
        <source>Detected clips are masked in the list. Pinned clips are never deleted.</source>
        <translation>检测到的剪贴会在列表中遮盖显示。固定的剪贴永远不会被删除。</translation>
    </message>
    <message>
        <source>Excluded Apps</source>
        <translation>排除的应用</translation>
    </message>
    <message>
        <source>Choose Application…</source>
        <translation>选取应用程序…</translation>
    </message>
    <message>
        <source>Skips new captures while an excluded app is active.</source>
        <translation>排除的应用处于活跃状态时不捕获新内容。</translation>
    </message>
    <message>
        <source>Paste on click</source>
        <translation>点按时粘贴</translation>
    </message>
    <message>
        <source>Enable Direct Paste…</source>
        <translation>启用直接粘贴…</translation>
    </message>
    <message>
        <source>Direct paste types the paste keys (Ctrl+V, or the program&apos;s own) through the X server&apos;s XTEST extension.</source>
        <translation>直接粘贴通过 X 服务器的 XTEST 扩展输入粘贴按键（Ctrl+V，或该程序自己的按键）。</translation>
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
        <translation>从不保存</translation>
    </message>
    <message>
        <source>Delete after 5 minutes</source>
        <translation>5 分钟后删除</translation>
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
        <translation>文本</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Clipboard access is off</source>
        <translation>剪贴板访问已关闭</translation>
    </message>
    <message>
        <source>Allow clipboard access</source>
        <translation>允许访问剪贴板</translation>
    </message>
    <message>
        <source>Search snippets</source>
        <translation>搜索片段</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>已选择 %n 项</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips deleted</source>
        <translation>
            <numerusform>已删除 %n 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>无匹配项</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>尚未复制任何内容</translation>
    </message>
    <message>
        <source>Copy something and it shows up here.</source>
        <translation>复制内容后会显示在这里。</translation>
    </message>
    <message>
        <source>Your desktop asks before apps read the clipboard in the background. Allow Quillmaren to read it, then check again. History stays on this computer.</source>
        <translation>桌面环境会在应用于后台读取剪贴板前询问。请允许 Quillmaren 读取剪贴板，然后再次检查。历史记录只保存在这台电脑上。</translation>
    </message>
    <message>
        <source>Allow Access…</source>
        <translation>允许访问…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再次检查</translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>仅收藏</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>片段</translation>
    </message>
    <message>
        <source>Clipboard actions</source>
        <translation>剪贴板操作</translation>
    </message>
    <message>
        <source>Clear unpinned clips</source>
        <translation>清除未固定的条目</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>清除所选</translation>
    </message>
    <message>
        <source>Clipboard capture paused</source>
        <translation>剪贴板记录已暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Enable Direct Paste…</source>
        <translation>启用直接粘贴…</translation>
    </message>
    <message>
        <source>Unpin clip</source>
        <translation>取消固定条目</translation>
    </message>
    <message>
        <source>Pin clip</source>
        <translation>固定条目</translation>
    </message>
    <message>
        <source>Clip actions</source>
        <translation>条目操作</translation>
    </message>
</context>
<context>
    <name>ConverterModel</name>
    <message>
        <source>Rates from ExchangeRate-API, updated %1</source>
        <translation>汇率来自 ExchangeRate-API，更新于%1</translation>
    </message>
</context>
<context>
    <name>ConverterView</name>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>互换</translation>
    </message>
    <message>
        <source>Couldn&apos;t load exchange rates</source>
        <translation>无法载入汇率</translation>
    </message>
    <message>
        <source>Check your connection.</source>
        <translation>请检查网络连接。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>货币</translation>
    </message>
</context>
<context>
    <name>DropItemView</name>
    <message>
        <source>Remove from Shelf</source>
        <translation>从文件架中移除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>在“文件”中显示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Remove %1 from Shelf</source>
        <translation>从文件架中移除 %1</translation>
    </message>
</context>
<context>
    <name>EmojiService</name>
    <message>
        <source>The recent emoji could not be read. They were kept as %1.</source>
        <translation>无法读取最近使用的表情符号，已保存为 %1。</translation>
    </message>
</context>
<context>
    <name>EmojiView</name>
    <message>
        <source>Search emoji</source>
        <translation>搜索表情符号</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>旗帜</translation>
    </message>
    <message>
        <source>Insert Directly…</source>
        <translation>直接插入…</translation>
    </message>
    <message>
        <source>Quillmaren pastes emoji into the window you&apos;re using with synthetic key presses, which need the XTEST extension of the X server. Without it, emoji are copied.</source>
        <translation>Quillmaren 通过模拟按键将表情符号粘贴到你正在使用的窗口中，这需要 X 服务器的 XTEST 扩展。没有它时，表情符号只会被复制。</translation>
    </message>
    <message>
        <source>Inserted %1</source>
        <translation>已插入 %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>已复制 %1</translation>
    </message>
</context>
<context>
    <name>EventKitPermissionCard</name>
    <message>
        <source>Allow Access…</source>
        <translation>允许访问…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再次检查</translation>
    </message>
    <message>
        <source>Access is turned off</source>
        <translation>访问已关闭</translation>
    </message>
    <message>
        <source>Allow Quillmaren to read your calendar files in %1 Settings, then check again.</source>
        <translation>请在“%1”设置中允许 Quillmaren 读取你的日历文件，然后再次检查。</translation>
    </message>
    <message>
        <source>Open %1 Settings</source>
        <translation>打开“%1”设置</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>The temporary folder is not private.</source>
        <translation>临时文件夹不是私有的。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>“%1” could not be copied: %2</source>
        <translation>无法复制“%1”：%2</translation>
    </message>
    <message>
        <source>Not a file or folder.</source>
        <translation>不是文件或文件夹。</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8.</source>
        <translation>名称不是有效的 UTF-8。</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Hover Delay</source>
        <translation>悬停延迟</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Grab Text</source>
        <translation>抓取文本</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截屏</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Keep Files</source>
        <translation>保留文件</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Haptic Feedback</source>
        <translation>触感反馈</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>自动更新</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>The language has been changed. The app will restart for the changes to take effect.</source>
        <translation>语言已更改。应用将重新启动以使更改生效。</translation>
    </message>
</context>
<context>
    <name>LinuxCalendarStore</name>
    <message>
        <source>“%1” could not be saved: %2</source>
        <translation>无法存储“%1”：%2</translation>
    </message>
    <message>
        <source>“%1” kept changing while it was being saved. Try again.</source>
        <translation>“%1”在存储时不断被更改。请重试。</translation>
    </message>
    <message>
        <source>“%1” could not be changed without losing parts of it, so it was left unchanged.</source>
        <translation>无法在不丢失部分内容的情况下更改“%1”，因此未作更改。</translation>
    </message>
    <message>
        <source>“%1” in “%2” has parts that could not be read, so it was left unchanged.</source>
        <translation>“%2”中的“%1”包含无法读取的部分，因此未作更改。</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>it was read only in part</source>
        <translation>只读取了一部分</translation>
    </message>
</context>
<context>
    <name>Localizable</name>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>薄荷绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>石墨色</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>鼠尾草绿</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>天蓝色</translation>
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
        <translation>文件架</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Quick Note</source>
        <translation>快速备忘录</translation>
    </message>
    <message>
        <source>To-Dos</source>
        <translation>待办事项</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>提醒事项</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>股市</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>转换器</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>表情符号</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷指令</translation>
    </message>
    <message>
        <source>Teleprompter</source>
        <translation>提词器</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜子</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>米</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>千米</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>英尺</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>码</translation>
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
        <translation>克</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>千克</translation>
    </message>
    <message>
        <source>Metric tons</source>
        <translation>吨</translation>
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
        <translation>摄氏度</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏度</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>开尔文</translation>
    </message>
    <message>
        <source>Milliliters</source>
        <translation>毫升</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>升</translation>
    </message>
    <message>
        <source>Teaspoons (US)</source>
        <translation>茶匙（美制）</translation>
    </message>
    <message>
        <source>Tablespoons (US)</source>
        <translation>汤匙（美制）</translation>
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
        <translation>品脱（美制）</translation>
    </message>
    <message>
        <source>Quarts (US)</source>
        <translation>夸脱（美制）</translation>
    </message>
    <message>
        <source>Gallons (US)</source>
        <translation>加仑（美制）</translation>
    </message>
    <message>
        <source>Meters per second</source>
        <translation>米每秒</translation>
    </message>
    <message>
        <source>Kilometers per hour</source>
        <translation>千米每小时</translation>
    </message>
    <message>
        <source>Miles per hour</source>
        <translation>英里每小时</translation>
    </message>
    <message>
        <source>Knots</source>
        <translation>节</translation>
    </message>
    <message>
        <source>Feet per second</source>
        <translation>英尺每秒</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>晴</translation>
    </message>
    <message>
        <source>Mostly clear</source>
        <translation>大部晴朗</translation>
    </message>
    <message>
        <source>Partly cloudy</source>
        <translation>局部多云</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>阴</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>雾</translation>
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
        <translation>阵雨</translation>
    </message>
    <message>
        <source>Snow showers</source>
        <translation>阵雪</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>Brown noise</source>
        <translation>棕色噪声</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation>粉红噪声</translation>
    </message>
    <message>
        <source>White noise</source>
        <translation>白噪声</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>个月</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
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
        <translation>活动</translation>
    </message>
    <message>
        <source>On Hover</source>
        <translation>悬停时</translation>
    </message>
    <message>
        <source>On Click</source>
        <translation>点按时</translation>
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
        <translation>片刻之后</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>常规</translation>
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
        <translation>带刘海的显示器</translation>
    </message>
    <message>
        <source>Menu Bar Display</source>
        <translation>带菜单栏的显示器</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>移到顶部</translation>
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
        <translation>移到底部</translation>
    </message>
</context>
<context>
    <name>MirrorView</name>
    <message>
        <source>Starting camera…</source>
        <translation>正在启动摄像头…</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>Check yourself before a call</source>
        <translation>通话前先看看自己</translation>
    </message>
    <message>
        <source>Allow Quillmaren to use the camera. It&apos;s only on while this tab is open.</source>
        <translation>允许 Quillmaren 使用摄像头。摄像头仅在此标签页打开时开启。</translation>
    </message>
    <message>
        <source>Camera access is off</source>
        <translation>摄像头访问已关闭</translation>
    </message>
    <message>
        <source>Quillmaren may not open the camera. Check that your user is in the &quot;video&quot; group and that the camera&apos;s device can be opened, then check again.</source>
        <translation>Quillmaren 无权打开摄像头。请确认你的用户属于“video”组，并且摄像头设备可以打开，然后再次检查。</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>未找到摄像头</translation>
    </message>
    <message>
        <source>Allow Access…</source>
        <translation>允许访问…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再次检查</translation>
    </message>
    <message>
        <source>Open Camera Settings</source>
        <translation>打开摄像头设置</translation>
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
        <translation>已接通电源：%1%</translation>
    </message>
    <message>
        <source>Low battery: %1%</source>
        <translation>电池电量低：%1%</translation>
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
        <translation>关闭确认</translation>
    </message>
    <message>
        <source>Dismiss this tip</source>
        <translation>关闭此提示</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Quick Search</source>
        <translation>快速搜索</translation>
    </message>
</context>
<context>
    <name>NotchHeader</name>
    <message>
        <source>Unpin panel</source>
        <translation>取消固定面板</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>保持打开</translation>
    </message>
    <message>
        <source>Compact panel</source>
        <translation>缩小面板</translation>
    </message>
    <message>
        <source>Expand panel</source>
        <translation>展开面板</translation>
    </message>
    <message>
        <source>Quick Search (Ctrl+K)</source>
        <translation>快速搜索（Ctrl+K）</translation>
    </message>
    <message>
        <source>Menu · Update available</source>
        <translation>菜单 · 有可用更新</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Quick Search</source>
        <translation>快速搜索</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>NotchMenu</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Clear Shelf</source>
        <translation>清空文件架</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>更新到 %1</translation>
    </message>
</context>
<context>
    <name>NotchSettingsView</name>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>快速指南</translation>
    </message>
    <message>
        <source>Learn shortcuts, pinning, and expanding</source>
        <translation>了解快捷键、固定和展开</translation>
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
        <translation>输入以查找工具、操作或应用。用 ↑/↓ 和回车选择；Esc 返回。</translation>
    </message>
    <message>
        <source>More room for your content. Click the header arrows again to return to compact size.</source>
        <translation>为内容腾出更多空间。再次点按顶部的箭头可恢复紧凑尺寸。</translation>
    </message>
    <message>
        <source>This panel stays open while you work elsewhere. Click the header pin again to unpin.</source>
        <translation>在你处理其他工作时，此面板保持打开。再次点按顶部的图钉即可取消固定。</translation>
    </message>
</context>
<context>
    <name>NotesService</name>
    <message>
        <source>The quick note could not be read. It was kept as %1.</source>
        <translation>无法读取快速备忘录，已保存为 %1。</translation>
    </message>
    <message>
        <source>This note is too large to be saved (over %1). Shorten it to keep your changes.</source>
        <translation>此备忘录过大，无法保存（超过 %1）。请缩短内容以保留更改。</translation>
    </message>
    <message>
        <source>The note could not be saved: %1</source>
        <translation>无法保存备忘录：%1</translation>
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
        <translation>“正在播放”不可用</translation>
    </message>
    <message>
        <source>No media player could be reached on the session bus.</source>
        <translation>无法通过会话总线连接到任何媒体播放器。</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>没有正在播放的内容</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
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
        <translation>查找工具</translation>
    </message>
    <message>
        <source>Click the search icon or press Ctrl+K while the panel has focus. Use ↑/↓ and Return to choose.</source>
        <translation>在面板处于焦点时点按搜索图标或按 Ctrl+K。使用 ↑/↓ 和 Return 键选择。</translation>
    </message>
    <message>
        <source>Keep it open</source>
        <translation>保持打开</translation>
    </message>
    <message>
        <source>Click the pin to keep the panel open while using other apps. The notch shortcut closes it; Escape works while the panel has focus.</source>
        <translation>点按图钉可在使用其他应用时保持面板打开。刘海快捷键可将其关闭；面板处于焦点时也可按 Escape。</translation>
    </message>
    <message>
        <source>Make room</source>
        <translation>腾出空间</translation>
    </message>
    <message>
        <source>Expand Quick Note or Clipboard using the arrows in the header. Click again to return to compact size.</source>
        <translation>使用顶部的箭头展开快速笔记或剪贴板。再次点按即可恢复紧凑大小。</translation>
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
        <translation>在“设置”→“工具”中自定义你的工具。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>入门</translation>
    </message>
    <message>
        <source>Choose up to five tools to put first in your strip. All other tools stay available.</source>
        <translation>最多选择五个工具放在工具栏最前面。其他所有工具仍可使用。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Keep my setup</source>
        <translation>保留我的设置</translation>
    </message>
    <message>
        <source>Make the notch yours</source>
        <translation>打造你的刘海</translation>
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
        <translation>继续</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>开始使用</translation>
    </message>
    <message>
        <source>%1 of 5 selected · Change the order anytime in Settings → Tools.</source>
        <translation>已选择 %1 个，共 5 个 · 可随时在“设置”→“工具”中更改顺序。</translation>
    </message>
    <message>
        <source>Click the notch to open it.</source>
        <translation>点按刘海即可打开。</translation>
    </message>
    <message>
        <source>Hover over the notch to open it.</source>
        <translation>将指针悬停在刘海上即可打开。</translation>
    </message>
</context>
<context>
    <name>PanelSettingsPage</name>
    <message>
        <source>Close on Leave</source>
        <translation>离开时关闭</translation>
    </message>
    <message>
        <source>When the panel opened on hover, close it after the pointer leaves</source>
        <translation>面板在悬停时打开后，指针离开即将其关闭</translation>
    </message>
    <message>
        <source>Panel Size</source>
        <translation>面板大小</translation>
    </message>
    <message>
        <source>Weather Units</source>
        <translation>天气单位</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Show in Full Screen</source>
        <translation>在全屏模式下显示</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>强调色</translation>
    </message>
</context>
<context>
    <name>PlaceSearch</name>
    <message>
        <source>Search for a city</source>
        <translation>搜索城市</translation>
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
        <translation>软件更新</translation>
    </message>
    <message>
        <source>A new version of %1 is available: %2 (you have %3).</source>
        <translation>%1 有新版本可用：%2（当前版本为 %3）。</translation>
    </message>
    <message>
        <source>Show Download Page</source>
        <translation>显示下载页面</translation>
    </message>
    <message>
        <source>You&apos;re up to date: %1 %2 is the newest version available.</source>
        <translation>已是最新：%1 %2 是目前可用的最新版本。</translation>
    </message>
    <message>
        <source>Update information could not be retrieved. Please try again later.</source>
        <translation>无法获取更新信息。请稍后再试。</translation>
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
            <numerusform>%n 个词</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n 个字符</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuickNoteView</name>
    <message>
        <source>Jot something down. It saves as you type.</source>
        <translation>随手记下点什么，输入时会自动保存。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy note</source>
        <translation>复制笔记</translation>
    </message>
    <message>
        <source>Click again to clear</source>
        <translation>再次点按以清除</translation>
    </message>
    <message>
        <source>Clear note</source>
        <translation>清除笔记</translation>
    </message>
    <message>
        <source>Confirm clear note</source>
        <translation>确认清除笔记</translation>
    </message>
    <message>
        <source>Clear note?</source>
        <translation>清除笔记？</translation>
    </message>
</context>
<context>
    <name>QuickSearchPage</name>
    <message>
        <source>Pause timer</source>
        <translation>暂停计时器</translation>
    </message>
    <message>
        <source>Start or resume timer</source>
        <translation>开始或继续计时器</translation>
    </message>
    <message>
        <source>Start 25-minute timer</source>
        <translation>开始 25 分钟计时</translation>
    </message>
    <message>
        <source>Grab Text from Screen</source>
        <translation>从屏幕提取文本</translation>
    </message>
    <message>
        <source>Take Screenshot</source>
        <translation>截屏</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
</context>
<context>
    <name>QuickSearchView</name>
    <message>
        <source>Search tools, actions and apps…</source>
        <translation>搜索工具、操作和应用…</translation>
    </message>
    <message>
        <source>Search tools, actions and apps</source>
        <translation>搜索工具、操作和应用</translation>
    </message>
    <message>
        <source>esc</source>
        <translation>esc</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>没有匹配项</translation>
    </message>
    <message>
        <source>Try a tool, an action like timer, or an app name.</source>
        <translation>试试工具、“计时器”之类的操作或应用名称。</translation>
    </message>
    <message>
        <source>↑ ↓ Navigate · Return Open · Esc Back</source>
        <translation>↑ ↓ 导航 · 回车 打开 · Esc 返回</translation>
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
        <translation>无法重新启动 Quillmaren。请退出后自行启动。</translation>
    </message>
</context>
<context>
    <name>RemindersService</name>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
</context>
<context>
    <name>RemindersView</name>
    <message>
        <source>Show your reminders here</source>
        <translation>在此显示你的提醒事项</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>提醒事项</translation>
    </message>
    <message>
        <source>Read your lists and mark reminders complete from the notch.</source>
        <translation>读取你的列表，并可在刘海处将提醒事项标记为完成。</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>全部完成</translation>
    </message>
    <message>
        <source>No open reminders.</source>
        <translation>没有未完成的提醒事项。</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>标记为完成</translation>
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
        <translation>需要重新启动</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Paste Together</source>
        <translation>一起粘贴</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Paste Each, Tab Between</source>
        <translation>逐个粘贴,中间插入 Tab</translation>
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
        <translation>所选共享服务不可用</translation>
    </message>
    <message>
        <source>Sharing service cannot perform with given files</source>
        <translation>共享服务无法处理这些文件</translation>
    </message>
</context>
<context>
    <name>ShareView</name>
    <message>
        <source>Choose Files to Share</source>
        <translation>选择要共享的文件</translation>
    </message>
    <message>
        <source>Nearby Devices</source>
        <extracomment>AirDrop sharing title</extracomment>
        <translation>附近的设备</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>Generic sharing title</extracomment>
        <translation>共享</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Open With…</source>
        <translation>打开方式…</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderField</name>
    <message>
        <source>Record Shortcut</source>
        <translation>录制快捷键</translation>
    </message>
    <message>
        <source>Press a shortcut</source>
        <translation>请按快捷键</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>清除快捷键</translation>
    </message>
    <message>
        <source>Another program holds this shortcut</source>
        <translation>另一个程序占用了此快捷键</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>已被占用</translation>
    </message>
</context>
<context>
    <name>ShortcutsService</name>
    <message>
        <source>“%1” failed to run.</source>
        <translation>“%1”运行失败。</translation>
    </message>
</context>
<context>
    <name>ShortcutsView</name>
    <message>
        <source>Search shortcuts</source>
        <translation>搜索快捷指令</translation>
    </message>
    <message>
        <source>Refresh Shortcuts</source>
        <translation>刷新快捷指令</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your Shortcuts</source>
        <translation>无法读取你的快捷指令</translation>
    </message>
    <message>
        <source>No shortcuts yet</source>
        <translation>还没有快捷指令</translation>
    </message>
    <message>
        <source>Add a script to the Shortcuts folder.</source>
        <translation>请将脚本添加到“Shortcuts”文件夹。</translation>
    </message>
</context>
<context>
    <name>SnippetEditorCard</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>编辑片段</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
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
            <numerusform>%n 个片段</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>无匹配项</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>还没有片段</translation>
    </message>
    <message>
        <source>Save text you paste often. Snippets are never deleted automatically.</source>
        <translation>保存你经常粘贴的文本。片段永远不会被自动删除。</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>New Snippet</source>
        <translation>新建片段</translation>
    </message>
</context>
<context>
    <name>StocksPage</name>
    <message>
        <source>Add a symbol to get started.</source>
        <translation>添加一个代码以开始。</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在载入…</translation>
    </message>
    <message>
        <source>No intraday data</source>
        <translation>无日内数据</translation>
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
        <translation>添加代码</translation>
    </message>
    <message>
        <source>Symbol not found</source>
        <translation>找不到代码</translation>
    </message>
    <message>
        <source>%1%2 (%3)</source>
        <translation>%1%2（%3）</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>基准</translation>
    </message>
    <message>
        <source>Previous close</source>
        <translation>前收盘价</translation>
    </message>
    <message>
        <source>Stock service unavailable</source>
        <translation>股票服务不可用</translation>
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
        <translation>内存</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Charged</source>
        <translation>已充满</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>Plugged in</source>
        <translation>已接通电源</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>使用电池</translation>
    </message>
</context>
<context>
    <name>TeleprompterService</name>
    <message>
        <source>The script could not be read. It was kept as %1.</source>
        <translation>无法读取讲稿，已保存为 %1。</translation>
    </message>
    <message>
        <source>This script is too large to be saved (over %1). Shorten it to keep your changes.</source>
        <translation>此讲稿过大，无法保存（超过 %1）。请缩短内容以保留更改。</translation>
    </message>
    <message>
        <source>The script could not be saved: %1</source>
        <translation>无法保存讲稿：%1</translation>
    </message>
</context>
<context>
    <name>TeleprompterView</name>
    <message>
        <source>Paste or type your script.</source>
        <translation>粘贴或输入你的讲稿。</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>阅读</translation>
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
        <translation>镜像</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>从头开始</translation>
    </message>
</context>
<context>
    <name>TemporaryDrop</name>
    <message>
        <source>One or more files failed to load</source>
        <translation>一个或多个文件载入失败</translation>
    </message>
</context>
<context>
    <name>TimersPage</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Short break</source>
        <translation>短休息</translation>
    </message>
    <message>
        <source>Long break</source>
        <translation>长休息</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>TimersView</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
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
        <translation>无法读取任务，已保存为 %1。</translation>
    </message>
</context>
<context>
    <name>TodosPage</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n 项未完成</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks deleted</source>
        <translation>
            <numerusform>已删除 %n 项任务</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodosView</name>
    <message>
        <source>your task</source>
        <translation>你的任务</translation>
    </message>
    <message>
        <source>Focus started for %1</source>
        <translation>已开始专注：%1</translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>添加任务</translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation>清除已完成</translation>
    </message>
    <message>
        <source>Nothing to do</source>
        <translation>没有待办事项</translation>
    </message>
    <message>
        <source>Add a task above.</source>
        <translation>请在上方添加任务。</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>标记为未完成</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>标记为已完成</translation>
    </message>
    <message>
        <source>Focus on this task</source>
        <translation>专注于此任务</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Remove star</source>
        <translation>取消星标</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>添加星标</translation>
    </message>
    <message>
        <source>Start a new focus session?</source>
        <translation>要开始新的专注时段吗？</translation>
    </message>
    <message>
        <source>This replaces your current timer with a focus session for this task.</source>
        <translation>这会用此任务的专注时段替换当前计时器。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start New Session</source>
        <translation>开始新时段</translation>
    </message>
</context>
<context>
    <name>ToolPlaceholderPage</name>
    <message>
        <source>Coming soon</source>
        <translation>即将推出</translation>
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
        <translation>拖移以重新排序。顶部的工具会最先显示在刘海中。</translation>
    </message>
    <message>
        <source>Reorder tool</source>
        <translation>重新排序工具</translation>
    </message>
    <message>
        <source>Drag to reorder; hold near an edge to scroll</source>
        <translation>拖移以重新排序；停在边缘附近可滚动</translation>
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
        <translation>1 小时</translation>
    </message>
    <message>
        <source>an hour</source>
        <translation>一小时</translation>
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
        <translation>两天</translation>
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
        <translation>1 周</translation>
    </message>
    <message>
        <source>a week</source>
        <translation>一周</translation>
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
        <translation>自定义</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>周</translation>
    </message>
    <message>
        <source>months</source>
        <translation>个月</translation>
    </message>
    <message>
        <source>years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Drag files here to keep them for %1</source>
        <translation>将文件拖到这里，保留%1</translation>
    </message>
    <message>
        <source>The shelf could not be read. It was kept as %1.</source>
        <translation>无法读取文件架，已保存为 %1。</translation>
    </message>
</context>
<context>
    <name>TrayView</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Restore removed shelf files</source>
        <translation>恢复从文件架移除的文件</translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>已移除 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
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
        <translation>所有货币</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>Couldn&apos;t load the forecast.</source>
        <translation>无法载入天气预报。</translation>
    </message>
    <message>
        <source>Location access is off. Search for a city instead, or allow it in your desktop&apos;s privacy settings.</source>
        <translation>位置访问已关闭。请改为搜索城市，或在桌面的隐私设置中允许访问。</translation>
    </message>
    <message>
        <source>Couldn&apos;t get your location.</source>
        <translation>无法获取你的位置。</translation>
    </message>
    <message>
        <source>Current location</source>
        <translation>当前位置</translation>
    </message>
    <message>
        <source>Couldn&apos;t search for places. Check your connection.</source>
        <translation>无法搜索地点。请检查网络连接。</translation>
    </message>
</context>
<context>
    <name>WeatherView</name>
    <message>
        <source>Couldn&apos;t load the forecast</source>
        <translation>无法载入天气预报</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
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
        <translation>体感 %1 · 风速 %2 %3</translation>
    </message>
</context>
</TS>
