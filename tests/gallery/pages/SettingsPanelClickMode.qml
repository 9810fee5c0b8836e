import QtQuick
import "settings"

// The Panel settings page in click mode, where Close on Leave does not apply, with other choices
// made.
SettingsStage {
    caption: "click mode: Close on Leave dimmed; Large, °F, Menu Bar Display, not over full screen"
    page: "Panel"
    Component.onCompleted: {
        panel.vm.openMode = 1;
        panel.vm.largePanel = true;
        view.settings.weatherUnits = "fahrenheit";
        view.settings.panelDisplay = "main";
        view.settings.showInFullScreen = false;
    }
    // These are the whole program's: the pages rendered after this one get theirs back.
    Component.onDestruction: {
        panel.vm.openMode = 0;
        panel.vm.largePanel = false;
        view.settings.weatherUnits = "auto";
        view.settings.panelDisplay = "notched";
        view.settings.showInFullScreen = true;
    }
}
