<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ActivitySettingsPage</name>
    <message>
        <source>Show activity beside the closed notch</source>
        <translation>Aktivität neben der geschlossenen Notch anzeigen</translation>
    </message>
    <message>
        <source>Playing music</source>
        <translation>Laufende Musik</translation>
    </message>
    <message>
        <source>Meetings within 15 minutes</source>
        <translation>Besprechungen in den nächsten 15 Minuten</translation>
    </message>
    <message>
        <source>Reminders due within 15 minutes</source>
        <translation>Erinnerungen, die in 15 Minuten fällig sind</translation>
    </message>
    <message>
        <source>Low battery (20% or less)</source>
        <translation>Niedriger Akkustand (20 % oder weniger)</translation>
    </message>
    <message>
        <source>Compact activity (narrower, covers less of the menu bar)</source>
        <translation>Kompakte Aktivität (schmaler, verdeckt weniger von der Menüleiste)</translation>
    </message>
    <message>
        <source>Running timers always come first, then meetings, reminders, low battery and music. Turn activity off to keep the closed notch hardware-sized so it doesn&apos;t cover menu bar icons. Meetings and reminders need Calendar and Reminders access.</source>
        <translation>Laufende Timer kommen immer zuerst, dann Besprechungen, Erinnerungen, niedriger Akkustand und Musik. Schalte die Aktivität aus, damit die geschlossene Notch so groß wie die Hardware bleibt und keine Symbole der Menüleiste verdeckt. Besprechungen und Erinnerungen brauchen Zugriff auf Kalender und Erinnerungen.</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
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
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Anstehender Termin</translation>
    </message>
</context>
<context>
    <name>CalendarSources</name>
    <message>
        <source>Choose a Folder of Calendars</source>
        <translation>Ordner mit Kalendern auswählen</translation>
    </message>
    <message>
        <source>Choose a Calendar File</source>
        <translation>Kalenderdatei auswählen</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Kalenderdateien (*.ics)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <source>No calendars</source>
        <translation>Keine Kalender</translation>
    </message>
    <message>
        <source>Calendars: %1</source>
        <translation>Kalender: %1</translation>
    </message>
</context>
<context>
    <name>CalendarSourcesView</name>
    <message>
        <source>Calendar Files</source>
        <translation>Kalenderdateien</translation>
    </message>
    <message>
        <source>Reading Allowed</source>
        <translation>Lesen erlaubt</translation>
    </message>
    <message>
        <source>Reading Off</source>
        <translation>Lesen aus</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ordner hinzufügen …</translation>
    </message>
    <message>
        <source>Add Calendar File…</source>
        <translation>Kalenderdatei hinzufügen …</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Show your events here</source>
        <translation>Deine Termine hier anzeigen</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Read your events to show your schedule and upcoming meetings.</source>
        <translation>Liest deine Termine, um deinen Tagesablauf und anstehende Meetings anzuzeigen.</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Keine Termine</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Saved as snippet</source>
        <translation>Als Textbaustein gespeichert</translation>
    </message>
    <message>
        <source>Too large to save as a snippet</source>
        <translation>Zu groß für einen Textbaustein</translation>
    </message>
