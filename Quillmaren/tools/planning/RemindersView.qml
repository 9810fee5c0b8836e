import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillmaren

// The reminders tool's page: the open reminders, one row each, or "All done" when there are
// none; without access the permission card. A click on a row's circle marks the reminder done.
// Each time the page is shown (its description) and whenever the program becomes active while it
// is shown it re-reads the access, which reloads the list; the due labels and their overdue
// colour are kept current while it is shown.
Item {
    id: root
    // When a row's circle was last pressed (ms since the epoch): see the circle's burst.
    property double lastCirclePress: 0

    required property RemindersService reminders
    required property ToolSession session
    // Whether the panel shows the page; a page hosted on its own counts as shown.
    property bool shown: true

    // The list of calendar places, opened from the denied card.
    property bool showingSources: false

    readonly property bool granted: EventKitCard.isGranted(reminders.access)

    objectName: "remindersView"

    RemindersPage {
        id: page
        service: root.reminders
        shown: root.shown
    }

    // The list of places is read again when it shows again.
    onShownChanged: if (shown && showingSources) reminders.sources.refresh()

    Connections {
        target: Qt.application
        enabled: root.shown
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive) {
                root.reminders.refreshAccess();
                page.refresh();
            }
        }
    }

    EventKitPermissionCard {
        anchors.fill: parent
        visible: !root.granted && !root.showingSources
        symbol: "checklist"
        title: qsTr("Show your reminders here")
        resource: qsTr("Reminders")
        explanation: qsTr("Read your lists and mark reminders complete from the notch.")
        access: root.reminders.access
        onRefresh: root.reminders.refreshAccess()
        onRequest: root.reminders.requestAccess()
        onOpenSettings: {
            root.reminders.sources.refresh();
            root.showingSources = true;
        }
    }

    Loader {
        anchors.fill: parent
        active: root.showingSources
        sourceComponent: CalendarSourcesView {
            sources: root.reminders.sources
            onDone: {
                root.showingSources = false;
                root.reminders.refreshAccess();
            }
        }
    }

    EmptyState {
        objectName: "allDone"
        anchors.fill: parent
        visible: root.granted && !root.showingSources && page.count === 0
        symbol: "checkmark.circle"
        title: qsTr("All done")
        message: qsTr("No open reminders.")
    }

    ListView {
        id: list
        objectName: "reminderList"
        anchors.fill: parent
        visible: root.granted && !root.showingSources && page.count > 0
        clip: true
        spacing: 2
        boundsBehavior: Flickable.StopAtBounds
        // Rows keyed by the reminder: one that leaves or arrives takes only its own row, the
        // others stay where they are, and so does the list's scroll.
        model: page
        RememberScroll.session: root.session

        add: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 } }
        remove: Transition { NumberAnimation { property: "opacity"; to: 0; duration: 200 } }
        displaced: Transition {
            NumberAnimation { property: "y"; duration: 250; easing.type: Easing.InOutQuad }
            NumberAnimation { property: "opacity"; to: 1; duration: 250 }
        }

        delegate: Item {
            id: row
            required property string reminderId
            required property string title
            required property string listTitle
            required property color color
            required property string dueLabel
            required property bool overdue
            objectName: "reminderRow"
            Accessible.role: Accessible.ListItem
            Accessible.name: title
            width: ListView.view.width
            height: 28

            readonly property bool hovered: hover.hovered

            HoverHandler { id: hover }

            Rectangle {
                anchors.fill: parent
                radius: 8
                antialiasing: true
                color: row.hovered ? Design.surfaceFill : "transparent"
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                spacing: 8

                T.AbstractButton {
                    id: circle
                    objectName: "completeButton"
                    Layout.alignment: Qt.AlignVCenter
                    implicitWidth: mark.implicitWidth
                    implicitHeight: mark.implicitHeight
                    focusPolicy: Qt.NoFocus
                    Accessible.name: help.text
                    // Anchored at the circle's left edge: the rows start near the panel's edge,
                    // where a centred tip would be cut off.
                    HelpTag {
                        id: help
                        x: 0
                        y: -implicitHeight - 4
                        text: qsTr("Mark as done")
                        hovered: circle.hovered
                        pressed: circle.pressed
                    }
                    contentItem: SymbolImage {
                        id: mark
                        objectName: "completeMark"
                        symbol: row.hovered ? "checkmark.circle.fill" : "circle"
                        size: 16
                        color: row.color
                    }
                    // Presses that follow each other within the double-click interval are one
                    // burst of a hand (a double or triple click) landing where the first did, on
                    // circles that slide there as the rows before leave: only the first completes.
                    property bool inBurst: false
                    onPressed: {
                        const now = Date.now();
                        inBurst = now - root.lastCirclePress < Qt.styleHints.mouseDoubleClickInterval;
                        root.lastCirclePress = now;
                    }
                    Accessible.onPressAction: { inBurst = false; clicked(); }
                    onClicked: {
                        if (!inBurst)
                            page.complete(row.reminderId);
                    }
                }
                OutsideText {
                    objectName: "reminderTitle"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    text: Design.oneLine(row.title)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Design.primaryForeground
                    font.pixelSize: Design.textSize("callout")
                }
                Text {
                    objectName: "dueLabel"
                    visible: row.dueLabel.length > 0
                    text: row.dueLabel
                    textFormat: Text.PlainText
                    color: row.overdue ? Design.standardColor("red") : Design.secondaryForeground
                    font.pixelSize: Design.textSize("footnote")
                }
                Text {
                    objectName: "listTitle"
                    // The list's name comes from the calendar and may be long: it takes at most a
                    // third of the row, so the reminder's own title keeps its room.
                    Layout.maximumWidth: Math.ceil(row.width / 3)
                    text: row.listTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Design.tertiaryForeground
                    font.pixelSize: Design.textSize("caption")
                }
            }
        }
    }
}
