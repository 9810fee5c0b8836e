import QtQuick
import Quillmaren

// The shelf tool's page: the share tile, then the shelf, in one row spaced by the panel's spacing.
Item {
    id: page

    required property NotchViewModel vm
    required property TrayDrop shelf
    required property ShelfActions actions

    objectName: "shelfView"

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: page.vm.spacing

        ShareView {
            id: share
            width: Math.min(page.height, page.width / 3)
            height: width
            vm: page.vm
            actions: page.actions
            type: "airdrop"
        }
        TrayView {
            width: page.width - share.width - page.vm.spacing
            height: page.height
            vm: page.vm
            tvm: page.shelf
            actions: page.actions
        }
    }
}