</context>
<context>
    <name>ClipMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste into Previous App</source>
        <translation>In vorherige App einfügen</translation>
    </message>
    <message>
        <source>Copy Text in Image</source>
        <translation>Text im Bild kopieren</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Als reinen Text einfügen</translation>
    </message>
    <message>
        <source>Save as Snippet</source>
        <translation>Als Textbaustein speichern</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ClipboardRow</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Sensitive · hidden</source>
        <translation>Vertraulich · verborgen</translation>
    </message>
    <message>
        <source>Image · original kept</source>
        <translation>Bild · Original behalten</translation>
    </message>
    <message>
        <source>Image · %1</source>
        <translation>Bild · %1</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 T.</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Klicken zum Einfügen</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Klicken zum Kopieren</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Strg+%1</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to paste</source>
        <translation>Mit Strg+%1 einfügen</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to copy</source>
        <translation>Mit Strg+%1 kopieren</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardService</name>
    <message>
        <source>Copied text in image</source>
        <translation>Text im Bild kopiert</translation>
    </message>
    <message>
        <source>No text found in image</source>
        <translation>Kein Text im Bild gefunden</translation>
    </message>
    <message>
        <source>Image file is missing</source>
        <translation>Die Bilddatei fehlt</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copied. Enable Accessibility to paste directly.</source>
        <translation>Kopiert. Aktiviere die Bedienungshilfen, um direkt einzufügen.</translation>
    </message>
    <message>
        <source>Copied. Switch to a destination app and try again.</source>
        <translation>Kopiert. Wechsle zu einer Ziel-App und versuche es erneut.</translation>
    </message>
    <message>
        <source>Copied. Could not focus the destination app.</source>
        <translation>Kopiert. Die Ziel-App konnte nicht aktiviert werden.</translation>
    </message>
    <message>
        <source>Paste sent</source>
        <translation>Eingefügt</translation>
    </message>
    <message>
        <source>Copied. Paste manually in your destination app.</source>
        <translation>Kopiert. Füge es in der Ziel-App manuell ein.</translation>
    </message>
    <message>
        <source>Select only text, or only files, to paste together</source>
        <translation>Wähle nur Text oder nur Dateien, um sie zusammen einzufügen</translation>
    </message>
    <message>
        <source>Enable Accessibility to paste directly.</source>
        <translation>Aktiviere die Bedienungshilfen, um direkt einzufügen.</translation>
    </message>
    <message>
        <source>Switch to a destination app and try again.</source>
        <translation>Wechsle zu einer Ziel-App und versuche es erneut.</translation>
    </message>
    <message>
        <source>Could not focus the destination app.</source>
        <translation>Die Ziel-App konnte nicht aktiviert werden.</translation>
    </message>
    <message>
        <source>Stopped: the destination app lost focus</source>
        <translation>Angehalten: Die Ziel-App ist nicht mehr aktiv</translation>
    </message>
    <message>
        <source>Stopped: a keystroke could not be sent to the destination app</source>
        <translation>Angehalten: Ein Tastendruck konnte nicht an die Ziel-App gesendet werden</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n clips</source>
        <translation>
            <numerusform>%n Eintrag eingefügt</numerusform>
            <numerusform>%n Einträge eingefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>Exclude App</source>
        <translation>App ausschließen</translation>
    </message>
    <message>
        <source>Skip new clipboard captures while this app is active. Existing clips are kept.</source>
        <translation>Neue Inhalte der Zwischenablage werden nicht erfasst, solange diese App aktiv ist. Vorhandene Einträge bleiben erhalten.</translation>
    </message>
    <message>
        <source>Text file is missing</source>
        <translation>Die Textdatei fehlt</translation>
    </message>
    <message>
        <source>The snippets could not be read. They were kept as %1.</source>
        <translation>Die Textbausteine konnten nicht gelesen werden. Sie wurden als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The clipboard history could not be read. It was kept as %1.</source>
        <translation>Der Verlauf der Zwischenablage konnte nicht gelesen werden. Er wurde als %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>ClipboardSettingsMenu</name>
    <message>
        <source>Pause Capture</source>
        <translation>Erfassung pausieren</translation>
    </message>
    <message>
        <source>Auto-delete Unpinned Clips</source>
        <translation>Nicht angeheftete Clips automatisch löschen</translation>
    </message>
    <message>
        <source>Keep clips for</source>
        <translation>Clips behalten für</translation>
    </message>
    <message>
        <source>Applies immediately. Favorites are kept.</source>
        <translation>Gilt sofort. Favoriten bleiben erhalten.</translation>
    </message>
    <message>
        <source>Sensitive Data (Keys, Tokens)</source>
        <translation>Vertrauliche Daten (Schlüssel, Tokens)</translation>
    </message>
    <message>
        <source>When copied</source>
        <translation>Beim Kopieren</translation>
    </message>
    <message>
        <source>Detected clips are masked in the list. Pinned clips are never deleted.</source>
        <translation>Erkannte Clips werden in der Liste maskiert. Angeheftete Clips werden nie gelöscht.</translation>
    </message>
    <message>
        <source>Excluded Apps</source>
        <translation>Ausgeschlossene Apps</translation>
    </message>
    <message>
        <source>Choose Application…</source>
        <translation>Programm auswählen …</translation>
    </message>
    <message>
        <source>Skips new captures while an excluded app is active.</source>
        <translation>Erfasst nichts, solange eine ausgeschlossene App aktiv ist.</translation>
    </message>
    <message>
        <source>Paste on click</source>
        <translation>Beim Klicken einfügen</translation>
    </message>
    <message>
        <source>Enable Direct Paste…</source>
        <translation>Direktes Einfügen aktivieren …</translation>
    </message>
    <message>
        <source>Direct paste types the paste keys (Ctrl+V, or the program&apos;s own) through the X server&apos;s XTEST extension.</source>
        <translation>Direktes Einfügen tippt die Einfügetasten (Strg+V oder die des Programms) über die XTEST-Erweiterung des X-Servers.</translation>
    </message>
