<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ActivitySettingsPage</name>
    <message>
        <source>Show activity beside the closed notch</source>
        <translation>Afficher l’activité à côté de l’encoche fermée</translation>
    </message>
    <message>
        <source>Playing music</source>
        <translation>Musique en cours</translation>
    </message>
    <message>
        <source>Meetings within 15 minutes</source>
        <translation>Réunions dans les 15 minutes</translation>
    </message>
    <message>
        <source>Reminders due within 15 minutes</source>
        <translation>Rappels dus dans les 15 minutes</translation>
    </message>
    <message>
        <source>Low battery (20% or less)</source>
        <translation>Batterie faible (20 % ou moins)</translation>
    </message>
    <message>
        <source>Compact activity (narrower, covers less of the menu bar)</source>
        <translation>Activité compacte (plus étroite, masque moins la barre des menus)</translation>
    </message>
    <message>
        <source>Running timers always come first, then meetings, reminders, low battery and music. Turn activity off to keep the closed notch hardware-sized so it doesn&apos;t cover menu bar icons. Meetings and reminders need Calendar and Reminders access.</source>
        <translation>Les minuteurs en cours passent toujours en premier, puis les réunions, les rappels, la batterie faible et la musique. Désactivez l’activité pour que l’encoche fermée garde la taille du matériel et ne masque pas les icônes de la barre des menus. Les réunions et les rappels nécessitent l’accès au calendrier et aux rappels.</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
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
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Événement à venir</translation>
    </message>
</context>
<context>
    <name>CalendarSources</name>
    <message>
        <source>Choose a Folder of Calendars</source>
        <translation>Choisir un dossier de calendriers</translation>
    </message>
    <message>
        <source>Choose a Calendar File</source>
        <translation>Choisir un fichier de calendrier</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Fichiers de calendrier (*.ics)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Illisible</translation>
    </message>
    <message>
        <source>No calendars</source>
        <translation>Aucun calendrier</translation>
    </message>
    <message>
        <source>Calendars: %1</source>
        <translation>Calendriers : %1</translation>
    </message>
</context>
<context>
    <name>CalendarSourcesView</name>
    <message>
        <source>Calendar Files</source>
        <translation>Fichiers de calendrier</translation>
    </message>
    <message>
        <source>Reading Allowed</source>
        <translation>Lecture autorisée</translation>
    </message>
    <message>
        <source>Reading Off</source>
        <translation>Lecture désactivée</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Add Calendar File…</source>
        <translation>Ajouter un fichier de calendrier…</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Show your events here</source>
        <translation>Afficher vos événements ici</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendriers</translation>
    </message>
    <message>
        <source>Read your events to show your schedule and upcoming meetings.</source>
        <translation>Lit vos événements pour afficher votre planning et vos prochaines réunions.</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Aucun événement</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Saved as snippet</source>
        <translation>Enregistré comme extrait</translation>
    </message>
    <message>
        <source>Too large to save as a snippet</source>
        <translation>Trop volumineux pour un extrait</translation>
    </message>
