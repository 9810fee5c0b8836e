#pragma once

#include "platform/FrontmostApplication.hpp"
#include "platform/SyntheticInput.hpp"

class Pasteboard;

// Pasting what the clipboard holds into another application by a keystroke, the one that kind
// of application takes: Ctrl+V, a terminal's Ctrl+Shift+V, Shift+Insert for Emacs, or
// Shift+Insert for the terminals that paste only the primary selection (which then gets the
// clipboard's content first); none for an application without a paste key (gvim).
namespace DirectPaste {

// The keystroke that pastes into an application of `style`.
Keystroke keystroke(AppProcess::PasteStyle style);

// Posts the paste keystroke into `target` while it is in front (see SyntheticInput::post). For a
// target that pastes the primary selection, the clipboard's content is offered there first; when
// it cannot be (the clipboard holds another program's content by now), nothing is posted; nor into
// an application without a paste key. False when nothing was posted. Whether the target really
// pasted is not known to anyone here.
bool post(SyntheticInput& input, Pasteboard& pasteboard, const AppProcess& target);

} // namespace DirectPaste