</context>
<context>
    <name>ClipboardSettingsMenuModel</name>
    <message>
        <source>Forever</source>
        <translation>Für immer</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>Never save</source>
        <translation>Nie speichern</translation>
    </message>
    <message>
        <source>Delete after 5 minutes</source>
        <translation>Nach 5 Minuten löschen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>ClipboardView</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Clipboard access is off</source>
        <translation>Zugriff auf die Zwischenablage ist aus</translation>
    </message>
    <message>
        <source>Allow clipboard access</source>
        <translation>Zugriff auf die Zwischenablage erlauben</translation>
    </message>
    <message>
        <source>Search snippets</source>
        <translation>Textbausteine durchsuchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n ausgewählt</numerusform>
            <numerusform>%n ausgewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips deleted</source>
        <translation>
            <numerusform>%n Eintrag gelöscht</numerusform>
            <numerusform>%n Einträge gelöscht</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Noch nichts kopiert</translation>
    </message>
    <message>
        <source>Copy something and it shows up here.</source>
        <translation>Kopiere etwas, dann erscheint es hier.</translation>
    </message>
    <message>
        <source>Your desktop asks before apps read the clipboard in the background. Allow Quillmaren to read it, then check again. History stays on this computer.</source>
        <translation>Deine Arbeitsumgebung fragt, bevor Apps die Zwischenablage im Hintergrund lesen. Erlaube Quillmaren das Lesen und prüfe dann erneut. Der Verlauf bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>Allow Access…</source>
        <translation>Zugriff erlauben …</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>Nur Favoriten</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Textbausteine</translation>
    </message>
    <message>
        <source>Clipboard actions</source>
        <translation>Aktionen der Zwischenablage</translation>
    </message>
    <message>
        <source>Clear unpinned clips</source>
        <translation>Nicht angeheftete Einträge löschen</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Clipboard capture paused</source>
        <translation>Aufzeichnung der Zwischenablage pausiert</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Enable Direct Paste…</source>
        <translation>Direktes Einfügen aktivieren …</translation>
    </message>
    <message>
        <source>Unpin clip</source>
        <translation>Eintrag lösen</translation>
    </message>
    <message>
        <source>Pin clip</source>
        <translation>Eintrag anheften</translation>
    </message>
    <message>
        <source>Clip actions</source>
        <translation>Aktionen für den Eintrag</translation>
    </message>
</context>
<context>
    <name>ConverterModel</name>
    <message>
        <source>Rates from ExchangeRate-API, updated %1</source>
        <translation>Kurse von ExchangeRate-API, aktualisiert %1</translation>
    </message>
</context>
<context>
    <name>ConverterView</name>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Couldn&apos;t load exchange rates</source>
        <translation>Wechselkurse konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Check your connection.</source>
        <translation>Überprüfe deine Verbindung.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
</context>
<context>
    <name>DropItemView</name>
    <message>
        <source>Remove from Shelf</source>
        <translation>Aus der Ablage entfernen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>In „Dateien“ zeigen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Remove %1 from Shelf</source>
        <translation>%1 aus der Ablage entfernen</translation>
    </message>
</context>
<context>
    <name>EmojiService</name>
    <message>
        <source>The recent emoji could not be read. They were kept as %1.</source>
        <translation>Die zuletzt verwendeten Emoji konnten nicht gelesen werden. Sie wurden als %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>EmojiView</name>
    <message>
        <source>Search emoji</source>
        <translation>Emoji suchen</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flaggen</translation>
    </message>
    <message>
        <source>Insert Directly…</source>
        <translation>Direkt einfügen …</translation>
    </message>
    <message>
        <source>Quillmaren pastes emoji into the window you&apos;re using with synthetic key presses, which need the XTEST extension of the X server. Without it, emoji are copied.</source>
        <translation>Quillmaren fügt Emoji mit simulierten Tastendrücken in das Fenster ein, in dem du gerade arbeitest. Dafür braucht der X-Server die Erweiterung XTEST. Ohne sie werden Emoji nur kopiert.</translation>
    </message>
    <message>
        <source>Inserted %1</source>
        <translation>%1 eingefügt</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 kopiert</translation>
    </message>
</context>
<context>
    <name>EventKitPermissionCard</name>
    <message>
        <source>Allow Access…</source>
        <translation>Zugriff erlauben …</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Access is turned off</source>
        <translation>Zugriff ist deaktiviert</translation>
    </message>
    <message>
        <source>Allow Quillmaren to read your calendar files in %1 Settings, then check again.</source>
        <translation>Erlaube Quillmaren in den Einstellungen „%1“, deine Kalenderdateien zu lesen, und prüfe dann erneut.</translation>
    </message>
    <message>
        <source>Open %1 Settings</source>
        <translation>Einstellungen „%1“ öffnen</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>The temporary folder is not private.</source>
        <translation>Der temporäre Ordner ist nicht privat.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>“%1” could not be copied: %2</source>
        <translation>„%1“ konnte nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>Not a file or folder.</source>
        <translation>Weder eine Datei noch ein Ordner.</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8.</source>
        <translation>Der Name ist kein gültiges UTF-8.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Hover Delay</source>
        <translation>Hover-Verzögerung</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Grab Text</source>
        <translation>Text erfassen</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Keep Files</source>
        <translation>Aufbewahrung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Haptic Feedback</source>
        <translation>Haptisches Feedback</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>Automatische Updates</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>The language has been changed. The app will restart for the changes to take effect.</source>
        <translation>Die Sprache wurde geändert. Die App wird neu gestartet, damit die Änderungen wirksam werden.</translation>
    </message>
</context>
<context>
    <name>LinuxCalendarStore</name>
    <message>
        <source>“%1” could not be saved: %2</source>
        <translation>„%1“ konnte nicht gesichert werden: %2</translation>
    </message>
    <message>
        <source>“%1” kept changing while it was being saved. Try again.</source>
        <translation>„%1“ wurde während des Sicherns immer wieder geändert. Versuche es erneut.</translation>
    </message>
    <message>
        <source>“%1” could not be changed without losing parts of it, so it was left unchanged.</source>
        <translation>„%1“ ließ sich nicht ändern, ohne Teile davon zu verlieren, und wurde daher nicht geändert.</translation>
    </message>
    <message>
        <source>“%1” in “%2” has parts that could not be read, so it was left unchanged.</source>
        <translation>„%1“ in „%2“ enthält Teile, die nicht gelesen werden konnten, und wurde daher nicht geändert.</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it was read only in part</source>
        <translation>sie wurde nur zum Teil gelesen</translation>
    </message>
