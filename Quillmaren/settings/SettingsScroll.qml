import QtQuick
import QtQuick.Templates as T
import Quillmaren

// A settings list or text that scrolls down with the thin bar when it runs past its height (long
// translations in a wide font). What it holds leaves 10 points at the right for the bar.
Flickable {
    contentWidth: width
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: SettingsScrollBar {}
}
