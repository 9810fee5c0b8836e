import QtQuick
import QtQuick.Layouts
import Quillmaren

// The timers tool's page: the pomodoro timer as a progress ring with its countdown, the phase,
// the task and the completed sessions, the start/pause, reset and skip controls, and a column of
// settings (focus and break lengths, focus sound and its volume). Everything shown is read from
// the timer service, and every control calls it.
Item {
    id: root

    required property TimerService timers
    // Whether the panel shows the page; a page hosted on its own counts as shown. The ring counts
    // down only while it does.
    property bool shown: true

    objectName: "timersView"
    implicitWidth: 600
    implicitHeight: 210

    TimersPage {
        id: page
        timers: root.timers
        shown: root.shown
    }

    RowLayout {
        anchors.fill: parent
        spacing: 24

        // The ring: a track and the phase-coloured arc from the top clockwise, the countdown inside.
        Item {
            id: ring
            objectName: "timerRing"
            Layout.preferredWidth: 112
            Layout.preferredHeight: 112
            Layout.alignment: Qt.AlignVCenter

            ArcRing {
                anchors.fill: parent
                lineWidth: 8
                trackColor: Qt.rgba(1, 1, 1, 0.15)
                color: page.phaseColor
                startAngle: -90
                sweepAngle: 360 * page.progress
            }
            Text {
                objectName: "countdown"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                anchors.centerIn: parent
                // Inside the ring's line; a long stored length (168:00:00) shrinks to stay there.
                width: parent.width - 24
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                text: page.clockText
                textFormat: Text.PlainText
                color: Design.primaryForeground
                font.pixelSize: 24
                font.weight: Font.DemiBold
            }
        }

        // The info column: the phase header and the controls.
        ColumnLayout {
            Layout.alignment: Qt.AlignVCenter
            // What the ring, the settings column and the gaps leave of the page's 600 points.
            Layout.maximumWidth: 180
            spacing: 10

            ColumnLayout {
                spacing: 4
                Text {
                    objectName: "phaseTitle"
                    text: page.phaseTitle
                    textFormat: Text.PlainText
                    color: page.phaseColor
                    font.pixelSize: Design.textSize("headline")
                    font.weight: Font.Bold
                }
                OutsideText {
                    id: taskTitle
                    objectName: "taskTitle"
                    visible: page.taskTitle !== ""
                    Layout.maximumWidth: 180
                    text: page.taskTitle
                    color: Design.secondaryForeground
                    font.pixelSize: Design.textSize("caption")
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    HoverHandler { id: titleHover }
                    HelpTag { text: page.taskTitle; hovered: titleHover.hovered }
                }
                Row {
                    objectName: "sessionDots"
                    spacing: 4
                    Repeater {
                        model: page.sessionDots
                        Rectangle {
                            required property bool modelData
                            width: 8
                            height: 8
                            radius: 4
                            antialiasing: true
                            color: modelData ? Design.standardColor("orange") : Qt.rgba(1, 1, 1, 0.2)
                        }
                    }
                }
            }

            Row {
                spacing: 14
                ControlButton {
                    objectName: "primaryButton"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: page.primarySymbol
                    help: page.primaryHelp
                    symbolSize: 18
                    side: 44
                    tint: Design.standardColor("orange")
                    onClicked: root.timers.toggle()
                }
                ControlButton {
                    objectName: "resetButton"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "arrow.counterclockwise"
                    help: qsTr("Reset")
                    onClicked: root.timers.reset()
                }
                ControlButton {
                    objectName: "skipButton"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "forward.end.fill"
                    help: qsTr("Skip")
                    onClicked: root.timers.skip()
                }
            }
        }

        Item { Layout.fillWidth: true }

        Rectangle {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: Design.primaryForeground
            opacity: 0.3 * 0.35
        }

        // The settings column.
        Column {
            objectName: "settingsColumn"
            Layout.preferredWidth: 200
            Layout.fillHeight: true
            spacing: 4

            SettingRow {
                name: qsTr("Focus")
                PopUpPicker {
                    objectName: "focusPicker"
                    label: qsTr("Focus")
                    bounds: root
                    entries: page.focusEntries
                    currentIndex: page.focusIndex
                    onActivated: (index) => page.chooseFocus(index)
                }
            }
            SettingRow {
                name: qsTr("Break")
                PopUpPicker {
                    objectName: "breakPicker"
                    label: qsTr("Break")
                    bounds: root
                    entries: page.breakEntries
                    currentIndex: page.breakIndex
                    onActivated: (index) => page.chooseBreak(index)
                }
            }
            SettingRow {
                name: qsTr("Sound")
                PopUpPicker {
                    objectName: "soundPicker"
                    label: qsTr("Sound")
                    bounds: root
                    entries: page.soundEntries
                    currentIndex: page.soundIndex
                    onActivated: (index) => page.chooseSound(index)
                }
            }
            SettingRow {
                objectName: "volumeRow"
                visible: page.showsVolume
                name: qsTr("Volume")
                SmallSlider {
                    objectName: "volumeSlider"
                    width: 110
                    handleSize: 14
                    from: 0.05
                    to: 1
                    value: root.timers.volume
                    Accessible.name: qsTr("Volume")
                    onMoved: root.timers.volume = value
                }
            }
        }
    }

    // A row of the settings column: its name on the left, its control on the right, 28 high.
    component SettingRow: Item {
        property string name
        default property alias control: controlBox.data
        width: 200
        height: 28
        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: parent.name
            textFormat: Text.PlainText
            color: Design.secondaryForeground
            font.pixelSize: Design.textSize("callout")
        }
        Item {
            id: controlBox
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: childrenRect.width
            height: childrenRect.height
        }
    }

    // A round control: a symbol on a glass circle, shrinking while pressed, with its name as help.
    component ControlButton: PressScaleStyle {
        id: button
        property string symbol
        property string help
        property real symbolSize: 14
        property real side: 34
        property var tint: null
        width: side
        height: side
        Accessible.name: help
        background: GlassCircle { tint: button.tint }
        HelpTag { text: button.help; hovered: button.hovered; pressed: button.pressed }
        Item {
            width: button.side
            height: button.side
            SymbolImage {
                anchors.centerIn: parent
                symbol: button.symbol
                size: button.symbolSize
                color: Design.primaryForeground
            }
        }
    }
}