</context>
<context>
    <name>Localizable</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Mint</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Graphit</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salbei</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosé</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Dateiablage</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Jetzt läuft</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Quick Note</source>
        <translation>Kurznotiz</translation>
    </message>
    <message>
        <source>To-Dos</source>
        <translation>To-dos</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Aktien</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Umrechner</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kurzbefehle</translation>
    </message>
    <message>
        <source>Teleprompter</source>
        <translation>Teleprompter</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>System folgen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Nautical miles</source>
        <translation>Seemeilen</translation>
    </message>
    <message>
        <source>Milligrams</source>
        <translation>Milligramm</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Metric tons</source>
        <translation>Tonnen</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Unzen</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Stone</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>Milliliters</source>
        <translation>Milliliter</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Teaspoons (US)</source>
        <translation>Teelöffel (US)</translation>
    </message>
    <message>
        <source>Tablespoons (US)</source>
        <translation>Esslöffel (US)</translation>
    </message>
    <message>
        <source>Fluid ounces (US)</source>
        <translation>Flüssigunzen (US)</translation>
    </message>
    <message>
        <source>Cups (US)</source>
        <translation>Tassen (US)</translation>
    </message>
    <message>
        <source>Pints (US)</source>
        <translation>Pints (US)</translation>
    </message>
    <message>
        <source>Quarts (US)</source>
        <translation>Quarts (US)</translation>
    </message>
    <message>
        <source>Gallons (US)</source>
        <translation>Gallonen (US)</translation>
    </message>
    <message>
        <source>Meters per second</source>
        <translation>Meter pro Sekunde</translation>
    </message>
    <message>
        <source>Kilometers per hour</source>
        <translation>Kilometer pro Stunde</translation>
    </message>
    <message>
        <source>Miles per hour</source>
        <translation>Meilen pro Stunde</translation>
    </message>
    <message>
        <source>Knots</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Feet per second</source>
        <translation>Fuß pro Sekunde</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Mostly clear</source>
        <translation>Überwiegend klar</translation>
    </message>
    <message>
        <source>Partly cloudy</source>
        <translation>Teilweise bewölkt</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>Bedeckt</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Nieselregen</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Heavy rain</source>
        <translation>Starkregen</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Schauer</translation>
    </message>
    <message>
        <source>Snow showers</source>
        <translation>Schneeschauer</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>Gewitter</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Focus sound off</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Brown noise</source>
        <translation>Braunes Rauschen</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation>Rosa Rauschen</translation>
    </message>
    <message>
        <source>White noise</source>
        <translation>Weißes Rauschen</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>On Hover</source>
        <translation>Bei Hover</translation>
    </message>
    <message>
        <source>On Click</source>
        <translation>Bei Klick</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Geduldig</translation>
    </message>
    <message>
        <source>Quickly</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>After a Moment</source>
        <translation>Nach einem Moment</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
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
        <translation>Display mit Notch</translation>
    </message>
    <message>
        <source>Menu Bar Display</source>
        <translation>Display mit Menüleiste</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Ganz nach unten</translation>
    </message>
</context>
<context>
    <name>MirrorView</name>
    <message>
        <source>Starting camera…</source>
        <translation>Kamera wird gestartet…</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Check yourself before a call</source>
        <translation>Vor dem Anruf kurz in den Spiegel schauen</translation>
    </message>
    <message>
        <source>Allow Quillmaren to use the camera. It&apos;s only on while this tab is open.</source>
        <translation>Erlaube Quillmaren, die Kamera zu verwenden. Sie ist nur eingeschaltet, solange dieser Tab geöffnet ist.</translation>
    </message>
    <message>
        <source>Camera access is off</source>
        <translation>Kamerazugriff ist deaktiviert</translation>
    </message>
    <message>
        <source>Quillmaren may not open the camera. Check that your user is in the &quot;video&quot; group and that the camera&apos;s device can be opened, then check again.</source>
        <translation>Quillmaren darf die Kamera nicht öffnen. Prüfe, ob dein Benutzer zur Gruppe „video“ gehört und sich das Gerät der Kamera öffnen lässt, und prüfe dann erneut.</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>Allow Access…</source>
        <translation>Zugriff erlauben…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Open Camera Settings</source>
        <translation>Kameraeinstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>NotchActivity</name>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Plugged in: %1%</source>
        <translation>Angeschlossen: %1 %</translation>
    </message>
    <message>
        <source>Low battery: %1%</source>
        <translation>Akku schwach: %1 %</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <translation>Wiedergabe: %1</translation>
    </message>
</context>
<context>
    <name>NotchContentView</name>
    <message>
        <source>Dismiss confirmation</source>
        <translation>Bestätigung schließen</translation>
    </message>
    <message>
        <source>Dismiss this tip</source>
        <translation>Diesen Tipp ausblenden</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Quick Search</source>
        <translation>Schnellsuche</translation>
    </message>
