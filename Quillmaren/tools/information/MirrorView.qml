import QtQuick
import QtQuick.Controls
import Quillmaren

// The mirror page: the camera's live picture, mirrored unless flipped, at most 260 wide unless the
// panel is expanded; otherwise what keeps the camera from showing. The camera runs only while the
// page is on screen: its description starts and stops it as the page comes and goes, and while
// shown the page starts it again whenever the program becomes active.
Item {
    id: page

    required property CameraService camera
    required property NotchViewModel vm
    // Whether the panel shows the page; a page hosted on its own counts as shown.
    property bool shown: true

    readonly property bool expanded: vm.isExpanded
    readonly property var explanation: MirrorPage.explanation(camera.access, camera.hasSettings)
    // Until the first access check has answered, the grey card waits as for a starting camera.
    readonly property bool granted: !camera.accessKnown || MirrorPage.showsPreview(camera.access)

    objectName: "mirrorView"

    Component.onDestruction: camera.attachPreview(null)

    Connections {
        target: Qt.application
        enabled: page.shown
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive)
                page.camera.start();
        }
    }

    Item {
        id: preview
        objectName: "mirrorPreview"
        visible: page.granted
        anchors.horizontalCenter: parent.horizontalCenter
        width: MirrorPage.previewWidth(page.width, page.expanded)
        height: parent.height

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Design.surfaceFill
        }
        RoundedPicture {
            id: video
            objectName: "mirrorVideo"
            anchors.fill: parent
            radius: 12
            mirrored: page.camera.isMirrored
            opacity: page.camera.isLive ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
            Component.onCompleted: page.camera.attachPreview(videoSink)
        }
        Column {
            id: startingNote
            objectName: "mirrorStarting"
            anchors.centerIn: parent
            spacing: 8
            opacity: page.camera.isLive ? 0 : 1
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
            ProgressSpinner {
                objectName: "startingIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 16
                height: 16
                lineWidth: 2
                visible: startingNote.visible
            }
            Text {
                text: qsTr("Starting camera…")
                textFormat: Text.PlainText
                color: Design.secondaryForeground
                font.pixelSize: Design.textSize("caption")
            }
        }
        PressScaleStyle {
            id: flipButton
            objectName: "flipButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 6
            Accessible.name: qsTr("Flip")
            HelpTag { text: qsTr("Flip"); hovered: flipButton.hovered; pressed: flipButton.pressed }
            onClicked: page.camera.toggleMirrored()
            Rectangle {
                width: flipSymbol.implicitWidth + 14
                height: width
                radius: width / 2
                color: Qt.rgba(0, 0, 0, 0.5)
                SymbolImage {
                    id: flipSymbol
                    anchors.centerIn: parent
                    symbol: "arrow.left.and.right.righttriangle.left.righttriangle.right"
                    size: 12
                    font.weight: Font.Medium
                }
            }
        }
    }

    EmptyState {
        objectName: "mirrorExplanation"
        anchors.fill: parent
        visible: !page.granted
        symbol: page.explanation.symbol
        title: page.explanation.title
        message: page.explanation.message
        Repeater {
            model: page.explanation.actions
            ChipStyle {
                required property var modelData
                objectName: "mirrorAction_" + modelData.id
                text: modelData.title
                onClicked: {
                    if (modelData.id === "allowAccess")
                        page.camera.requestAccess();
                    else if (modelData.id === "openSettings")
                        page.camera.openSettings();
                    else
                        page.camera.start();
                }
            }
        }
    }
}
