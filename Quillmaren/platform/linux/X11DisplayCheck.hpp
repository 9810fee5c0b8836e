#pragma once

#include <QString>

#include <optional>

// Whether the X display the program is to run on can be opened and drawn on, asked before the
// application is made: where it cannot be opened (DISPLAY unset, the server gone or not yet there),
// Qt ends the process with an abort and a message about platform plugins; on a screen of 256
// colours Qt draws nothing at all. The connection opened to ask is closed at once.
namespace X11DisplayCheck {

// Nothing when the display ($DISPLAY) opens; else a sentence for the user, naming it.
std::optional<QString> problem();

} // namespace X11DisplayCheck
