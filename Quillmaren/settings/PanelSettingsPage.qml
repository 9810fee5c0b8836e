import QtQuick
import Quillmaren

// The Panel page: when the panel closes on its own, its size, the weather tool's units, the
// display it sits on, whether it shows over full-screen windows, and the accent colour of the
// whole panel. A new display or full-screen choice rebuilds the panel window, which comes back
// closed.
Column {
    id: page

    required property NotchViewModel vm
    required property NotchSettingsModel settings

    objectName: "panelSettingsPage"
    // What the menus keep within: the settings page (the frame sets it).
    property Item menuArea: page
    spacing: 0

    Row {
        width: page.width
        spacing: 40

        SettingsSection {
            width: (page.width - 40) / 2

            SettingsRow {
                title: qsTr("Close on Leave")
                MenuPicker {
                    menuBounds: page.menuArea
                    id: closeOnLeave
                    objectName: "closeOnLeavePicker"
                    enabled: !page.settings.clickMode
                    choices: SettingsChoices.choices("closeOnLeave")
                    currentIndex: SettingsChoices.indexOf("closeOnLeave", page.vm.autoCloseDelay)
                    onActivated: (index, value) => page.vm.autoCloseDelay = value
                    Accessible.name: qsTr("Close on Leave")
                    HelpTag {
                        text: qsTr("When the panel opened on hover, close it after the pointer leaves")
                        hovered: closeOnLeave.hovered
                        pressed: closeOnLeave.pressed
                    }
                }
            }
            SettingsRow {
                title: qsTr("Panel Size")
                SegmentedPicker {
                    objectName: "panelSizePicker"
                    segmentName: "panelSize"
                    choices: SettingsChoices.choices("panelSize")
                    currentIndex: SettingsChoices.indexOf("panelSize", page.vm.largePanel)
                    onActivated: (index, value) => page.vm.largePanel = value
                    Accessible.name: qsTr("Panel Size")
                }
            }
            SettingsRow {
                title: qsTr("Weather Units")
                MenuPicker {
                    menuBounds: page.menuArea
                    objectName: "weatherUnitsPicker"
                    choices: SettingsChoices.choices("weatherUnits")
                    currentIndex: SettingsChoices.indexOf("weatherUnits", page.settings.weatherUnits)
                    onActivated: (index, value) => page.settings.weatherUnits = value
                    Accessible.name: qsTr("Weather Units")
                }
            }
        }

        SettingsSection {
            width: (page.width - 40) / 2

            SettingsRow {
                title: qsTr("Display")
                MenuPicker {
                    menuBounds: page.menuArea
                    objectName: "displayPicker"
                    choices: SettingsChoices.choices("display")
                    currentIndex: SettingsChoices.indexOf("display", page.settings.panelDisplay)
                    onActivated: (index, value) => page.settings.panelDisplay = value
                    Accessible.name: qsTr("Display")
                }
            }
            SettingsRow {
                title: qsTr("Show in Full Screen")
                SettingsSwitch {
                    objectName: "fullScreenSwitch"
                    checked: page.settings.showInFullScreen
                    onFlipped: (on) => page.settings.showInFullScreen = on
                    Accessible.name: qsTr("Show in Full Screen")
                }
            }
        }
    }

    Rectangle {
        width: page.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.28)
        opacity: 0.4
    }

    SettingsRow {
        width: page.width
        title: qsTr("Accent Color")

        Row {
            objectName: "accentSwatches"
            spacing: 6
            Repeater {
                model: Design.accents
                delegate: Row {
                    id: entry
                    required property string modelData
                    spacing: 6
                    AccentSwatch {
                        option: entry.modelData
                        isSelected: page.settings.accent === entry.modelData
                        onSelect: page.settings.selectAccent(entry.modelData)
                    }
                    // Dividers after "Automatic" and after the last of the standard colours.
                    Item {
                        visible: entry.modelData === "system" || entry.modelData === "yellow"
                        width: 5
                        height: 22
                        Rectangle {
                            x: 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: 1
                            height: 14
                            color: Qt.rgba(1, 1, 1, 0.28)
                        }
                    }
                }
            }
        }
    }
}