</context>
<context>
    <name>ClipMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste into Previous App</source>
        <translation>Coller dans l’app précédente</translation>
    </message>
    <message>
        <source>Copy Text in Image</source>
        <translation>Copier le texte de l’image</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Coller en texte brut</translation>
    </message>
    <message>
        <source>Save as Snippet</source>
        <translation>Enregistrer comme extrait</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ClipboardRow</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Sensitive · hidden</source>
        <translation>Sensible · masqué</translation>
    </message>
    <message>
        <source>Image · original kept</source>
        <translation>Image · original conservé</translation>
    </message>
    <message>
        <source>Image · %1</source>
        <translation>Image · %1</translation>
    </message>
    <message>
        <source>now</source>
        <translation>à l’instant</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 j</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Cliquer pour coller</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Cliquer pour copier</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to paste</source>
        <translation>Appuyez sur Ctrl+%1 pour coller</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to copy</source>
        <translation>Appuyez sur Ctrl+%1 pour copier</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardService</name>
    <message>
        <source>Copied text in image</source>
        <translation>Texte de l’image copié</translation>
    </message>
    <message>
        <source>No text found in image</source>
        <translation>Aucun texte trouvé dans l’image</translation>
    </message>
    <message>
        <source>Image file is missing</source>
        <translation>Le fichier image est introuvable</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copied. Enable Accessibility to paste directly.</source>
        <translation>Copié. Activez l’accessibilité pour coller directement.</translation>
    </message>
    <message>
        <source>Copied. Switch to a destination app and try again.</source>
        <translation>Copié. Passez à une app de destination et réessayez.</translation>
    </message>
    <message>
        <source>Copied. Could not focus the destination app.</source>
        <translation>Copié. Impossible d’activer l’app de destination.</translation>
    </message>
    <message>
        <source>Paste sent</source>
        <translation>Collage envoyé</translation>
    </message>
    <message>
        <source>Copied. Paste manually in your destination app.</source>
        <translation>Copié. Collez manuellement dans l’app de destination.</translation>
    </message>
    <message>
        <source>Select only text, or only files, to paste together</source>
        <translation>Sélectionnez uniquement du texte ou uniquement des fichiers pour les coller ensemble</translation>
    </message>
    <message>
        <source>Enable Accessibility to paste directly.</source>
        <translation>Activez l’accessibilité pour coller directement.</translation>
    </message>
    <message>
        <source>Switch to a destination app and try again.</source>
        <translation>Passez à une app de destination et réessayez.</translation>
    </message>
    <message>
        <source>Could not focus the destination app.</source>
        <translation>Impossible d’activer l’app de destination.</translation>
    </message>
    <message>
        <source>Stopped: the destination app lost focus</source>
        <translation>Arrêté : l’app de destination n’est plus active</translation>
    </message>
    <message>
        <source>Stopped: a keystroke could not be sent to the destination app</source>
        <translation>Arrêté : une frappe n’a pas pu être envoyée à l’app de destination</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n clips</source>
        <translation>
            <numerusform>%n élément collé</numerusform>
            <numerusform>%n éléments collés</numerusform>
        </translation>
    </message>
    <message>
        <source>Exclude App</source>
        <translation>Exclure l’app</translation>
    </message>
    <message>
        <source>Skip new clipboard captures while this app is active. Existing clips are kept.</source>
        <translation>Ignorer les nouvelles captures du presse-papiers tant que cette app est active. Les éléments existants sont conservés.</translation>
    </message>
    <message>
        <source>Text file is missing</source>
        <translation>Le fichier texte est introuvable</translation>
    </message>
    <message>
        <source>The snippets could not be read. They were kept as %1.</source>
        <translation>Les extraits n’ont pas pu être lus. Ils ont été conservés sous %1.</translation>
    </message>
    <message>
        <source>The clipboard history could not be read. It was kept as %1.</source>
        <translation>L’historique du presse-papiers n’a pas pu être lu. Il a été conservé sous %1.</translation>
    </message>
</context>
<context>
    <name>ClipboardSettingsMenu</name>
    <message>
        <source>Pause Capture</source>
        <translation>Suspendre la capture</translation>
    </message>
    <message>
        <source>Auto-delete Unpinned Clips</source>
        <translation>Supprimer automatiquement les éléments non épinglés</translation>
    </message>
    <message>
        <source>Keep clips for</source>
        <translation>Conserver les éléments pendant</translation>
    </message>
    <message>
        <source>Applies immediately. Favorites are kept.</source>
        <translation>S’applique immédiatement. Les favoris sont conservés.</translation>
    </message>
    <message>
        <source>Sensitive Data (Keys, Tokens)</source>
        <translation>Données sensibles (clés, jetons)</translation>
    </message>
    <message>
        <source>When copied</source>
        <translation>Lors de la copie</translation>
    </message>
    <message>
        <source>Detected clips are masked in the list. Pinned clips are never deleted.</source>
        <translation>Les éléments détectés sont masqués dans la liste. Les éléments épinglés ne sont jamais supprimés.</translation>
    </message>
    <message>
        <source>Excluded Apps</source>
        <translation>Apps exclues</translation>
    </message>
    <message>
        <source>Choose Application…</source>
        <translation>Choisir une application…</translation>
    </message>
    <message>
        <source>Skips new captures while an excluded app is active.</source>
        <translation>Aucune capture tant qu’une app exclue est active.</translation>
    </message>
    <message>
        <source>Paste on click</source>
        <translation>Coller au clic</translation>
    </message>
    <message>
        <source>Enable Direct Paste…</source>
        <translation>Activer le collage direct…</translation>
    </message>
    <message>
        <source>Direct paste types the paste keys (Ctrl+V, or the program&apos;s own) through the X server&apos;s XTEST extension.</source>
        <translation>Le collage direct tape les touches de collage (Ctrl+V, ou celles du programme) via l’extension XTEST du serveur X.</translation>
    </message>
