import QtQuick

// A drop target that asks to move whatever is dropped on it.
Item {
    DropArea {
        anchors.fill: parent
        onEntered: (drag) => drag.accept(Qt.MoveAction)
        onDropped: (drop) => drop.accept(Qt.MoveAction)
    }
}
