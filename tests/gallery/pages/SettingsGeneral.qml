import QtQuick
import "settings"
import "settings/Find.js" as Find

// The General settings page in click mode with a custom keep time, and with the shortcut
// recorder of the panel's hot key capturing.
Column {
    width: 640
    spacing: 2

    SettingsStage {
        caption: "click mode (Hover Delay dimmed), files kept for 3 weeks, Launch at Login on"
        page: "General"
        Component.onCompleted: {
            panel.vm.openMode = 1;
            panel.services.shelf.selectedFileStorageTime = 6;
            panel.services.shelf.customStorageTime = 3;
            panel.services.shelf.customStorageTimeUnit = 2;
            panel.services.launchAtLogin.enabled = true;
        }
        // These are the whole program's: the pages rendered after this one get theirs back.
        Component.onDestruction: {
            panel.vm.openMode = 0;
            panel.services.shelf.selectedFileStorageTime = 1;
            panel.services.shelf.customStorageTime = 1;
            panel.services.shelf.customStorageTimeUnit = 1;
        }
    }
    SettingsStage {
        id: capturing
        caption: "the Shortcut recorder capturing, Ctrl+Alt held so far"
        page: "General"
        Timer {
            interval: 50
            running: true
            onTriggered: {
                const field = Find.item(capturing.view, "recorder_toggleNotch");
                field.recorder.startRecording();
                field.recorder.modifiersChanged(Qt.ControlModifier | Qt.AltModifier);
            }
        }
    }
}
