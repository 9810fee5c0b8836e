import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillmaren

// The todos tool's page: the add field, the open count and "Clear Done", the undo bar of the last
// deletion, and the todos in display order (or an empty state, which says when the stored list
// could not be read). From a row the user marks a todo done, stars it, deletes it or starts a
// focus session on it; while the timer is in use the page asks first.
Item {
    id: root

    required property TodoService todos
    required property TimerService timers
    required property ToolSettings tools
    required property NotchViewModel vm
    required property ToolSession session

    objectName: "todosView"
    implicitWidth: 600
    implicitHeight: 210

    TodosPage {
        id: page
        todos: root.todos
        timers: root.timers
        onOpenTimers: TodosTool.openTimers(root.tools, root.vm, root.timers.focusTaskTitle)
    }

    TodoRows {
        id: rows
        todos: root.todos
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            GlassField {
                Layout.fillWidth: true
                Row {
                    anchors.fill: parent
                    spacing: 6
                    SymbolImage {
                        id: plus
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "plus.circle.fill"
                        size: 13
                        color: Design.secondaryForeground
                    }
                    TextInput {
                        id: field
                        objectName: "addField"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - plus.width - parent.spacing
                        text: root.session.draft
                        color: Design.primaryForeground
                        selectionColor: Design.accentColor
                        font.pixelSize: Design.textSize("callout")
                        clip: true
                        Accessible.role: Accessible.EditableText
                        Accessible.name: qsTr("Add a task")
                        onTextEdited: root.session.draft = text
                        onAccepted: page.addTask(root.session)
                        Text {
                            anchors.fill: parent
                            visible: field.text.length === 0 && !field.inputMethodComposing
                            text: qsTr("Add a task")
                            textFormat: Text.PlainText
                            color: Design.tertiaryForeground
                            font: field.font
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
            Text {
                objectName: "openCount"
                text: page.openText
                textFormat: Text.PlainText
                color: Design.secondaryForeground
                font.pixelSize: Design.textSize("footnote")
            }
            ChipStyle {
                objectName: "clearDone"
                visible: root.todos.doneCount >= 1
                text: qsTr("Clear Done")
                onClicked: root.todos.clearDone()
            }
        }

        UndoBar {
            objectName: "undoBar"
            Layout.fillWidth: true
            visible: root.todos.deletedCount >= 1
            message: page.deletedText
            onUndo: root.todos.undo()
        }

        ListView {
            id: list
            objectName: "todoList"
            visible: root.todos.count > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 2
            model: rows
            boundsBehavior: Flickable.StopAtBounds
            RememberScroll.session: root.session

            // A row that moves while it still fades in (a todo just added or brought back, and a
            // done circle clicked at once) loses its fade: the move ends it fully shown, or the
            // row would stay invisible, as if deleted.
            add: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 } }
            remove: Transition { NumberAnimation { property: "opacity"; to: 0; duration: 200 } }
            move: Transition {
                NumberAnimation { property: "y"; duration: 250; easing.type: Easing.InOutQuad }
                NumberAnimation { property: "opacity"; to: 1; duration: 250 }
            }
            displaced: Transition {
                NumberAnimation { property: "y"; duration: 250; easing.type: Easing.InOutQuad }
                NumberAnimation { property: "opacity"; to: 1; duration: 250 }
            }

            delegate: TodoRow {
                width: ListView.view.width
            }
        }

        EmptyState {
            objectName: "todosEmpty"
            visible: root.todos.count === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            symbol: "checkmark.circle"
            title: qsTr("Nothing to do")
            message: qsTr("Add a task above.")
            notice: root.todos.notice
        }
    }

    // One todo: its done circle, its title (struck through once done), and on the right the focus
    // button (open todos), the trash (under the pointer) and the star.
    component TodoRow: Rectangle {
        id: row

        required property string todoId
        required property string title
        required property bool isDone
        required property bool isStarred

        objectName: "todoRow_" + title
        Accessible.role: Accessible.ListItem
        Accessible.name: title
        height: 28
        radius: 8
        antialiasing: true
        color: hover.hovered ? Design.surfaceFill : "transparent"

        HoverHandler { id: hover }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            spacing: 8

            RowIcon {
                objectName: "doneButton"
                symbol: row.isDone ? "checkmark.circle.fill" : "circle"
                symbolSize: 16
                tint: row.isDone ? Design.standardColor("green") : Design.secondaryForeground
                help: ""
                name: row.isDone ? qsTr("Mark as not done") : qsTr("Mark as done")
                onClicked: root.todos.toggleDone(row.todoId)
            }
            OutsideText {
                objectName: "todoTitle"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                text: Design.oneLine(row.title)
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: Design.textSize("callout")
                font.strikeout: row.isDone
                color: row.isDone ? Design.secondaryForeground : Design.primaryForeground
            }
            RowIcon {
                objectName: "focusButton"
                visible: !row.isDone
                symbol: "timer"
                help: qsTr("Focus on this task")
                onClicked: page.requestFocus(row.title)
            }
            RowIcon {
                objectName: "deleteButton"
                // Always in the row's layout, shown and taking clicks while the pointer is on the
                // row: a button that came into the layout only as the pointer arrived sat at the
                // row's leading edge, over the done circle, until the next layout, and a click
                // meant for the circle deleted the task.
                opacity: hover.hovered ? 1 : 0
                enabled: hover.hovered
                Accessible.ignored: !hover.hovered
                symbol: "trash"
                help: qsTr("Delete")
                onClicked: root.todos.remove(row.todoId)
            }
            RowIcon {
                objectName: "starButton"
                symbol: row.isStarred ? "star.fill" : "star"
                tint: row.isStarred ? Design.standardColor("yellow") : Design.secondaryForeground
                help: row.isStarred ? qsTr("Remove star") : qsTr("Star")
                onClicked: root.todos.toggleStar(row.todoId)
            }
        }
    }

    // A plain symbol button of a row.
    component RowIcon: T.AbstractButton {
        id: icon
        property string symbol
        property real symbolSize: 13
        property color tint: Design.secondaryForeground
        property string help
        property string name: help
        implicitWidth: image.implicitWidth
        implicitHeight: 20
        padding: 0
        hoverEnabled: true
        focusPolicy: Qt.NoFocus
        Accessible.name: name
        Accessible.onPressAction: if (enabled) clicked()
        HelpTag { text: icon.help; hovered: icon.hovered; pressed: icon.pressed }
        contentItem: SymbolImage {
            id: image
            symbol: icon.symbol
            size: icon.symbolSize
            color: icon.tint
            opacity: icon.down ? 0.6 : 1
        }
    }

    // The confirmation shows exactly while a title waits for it.
    Connections {
        target: page
        function onPendingFocusChanged() {
            if (page.pendingFocus !== "")
                confirm.open();
            else
                confirm.close();
        }
    }

    // The confirmation before a running or paused timer is replaced.
    T.Popup {
        id: confirm
        objectName: "focusDialog"
        parent: root
        anchors.centerIn: parent
        width: Math.min(root.width - 40, 360)
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        padding: 14
        modal: true
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        onClosed: page.cancelPendingFocus()

        T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }
        background: Rectangle {
            radius: 12
            antialiasing: true
            color: Qt.rgba(0.14, 0.14, 0.15, 0.98)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.14)
        }
        contentItem: ColumnLayout {
            objectName: "focusDialogContent"
            spacing: 8
            // Return answers with the highlighted button, as in any dialog; Escape cancels.
            focus: true
            Keys.onReturnPressed: page.startPendingFocus()
            Keys.onEnterPressed: page.startPendingFocus()
            Text {
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: qsTr("Start a new focus session?")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Design.primaryForeground
                font.pixelSize: Design.textSize("headline")
                font.weight: Font.Bold
            }
            Text {
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: qsTr("This replaces your current timer with a focus session for this task.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Design.secondaryForeground
                font.pixelSize: Design.textSize("callout")
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: 4
                spacing: 8
                ChipStyle {
                    objectName: "cancelFocus"
                    text: qsTr("Cancel")
                    onClicked: page.cancelPendingFocus()
                }
                ChipStyle {
                    objectName: "startNewSession"
                    text: qsTr("Start New Session")
                    isSelected: true
                    onClicked: page.startPendingFocus()
                }
            }
        }
    }
}