</context>
<context>
    <name>ClipboardSettingsMenuModel</name>
    <message>
        <source>Forever</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>Never save</source>
        <translation>Ne jamais enregistrer</translation>
    </message>
    <message>
        <source>Delete after 5 minutes</source>
        <translation>Supprimer après 5 minutes</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>ClipboardView</name>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Clipboard access is off</source>
        <translation>L’accès au presse-papiers est désactivé</translation>
    </message>
    <message>
        <source>Allow clipboard access</source>
        <translation>Autoriser l’accès au presse-papiers</translation>
    </message>
    <message>
        <source>Search snippets</source>
        <translation>Rechercher des extraits</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n sélectionné</numerusform>
            <numerusform>%n sélectionnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips deleted</source>
        <translation>
            <numerusform>%n élément supprimé</numerusform>
            <numerusform>%n éléments supprimés</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Rien n’a encore été copié</translation>
    </message>
    <message>
        <source>Copy something and it shows up here.</source>
        <translation>Copiez quelque chose et cela apparaîtra ici.</translation>
    </message>
    <message>
        <source>Your desktop asks before apps read the clipboard in the background. Allow Quillmaren to read it, then check again. History stays on this computer.</source>
        <translation>Votre bureau demande l’autorisation avant que les apps lisent le presse-papiers en arrière-plan. Autorisez Quillmaren à le lire, puis vérifiez à nouveau. L’historique reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Allow Access…</source>
        <translation>Autoriser l’accès…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>Favoris uniquement</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Extraits</translation>
    </message>
    <message>
        <source>Clipboard actions</source>
        <translation>Actions du presse-papiers</translation>
    </message>
    <message>
        <source>Clear unpinned clips</source>
        <translation>Effacer les éléments non épinglés</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Clipboard capture paused</source>
        <translation>Capture du presse-papiers en pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Enable Direct Paste…</source>
        <translation>Activer le collage direct…</translation>
    </message>
    <message>
        <source>Unpin clip</source>
        <translation>Désépingler l’élément</translation>
    </message>
    <message>
        <source>Pin clip</source>
        <translation>Épingler l’élément</translation>
    </message>
    <message>
        <source>Clip actions</source>
        <translation>Actions de l’élément</translation>
    </message>
</context>
<context>
    <name>ConverterModel</name>
    <message>
        <source>Rates from ExchangeRate-API, updated %1</source>
        <translation>Taux fournis par ExchangeRate-API, mis à jour %1</translation>
    </message>
</context>
<context>
    <name>ConverterView</name>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Couldn&apos;t load exchange rates</source>
        <translation>Impossible de charger les taux de change</translation>
    </message>
    <message>
        <source>Check your connection.</source>
        <translation>Vérifiez votre connexion.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
</context>
<context>
    <name>DropItemView</name>
    <message>
        <source>Remove from Shelf</source>
        <translation>Retirer de l’étagère</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Afficher dans Fichiers</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Remove %1 from Shelf</source>
        <translation>Retirer %1 de l’étagère</translation>
    </message>
</context>
<context>
    <name>EmojiService</name>
    <message>
        <source>The recent emoji could not be read. They were kept as %1.</source>
        <translation>Les emoji récents n’ont pas pu être lus. Ils ont été conservés sous %1.</translation>
    </message>
</context>
<context>
    <name>EmojiView</name>
    <message>
        <source>Search emoji</source>
        <translation>Rechercher un emoji</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Drapeaux</translation>
    </message>
    <message>
        <source>Insert Directly…</source>
        <translation>Insérer directement…</translation>
    </message>
    <message>
        <source>Quillmaren pastes emoji into the window you&apos;re using with synthetic key presses, which need the XTEST extension of the X server. Without it, emoji are copied.</source>
        <translation>Quillmaren colle les emoji dans la fenêtre que vous utilisez au moyen de frappes de touches simulées, qui nécessitent l’extension XTEST du serveur X. Sans elle, les emoji sont seulement copiés.</translation>
    </message>
    <message>
        <source>Inserted %1</source>
        <translation>%1 inséré</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 copié</translation>
    </message>
