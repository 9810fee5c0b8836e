import QtQuick
import Quillmaren

// The card the calendar and reminders pages show while they may not read the calendar store.
// Not asked yet: the page's own title and explanation with "Allow Access…" and "Check Again".
// Denied: "Access is turned off", how to turn it on, a button to the list of calendar places and
// "Check Again". The card keeps no state; the page answers its three signals.
Item {
    id: card

    required property string symbol
    required property string title
    // The name of the privacy category ("Calendars", "Reminders"), put into the denied texts.
    required property string resource
    required property string explanation
    // An EventKitAccess value.
    required property int access

    signal refresh()
    signal request()
    signal openSettings()

    readonly property bool denied: EventKitCard.isDenied(access)

    objectName: "permissionCard"

    EmptyState {
        anchors.fill: parent
        symbol: card.symbol
        title: EventKitCard.title(card.access, card.title)
        message: EventKitCard.message(card.access, card.resource, card.explanation)

        ChipStyle {
            objectName: "openSettingsButton"
            visible: card.denied
            text: EventKitCard.settingsButton(card.resource)
            textSize: Design.textSize("callout")
            onClicked: card.openSettings()
        }
        ChipStyle {
            objectName: "allowAccessButton"
            visible: !card.denied
            text: qsTr("Allow Access…")
            textSize: Design.textSize("callout")
            onClicked: card.request()
        }
        ChipStyle {
            objectName: "checkAgainButton"
            text: qsTr("Check Again")
            textSize: Design.textSize("callout")
            onClicked: card.refresh()
        }
    }
}
