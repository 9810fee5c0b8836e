import QtQuick
import Quillmaren
import QuillmarenTesting
import "planning"

// The timers page: idle with the defaults; running in a focus phase for a task with brown noise
// on (the volume row shows); in the long break after four focus phases; and with the picker of
// the focus length open on a stored length of 90 minutes.
Rectangle {
    width: 680
    height: column.implicitHeight + 40
    color: "#1c1c1e"

    PlanningFixture { id: fixture }

    function find(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    readonly property TimerService runningTimers: {
        const timers = fixture.makeTimers('{"config":{"focus":1500,"shortBreak":300,"longBreak":900,'
                                          + '"sessionsBeforeLongBreak":4,"autoStartNext":false},'
                                          + '"sound":"brown","volume":0.6}');
        timers.toggle();
        fixture.advanceService(timers, 1500);
        timers.skip();
        timers.startFocus("Write the quarterly report for the board");
        fixture.advanceService(timers, 9 * 60 + 12);
        return timers;
    }
    readonly property TimerService longBreakTimers: {
        const timers = fixture.makeTimers();
        for (let i = 0; i < 4; ++i) {
            timers.toggle();
            fixture.advanceService(timers, 1500);
            if (i < 3)
                timers.skip();
        }
        timers.toggle();
        fixture.advanceService(timers, 4 * 60);
        return timers;
    }
    readonly property TimerService ninetyMinutes: fixture.makeTimers(
        '{"config":{"focus":5400,"shortBreak":300,"longBreak":900,"sessionsBeforeLongBreak":4,'
        + '"autoStartNext":false},"sound":"off","volume":0.4}')

    Column {
        id: column
        x: 20
        y: 20
        spacing: 14

        PageStage {
            caption: "idle, the defaults"
            TimersView { anchors.fill: parent; timers: fixture.timers }
        }
        PageStage {
            caption: "a focus phase running for a task, brown noise on"
            TimersView { anchors.fill: parent; timers: runningTimers }
        }
        PageStage {
            caption: "the long break after four focus phases"
            TimersView { anchors.fill: parent; timers: longBreakTimers }
        }
        PageStage {
            caption: "90 minutes stored, the focus picker open"
            TimersView {
                id: ninety
                anchors.fill: parent
                timers: ninetyMinutes
                Component.onCompleted: openFocus.start()
                Timer {
                    id: openFocus
                    interval: 50
                    onTriggered: find(ninety, "focusPicker").clicked()
                }
            }
        }
    }
}
