<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>La langue a été modifiée. L’app va redémarrer pour appliquer les changements.</translation>
    </message>
</context>
<context>
    <name>Localizable</name>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Menthe</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Graphite</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Sauge</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Ciel</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavande</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Vieux rose</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sable</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Étagère de fichiers</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>À l&apos;écoute</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Minuteurs</translation>
    </message>
    <message>
        <source>Quick Note</source>
        <translation>Note rapide</translation>
    </message>
    <message>
        <source>To-Dos</source>
        <translation>À faire</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Bourse</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertisseur</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Teleprompter</source>
        <translation>Téléprompteur</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Suivre le système</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>MirrorView</name>
    <message>
        <source>Starting camera…</source>
        <translation>Démarrage de la caméra…</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Check yourself before a call</source>
        <translation>Vérifiez votre image avant un appel</translation>
    </message>
    <message>
        <source>Allow Quillmaren to use the camera. It&apos;s only on while this tab is open.</source>
        <translation>Autorisez Quillmaren à utiliser la caméra. Elle n’est allumée que lorsque cet onglet est ouvert.</translation>
    </message>
    <message>
        <source>Camera access is off</source>
        <translation>L’accès à la caméra est désactivé</translation>
    </message>
    <message>
        <source>Quillmaren may not open the camera. Check that your user is in the &quot;video&quot; group and that the camera&apos;s device can be opened, then check again.</source>
        <translation>Quillmaren n’a pas le droit d’ouvrir la caméra. Vérifiez que votre utilisateur fait partie du groupe « video » et que le périphérique de la caméra peut être ouvert, puis vérifiez à nouveau.</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Aucune caméra trouvée</translation>
    </message>
    <message>
        <source>Allow Access…</source>
        <translation>Autoriser l’accès…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Vérifier à nouveau</translation>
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
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Now Playing isn&apos;t available</source>
        <translation>« À l’écoute » n’est pas disponible</translation>
    </message>
    <message>
        <source>No media player could be reached on the session bus.</source>
        <translation>Aucun lecteur multimédia n’a pu être joint sur le bus de session.</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>Aucune lecture en cours</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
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
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>SystemView</name>
    <message>
        <source>CPU</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Charged</source>
        <translation>Chargée</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>Plugged in</source>
        <translation>Branchée</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Sur batterie</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
</TS>
