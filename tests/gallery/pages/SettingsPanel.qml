import QtQuick
import "settings"

// The Panel settings page in hover mode with the Blue accent chosen: the page takes the tint at
// once.
SettingsStage {
    caption: "hover mode, Blue accent"
    page: "Panel"
    Component.onCompleted: view.settings.selectAccent("blue")
    // The accent is the whole program's: the pages rendered after this one get theirs back.
    Component.onDestruction: view.settings.selectAccent("mint")
}
