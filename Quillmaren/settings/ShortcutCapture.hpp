#pragma once

#include "platform/GlobalHotKeys.hpp"

#include <QString>

#include <optional>

// What a shortcut recorder does with a key pressed while it records: a chord needs Ctrl, Alt or
// Meta (a function key may stand alone); Escape alone gives up, Backspace or Delete alone clears
// the shortcut; modifiers alone only show what is held.
namespace ShortcutCapture {

enum class Action {
    ignore, // a modifier on its own: keep recording
    cancel, // stop recording, keep the shortcut
    clear,  // stop recording, no shortcut
    record, // stop recording with `chord`
    refuse, // not usable as a global shortcut: keep recording
};

struct Decision {
    Action action = Action::ignore;
    std::optional<KeyChord> chord;

    friend bool operator==(const Decision&, const Decision&) = default;
};

Decision decide(int key, Qt::KeyboardModifiers modifiers);
// The modifiers held so far, as the desktop writes them before a key ("Ctrl+Alt+"); empty
// without any.
QString heldText(Qt::KeyboardModifiers modifiers);

} // namespace ShortcutCapture
