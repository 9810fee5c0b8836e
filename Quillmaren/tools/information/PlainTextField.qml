import QtQuick
import Quillmaren

// A borderless one-line text entry with a placeholder, for the glass fields of the information
// pages. `text` is the entry's text; `accepted` follows Return.
TextInput {
    id: field

    property string placeholder

    color: Design.primaryForeground
    selectionColor: Design.accentColor
    selectedTextColor: "black"
    font.pixelSize: Design.textSize("callout")
    verticalAlignment: TextInput.AlignVCenter
    clip: true
    selectByMouse: true
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholder

    Text {
        anchors.fill: parent
        visible: field.text.length === 0 && !field.inputMethodComposing
        text: field.placeholder
        textFormat: Text.PlainText
        color: Design.tertiaryForeground
        font: field.font
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: field.horizontalAlignment
        elide: Text.ElideRight
    }
}