</context>
<context>
    <name>EventKitPermissionCard</name>
    <message>
        <source>Allow Access…</source>
        <translation>Autoriser l’accès…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Access is turned off</source>
        <translation>L’accès est désactivé</translation>
    </message>
    <message>
        <source>Allow Quillmaren to read your calendar files in %1 Settings, then check again.</source>
        <translation>Autorisez Quillmaren à lire vos fichiers de calendrier dans les réglages « %1 », puis vérifiez à nouveau.</translation>
    </message>
    <message>
        <source>Open %1 Settings</source>
        <translation>Ouvrir les réglages « %1 »</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>The temporary folder is not private.</source>
        <translation>Le dossier temporaire n’est pas privé.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>“%1” could not be copied: %2</source>
        <translation>« %1 » n’a pas pu être copié : %2</translation>
    </message>
    <message>
        <source>Not a file or folder.</source>
        <translation>Ce n’est ni un fichier ni un dossier.</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8.</source>
        <translation>Le nom n’est pas en UTF-8 valide.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Open</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Hover Delay</source>
        <translation>Délai de survol</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Grab Text</source>
        <translation>Capturer du texte</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Keep Files</source>
        <translation>Conservation</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Haptic Feedback</source>
        <translation>Retour haptique</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>Mises à jour automatiques</translation>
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
    <name>LinuxCalendarStore</name>
    <message>
        <source>“%1” could not be saved: %2</source>
        <translation>Impossible d’enregistrer « %1 » : %2</translation>
    </message>
    <message>
        <source>“%1” kept changing while it was being saved. Try again.</source>
        <translation>« %1 » a changé pendant l’enregistrement. Réessayez.</translation>
    </message>
    <message>
        <source>“%1” could not be changed without losing parts of it, so it was left unchanged.</source>
        <translation>« %1 » n’a pas pu être modifié sans en perdre une partie ; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>“%1” in “%2” has parts that could not be read, so it was left unchanged.</source>
        <translation>« %1 » dans « %2 » contient des parties illisibles ; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>« %1 » n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>it was read only in part</source>
        <translation>il n’a été lu qu’en partie</translation>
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
    <message>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Mètres</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilomètres</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>Nautical miles</source>
        <translation>Milles marins</translation>
    </message>
    <message>
        <source>Milligrams</source>
        <translation>Milligrammes</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Grammes</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogrammes</translation>
    </message>
    <message>
        <source>Metric tons</source>
        <translation>Tonnes</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Onces</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Stones</translation>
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
        <translation>Millilitres</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litres</translation>
    </message>
    <message>
        <source>Teaspoons (US)</source>
        <translation>Cuillères à café (US)</translation>
    </message>
    <message>
        <source>Tablespoons (US)</source>
        <translation>Cuillères à soupe (US)</translation>
    </message>
    <message>
        <source>Fluid ounces (US)</source>
        <translation>Onces liquides (US)</translation>
    </message>
    <message>
        <source>Cups (US)</source>
        <translation>Tasses (US)</translation>
    </message>
    <message>
        <source>Pints (US)</source>
        <translation>Pintes (US)</translation>
    </message>
    <message>
        <source>Quarts (US)</source>
        <translation>Quarts (US)</translation>
    </message>
    <message>
        <source>Gallons (US)</source>
        <translation>Gallons (US)</translation>
    </message>
    <message>
        <source>Meters per second</source>
        <translation>Mètres par seconde</translation>
    </message>
    <message>
        <source>Kilometers per hour</source>
        <translation>Kilomètres par heure</translation>
    </message>
    <message>
        <source>Miles per hour</source>
        <translation>Miles par heure</translation>
    </message>
    <message>
        <source>Knots</source>
        <translation>Nœuds</translation>
    </message>
    <message>
        <source>Feet per second</source>
        <translation>Pieds par seconde</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Dégagé</translation>
    </message>
    <message>
        <source>Mostly clear</source>
        <translation>Plutôt dégagé</translation>
    </message>
    <message>
        <source>Partly cloudy</source>
        <translation>Partiellement nuageux</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>Couvert</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Bruine</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Heavy rain</source>
        <translation>Forte pluie</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Averses</translation>
    </message>
    <message>
        <source>Snow showers</source>
        <translation>Averses de neige</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>Orage</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Focus sound off</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Brown noise</source>
        <translation>Bruit brun</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation>Bruit rose</translation>
    </message>
    <message>
        <source>White noise</source>
        <translation>Bruit blanc</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panneau</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>On Hover</source>
        <translation>Au survol</translation>
    </message>
    <message>
        <source>On Click</source>
        <translation>Au clic</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Immédiat</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>Quickly</source>
        <translation>Rapidement</translation>
    </message>
    <message>
        <source>After a Moment</source>
        <translation>Après un instant</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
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
        <translation>Écran à encoche</translation>
    </message>
    <message>
        <source>Menu Bar Display</source>
        <translation>Écran de la barre des menus</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Placer en haut</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Placer en bas</translation>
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
    <message>
        <source>Open Camera Settings</source>
        <translation>Ouvrir les réglages de la caméra</translation>
    </message>
</context>
<context>
    <name>NotchActivity</name>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Plugged in: %1%</source>
        <translation>Branché : %1 %</translation>
    </message>
    <message>
        <source>Low battery: %1%</source>
        <translation>Batterie faible : %1 %</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <translation>Lecture : %1</translation>
    </message>
</context>
<context>
    <name>NotchContentView</name>
    <message>
        <source>Dismiss confirmation</source>
        <translation>Fermer la confirmation</translation>
    </message>
    <message>
        <source>Dismiss this tip</source>
        <translation>Masquer cette astuce</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Quick Search</source>
        <translation>Recherche rapide</translation>
    </message>
</context>
<context>
    <name>NotchHeader</name>
    <message>
        <source>Unpin panel</source>
        <translation>Détacher le panneau</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Garder ouvert</translation>
    </message>
    <message>
        <source>Compact panel</source>
        <translation>Panneau compact</translation>
    </message>
    <message>
        <source>Expand panel</source>
        <translation>Agrandir le panneau</translation>
    </message>
    <message>
        <source>Quick Search (Ctrl+K)</source>
        <translation>Recherche rapide (Ctrl+K)</translation>
    </message>
    <message>
        <source>Menu · Update available</source>
        <translation>Menu · Mise à jour disponible</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Quick Search</source>
        <translation>Recherche rapide</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>NotchMenu</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Clear Shelf</source>
        <translation>Vider l’étagère</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Mettre à jour vers %1</translation>
    </message>
