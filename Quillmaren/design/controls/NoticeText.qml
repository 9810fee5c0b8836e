import QtQuick
import Quillmaren

// What a page tells the user once about their own data: that a stored list could not be read and
// under which name it was kept, or that a note could not be saved. Caption size, secondary colour,
// wrapped; shown only while it has something to say.
//
//     NoticeText { width: parent.width; text: todos.notice }
Text {
    visible: text.length > 0
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: Design.secondaryForeground
    font.pixelSize: Design.textSize("caption")
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