</context>
<context>
    <name>NotchHeader</name>
    <message>
        <source>Unpin panel</source>
        <translation>Panel lösen</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Geöffnet lassen</translation>
    </message>
    <message>
        <source>Compact panel</source>
        <translation>Panel verkleinern</translation>
    </message>
    <message>
        <source>Expand panel</source>
        <translation>Panel vergrößern</translation>
    </message>
    <message>
        <source>Quick Search (Ctrl+K)</source>
        <translation>Schnellsuche (Strg+K)</translation>
    </message>
    <message>
        <source>Menu · Update available</source>
        <translation>Menü · Update verfügbar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Quick Search</source>
        <translation>Schnellsuche</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>NotchMenu</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Clear Shelf</source>
        <translation>Ablage leeren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Auf %1 aktualisieren</translation>
    </message>
</context>
<context>
    <name>NotchSettingsView</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>Kurzanleitung</translation>
    </message>
    <message>
        <source>Learn shortcuts, pinning, and expanding</source>
        <translation>Tastenkürzel, Anheften und Vergrößern kennenlernen</translation>
    </message>
</context>
<context>
    <name>NotchToolsView</name>
    <message>
        <source>More Tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
</context>
<context>
    <name>NotchViewModel</name>
    <message>
        <source>Type to find a tool, action or app. Use ↑/↓ and Return to choose; Escape goes back.</source>
        <translation>Tippen, um ein Werkzeug, eine Aktion oder eine App zu finden. Mit ↑/↓ und Eingabe auswählen; Esc geht zurück.</translation>
    </message>
    <message>
        <source>More room for your content. Click the header arrows again to return to compact size.</source>
        <translation>Mehr Platz für deine Inhalte. Klicke erneut auf die Pfeile oben, um zur kompakten Größe zurückzukehren.</translation>
    </message>
    <message>
        <source>This panel stays open while you work elsewhere. Click the header pin again to unpin.</source>
        <translation>Dieses Panel bleibt geöffnet, während du woanders arbeitest. Klicke erneut auf die Nadel oben, um es zu lösen.</translation>
    </message>
</context>
<context>
    <name>NotesService</name>
    <message>
        <source>The quick note could not be read. It was kept as %1.</source>
        <translation>Die Kurznotiz konnte nicht gelesen werden. Sie wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>This note is too large to be saved (over %1). Shorten it to keep your changes.</source>
        <translation>Diese Notiz ist zu groß zum Speichern (über %1). Kürze sie, damit deine Änderungen erhalten bleiben.</translation>
    </message>
    <message>
        <source>The note could not be saved: %1</source>
        <translation>Die Notiz konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>NowPlayingView</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Now Playing isn&apos;t available</source>
        <translation>„Jetzt läuft“ ist nicht verfügbar</translation>
    </message>
    <message>
        <source>No media player could be reached on the session bus.</source>
        <translation>Über den Sitzungsbus war kein Mediaplayer erreichbar.</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>Es wird nichts wiedergegeben</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
</context>
<context>
    <name>OnboardingTips</name>
    <message>
        <source>Find a tool</source>
        <translation>Ein Werkzeug finden</translation>
    </message>
    <message>
        <source>Click the search icon or press Ctrl+K while the panel has focus. Use ↑/↓ and Return to choose.</source>
        <translation>Klicke auf das Suchsymbol oder drücke Strg+K, während das Panel im Fokus ist. Wähle mit ↑/↓ und Eingabe.</translation>
    </message>
    <message>
        <source>Keep it open</source>
        <translation>Offen halten</translation>
    </message>
    <message>
        <source>Click the pin to keep the panel open while using other apps. The notch shortcut closes it; Escape works while the panel has focus.</source>
        <translation>Klicke auf die Stecknadel, damit das Panel offen bleibt, während du andere Apps nutzt. Das Notch-Tastenkürzel schließt es; Escape funktioniert, während das Panel im Fokus ist.</translation>
    </message>
    <message>
        <source>Make room</source>
        <translation>Platz schaffen</translation>
    </message>
    <message>
        <source>Expand Quick Note or Clipboard using the arrows in the header. Click again to return to compact size.</source>
        <translation>Vergrößere die Kurznotiz oder die Zwischenablage mit den Pfeilen in der Kopfzeile. Klicke erneut, um zur kompakten Größe zurückzukehren.</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Quick Guide</source>
        <translation>Kurzanleitung</translation>
    </message>
    <message>
        <source>Customize your tools in Settings → Tools.</source>
        <translation>Passe deine Werkzeuge unter Einstellungen → Werkzeuge an.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Choose up to five tools to put first in your strip. All other tools stay available.</source>
        <translation>Wähle bis zu fünf Werkzeuge, die in deiner Leiste vorne stehen. Alle anderen Werkzeuge bleiben verfügbar.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Keep my setup</source>
        <translation>Meine Einrichtung behalten</translation>
    </message>
    <message>
        <source>Make the notch yours</source>
        <translation>Mach die Notch zu deiner</translation>
    </message>
    <message>
        <source>Getting around</source>
        <translation>Zurechtfinden</translation>
    </message>
    <message>
        <source>%1 of 2</source>
        <translation>%1 von 2</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>%1 of 5 selected · Change the order anytime in Settings → Tools.</source>
        <translation>%1 von 5 ausgewählt · Ändere die Reihenfolge jederzeit unter Einstellungen → Werkzeuge.</translation>
    </message>
    <message>
        <source>Click the notch to open it.</source>
        <translation>Klicke auf die Notch, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>Hover over the notch to open it.</source>
        <translation>Fahre über die Notch, um sie zu öffnen.</translation>
    </message>
