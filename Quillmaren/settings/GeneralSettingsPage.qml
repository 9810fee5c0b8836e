import QtQuick
import Quillmaren

// The General page: how the panel opens, the three global hot keys, the language, how long the
// shelf keeps files, haptic feedback, starting at login and automatic update checks. Every
// control writes straight through to the owner of its setting.
Row {
    id: page

    required property NotchViewModel vm
    required property AppServices services
    required property NotchSettingsModel settings

    objectName: "generalSettingsPage"
    // What the menus keep within: the settings page (the frame sets it).
    property Item menuArea: page
    spacing: 36

    SettingsSection {
        width: (page.width - 36) / 2

        SettingsRow {
            title: qsTr("Open")
            SegmentedPicker {
                objectName: "openModePicker"
                segmentName: "openMode"
                choices: SettingsChoices.choices("openMode")
                currentIndex: SettingsChoices.indexOf("openMode", page.vm.openMode)
                onActivated: (index, value) => page.vm.openMode = value
                Accessible.name: qsTr("Open")
            }
        }
        SettingsRow {
            title: qsTr("Hover Delay")
            MenuPicker {
                menuBounds: page.menuArea
                objectName: "hoverDelayPicker"
                enabled: !page.settings.clickMode
                choices: SettingsChoices.choices("hoverDelay")
                currentIndex: SettingsChoices.indexOf("hoverDelay", page.vm.hoverDelay)
                onActivated: (index, value) => page.vm.hoverDelay = value
                Accessible.name: qsTr("Hover Delay")
            }
        }
        SettingsRow {
            title: qsTr("Shortcut")
            ShortcutRecorderField {
                objectName: "recorder_toggleNotch"
                hotKeys: page.services.hotKeys
                name: "toggleNotch"
            }
        }
        SettingsRow {
            title: qsTr("Grab Text")
            ShortcutRecorderField {
                objectName: "recorder_grabText"
                hotKeys: page.services.hotKeys
                name: "grabText"
            }
        }
        SettingsRow {
            title: qsTr("Screenshot")
            ShortcutRecorderField {
                objectName: "recorder_screenshot"
                hotKeys: page.services.hotKeys
                name: "screenshot"
            }
        }
    }

    SettingsSection {
        width: (page.width - 36) / 2

        SettingsRow {
            title: qsTr("Language")
            MenuPicker {
                menuBounds: page.menuArea
                objectName: "languagePicker"
                choices: SettingsChoices.choices("language")
                currentIndex: SettingsChoices.indexOf("language", page.vm.selectedLanguage)
                onActivated: (index, value) => page.vm.selectedLanguage = value
                Accessible.name: qsTr("Language")
            }
        }
        SettingsRow {
            title: qsTr("Keep Files")
            Row {
                id: keepFiles
                objectName: "keepFilesControl"
                readonly property bool custom: page.services.shelf.selectedFileStorageTime === TrayDrop.FileStorageTime.custom
                spacing: 6

                // The custom amount: taken when typing ends, any whole number.
                Rectangle {
                    visible: keepFiles.custom
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 20
                    radius: 5
                    color: Qt.rgba(1, 1, 1, 0.06)
                    border.width: 1
                    border.color: amount.activeFocus ? Design.accentColor : Qt.rgba(1, 1, 1, 0.2)

                    PlainTextField {
                        id: amount
                        objectName: "keepAmountField"
                        anchors.fill: parent
                        anchors.leftMargin: 5
                        anchors.rightMargin: 5
                        placeholder: "1"
                        horizontalAlignment: TextInput.AlignRight
                        font.pixelSize: Design.textSize("subheadline")
                        text: page.services.shelf.customStorageTime
                        onEditingFinished: {
                            page.settings.commitKeepAmount(text);
                            // Refused text gives way to the amount the shelf keeps.
                            text = Qt.binding(() => page.services.shelf.customStorageTime);
                        }
                        // The page goes (the settings left, the panel closed) without the typing's
                        // end: an amount typed is kept as Return would keep it.
                        Component.onDestruction: {
                            if (page.settings && page.services && text !== String(page.services.shelf.customStorageTime))
                                page.settings.commitKeepAmount(text);
                        }
                        Accessible.name: qsTr("Amount")
                    }
                }
                MenuPicker {
                    objectName: "keepUnitPicker"
                    menuBounds: page.menuArea
                    visible: keepFiles.custom
                    anchors.verticalCenter: parent.verticalCenter
                    choices: page.settings.keepUnits
                    currentIndex: page.services.shelf.customStorageTimeUnit
                    onActivated: (index, value) => page.services.shelf.customStorageTimeUnit = value
                    Accessible.name: qsTr("Unit")
                }
                MenuPicker {
                    objectName: "keepFilesPicker"
                    menuBounds: page.menuArea
                    anchors.verticalCenter: parent.verticalCenter
                    choices: page.settings.keepChoices
                    currentIndex: page.services.shelf.selectedFileStorageTime
                    onActivated: (index, value) => page.services.shelf.selectedFileStorageTime = value
                    Accessible.name: qsTr("Keep Files")
                }
            }
        }
        SettingsRow {
            title: qsTr("Haptic Feedback")
            SettingsSwitch {
                objectName: "hapticSwitch"
                checked: page.vm.hapticFeedback
                onFlipped: (on) => page.vm.hapticFeedback = on
                Accessible.name: qsTr("Haptic Feedback")
            }
        }
        SettingsRow {
            title: qsTr("Launch at Login")
            SettingsSwitch {
                objectName: "launchAtLoginSwitch"
                checked: page.services.launchAtLogin.enabled
                onFlipped: (on) => page.services.launchAtLogin.enabled = on
                Accessible.name: qsTr("Launch at Login")
            }
        }
        SettingsRow {
            title: qsTr("Automatic Updates")
            SettingsSwitch {
                objectName: "automaticUpdatesSwitch"
                checked: page.services.updater.automaticallyChecks
                onFlipped: (on) => page.services.updater.automaticallyChecks = on
                Accessible.name: qsTr("Automatic Updates")
            }
        }
    }
}