</context>
<context>
    <name>NotchSettingsView</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>Guide rapide</translation>
    </message>
    <message>
        <source>Learn shortcuts, pinning, and expanding</source>
        <translation>Découvrir les raccourcis, l’épinglage et l’agrandissement</translation>
    </message>
</context>
<context>
    <name>NotchToolsView</name>
    <message>
        <source>More Tools</source>
        <translation>Autres outils</translation>
    </message>
</context>
<context>
    <name>NotchViewModel</name>
    <message>
        <source>Type to find a tool, action or app. Use ↑/↓ and Return to choose; Escape goes back.</source>
        <translation>Tapez pour trouver un outil, une action ou une app. Choisissez avec ↑/↓ et Entrée ; Échap revient en arrière.</translation>
    </message>
    <message>
        <source>More room for your content. Click the header arrows again to return to compact size.</source>
        <translation>Plus de place pour votre contenu. Cliquez à nouveau sur les flèches de l’en-tête pour revenir à la taille compacte.</translation>
    </message>
    <message>
        <source>This panel stays open while you work elsewhere. Click the header pin again to unpin.</source>
        <translation>Ce panneau reste ouvert pendant que vous travaillez ailleurs. Cliquez à nouveau sur l’épingle de l’en-tête pour le détacher.</translation>
    </message>
</context>
<context>
    <name>NotesService</name>
    <message>
        <source>The quick note could not be read. It was kept as %1.</source>
        <translation>La note rapide n’a pas pu être lue. Elle a été conservée sous %1.</translation>
    </message>
    <message>
        <source>This note is too large to be saved (over %1). Shorten it to keep your changes.</source>
        <translation>Cette note est trop volumineuse pour être enregistrée (plus de %1). Raccourcissez-la pour conserver vos modifications.</translation>
    </message>
    <message>
        <source>The note could not be saved: %1</source>
        <translation>La note n’a pas pu être enregistrée : %1</translation>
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
    <name>OnboardingTips</name>
    <message>
        <source>Find a tool</source>
        <translation>Trouver un outil</translation>
    </message>
    <message>
        <source>Click the search icon or press Ctrl+K while the panel has focus. Use ↑/↓ and Return to choose.</source>
        <translation>Cliquez sur l’icône de recherche ou appuyez sur Ctrl+K quand le panneau a le focus. Choisissez avec ↑/↓ et Entrée.</translation>
    </message>
    <message>
        <source>Keep it open</source>
        <translation>Le garder ouvert</translation>
    </message>
    <message>
        <source>Click the pin to keep the panel open while using other apps. The notch shortcut closes it; Escape works while the panel has focus.</source>
        <translation>Cliquez sur l’épingle pour garder le panneau ouvert pendant que vous utilisez d’autres apps. Le raccourci de l’encoche le ferme ; Échap fonctionne quand le panneau a le focus.</translation>
    </message>
    <message>
        <source>Make room</source>
        <translation>Faire de la place</translation>
    </message>
    <message>
        <source>Expand Quick Note or Clipboard using the arrows in the header. Click again to return to compact size.</source>
        <translation>Agrandissez la note rapide ou le presse-papiers avec les flèches de l’en-tête. Cliquez à nouveau pour revenir à la taille compacte.</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Quick Guide</source>
        <translation>Guide rapide</translation>
    </message>
    <message>
        <source>Customize your tools in Settings → Tools.</source>
        <translation>Personnalisez vos outils dans Réglages → Outils.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>Choose up to five tools to put first in your strip. All other tools stay available.</source>
        <translation>Choisissez jusqu’à cinq outils à placer en tête de votre barre. Tous les autres outils restent disponibles.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Keep my setup</source>
        <translation>Garder ma configuration</translation>
    </message>
    <message>
        <source>Make the notch yours</source>
        <translation>Personnalisez l’encoche</translation>
    </message>
    <message>
        <source>Getting around</source>
        <translation>Prise en main</translation>
    </message>
    <message>
        <source>%1 of 2</source>
        <translation>%1 sur 2</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>%1 of 5 selected · Change the order anytime in Settings → Tools.</source>
        <translation>%1 sur 5 sélectionnés · Modifiez l’ordre à tout moment dans Réglages → Outils.</translation>
    </message>
    <message>
        <source>Click the notch to open it.</source>
        <translation>Cliquez sur l’encoche pour l’ouvrir.</translation>
    </message>
    <message>
        <source>Hover over the notch to open it.</source>
        <translation>Survolez l’encoche pour l’ouvrir.</translation>
    </message>
