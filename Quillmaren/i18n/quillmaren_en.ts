<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ActivitySettingsPage</name>
    <message>
        <source>Show activity beside the closed notch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meetings within 15 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders due within 15 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low battery (20% or less)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact activity (narrower, covers less of the menu bar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running timers always come first, then meetings, reminders, low battery and music. Turn activity off to keep the closed notch hardware-sized so it doesn&apos;t cover menu bar icons. Meetings and reminders need Calendar and Reminders access.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarSources</name>
    <message>
        <source>Choose a Folder of Calendars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Calendar File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No calendars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendars: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarSourcesView</name>
    <message>
        <source>Calendar Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Calendar File…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Show your events here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read your events to show your schedule and upcoming meetings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Saved as snippet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too large to save as a snippet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipMenu</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste into Previous App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Text in Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Snippet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardRow</name>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitive · hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image · original kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardService</name>
    <message>
        <source>Copied text in image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text found in image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image file is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied. Enable Accessibility to paste directly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied. Switch to a destination app and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied. Could not focus the destination app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied. Paste manually in your destination app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select only text, or only files, to paste together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Accessibility to paste directly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to a destination app and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not focus the destination app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: the destination app lost focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: a keystroke could not be sent to the destination app</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n clips</source>
        <translation>
            <numerusform>Pasted %n clip</numerusform>
            <numerusform>Pasted %n clips</numerusform>
        </translation>
    </message>
    <message>
        <source>Exclude App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip new clipboard captures while this app is active. Existing clips are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The snippets could not be read. They were kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard history could not be read. It was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardSettingsMenu</name>
    <message>
        <source>Pause Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-delete Unpinned Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep clips for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies immediately. Favorites are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitive Data (Keys, Tokens)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected clips are masked in the list. Pinned clips are never deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Application…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skips new captures while an excluded app is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste on click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Direct Paste…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct paste types the paste keys (Ctrl+V, or the program&apos;s own) through the X server&apos;s XTEST extension.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardSettingsMenuModel</name>
    <message>
        <source>Forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete after 5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardView</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard access is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow clipboard access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search snippets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips deleted</source>
        <translation>
            <numerusform>%n clip deleted</numerusform>
            <numerusform>%n clips deleted</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy something and it shows up here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your desktop asks before apps read the clipboard in the background. Allow Quillmaren to read it, then check again. History stays on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Access…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear unpinned clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard capture paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Direct Paste…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpin clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip actions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConverterModel</name>
    <message>
        <source>Rates from ExchangeRate-API, updated %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConverterView</name>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t load exchange rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DropItemView</name>
    <message>
        <source>Remove from Shelf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 from Shelf</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmojiService</name>
    <message>
        <source>The recent emoji could not be read. They were kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmojiView</name>
    <message>
        <source>Search emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Directly…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmaren pastes emoji into the window you&apos;re using with synthetic key presses, which need the XTEST extension of the X server. Without it, emoji are copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserted %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventKitPermissionCard</name>
    <message>
        <source>Allow Access…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access is turned off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Quillmaren to read your calendar files in %1 Settings, then check again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1 Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>The temporary folder is not private.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” could not be copied: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a file or folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is not valid UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grab Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haptic Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>The language has been changed. The app will restart for the changes to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinuxCalendarStore</name>
    <message>
        <source>“%1” could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” kept changing while it was being saved. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” could not be changed without losing parts of it, so it was left unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” in “%2” has parts that could not be read, so it was left unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was read only in part</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Localizable</name>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To-Dos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teleprompter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nautical miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milligrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric tons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milliliters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teaspoons (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tablespoons (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluid ounces (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cups (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pints (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarts (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallons (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometers per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostly clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partly cloudy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy rain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snow showers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Focus sound off</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Hover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quickly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a Moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notched Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Bar Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MirrorView</name>
    <message>
        <source>Starting camera…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check yourself before a call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Quillmaren to use the camera. It&apos;s only on while this tab is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera access is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmaren may not open the camera. Check that your user is in the &quot;video&quot; group and that the camera&apos;s device can be opened, then check again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Access…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Camera Settings</source>
        <translation type="unfinished"></translation>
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
        <source>Playing: %1</source>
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
    <message>
        <source>Update to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotchSettingsView</name>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn shortcuts, pinning, and expanding</source>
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
    <name>NotesService</name>
    <message>
        <source>The quick note could not be read. It was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This note is too large to be saved (over %1). Shorten it to keep your changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NowPlayingView</name>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now Playing isn&apos;t available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No media player could be reached on the session bus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingTips</name>
    <message>
        <source>Find a tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the search icon or press Ctrl+K while the panel has focus. Use ↑/↓ and Return to choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep it open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the pin to keep the panel open while using other apps. The notch shortcut closes it; Escape works while the panel has focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand Quick Note or Clipboard using the arrows in the header. Click again to return to compact size.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Quick Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize your tools in Settings → Tools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose up to five tools to put first in your strip. All other tools stay available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep my setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the notch yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of 5 selected · Change the order anytime in Settings → Tools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the notch to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover over the notch to open it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelSettingsPage</name>
    <message>
        <source>Close on Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the panel opened on hover, close it after the pointer leaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceSearch</name>
    <message>
        <source>Search for a city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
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
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickNotePage</name>
    <message>
        <source>%1 · %2</source>
        <extracomment>The quick note&apos;s counts: &quot;12 words · 64 characters&quot;. %1 is the word count, %2 the character count, each already in its own plural form.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n word</numerusform>
            <numerusform>%n words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuickNoteView</name>
    <message>
        <source>Jot something down. It saves as you type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click again to clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm clear note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear note?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickSearchPage</name>
    <message>
        <source>Pause timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or resume timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start 25-minute timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grab Text from Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickSearchView</name>
    <message>
        <source>Search tools, actions and apps…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search tools, actions and apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try a tool, an action like timer, or an app name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↑ ↓ Navigate · Return Open · Esc Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Relaunch</name>
    <message>
        <source>Quillmaren could not be started again. Quit it and start it yourself.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemindersService</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemindersView</name>
    <message>
        <source>Show your reminders here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read your lists and mark reminders complete from the notch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No open reminders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestartAlert</name>
    <message>
        <source>Need Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Paste Together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Each, Tab Between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Return</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <source>Selected sharing service not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing service cannot perform with given files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareView</name>
    <message>
        <source>Choose Files to Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearby Devices</source>
        <extracomment>AirDrop sharing title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>Generic sharing title</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open With…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderField</name>
    <message>
        <source>Record Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program holds this shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutsService</name>
    <message>
        <source>“%1” failed to run.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutsView</name>
    <message>
        <source>Search shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t read your Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No shortcuts yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a script to the Shortcuts folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnippetEditorCard</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnippetRow</name>
    <message>
        <source>Edit snippet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnippetsPage</name>
    <message>
        <source>Ctrl+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n snippets</source>
        <translation>
            <numerusform>%n snippet</numerusform>
            <numerusform>%n snippets</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save text you paste often. Snippets are never deleted automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>New Snippet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StocksPage</name>
    <message>
        <source>Add a symbol to get started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No intraday data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StocksView</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock service unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemView</name>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On battery</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeleprompterService</name>
    <message>
        <source>The script could not be read. It was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This script is too large to be saved (over %1). Shorten it to keep your changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeleprompterView</name>
    <message>
        <source>Paste or type your script.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start over</source>
        <translation type="unfinished"></translation>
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
    <name>TimersPage</name>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimersView</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoService</name>
    <message>
        <source>The tasks could not be read. They were kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodosPage</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n open</numerusform>
            <numerusform>%n open</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks deleted</source>
        <translation>
            <numerusform>%n task deleted</numerusform>
            <numerusform>%n tasks deleted</numerusform>
        </translation>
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
    <message>
        <source>Add a task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a task above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus on this task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new focus session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This replaces your current timer with a focus session for this task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start New Session</source>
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
    <name>ToolsSettingsPage</name>
    <message>
        <source>Drag to reorder. Tools at the top appear first in the notch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reorder tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to reorder; hold near an edge to scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change tool position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayDrop</name>
    <message>
        <source>1 Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag files here to keep them for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shelf could not be read. It was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayView</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore removed shelf files</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n removed</numerusform>
            <numerusform>%n removed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnitMenuButton</name>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Currencies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>Couldn&apos;t load the forecast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location access is off. Search for a city instead, or allow it in your desktop&apos;s privacy settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t get your location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t search for places. Check your connection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeatherView</name>
    <message>
        <source>Couldn&apos;t load the forecast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feels like %1 · Wind %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
