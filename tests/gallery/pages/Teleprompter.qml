import QtQuick
import Quillmaren
import QuillmarenTesting
import "planning"

// The teleprompter: the editor empty, empty after the stored script could not be read, and with a
// script; reading paused at the top, and lines of both directions; reading mid-run with the fade
// at the top and bottom, plain and mirrored.
Rectangle {
    id: root
    width: column.implicitWidth + 40
    height: column.implicitHeight + 40
    color: "#15171a"

    readonly property string script: "Good evening, and thank you all for coming.\n\nTonight we look back on a year of small wins: the new library wing, the late bus on Fridays, and the garden behind the school that the whole street planted together.\n\nNone of it happened on its own. It happened because you showed up, again and again, with tools, with coffee, and with patience.\n\nSo before anything else: thank you."

    PlanningFixture { id: fixture }

    Column {
        id: column
        x: 20
        y: 20
        spacing: 16

        PageFrame {
            caption: "editing, empty: placeholder, Read disabled"
            TeleprompterView {
                anchors.fill: parent
                prompter: TestTeleprompterService { script: ""; isEditing: true }
            }
        }
        PageFrame {
            caption: "the stored script could not be read: the notice names the copy kept"
            TeleprompterView {
                anchors.fill: parent
                prompter: fixture.makeUnreadableTeleprompter()
            }
        }
        PageFrame {
            caption: "editing a script: speed 55, size 30, mirrored"
            TeleprompterView {
                anchors.fill: parent
                prompter: TestTeleprompterService {
                    script: root.script
                    isEditing: true
                    speed: 55
                    fontSize: 30
                    isMirrored: true
                }
            }
        }
        PageFrame {
            caption: "reading, paused at the top"
            TeleprompterView {
                anchors.fill: parent
                prompter: TestTeleprompterService { script: root.script; isEditing: false; fontSize: 22 }
            }
        }
        PageFrame {
            caption: "reading lines of both directions: each reads in its own"
            TeleprompterView {
                anchors.fill: parent
                prompter: TestTeleprompterService {
                    script: "ערב טוב לכולם.\nGood evening, everyone.\nمساء الخير.\nThank you for coming."
                    isEditing: false
                    fontSize: 22
                }
            }
        }
        PageFrame {
            caption: "reading mid-run: the text fades in at the top and out at the bottom"
            TeleprompterView {
                anchors.fill: parent
                prompter: TestTeleprompterService {
                    id: running
                    script: root.script
                    isEditing: false
                    fontSize: 22
                }
                Timer { interval: 1; running: true; onTriggered: { running.runFrom(30); running.advance(2); } }
            }
        }
        PageFrame {
            caption: "reading mid-run, mirrored"
            TeleprompterView {
                anchors.fill: parent
                prompter: TestTeleprompterService {
                    id: mirrored
                    script: root.script
                    isEditing: false
                    isMirrored: true
                    fontSize: 22
                }
                Timer { interval: 1; running: true; onTriggered: { mirrored.runFrom(30); mirrored.advance(2); } }
            }
        }
    }
}