</context>
<context>
    <name>PanelSettingsPage</name>
    <message>
        <source>Close on Leave</source>
        <translation>Fermer en sortant</translation>
    </message>
    <message>
        <source>When the panel opened on hover, close it after the pointer leaves</source>
        <translation>Quand le panneau s’est ouvert au survol, le fermer une fois que le pointeur le quitte</translation>
    </message>
    <message>
        <source>Panel Size</source>
        <translation>Taille du panneau</translation>
    </message>
    <message>
        <source>Weather Units</source>
        <translation>Unités météo</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Show in Full Screen</source>
        <translation>Afficher en plein écran</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Couleur d’accentuation</translation>
    </message>
</context>
<context>
    <name>PlaceSearch</name>
    <message>
        <source>Search for a city</source>
        <translation>Rechercher une ville</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Utiliser ma position</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour de logiciels</translation>
    </message>
    <message>
        <source>A new version of %1 is available: %2 (you have %3).</source>
        <translation>Une nouvelle version de %1 est disponible : %2 (vous avez la %3).</translation>
    </message>
    <message>
        <source>Show Download Page</source>
        <translation>Afficher la page de téléchargement</translation>
    </message>
    <message>
        <source>You&apos;re up to date: %1 %2 is the newest version available.</source>
        <translation>Vous êtes à jour : %1 %2 est la dernière version disponible.</translation>
    </message>
    <message>
        <source>Update information could not be retrieved. Please try again later.</source>
        <translation>Impossible de récupérer les informations de mise à jour. Veuillez réessayer plus tard.</translation>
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
        <translation>Maj</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Méta</translation>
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
            <numerusform>%n mot</numerusform>
            <numerusform>%n mots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n caractère</numerusform>
            <numerusform>%n caractères</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuickNoteView</name>
    <message>
        <source>Jot something down. It saves as you type.</source>
        <translation>Notez quelque chose. C’est enregistré pendant la saisie.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiée</translation>
    </message>
    <message>
        <source>Copy note</source>
        <translation>Copier la note</translation>
    </message>
    <message>
        <source>Click again to clear</source>
        <translation>Cliquez à nouveau pour effacer</translation>
    </message>
    <message>
        <source>Clear note</source>
        <translation>Effacer la note</translation>
    </message>
    <message>
        <source>Confirm clear note</source>
        <translation>Confirmer l’effacement de la note</translation>
    </message>
    <message>
        <source>Clear note?</source>
        <translation>Effacer ?</translation>
    </message>
</context>
<context>
    <name>QuickSearchPage</name>
    <message>
        <source>Pause timer</source>
        <translation>Mettre le minuteur en pause</translation>
    </message>
    <message>
        <source>Start or resume timer</source>
        <translation>Démarrer ou reprendre le minuteur</translation>
    </message>
    <message>
        <source>Start 25-minute timer</source>
        <translation>Démarrer un minuteur de 25 minutes</translation>
    </message>
    <message>
        <source>Grab Text from Screen</source>
        <translation>Capturer du texte à l’écran</translation>
    </message>
    <message>
        <source>Take Screenshot</source>
        <translation>Prendre une capture d’écran</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
</context>
<context>
    <name>QuickSearchView</name>
    <message>
        <source>Search tools, actions and apps…</source>
        <translation>Rechercher des outils, actions et apps…</translation>
    </message>
    <message>
        <source>Search tools, actions and apps</source>
        <translation>Rechercher des outils, actions et apps</translation>
    </message>
    <message>
        <source>esc</source>
        <translation>échap</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Try a tool, an action like timer, or an app name.</source>
        <translation>Essayez un outil, une action comme « minuteur » ou le nom d’une app.</translation>
    </message>
    <message>
        <source>↑ ↓ Navigate · Return Open · Esc Back</source>
        <translation>↑ ↓ Naviguer · Entrée Ouvrir · Échap Retour</translation>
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
        <translation>Quillmaren n’a pas pu redémarrer. Quittez-le et relancez-le vous-même.</translation>
    </message>
</context>
<context>
    <name>RemindersService</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>RemindersView</name>
    <message>
        <source>Show your reminders here</source>
        <translation>Afficher vos rappels ici</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Read your lists and mark reminders complete from the notch.</source>
        <translation>Lit vos listes et marque les rappels comme terminés depuis l’encoche.</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>Tout est fait</translation>
    </message>
    <message>
        <source>No open reminders.</source>
        <translation>Aucun rappel en attente.</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Marquer comme terminé</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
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
    <name>SelectionActions</name>
    <message>
        <source>Paste Together</source>
        <translation>Coller ensemble</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Paste Each, Tab Between</source>
        <translation>Coller un par un, tabulation entre</translation>
    </message>
    <message>
        <source>Alt+Return</source>
        <translation>Alt+Retour</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <source>Selected sharing service not available</source>
        <translation>Le service de partage choisi n’est pas disponible</translation>
    </message>
    <message>
        <source>Sharing service cannot perform with given files</source>
        <translation>Le service de partage ne peut pas traiter ces fichiers</translation>
    </message>
