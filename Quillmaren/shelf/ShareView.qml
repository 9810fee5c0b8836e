import QtQuick
import Quillmaren

// The square share tile beside the shelf: a slowly changing four-colour gradient under a symbol
// and a title. Files dropped on the tile, or chosen after a click on its symbol and title, are
// sent on: to a nearby device for the kind "airdrop", through the picker for "generic". A drag
// over the tile switches its colours and sets them moving; every click and drop sends out a
// spray of paper planes.
Item {
    id: tile

    required property NotchViewModel vm
    required property ShelfActions actions
    // "airdrop" or "generic".
    property string type: "airdrop"
    // Renewed on every click and drop; each change plays the spray.
    property string trigger: ShelfLooks.newTrigger()
    // A drag is over the tile.
    property bool targeting: dropArea.containsDrag
    readonly property var colors: ShelfLooks.shareColors(type, targeting)
    readonly property real speed: ShelfLooks.shareSpeed(targeting)

    objectName: "shareView"

    FileDropArea {
        id: dropArea
        objectName: "shareDropArea"
        anchors.fill: parent
        actions: tile.actions
        onDropped: (items) => {
            tile.trigger = ShelfLooks.newTrigger();
            tile.actions.shareDrop(tile.vm, tile.type, items);
        }
    }

    // The gradient: a diagonal blend of the four colours under four soft blobs that circle
    // while the tile moves.
    ShareBlend {
        id: blend
        objectName: "shareGradient"
        anchors.fill: parent
        opacity: 0.5
        radius: 12
        colors: [first, second, third, fourth]

        // The colours fade into the next ones.
        property color first: tile.colors[0]
        property color second: tile.colors[1]
        property color third: tile.colors[2]
        property color fourth: tile.colors[3]
        Behavior on first { ColorAnimation { duration: 150 } }
        Behavior on second { ColorAnimation { duration: 150 } }
        Behavior on third { ColorAnimation { duration: 150 } }
        Behavior on fourth { ColorAnimation { duration: 150 } }

        NumberAnimation on phase {
            objectName: "gradientMotion"
            from: 0
            to: 2 * Math.PI
            duration: 6000 / Math.max(tile.speed, 0.01)
            loops: Animation.Infinite
            paused: tile.speed === 0
        }
    }

    // The paper planes of the last click or drop.
    Item {
        id: spray
        anchors.centerIn: parent
        property real progress: 1
        NumberAnimation {
            id: burst
            target: spray
            property: "progress"
            from: 0
            to: 1
            duration: 700
            easing.type: Easing.OutCubic
        }
        Repeater {
            model: 10
            SymbolImage {
                required property int index
                readonly property real angle: index * 2 * Math.PI / 10 + 0.3
                symbol: "paperplane"
                size: 11
                color: "white"
                x: Math.cos(angle) * spray.progress * tile.width * 0.45 - width / 2
                y: Math.sin(angle) * spray.progress * tile.height * 0.45 - height / 2
                rotation: angle * 180 / Math.PI
                opacity: 1 - spray.progress
                visible: spray.progress < 1
            }
        }
    }
    // The first value is the tile's own, not a click.
    property bool sprays: false
    Component.onCompleted: sprays = true
    onTriggerChanged: if (sprays) burst.restart()

    Column {
        id: stack
        objectName: "shareLabel"
        anchors.centerIn: parent
        spacing: 8

        SymbolImage {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: ShelfLooks.shareSymbol(tile.type)
            size: 22
            color: Design.primaryForeground
        }
        Text {
            objectName: "shareTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            // Inside the tile: a longer title (French: "Appareils à proximité") shrinks a little,
            // then ends in an ellipsis.
            width: Math.min(implicitWidth, tile.width - 16)
            horizontalAlignment: Text.AlignHCenter
            text: ShelfLooks.shareTitle(tile.type)
            textFormat: Text.PlainText
            color: Design.primaryForeground
            font.pixelSize: Design.textSize("callout")
            font.weight: Design.semibold(text)
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.floor(Design.textSize("callout") * 0.8)
            elide: Text.ElideRight
        }
    }
    // Only the symbol and the title take the click; to a screen reader they are the tile's button.
    MouseArea {
        objectName: "shareClickArea"
        anchors.fill: stack
        Accessible.role: Accessible.Button
        Accessible.name: ShelfLooks.shareTitle(tile.type)
        Accessible.onPressAction: share()
        onClicked: share()

        function share() {
            tile.trigger = ShelfLooks.newTrigger();
            tile.actions.shareByChoosing(tile.vm, tile.type);
        }
    }
}
