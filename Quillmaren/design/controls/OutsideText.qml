import QtQuick

// A text from outside the program (the title of a todo, a clip or an event, a snippet, file,
// track or place name) in a box that may be wider than the text: shown as it is, never as markup,
// and set at the box's leading edge whatever the text's own direction. A plain Text aligns a
// right-to-left text (Hebrew, Arabic) to the right edge of its box, away from the mark or icon
// it belongs to and against the buttons at the other end. A text that may hold line breaks goes
// through Design.oneLine where one line is shown.
//
//     OutsideText { Layout.fillWidth: true; text: Design.oneLine(row.title); elide: Text.ElideRight; maximumLineCount: 1 }
Text {
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
}
