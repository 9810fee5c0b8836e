import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillmaren

// The teleprompter's page. Editing: the script's editor (and below it, while there is one, the
// service's notice about the script's file) beside "Read" and the speed, size and mirror settings. Reading: the script scrolling up between the "Edit" button on the left and the
// transport buttons and speed slider on the right. The page keeps nothing but its measurements;
// when it goes off screen its description pauses a running script and writes a pending edit.
Item {
    id: page

    required property TeleprompterService prompter
    // Whether the panel shows the page; a page hosted on its own counts as shown. Nothing scrolls
    // or watches for the end while it does not.
    property bool shown: true

    // The page's state and actions (measured heights, the stop at the end, Read, Back, ...).
    readonly property alias reader: reader

    objectName: "teleprompterPage"

    TeleprompterReader {
        id: reader
        prompter: page.prompter
        reading: page.shown && !page.prompter.isEditing
    }

    // A small switch: a capsule that turns the accent colour when on.
    component PanelSwitch: T.Switch {
        id: toggle
        implicitWidth: 26
        implicitHeight: 15
        padding: 0
        focusPolicy: Qt.NoFocus
        // A screen reader's press or toggle flips it as a click does, and tells the owner.
        Accessible.onPressAction: flip()
        Accessible.onToggleAction: flip()

        function flip() {
            if (!toggle.enabled)
                return;
            toggle.toggle();
            toggle.toggled();
        }

        indicator: Rectangle {
            width: toggle.width
            height: toggle.height
            radius: height / 2
            color: toggle.checked ? Design.accentColor : Qt.rgba(1, 1, 1, 0.2)
            Behavior on color { ColorAnimation { duration: 120 } }
            Rectangle {
                x: toggle.checked ? parent.width - width - 1.5 : 1.5
                anchors.verticalCenter: parent.verticalCenter
                width: parent.height - 3
                height: width
                radius: width / 2
                color: "white"
                Behavior on x { NumberAnimation { duration: 120 } }
            }
        }
        contentItem: null
    }

    // One transport button: a symbol on a glass circle; the prominent one is larger and orange.
    component TransportButton: PressScaleStyle {
        id: transport
        property string symbol
        property bool prominent: false
        property string help
        readonly property real side: prominent ? 38 : 30

        HelpTag { text: help; hovered: transport.hovered; pressed: transport.pressed }
        Accessible.name: help
        opacity: enabled ? 1 : 0.4

        Item {
            width: transport.side
            height: transport.side
            GlassCircle {
                anchors.fill: parent
                tint: transport.prominent ? Design.standardColor("orange") : null
            }
            SymbolImage {
                anchors.centerIn: parent
                symbol: transport.symbol
                size: transport.prominent ? 16 : 13
            }
        }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: page.prompter.isEditing ? editor : readerView
    }

    Component {
        id: editor

        RowLayout {
            objectName: "teleprompterEditor"
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 6

                Rectangle {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    radius: 12
                    antialiasing: true
                    color: Design.surfaceFill

                    ScrollView {
                        anchors.fill: parent
                        anchors.margins: 6

                        TextArea {
                            id: scriptEditor
                            objectName: "scriptEditor"
                            Accessible.name: qsTr("Paste or type your script.")
                            PlainTextSync.text: page.prompter.script
                            textFormat: TextEdit.PlainText
                            wrapMode: Design.wrapMode(text)
                            padding: 0
                            leftPadding: 5
                            rightPadding: 5
                            background: null
                            color: Design.primaryForeground
                            selectionColor: Qt.alpha(Design.accentColor, 0.45)
                            selectedTextColor: Design.primaryForeground
                            font.pixelSize: Design.textSize("callout")
                            PlainTextSync.onEdited: (text) => page.prompter.script = text
                        }
                    }

                    Text {
                        objectName: "scriptPlaceholder"
                        visible: page.prompter.script.length === 0 && !scriptEditor.inputMethodComposing
                        x: 11
                        y: 6
                        width: parent.width - 2 * 11
                        text: qsTr("Paste or type your script.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Design.tertiaryForeground
                        font.pixelSize: Design.textSize("callout")
                    }
                }

                NoticeText {
                    objectName: "scriptNotice"
                    Layout.fillWidth: true
                    text: page.prompter.notice
                }
            }

            ColumnLayout {
                Layout.preferredWidth: 170
                Layout.maximumWidth: 170
                Layout.fillHeight: true
                spacing: 8

                ChipStyle {
                    objectName: "readButton"
                    enabled: !reader.isBlank(page.prompter.script)
                    Accessible.name: qsTr("Read")
                    onClicked: reader.startReading()

                    Row {
                        spacing: 5
                        SymbolImage {
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "play.fill"
                            size: 11
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Read")
                            textFormat: Text.PlainText
                            color: Design.primaryForeground
                            font.pixelSize: Design.textSize("callout")
                        }
                    }
                }

                ColumnLayout {
                    spacing: 6

                    RowLayout {
                        Layout.preferredHeight: 22
                        spacing: 6
                        Text {
                            Layout.preferredWidth: 40
                            text: qsTr("Speed")
                            textFormat: Text.PlainText
                            color: Design.secondaryForeground
                            font.pixelSize: Design.textSize("caption")
                        }
                        SmallSlider {
                            objectName: "speedSlider"
                            Layout.fillWidth: true
                            Accessible.name: qsTr("Speed")
                            from: 10
                            to: 120
                            value: page.prompter.speed
                            onMoved: page.prompter.speed = value
                        }
                    }
                    RowLayout {
                        Layout.preferredHeight: 22
                        spacing: 6
                        Text {
                            Layout.preferredWidth: 40
                            text: qsTr("Size")
                            textFormat: Text.PlainText
                            color: Design.secondaryForeground
                            font.pixelSize: Design.textSize("caption")
                        }
                        SmallSlider {
                            objectName: "sizeSlider"
                            Layout.fillWidth: true
                            Accessible.name: qsTr("Size")
                            from: 16
                            to: 48
                            value: page.prompter.fontSize
                            onMoved: page.prompter.fontSize = value
                        }
                    }
                    RowLayout {
                        Layout.preferredHeight: 22
                        spacing: 6
                        Text {
                            Layout.preferredWidth: 40
                            text: qsTr("Mirror")
                            textFormat: Text.PlainText
                            color: Design.secondaryForeground
                            font.pixelSize: Design.textSize("caption")
                        }
                        Item { Layout.fillWidth: true }
                        PanelSwitch {
                            objectName: "mirrorSwitch"
                            checked: page.prompter.isMirrored
                            Accessible.name: qsTr("Mirror")
                            onToggled: page.prompter.isMirrored = checked
                        }
                    }
                }

                Item { Layout.fillHeight: true }
            }
        }
    }

    Component {
        id: readerView

        Item {
            id: area
            objectName: "teleprompterReading"

            readonly property real columnWidth: reader.textColumnWidth(width)

            Binding {
                target: reader
                property: "viewportHeight"
                value: area.height
                restoreMode: Binding.RestoreNone
            }
            Binding {
                target: reader
                property: "contentHeight"
                value: padded.height
                restoreMode: Binding.RestoreNone
            }

            // Every display frame while the script runs.
            FrameAnimation {
                running: page.shown && page.prompter.isRunning
                onTriggered: reader.refresh()
            }

            // The scrolling text, faded in over the top 12 % and out over the bottom 20 % by the
            // panel's black laid over it.
            Item {
                id: scroller
                anchors.fill: parent

                Item {
                    objectName: "textColumn"
                    width: area.columnWidth
                    height: parent.height
                    anchors.horizontalCenter: parent.horizontalCenter
                    clip: true

                    Item {
                        id: padded
                        objectName: "paddedScript"
                        width: parent.width
                        height: scriptText.implicitHeight + 16
                        y: -reader.shownOffset
                        transform: Scale {
                            origin.x: padded.width / 2
                            origin.y: padded.height / 2
                            xScale: page.prompter.isMirrored ? -1 : 1
                        }

                        Text {
                            id: scriptText
                            objectName: "scriptText"
                            y: 16
                            width: parent.width
                            text: reader.readingText(page.prompter.script)
                            textFormat: Text.PlainText
                            wrapMode: Design.wrapMode(text)
                            horizontalAlignment: Text.AlignHCenter
                            color: Design.primaryForeground
                            font.pixelSize: page.prompter.fontSize
                            font.weight: Design.semibold(text)
                        }
                    }
                }
            }

            Rectangle {
                objectName: "topFade"
                width: parent.width
                height: parent.height * 0.12
                gradient: Gradient {
                    GradientStop { position: 0; color: "black" }
                    GradientStop { position: 1; color: "transparent" }
                }
            }
            Rectangle {
                objectName: "bottomFade"
                width: parent.width
                height: parent.height * 0.2
                anchors.bottom: parent.bottom
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: "black" }
                }
            }

            RowLayout {
                anchors.fill: parent
                spacing: 0

                ColumnLayout {
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 12

                    ChipStyle {
                        objectName: "editButton"
                        Accessible.name: qsTr("Edit")
                        onClicked: reader.edit()

                        Row {
                            spacing: 5
                            SymbolImage {
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "pencil"
                                size: 11
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Edit")
                                textFormat: Text.PlainText
                                color: Design.primaryForeground
                                font.pixelSize: Design.textSize("callout")
                            }
                        }
                    }
                    Item { Layout.fillHeight: true }
                }

                Item { Layout.fillWidth: true }

                ColumnLayout {
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 12

                    Row {
                        Layout.alignment: Qt.AlignRight
                        spacing: 10

                        TransportButton {
                            objectName: "backButton"
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "gobackward.10"
                            help: qsTr("Back")
                            onClicked: reader.back()
                        }
                        TransportButton {
                            objectName: "playButton"
                            anchors.verticalCenter: parent.verticalCenter
                            prominent: true
                            symbol: page.prompter.isRunning ? "pause.fill" : "play.fill"
                            help: page.prompter.isRunning ? qsTr("Pause") : qsTr("Play")
                            enabled: page.prompter.isRunning || reader.canPlay
                            onClicked: reader.togglePlay()
                        }
                        TransportButton {
                            objectName: "startOverButton"
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "arrow.counterclockwise"
                            help: qsTr("Start over")
                            onClicked: reader.startOver()
                        }
                    }

                    Column {
                        Layout.alignment: Qt.AlignRight
                        width: 138
                        spacing: 2

                        Item {
                            width: parent.width
                            height: speedCaption.implicitHeight
                            Text {
                                id: speedCaption
                                text: qsTr("Speed")
                                textFormat: Text.PlainText
                                color: Design.secondaryForeground
                                font.pixelSize: Design.textSize("caption")
                            }
                            Text {
                                objectName: "speedReadout"
                                anchors.right: parent.right
                                text: reader.speedReadout
                                textFormat: Text.PlainText
                                color: Design.secondaryForeground
                                font.pixelSize: Design.textSize("caption")
                            }
                        }
                        Row {
                            spacing: 4
                            SymbolImage {
                                id: tortoise
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "tortoise.fill"
                                size: 9
                                color: Design.secondaryForeground
                            }
                            SmallSlider {
                                objectName: "readingSpeedSlider"
                                Accessible.name: qsTr("Speed")
                                anchors.verticalCenter: parent.verticalCenter
                                width: 138 - 2 * (tortoise.width + 4)
                                handleSize: 10
                                trackHeight: 2
                                from: 10
                                to: 120
                                value: page.prompter.speed
                                onMoved: page.prompter.speed = value
                            }
                            SymbolImage {
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "hare.fill"
                                size: 9
                                color: Design.secondaryForeground
                            }
                        }
                    }

                    Item { Layout.fillHeight: true }
                }
            }
        }
    }
}
