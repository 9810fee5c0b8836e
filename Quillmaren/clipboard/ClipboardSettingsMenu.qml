import QtQuick
import QtQuick.Templates as T
import Quillmaren

// The clipboard page's settings menu, behind the ellipsis button of its header: pausing capture,
// the retention and secret-policy choices, the excluded applications, "Paste on click" and direct
// paste. Every entry writes its setting at once; there is no apply step.
//
//     ClipboardSettingsMenu { id: menu; clipboard: root.clipboard; actions: actions; bounds: root }
//     onClicked: menu.openUnder(settingsButton)
SettingsMenu {
    id: settingsMenu

    required property ClipboardService clipboard
    required property ClipActions actions

    objectName: "clipboardSettingsMenu"

    ClipboardSettingsMenuModel {
        id: menuModel
        clipboard: settingsMenu.clipboard
    }

    SettingsMenuItem {
        objectName: "pauseCaptureEntry"
        text: qsTr("Pause Capture")
        checkable: true
        checked: settingsMenu.clipboard.capturePaused
        onTriggered: settingsMenu.clipboard.capturePaused = checked
    }

    SettingsMenu {
        id: retentionMenu
        objectName: "retentionMenu"
        title: qsTr("Auto-delete Unpinned Clips")
        bounds: settingsMenu.bounds
        leftMargin: settingsMenu.leftMargin
        rightMargin: settingsMenu.rightMargin
        topMargin: settingsMenu.topMargin
        bottomMargin: settingsMenu.bottomMargin

        SettingsMenuItem {
            text: qsTr("Keep clips for")
            enabled: false
        }
        Instantiator {
            model: menuModel.retentionChoices
            delegate: SettingsMenuItem {
                required property var modelData
                required property int index
                objectName: "retentionChoice_" + index
                text: modelData.title
                checked: modelData.checked
                onTriggered: settingsMenu.clipboard.retentionDays = modelData.value
            }
            // Below the heading, in the choices' order, whenever the choices are made anew.
            onObjectAdded: (index, entry) => retentionMenu.insertItem(1 + index, entry)
            onObjectRemoved: (index, entry) => retentionMenu.removeItem(entry)
        }
        SettingsMenuItem {
            text: qsTr("Applies immediately. Favorites are kept.")
            enabled: false
        }
    }

    SettingsMenu {
        id: secretsMenu
        objectName: "secretPolicyMenu"
        title: qsTr("Sensitive Data (Keys, Tokens)")
        bounds: settingsMenu.bounds
        leftMargin: settingsMenu.leftMargin
        rightMargin: settingsMenu.rightMargin
        topMargin: settingsMenu.topMargin
        bottomMargin: settingsMenu.bottomMargin

        SettingsMenuItem {
            text: qsTr("When copied")
            enabled: false
        }
        Instantiator {
            model: menuModel.secretPolicyChoices
            delegate: SettingsMenuItem {
                required property var modelData
                required property int index
                objectName: "secretPolicyChoice_" + index
                text: modelData.title
                checked: modelData.checked
                onTriggered: settingsMenu.clipboard.secretPolicy = modelData.value
            }
            onObjectAdded: (index, entry) => secretsMenu.insertItem(1 + index, entry)
            onObjectRemoved: (index, entry) => secretsMenu.removeItem(entry)
        }
        SettingsMenuItem {
            text: qsTr("Detected clips are masked in the list. Pinned clips are never deleted.")
            enabled: false
        }
    }

    SettingsMenu {
        id: exclusionsMenu
        objectName: "excludedAppsMenu"
        title: qsTr("Excluded Apps")
        bounds: settingsMenu.bounds
        leftMargin: settingsMenu.leftMargin
        rightMargin: settingsMenu.rightMargin
        topMargin: settingsMenu.topMargin
        bottomMargin: settingsMenu.bottomMargin

        SettingsMenuItem {
            objectName: "chooseExcludedAppEntry"
            text: qsTr("Choose Application…")
            onTriggered: Qt.callLater(() => settingsMenu.clipboard.chooseExcludedApp())
        }
        Instantiator {
            model: menuModel.exclusions
            delegate: SettingsMenuItem {
                required property var modelData
                objectName: "excludedApp_" + modelData.identifier
                text: modelData.title
                onTriggered: {
                    const clipboard = settingsMenu.clipboard;
                    const identifier = modelData.identifier;
                    Qt.callLater(() => clipboard.setExcluded(identifier, false));
                }
            }
            onObjectAdded: (index, entry) => exclusionsMenu.insertItem(1 + index, entry)
            onObjectRemoved: (index, entry) => exclusionsMenu.removeItem(entry)
        }
        SettingsMenuItem {
            text: qsTr("Skips new captures while an excluded app is active.")
            enabled: false
        }
    }

    T.MenuSeparator {
        implicitHeight: 9
        contentItem: Rectangle {
            implicitHeight: 1
            color: Qt.rgba(1, 1, 1, 0.14)
        }
        leftPadding: 6
        rightPadding: 6
        topPadding: 4
        bottomPadding: 4
    }

    SettingsMenuItem {
        objectName: "pasteOnClickEntry"
        text: qsTr("Paste on click")
        checkable: true
        checked: settingsMenu.actions.pasteOnClick
        onTriggered: settingsMenu.actions.pasteOnClick = checked
    }
    SettingsMenuItem {
        objectName: "directPasteEntry"
        text: qsTr("Enable Direct Paste…")
        onTriggered: settingsMenu.clipboard.requestAccessibility()
    }
    SettingsMenuItem {
        objectName: "directPasteLine"
        text: qsTr("Direct paste types the paste keys (Ctrl+V, or the program's own) through the X server's XTEST extension.")
        enabled: false
        wraps: true
    }
}
