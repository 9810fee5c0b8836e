#pragma once

#include <QtGlobal>
#include <qnamespace.h>

// One key press and release with modifiers held around it, for posting to another application.
struct Keystroke {
    int key = 0;                       // a Qt::Key
    Qt::KeyboardModifiers modifiers;

    // The paste command (Ctrl+V).
    static Keystroke paste() { return {Qt::Key_V, Qt::ControlModifier}; }
    // The terminals' paste (Ctrl+Shift+V).
    static Keystroke terminalPaste() { return {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier}; }
    // Shift+Insert: pastes the primary selection in xterm and its kin.
    static Keystroke pasteSelection() { return {Qt::Key_Insert, Qt::ShiftModifier}; }
    static Keystroke tab() { return {Qt::Key_Tab, Qt::NoModifier}; }

    friend bool operator==(const Keystroke&, const Keystroke&) = default;
};

// Synthetic keystrokes into the application in front, as if typed: the paste of a clip, the Tab
// between clips, an emoji's paste.
//
// Keystrokes go to whichever window has the focus, so each post first checks that the active
// window belongs to the intended process and posts nothing otherwise. Modifiers the user still
// holds (Alt of Alt+Return, Ctrl of Ctrl+1) are released for the keystroke and pressed again after
// it, so the target sees exactly the keystroke asked for. Main thread only.
class SyntheticInput {
public:
    virtual ~SyntheticInput() = default;

    // Whether keystrokes can be posted at all. Cheap: the answer is kept until refresh().
    virtual bool isTrusted() const = 0;
    // Asks the system again; returns the new answer.
    virtual bool refresh() = 0;
    // Posts the keystroke when the active window belongs to `processId`; false when nothing was posted.
    virtual bool post(const Keystroke& keystroke, qint64 processId) = 0;
};