</context>
<context>
    <name>ShareView</name>
    <message>
        <source>Choose Files to Share</source>
        <translation>Choisir les fichiers à partager</translation>
    </message>
    <message>
        <source>Nearby Devices</source>
        <extracomment>AirDrop sharing title</extracomment>
        <translation>Appareils à proximité</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>Generic sharing title</extracomment>
        <translation>Partager</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Open With…</source>
        <translation>Ouvrir avec…</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderField</name>
    <message>
        <source>Record Shortcut</source>
        <translation>Enregistrer un raccourci</translation>
    </message>
    <message>
        <source>Press a shortcut</source>
        <translation>Appuyez sur un raccourci</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>Effacer le raccourci</translation>
    </message>
    <message>
        <source>Another program holds this shortcut</source>
        <translation>Un autre programme utilise ce raccourci</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>Déjà utilisé</translation>
    </message>
</context>
<context>
    <name>ShortcutsService</name>
    <message>
        <source>“%1” failed to run.</source>
        <translation>Impossible d’exécuter « %1 ».</translation>
    </message>
</context>
<context>
    <name>ShortcutsView</name>
    <message>
        <source>Search shortcuts</source>
        <translation>Rechercher des raccourcis</translation>
    </message>
    <message>
        <source>Refresh Shortcuts</source>
        <translation>Actualiser les raccourcis</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your Shortcuts</source>
        <translation>Impossible de lire vos raccourcis</translation>
    </message>
    <message>
        <source>No shortcuts yet</source>
        <translation>Aucun raccourci pour l’instant</translation>
    </message>
    <message>
        <source>Add a script to the Shortcuts folder.</source>
        <translation>Ajoutez un script au dossier « Shortcuts ».</translation>
    </message>
</context>
<context>
    <name>SnippetEditorCard</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>SnippetRow</name>
    <message>
        <source>Edit snippet</source>
        <translation>Modifier l’extrait</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
            <numerusform>%n extrait</numerusform>
            <numerusform>%n extraits</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>Aucun extrait pour l’instant</translation>
    </message>
    <message>
        <source>Save text you paste often. Snippets are never deleted automatically.</source>
        <translation>Enregistrez le texte que vous collez souvent. Les extraits ne sont jamais supprimés automatiquement.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>New Snippet</source>
        <translation>Nouvel extrait</translation>
    </message>
</context>
<context>
    <name>StocksPage</name>
    <message>
        <source>Add a symbol to get started.</source>
        <translation>Ajoutez un symbole pour commencer.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>No intraday data</source>
        <translation>Aucune donnée intrajournalière</translation>
    </message>
</context>
<context>
    <name>StocksView</name>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add symbol</source>
        <translation>Ajouter un symbole</translation>
    </message>
    <message>
        <source>Symbol not found</source>
        <translation>Symbole introuvable</translation>
    </message>
    <message>
        <source>%1%2 (%3)</source>
        <translation>%1%2 (%3)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Previous close</source>
        <translation>Clôture précédente</translation>
    </message>
    <message>
        <source>Stock service unavailable</source>
        <translation>Service boursier indisponible</translation>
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
    <name>TeleprompterService</name>
    <message>
        <source>The script could not be read. It was kept as %1.</source>
        <translation>Le texte n’a pas pu être lu. Il a été conservé sous %1.</translation>
    </message>
    <message>
        <source>This script is too large to be saved (over %1). Shorten it to keep your changes.</source>
        <translation>Ce texte est trop volumineux pour être enregistré (plus de %1). Raccourcissez-le pour conserver vos modifications.</translation>
    </message>
    <message>
        <source>The script could not be saved: %1</source>
        <translation>Le texte n’a pas pu être enregistré : %1</translation>
    </message>
</context>
<context>
    <name>TeleprompterView</name>
    <message>
        <source>Paste or type your script.</source>
        <translation>Collez ou saisissez votre texte.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Recommencer</translation>
    </message>
</context>
<context>
    <name>TemporaryDrop</name>
    <message>
        <source>One or more files failed to load</source>
        <translation>Impossible de charger un ou plusieurs fichiers</translation>
    </message>
</context>
<context>
    <name>TimersPage</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Short break</source>
        <translation>Pause courte</translation>
    </message>
    <message>
        <source>Long break</source>
        <translation>Pause longue</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>TimersView</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>TodoService</name>
    <message>
        <source>The tasks could not be read. They were kept as %1.</source>
        <translation>Les tâches n’ont pas pu être lues. Elles ont été conservées sous %1.</translation>
    </message>