</context>
<context>
    <name>PanelSettingsPage</name>
    <message>
        <source>Close on Leave</source>
        <translation>Beim Verlassen schließen</translation>
    </message>
    <message>
        <source>When the panel opened on hover, close it after the pointer leaves</source>
        <translation>Wenn sich das Panel beim Darüberfahren geöffnet hat, schließe es, nachdem der Zeiger es verlassen hat</translation>
    </message>
    <message>
        <source>Panel Size</source>
        <translation>Panelgröße</translation>
    </message>
    <message>
        <source>Weather Units</source>
        <translation>Wettereinheiten</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Show in Full Screen</source>
        <translation>Im Vollbild anzeigen</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Akzentfarbe</translation>
    </message>
</context>
<context>
    <name>PlaceSearch</name>
    <message>
        <source>Search for a city</source>
        <translation>Nach einer Stadt suchen</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Meinen Standort verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>A new version of %1 is available: %2 (you have %3).</source>
        <translation>Eine neue Version von %1 ist verfügbar: %2 (installiert ist %3).</translation>
    </message>
    <message>
        <source>Show Download Page</source>
        <translation>Downloadseite öffnen</translation>
    </message>
    <message>
        <source>You&apos;re up to date: %1 %2 is the newest version available.</source>
        <translation>Alles aktuell: %1 %2 ist die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>Update information could not be retrieved. Please try again later.</source>
        <translation>Die Update-Informationen konnten nicht abgerufen werden. Bitte versuche es später erneut.</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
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
            <numerusform>%n Wort</numerusform>
            <numerusform>%n Wörter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuickNoteView</name>
    <message>
        <source>Jot something down. It saves as you type.</source>
        <translation>Notiere etwas. Es wird beim Tippen gespeichert.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy note</source>
        <translation>Notiz kopieren</translation>
    </message>
    <message>
        <source>Click again to clear</source>
        <translation>Zum Löschen erneut klicken</translation>
    </message>
    <message>
        <source>Clear note</source>
        <translation>Notiz löschen</translation>
    </message>
    <message>
        <source>Confirm clear note</source>
        <translation>Löschen der Notiz bestätigen</translation>
    </message>
    <message>
        <source>Clear note?</source>
        <translation>Löschen?</translation>
    </message>
</context>
<context>
    <name>QuickSearchPage</name>
    <message>
        <source>Pause timer</source>
        <translation>Timer pausieren</translation>
    </message>
    <message>
        <source>Start or resume timer</source>
        <translation>Timer starten oder fortsetzen</translation>
    </message>
    <message>
        <source>Start 25-minute timer</source>
        <translation>25-Minuten-Timer starten</translation>
    </message>
    <message>
        <source>Grab Text from Screen</source>
        <translation>Text vom Bildschirm erfassen</translation>
    </message>
    <message>
        <source>Take Screenshot</source>
        <translation>Bildschirmfoto aufnehmen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>QuickSearchView</name>
    <message>
        <source>Search tools, actions and apps…</source>
        <translation>Werkzeuge, Aktionen und Apps suchen …</translation>
    </message>
    <message>
        <source>Search tools, actions and apps</source>
        <translation>Werkzeuge, Aktionen und Apps suchen</translation>
    </message>
    <message>
        <source>esc</source>
        <translation>esc</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Try a tool, an action like timer, or an app name.</source>
        <translation>Versuche ein Werkzeug, eine Aktion wie „Timer“ oder einen App-Namen.</translation>
    </message>
    <message>
        <source>↑ ↓ Navigate · Return Open · Esc Back</source>
        <translation>↑ ↓ Navigieren · Eingabe Öffnen · Esc Zurück</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Strg+K</translation>
    </message>
</context>
<context>
    <name>Relaunch</name>
    <message>
        <source>Quillmaren could not be started again. Quit it and start it yourself.</source>
        <translation>Quillmaren konnte nicht neu gestartet werden. Beenden Sie es und starten Sie es selbst neu.</translation>
    </message>
</context>
<context>
    <name>RemindersService</name>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
</context>
<context>
    <name>RemindersView</name>
    <message>
        <source>Show your reminders here</source>
        <translation>Deine Erinnerungen hier anzeigen</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Read your lists and mark reminders complete from the notch.</source>
        <translation>Liest deine Listen und erledigt Erinnerungen direkt aus der Notch.</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>Alles erledigt</translation>
    </message>
    <message>
        <source>No open reminders.</source>
        <translation>Keine offenen Erinnerungen.</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
