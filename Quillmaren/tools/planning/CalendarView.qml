import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillmaren

// The calendar tool's page: a compact month grid with month navigation on the left, the selected
// day's events on the right. Without access it shows the permission card instead. The page keeps
// no state: the visible month and the selected day live in the calendar service. Each time the
// page is shown (its description) and whenever the program becomes active while it is shown it
// re-reads the access (which also loads the visible month, cheaply when it is cached); today is
// kept current while it is shown.
Item {
    id: root

    required property CalendarService calendar
    required property ToolSession session
    // Whether the panel shows the page; a page hosted on its own counts as shown.
    property bool shown: true

    // The list of calendar places, opened from the denied card.
    property bool showingSources: false

    readonly property bool granted: EventKitCard.isGranted(calendar.access)
    readonly property color red: Design.standardColor("red")
    readonly property color blue: Design.standardColor("blue")

    objectName: "calendarView"

    CalendarPage {
        id: page
        service: root.calendar
        shown: root.shown
    }

    // The list of places is read again when it shows again.
    onShownChanged: if (shown && showingSources) calendar.sources.refresh()

    Connections {
        target: Qt.application
        enabled: root.shown
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive)
                root.calendar.refreshAccess();
        }
    }

    EventKitPermissionCard {
        anchors.fill: parent
        visible: !root.granted && !root.showingSources
        symbol: "calendar"
        title: qsTr("Show your events here")
        resource: qsTr("Calendars")
        explanation: qsTr("Read your events to show your schedule and upcoming meetings.")
        access: root.calendar.access
        onRefresh: root.calendar.refreshAccess()
        onRequest: root.calendar.requestAccess()
        onOpenSettings: {
            root.calendar.sources.refresh();
            root.showingSources = true;
        }
    }

    Loader {
        anchors.fill: parent
        active: root.showingSources
        sourceComponent: CalendarSourcesView {
            sources: root.calendar.sources
            onDone: {
                root.showingSources = false;
                root.calendar.refreshAccess();
            }
        }
    }

    Row {
        id: content
        objectName: "calendarContent"
        anchors.fill: parent
        visible: root.granted && !root.showingSources
        spacing: 20

        // The month column.
        Column {
            id: month
            width: 214
            spacing: 4

            // The month's name and year keep their whole width; where they and the navigation
            // do not fit side by side ("septembre 2025" beside "Aujourd’hui") the "Today" button
            // gives way, its text smaller and then cut.
            Item {
                id: header
                width: parent.width
                height: 18

                Text {
                    id: monthTitle
                    objectName: "monthTitle"
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    anchors.left: parent.left
                    anchors.right: navigation.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.monthTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Design.primaryForeground
                    font.pixelSize: Design.textSize("subheadline")
                    font.weight: Design.semibold(text)
                }
                Row {
                    id: navigation
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    IconButtonStyle {
                        id: previousButton
                        objectName: "previousMonthButton"
                        width: 20
                        height: 20
                        HelpTag {
                            id: previousHelp
                            text: qsTr("Previous month")
                            hovered: previousButton.hovered
                            pressed: previousButton.pressed
                        }
                        Accessible.name: previousHelp.text
                        SymbolImage { symbol: "chevron.left"; size: 10; font.weight: Font.DemiBold }
                        onClicked: root.calendar.shiftMonth(-1)
                    }
                    T.AbstractButton {
                        id: todayButton
                        objectName: "todayButton"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Today")
                        horizontalPadding: 4
                        implicitWidth: todayLabel.implicitWidth + leftPadding + rightPadding
                        implicitHeight: todayLabel.implicitHeight
                        // What the title and the two arrows leave.
                        width: Math.max(0, Math.min(implicitWidth, header.width - monthTitle.implicitWidth
                                                    - monthTitle.anchors.rightMargin - 2 * previousButton.width
                                                    - 2 * navigation.spacing))
                        focusPolicy: Qt.NoFocus
                        contentItem: Text {
                            id: todayLabel
                            text: todayButton.text
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 8
                            elide: Text.ElideRight
                            color: root.red
                            opacity: todayButton.down ? 0.6 : 1
                            font.pixelSize: Design.textSize("footnote")
                            font.weight: Font.Medium
                        }
                        Accessible.onPressAction: clicked()
                        onClicked: page.showToday()
                    }
                    IconButtonStyle {
                        id: nextButton
                        objectName: "nextMonthButton"
                        width: 20
                        height: 20
                        HelpTag {
                            id: nextHelp
                            text: qsTr("Next month")
                            hovered: nextButton.hovered
                            pressed: nextButton.pressed
                        }
                        Accessible.name: nextHelp.text
                        SymbolImage { symbol: "chevron.right"; size: 10; font.weight: Font.DemiBold }
                        onClicked: root.calendar.shiftMonth(1)
                    }
                }
            }

            Row {
                id: weekdays
                width: parent.width
                Repeater {
                    model: page.weekdaySymbols
                    Text {
                        required property string modelData
                        width: month.width / 7
                        text: modelData
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        color: Design.secondaryForeground
                        font.pixelSize: 10
                    }
                }
            }

            // The week rows stand 4 points apart where they fit; a month of six weeks in the
            // panel's page (138 points high) brings them closer, so that its last week and the
            // dots below it stay in view and can be tapped.
            Column {
                id: weekRows
                objectName: "weekRows"
                readonly property int count: page.weeks.length
                // What the rows have once the header and the weekday names have theirs; the last
                // row's dots reach 3 points below it.
                readonly property real room: content.height - header.height - weekdays.height - 2 * month.spacing - 3
                width: parent.width
                spacing: count > 1 ? Math.max(0, Math.min(month.spacing, Math.floor((room - 15 * count) / (count - 1))))
                                   : month.spacing

                // Rows and cells stay while the month or the selection changes; only their
                // values follow the page (a tapped cell is never rebuilt under the pointer).
                Repeater {
                    model: weekRows.count
                    Row {
                        id: week
                        required property int index
                        readonly property var days: page.weeks[index] ?? []
                        width: month.width

                        Repeater {
                            model: 7
                            T.AbstractButton {
                                id: cell
                                required property int index
                                readonly property var day: week.days[index] ?? ({})
                                objectName: "day_" + (day.key ?? "")
                                width: month.width / 7
                                height: 15
                                focusPolicy: Qt.NoFocus
                                Accessible.name: cell.day.text ?? ""
                                Accessible.onPressAction: if (enabled) clicked()
                                onClicked: page.selectDay(cell.day.date)

                                contentItem: Item {
                                    Rectangle {
                                        objectName: "todayDisc"
                                        anchors.centerIn: parent
                                        width: 15
                                        height: 15
                                        radius: 7.5
                                        antialiasing: true
                                        visible: cell.day.isToday ?? false
                                        color: root.red
                                    }
                                    Rectangle {
                                        objectName: "selectionRing"
                                        anchors.centerIn: parent
                                        width: 15
                                        height: 15
                                        radius: 7.5
                                        antialiasing: true
                                        visible: !(cell.day.isToday ?? false) && (cell.day.isSelected ?? false)
                                        color: "transparent"
                                        border.width: 1
                                        border.color: Qt.rgba(1, 1, 1, 0.7)
                                    }
                                    Text {
                                        anchors.centerIn: parent
                                        text: cell.day.text ?? ""
                                        textFormat: Text.PlainText
                                        color: (cell.day.inMonth ?? true) ? Design.primaryForeground
                                                                          : Design.secondaryForeground
                                        opacity: (cell.day.inMonth ?? true) ? 1 : 0.5
                                        font.pixelSize: 11
                                        font.weight: (cell.day.isToday ?? false) ? Font.Bold : Font.Normal
                                    }
                                    Rectangle {
                                        objectName: "eventDot"
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        y: parent.height - height / 2 + 2
                                        width: 3
                                        height: 3
                                        radius: 1.5
                                        visible: cell.day.hasEvents ?? false
                                        color: (cell.day.isToday ?? false) ? "white" : root.blue
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            width: 1
            height: content.height
            color: "white"
            opacity: 0.3 * 0.35
        }

        // The day list.
        Item {
            width: content.width - month.width - 1 - 2 * content.spacing
            height: content.height

            Text {
                id: heading
                objectName: "dayHeading"
                width: parent.width
                text: page.dayHeading
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Design.primaryForeground
                font.pixelSize: Design.textSize("subheadline")
                font.weight: Design.semibold(text)
            }

            Text {
                objectName: "noEvents"
                anchors.top: heading.bottom
                anchors.topMargin: 6
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: page.dayEvents.length === 0
                text: qsTr("No events")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Design.secondaryForeground
                font.pixelSize: Design.textSize("callout")
            }

            ListView {
                id: eventList
                objectName: "dayEvents"
                anchors.top: heading.bottom
                anchors.topMargin: 6
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: page.dayEvents.length > 0
                clip: true
                spacing: 6
                boundsBehavior: Flickable.StopAtBounds
                // By count: a refresh that makes the day's rows anew
                // keeps the list where the user scrolled it.
                model: page.dayEvents.length
                RememberScroll.session: root.session
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

                delegate: Item {
                    id: eventRow
                    required property int index
                    readonly property var modelData: page.dayEvents[index]
                        ?? ({ title: "", subtitle: "", color: "transparent" })
                    objectName: "eventRow"
                    Accessible.role: Accessible.ListItem
                    Accessible.name: modelData.title
                    Accessible.description: modelData.subtitle
                    width: ListView.view.width
                    height: 30

                    Rectangle {
                        id: bar
                        width: 3
                        height: parent.height
                        radius: 2
                        antialiasing: true
                        color: eventRow.modelData.color
                    }
                    Column {
                        anchors.left: bar.right
                        anchors.leftMargin: 8
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 1

                        OutsideText {
                            objectName: "eventTitle"
                            width: parent.width
                            text: Design.oneLine(eventRow.modelData.title)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Design.primaryForeground
                            font.pixelSize: Design.textSize("callout")
                        }
                        OutsideText {
                            objectName: "eventSubtitle"
                            width: parent.width
                            text: eventRow.modelData.subtitle
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Design.secondaryForeground
                            font.pixelSize: Design.textSize("caption")
                        }
                    }
                }
            }
        }
    }
}
