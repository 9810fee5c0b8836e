import QtQuick
import Quillmaren

// The root view of the panel window: the black notch shape that grows into the opened panel,
// the activity badge beside the closed notch, the opened panel's header above its page, and an
// invisible drop zone under all of it through which a drag over the notch opens the panel.
// The shape hangs from the top edge of the view, centred horizontally.
Item {
    id: root

    // The panel's view model and the services container the badges, the header and the pages
    // read.
    required property NotchViewModel vm
    required property AppServices services
    // Draws every change at once, without animation.
    property bool reduceMotion: false

    readonly property int status: vm.status
    readonly property bool closed: NotchLayout.isClosed(status)
    readonly property bool opened: NotchLayout.isOpened(status)
    readonly property size notchSize: Qt.size(vm.deviceNotchRect.width, vm.deviceNotchRect.height)
    readonly property real radius: NotchLayout.radius(status)
    readonly property size body: NotchLayout.bodySize(status, notchSize, vm.openedPanelSize, activity.wingWidth)
    readonly property ToolSettings tools: services.tools
    // The panel's own rule (it counts the flow only where a page draws it), not the raw state.
    readonly property bool onboardingPresented: vm.onboardingPresented
    readonly property alias activity: activity
    readonly property int springDuration: reduceMotion ? 0 : NotchLayout.springDuration(0.34, 0.8)
    readonly property var springEasing: NotchLayout.springEasing(0.34, 0.8)
    // What springs is drawn in whole device pixels and whole levels of opacity: the spring's last
    // moments, which would move it by less, then draw nothing (each such frame would draw the
    // whole panel again).
    readonly property real pixel: 1 / Math.max(1, Screen.devicePixelRatio)

    objectName: "notchView"
    PanelEnvironment.panelIsKey: vm.isPanelKey

    NotchActivityModel {
        id: activity
        status: root.status
        tools: root.tools
        showNotchActivity: root.services.showNotchActivity
        showMusicStatus: root.services.showMusicStatus
        showMeetingStatus: root.services.showMeetingStatus
        lowBatteryPercent: root.services.lowBatteryPercent
        pluggedInPercent: root.services.pluggedInPercent
        dueReminder: root.services.dueReminder
        timer: root.services.timers.timer
        upcomingEvent: root.services.calendar.upcomingEvent
        track: root.services.nowPlaying.track
    }

    // The hover area beside the closed notch follows the wings.
    Binding {
        target: root.vm
        property: "closedWingWidth"
        value: activity.closedWingWidth
    }

    // The drop zone: the body grown by the drop margin, invisible but taking drags.
    DropArea {
        id: dropZone
        objectName: "dropZone"
        readonly property size zone: NotchLayout.dropZoneSize(root.body, root.vm.dropDetectorRange)
        x: (root.width - zone.width) / 2
        width: zone.width
        height: zone.height
        keys: []
        // A drag that started in the panel itself (its source is one of our items; other
        // programs' drags have none) passes through here on its way out.
        property bool dragFromPanel: false
        onEntered: (drag) => {
            dragFromPanel = !!drag.source;
            if (NotchLayout.dragEnterOpens(root.status, dragFromPanel)) {
                root.vm.notchOpen(NotchLayout.openReason("drag"));
                root.vm.requestHaptic();
            }
        }
        onExited: {
            if (NotchLayout.dragExitCloses(root.vm.isPinned, dragFromPanel, root.vm.openedPanelRect, root.vm.inset))
                root.vm.notchClose();
        }
        onDropped: (drop) => drop.accept()
    }

    // The black shape, its shadow and everything inside it.
    Item {
        id: shapeBox
        property real springWidth: root.body.width
        property real springHeight: root.body.height
        x: (root.width - width) / 2
        width: NotchLayout.drawnStep(springWidth, root.body.width, root.pixel)
        height: NotchLayout.drawnStep(springHeight, root.body.height, root.pixel)

        Behavior on springWidth { NumberAnimation { duration: root.springDuration; easing: root.springEasing } }
        Behavior on springHeight { NumberAnimation { duration: root.springDuration; easing: root.springEasing } }

        // The shadow, stretched from a picture made once for the status's radius. A window cut to
        // the outline shows nothing of it: then it is not drawn at all.
        NotchShadow {
            id: shadow
            objectName: "notchShadow"
            x: -radius
            width: shapeBox.width + 2 * radius
            height: shapeBox.height
            radius: root.radius
            readonly property real shownOpacity: NotchLayout.shadowOpacity(root.status)
            property real springOpacity: shownOpacity
            opacity: NotchLayout.drawnStep(springOpacity, shownOpacity, 1 / 255)
            visible: opacity > 0 && root.vm.windowBlended
            Behavior on springOpacity { NumberAnimation { duration: root.springDuration; easing: root.springEasing } }
        }

        NotchShapeOutline {
            id: outline
            objectName: "notchShape"
            x: -radius
            bodyWidth: shapeBox.width
            bodyHeight: shapeBox.height
            property real springRadius: root.radius
            radius: NotchLayout.drawnStep(springRadius, root.radius, root.pixel)
            opacity: NotchLayout.shapeOpacity(root.status, root.vm.notchVisible, activity.shown)
            // Dimmed, the pieces are drawn once into a picture that the opacity applies to as a
            // whole: applied to each, it would darken where they overlap.
            layer.enabled: opacity < 1
            enabled: false
            Behavior on springRadius { NumberAnimation { duration: root.springDuration; easing: root.springEasing } }
            Behavior on opacity { NumberAnimation { duration: root.reduceMotion ? 0 : 50 } }
        }
    }

    // The activity beside the closed notch, centred over it.
    Loader {
        id: badge
        objectName: "activityBadge"
        readonly property string kind: activity.kind
        anchors.horizontalCenter: parent.horizontalCenter
        height: root.notchSize.height
        active: kind !== ""
        sourceComponent: {
            switch (kind) {
            case "timer": return timerBadge;
            case "music": return musicBadge;
            case "battery": return batteryBadge;
            case "activityText": return activityRow;
            }
            return null;
        }
        opacity: active ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: root.springDuration; easing: root.springEasing } }
    }

    Component {
        id: timerBadge
        TimerBadge { activity: root.activity; notchWidth: root.notchSize.width; height: root.notchSize.height }
    }
    Component {
        id: musicBadge
        BadgeTap {
            objectName: "musicBadgeTap"
            help: activity.trackTitle
            label: activity.musicAccessibilityLabel
            onTapped: root.openTool(activity.tapTool())
            MusicBadge {
                activity: root.activity
                notchWidth: root.notchSize.width
                height: root.notchSize.height
                artwork: root.services.nowPlaying.artworkSource
            }
        }
    }
    Component {
        id: batteryBadge
        BadgeTap {
            objectName: "batteryBadgeTap"
            help: activity.batteryHelp
            label: activity.batteryHelp
            onTapped: root.openTool(activity.tapTool())
            BatteryBadge { activity: root.activity; notchWidth: root.notchSize.width; height: root.notchSize.height }
        }
    }
    Component {
        id: activityRow
        BadgeTap {
            objectName: "activityRowTap"
            help: activity.textTitle
            label: activity.textAccessibilityLabel
            onTapped: root.openTool(activity.tapTool())
            NotchActivityRow {
                activity: root.activity
                notchWidth: root.notchSize.width
                housing: root.vm.inset !== 0
                height: root.notchSize.height
            }
        }
    }

    // A click that opens the panel from the popping notch lands where the closed notch showed a
    // badge (the badge goes as the notch pops under the pointer): it opens the badge's tool, as a
    // tap on the badge would have.
    Connections {
        target: root.vm
        function onStatusChanged() {
            if (!NotchLayout.isOpened(root.vm.status) || root.vm.openReason !== NotchLayout.openReason("click"))
                return;
            const tool = activity.closedTapTool();
            if (tool !== undefined)
                tools.select(tool);
        }
    }

    // The first-run flow or the quick guide coming up opens the panel on it.
    Connections {
        target: root.services.onboarding
        function onIsPresentedChanged() {
            if (root.vm.onboardingPresented)
                root.vm.notchOpen(NotchLayout.openReason("boot"));
        }
    }

    // A badge tap opens the panel on the badge's tool (a disabled tool stays unselected).
    function openTool(tool) {
        if (tool === undefined)
            return;
        vm.notchOpen(NotchLayout.openReason("click"));
        tools.select(tool);
    }

    // The opened panel: the header above the page, revealed as the shape grows.
    FocusScope {
        id: panelClip
        x: shapeBox.x
        width: shapeBox.width
        height: shapeBox.height
        // Once the panel has closed and the content has faded, it leaves the window: the kept
        // header and page are neither drawn nor walked by the renderer on every frame of the
        // closed notch (a running timer's badge redraws each second). Its items keep their state,
        // and the one that had the keyboard focus has it again when they come back.
        //
        // It is a focus scope holding the focus, as are the loaders down to the page, so that the
        // field a page marks with `focus: true` has the keys whenever the panel has them. (A plain
        // item taken out of the window and back would lose which of its items had the focus.)
        focus: true
        visible: container.present
        parent: container.present ? root : null
        // Clipped to the body's rectangle: the content's margins keep it clear of the rounded
        // bottom corners.
        clip: true

        Item {
            id: container
            objectName: "panelContainer"
            property real amount: 0
            readonly property bool shown: root.opened
            // The content is built when the panel first opens and kept, hidden, from then on.
            property bool built: shown
            // Shown, or fading out after the panel closed.
            readonly property bool present: shown || fadeOut.running

            anchors.horizontalCenter: parent.horizontalCenter
            width: root.vm.openedPanelSize.width
            height: root.vm.openedPanelSize.height

            onShownChanged: {
                if (shown) {
                    built = true;
                    fadeOut.stop();
                    opacity = 1;
                    if (root.reduceMotion) {
                        amount = 1;
                    } else {
                        amount = 0;
                        revealIn.restart();
                    }
                } else {
                    revealIn.stop();
                    // The window keeps the opened outline until the shape has shrunk, so the
                    // fade shows with or without a compositing manager.
                    if (root.reduceMotion)
                        opacity = 0;
                    else
                        fadeOut.restart();
                }
            }
            Component.onCompleted: if (shown) amount = 1

            NumberAnimation {
                id: revealIn
                target: container
                property: "amount"
                from: 0
                to: 1
                duration: NotchLayout.springDuration(0.22, 1.0)
                easing: NotchLayout.springEasing(0.22, 1.0)
            }
            NumberAnimation {
                id: fadeOut
                target: container
                property: "opacity"
                to: 0
                duration: 120
                easing.type: Easing.OutQuad
            }

            Item {
                id: reveal
                anchors.fill: parent
                opacity: NotchLayout.revealOpacity(container.amount)
                scale: NotchLayout.revealScale(container.amount)
                transformOrigin: Item.Top
                // While it springs in or fades out, the header and the page are drawn once into
                // a picture of their own, and each frame of the animation only places that
                // picture, scaled and faded, instead of drawing every text and row again at a new
                // scale (a fifth of an opening and closing's cost, and half its thread hand-offs).
                layer.enabled: revealIn.running || fadeOut.running
                layer.smooth: true

                Loader {
                    id: panelContent
                    anchors.fill: parent
                    anchors.margins: root.vm.spacing
                    active: container.built
                    focus: true
                    sourceComponent: Column {
                        spacing: root.vm.spacing
                        // Under the first-run flow: neither drawn nor taking the pointer, and
                        // left out of what a screen reader finds (hidden, not only transparent).
                        enabled: !root.onboardingPresented
                        visible: !root.onboardingPresented

                        NotchHeaderView {
                            width: parent.width
                            height: 24
                            vm: root.vm
                            tools: root.tools
                            updater: root.services.updater
                        }
                        NotchContentView {
                            width: parent.width
                            height: parent.height - y
                            shown: root.vm.pageShown
                            vm: root.vm
                            services: root.services
                        }
                    }
                }

                // The first-run flow or its quick guide, over the header and the page and below
                // the camera housing; nothing beneath it takes the pointer meanwhile. It is built
                // while it shows (fading out with the panel) and hears `shown` like every page.
                Item {
                    id: onboardingHost
                    objectName: "onboardingHost"
                    readonly property bool shows: container.present && root.onboardingPresented

                    anchors.fill: parent
                    anchors.margins: root.vm.spacing
                    visible: shows

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.AllButtons
                    }
                    Loader {
                        id: onboardingPage
                        y: root.vm.topInset
                        width: parent.width
                        height: parent.height - y
                        active: onboardingHost.shows
                        sourceComponent: PanelPageLoader {
                            pageName: "onboarding"
                            shown: root.vm.onboardingShown
                            services: root.services
                            vm: root.vm
                            standInSymbol: "sparkles"
                            standInTitle: ""
                            extraProperties: ({ reduceMotion: root.reduceMotion })
                        }
                    }
                }
            }
        }
    }
}