</context>
<context>
    <name>RestartAlert</name>
    <message>
        <source>Need Restart</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Paste Together</source>
        <translation>Zusammen einfügen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Paste Each, Tab Between</source>
        <translation>Einzeln einfügen, Tab dazwischen</translation>
    </message>
    <message>
        <source>Alt+Return</source>
        <translation>Alt+Eingabe</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <source>Selected sharing service not available</source>
        <translation>Der gewählte Dienst zum Teilen ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Sharing service cannot perform with given files</source>
        <translation>Der Dienst zum Teilen kann diese Dateien nicht verarbeiten</translation>
    </message>
</context>
<context>
    <name>ShareView</name>
    <message>
        <source>Choose Files to Share</source>
        <translation>Dateien zum Teilen auswählen</translation>
    </message>
    <message>
        <source>Nearby Devices</source>
        <extracomment>AirDrop sharing title</extracomment>
        <translation>Geräte in der Nähe</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>Generic sharing title</extracomment>
        <translation>Teilen</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Open With…</source>
        <translation>Öffnen mit …</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderField</name>
    <message>
        <source>Record Shortcut</source>
        <translation>Tastenkürzel aufnehmen</translation>
    </message>
    <message>
        <source>Press a shortcut</source>
        <translation>Tastenkürzel drücken</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>Tastenkürzel entfernen</translation>
    </message>
    <message>
        <source>Another program holds this shortcut</source>
        <translation>Ein anderes Programm verwendet dieses Tastenkürzel</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>Bereits belegt</translation>
    </message>
</context>
<context>
    <name>ShortcutsService</name>
    <message>
        <source>“%1” failed to run.</source>
        <translation>„%1“ konnte nicht ausgeführt werden.</translation>
    </message>
</context>
<context>
    <name>ShortcutsView</name>
    <message>
        <source>Search shortcuts</source>
        <translation>Kurzbefehle durchsuchen</translation>
    </message>
    <message>
        <source>Refresh Shortcuts</source>
        <translation>Kurzbefehle aktualisieren</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your Shortcuts</source>
        <translation>Deine Kurzbefehle konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>No shortcuts yet</source>
        <translation>Noch keine Kurzbefehle</translation>
    </message>
    <message>
        <source>Add a script to the Shortcuts folder.</source>
        <translation>Lege ein Skript in den Ordner „Shortcuts“.</translation>
    </message>
</context>
<context>
    <name>SnippetEditorCard</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>SnippetRow</name>
    <message>
        <source>Edit snippet</source>
        <translation>Textbaustein bearbeiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>SnippetsPage</name>
    <message>
        <source>Ctrl+%1</source>
        <translation>Strg+%1</translation>
    </message>
    <message numerus="yes">
        <source>%n snippets</source>
        <translation>
            <numerusform>%n Textbaustein</numerusform>
            <numerusform>%n Textbausteine</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>Noch keine Textbausteine</translation>
    </message>
    <message>
        <source>Save text you paste often. Snippets are never deleted automatically.</source>
        <translation>Speichere Text, den du oft einfügst. Textbausteine werden nie automatisch gelöscht.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>New Snippet</source>
        <translation>Neuer Textbaustein</translation>
    </message>
</context>
<context>
    <name>StocksPage</name>
    <message>
        <source>Add a symbol to get started.</source>
        <translation>Füge ein Symbol hinzu, um loszulegen.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>No intraday data</source>
        <translation>Keine Intraday-Daten</translation>
    </message>
</context>
<context>
    <name>StocksView</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add symbol</source>
        <translation>Symbol hinzufügen</translation>
    </message>
    <message>
        <source>Symbol not found</source>
        <translation>Symbol nicht gefunden</translation>
    </message>
    <message>
        <source>%1%2 (%3)</source>
        <translation>%1%2 (%3)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Previous close</source>
        <translation>Vortagesschluss</translation>
    </message>
    <message>
        <source>Stock service unavailable</source>
        <translation>Kursdienst nicht erreichbar</translation>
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
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Festplatte</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Charged</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Plugged in</source>
        <translation>Angeschlossen</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Batteriebetrieb</translation>
    </message>
</context>
<context>
    <name>TeleprompterService</name>
    <message>
        <source>The script could not be read. It was kept as %1.</source>
        <translation>Der Text konnte nicht gelesen werden. Er wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>This script is too large to be saved (over %1). Shorten it to keep your changes.</source>
        <translation>Dieser Text ist zu groß zum Speichern (über %1). Kürze ihn, damit deine Änderungen erhalten bleiben.</translation>
    </message>
    <message>
        <source>The script could not be saved: %1</source>
        <translation>Der Text konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>TeleprompterView</name>
    <message>
        <source>Paste or type your script.</source>
        <translation>Füge deinen Text ein oder tippe ihn.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Von vorn</translation>
    </message>
</context>
<context>
    <name>TemporaryDrop</name>
    <message>
        <source>One or more files failed to load</source>
        <translation>Eine oder mehrere Dateien konnten nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>TimersPage</name>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Short break</source>
        <translation>Kurze Pause</translation>
    </message>
    <message>
        <source>Long break</source>
        <translation>Lange Pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>TimersView</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