</context>
<context>
    <name>TodosPage</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n à faire</numerusform>
            <numerusform>%n à faire</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks deleted</source>
        <translation>
            <numerusform>%n tâche supprimée</numerusform>
            <numerusform>%n tâches supprimées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodosView</name>
    <message>
        <source>your task</source>
        <translation>votre tâche</translation>
    </message>
    <message>
        <source>Focus started for %1</source>
        <translation>Concentration lancée pour %1</translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation>Effacer les terminées</translation>
    </message>
    <message>
        <source>Nothing to do</source>
        <translation>Rien à faire</translation>
    </message>
    <message>
        <source>Add a task above.</source>
        <translation>Ajoutez une tâche ci-dessus.</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Marquer comme non terminée</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Marquer comme terminée</translation>
    </message>
    <message>
        <source>Focus on this task</source>
        <translation>Se concentrer sur cette tâche</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove star</source>
        <translation>Retirer l’étoile</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Ajouter une étoile</translation>
    </message>
    <message>
        <source>Start a new focus session?</source>
        <translation>Démarrer une nouvelle session de concentration ?</translation>
    </message>
    <message>
        <source>This replaces your current timer with a focus session for this task.</source>
        <translation>Votre minuteur actuel sera remplacé par une session de concentration pour cette tâche.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start New Session</source>
        <translation>Nouvelle session</translation>
    </message>
</context>
<context>
    <name>ToolPlaceholderPage</name>
    <message>
        <source>Coming soon</source>
        <translation>Bientôt disponible</translation>
    </message>
</context>
<context>
    <name>ToolTabStrip</name>
    <message>
        <source>More Tools</source>
        <translation>Autres outils</translation>
    </message>
</context>
<context>
    <name>ToolsSettingsPage</name>
    <message>
        <source>Drag to reorder. Tools at the top appear first in the notch.</source>
        <translation>Faites glisser pour réorganiser. Les outils du haut apparaissent en premier dans l’encoche.</translation>
    </message>
    <message>
        <source>Reorder tool</source>
        <translation>Réorganiser l’outil</translation>
    </message>
    <message>
        <source>Drag to reorder; hold near an edge to scroll</source>
        <translation>Faites glisser pour réorganiser ; restez près d’un bord pour faire défiler</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Change tool position</source>
        <translation>Modifier la position de l’outil</translation>
    </message>
    <message>
        <source>Change position</source>
        <translation>Modifier la position</translation>
    </message>
</context>
<context>
    <name>TrayDrop</name>
    <message>
        <source>1 Hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>an hour</source>
        <translation>une heure</translation>
    </message>
    <message>
        <source>1 Day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>a day</source>
        <translation>un jour</translation>
    </message>
    <message>
        <source>2 Days</source>
        <translation>2 jours</translation>
    </message>
    <message>
        <source>two days</source>
        <translation>deux jours</translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation>3 jours</translation>
    </message>
    <message>
        <source>three days</source>
        <translation>trois jours</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>a week</source>
        <translation>une semaine</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>toujours</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>Drag files here to keep them for %1</source>
        <translation>Glissez des fichiers ici pour les garder %1</translation>
    </message>
    <message>
        <source>The shelf could not be read. It was kept as %1.</source>
        <translation>L’étagère n’a pas pu être lue. Elle a été conservée sous %1.</translation>
    </message>
</context>
<context>
    <name>TrayView</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Restore removed shelf files</source>
        <translation>Remettre les fichiers retirés sur l’étagère</translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n retiré</numerusform>
            <numerusform>%n retirés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UnitMenuButton</name>
    <message>
        <source>Common</source>
        <translation>Courantes</translation>
    </message>
    <message>
        <source>All Currencies</source>
        <translation>Toutes les devises</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>Couldn&apos;t load the forecast.</source>
        <translation>Impossible de charger les prévisions.</translation>
    </message>
    <message>
        <source>Location access is off. Search for a city instead, or allow it in your desktop&apos;s privacy settings.</source>
        <translation>L’accès à la position est désactivé. Recherchez plutôt une ville ou autorisez-le dans les réglages de confidentialité de votre bureau.</translation>
    </message>
    <message>
        <source>Couldn&apos;t get your location.</source>
        <translation>Impossible de déterminer votre position.</translation>
    </message>
    <message>
        <source>Current location</source>
        <translation>Position actuelle</translation>
    </message>
    <message>
        <source>Couldn&apos;t search for places. Check your connection.</source>
        <translation>Impossible de rechercher des lieux. Vérifiez votre connexion.</translation>
    </message>
</context>
<context>
    <name>WeatherView</name>
    <message>
        <source>Couldn&apos;t load the forecast</source>
        <translation>Impossible de charger les prévisions</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>Changer de lieu</translation>
    </message>
    <message>
        <source>Change location</source>
        <translation>Changer de lieu</translation>
    </message>
    <message>
        <source>Feels like %1 · Wind %2 %3</source>
        <translation>Ressenti %1 · Vent %2 %3</translation>
    </message>
</context>
</TS>