</context>
<context>
    <name>TodoService</name>
    <message>
        <source>The tasks could not be read. They were kept as %1.</source>
        <translation>Die Aufgaben konnten nicht gelesen werden. Sie wurden als %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>TodosPage</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n offen</numerusform>
            <numerusform>%n offen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks deleted</source>
        <translation>
            <numerusform>%n Aufgabe gelöscht</numerusform>
            <numerusform>%n Aufgaben gelöscht</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodosView</name>
    <message>
        <source>your task</source>
        <translation>deine Aufgabe</translation>
    </message>
    <message>
        <source>Focus started for %1</source>
        <translation>Fokus gestartet für %1</translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation>Erledigte entfernen</translation>
    </message>
    <message>
        <source>Nothing to do</source>
        <translation>Nichts zu tun</translation>
    </message>
    <message>
        <source>Add a task above.</source>
        <translation>Füge oben eine Aufgabe hinzu.</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Als nicht erledigt markieren</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Focus on this task</source>
        <translation>Auf diese Aufgabe fokussieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Remove star</source>
        <translation>Stern entfernen</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Mit Stern markieren</translation>
    </message>
    <message>
        <source>Start a new focus session?</source>
        <translation>Neue Fokussitzung starten?</translation>
    </message>
    <message>
        <source>This replaces your current timer with a focus session for this task.</source>
        <translation>Dein aktueller Timer wird durch eine Fokussitzung für diese Aufgabe ersetzt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start New Session</source>
        <translation>Neue Sitzung starten</translation>
    </message>
</context>
<context>
    <name>ToolPlaceholderPage</name>
    <message>
        <source>Coming soon</source>
        <translation>Demnächst verfügbar</translation>
    </message>
</context>
<context>
    <name>ToolTabStrip</name>
    <message>
        <source>More Tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
</context>
<context>
    <name>ToolsSettingsPage</name>
    <message>
        <source>Drag to reorder. Tools at the top appear first in the notch.</source>
        <translation>Zum Umordnen ziehen. Werkzeuge oben erscheinen zuerst in der Notch.</translation>
    </message>
    <message>
        <source>Reorder tool</source>
        <translation>Werkzeug umordnen</translation>
    </message>
    <message>
        <source>Drag to reorder; hold near an edge to scroll</source>
        <translation>Zum Umordnen ziehen; zum Blättern nahe am Rand halten</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Change tool position</source>
        <translation>Position des Werkzeugs ändern</translation>
    </message>
    <message>
        <source>Change position</source>
        <translation>Position ändern</translation>
    </message>
</context>
<context>
    <name>TrayDrop</name>
    <message>
        <source>1 Hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>an hour</source>
        <translation>eine Stunde</translation>
    </message>
    <message>
        <source>1 Day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>a day</source>
        <translation>einen Tag</translation>
    </message>
    <message>
        <source>2 Days</source>
        <translation>2 Tage</translation>
    </message>
    <message>
        <source>two days</source>
        <translation>zwei Tage</translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation>3 Tage</translation>
    </message>
    <message>
        <source>three days</source>
        <translation>drei Tage</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>a week</source>
        <translation>eine Woche</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Für immer</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>für immer</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Drag files here to keep them for %1</source>
        <translation>Ziehe Dateien hierher, um sie %1 aufzubewahren</translation>
    </message>
    <message>
        <source>The shelf could not be read. It was kept as %1.</source>
        <translation>Die Ablage konnte nicht gelesen werden. Sie wurde als %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>TrayView</name>
    <message>
        <source>Undo</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>Restore removed shelf files</source>
        <translation>Entfernte Dateien wieder in die Ablage legen</translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n entfernt</numerusform>
            <numerusform>%n entfernt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Undo</source>
        <translation>Widerrufen</translation>
    </message>
</context>
<context>
    <name>UnitMenuButton</name>
    <message>
        <source>Common</source>
        <translation>Häufig</translation>
    </message>
    <message>
        <source>All Currencies</source>
        <translation>Alle Währungen</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>Couldn&apos;t load the forecast.</source>
        <translation>Die Vorhersage konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Location access is off. Search for a city instead, or allow it in your desktop&apos;s privacy settings.</source>
        <translation>Der Standortzugriff ist deaktiviert. Suche stattdessen nach einer Stadt oder erlaube ihn in den Datenschutzeinstellungen deines Desktops.</translation>
    </message>
    <message>
        <source>Couldn&apos;t get your location.</source>
        <translation>Dein Standort konnte nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>Current location</source>
        <translation>Aktueller Standort</translation>
    </message>
    <message>
        <source>Couldn&apos;t search for places. Check your connection.</source>
        <translation>Die Ortssuche ist fehlgeschlagen. Überprüfe deine Verbindung.</translation>
    </message>
</context>
<context>
    <name>WeatherView</name>
    <message>
        <source>Couldn&apos;t load the forecast</source>
        <translation>Vorhersage konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>Ort ändern</translation>
    </message>
    <message>
        <source>Change location</source>
        <translation>Ort ändern</translation>
    </message>
    <message>
        <source>Feels like %1 · Wind %2 %3</source>
        <translation>Gefühlt %1 · Wind %2 %3</translation>
    </message>
</context>
</TS>
