#pragma once

#include <QImage>
#include <QString>

// Pictures of the whole X screen, for x11 tests of the real program.
namespace ScreenPictures {

// The whole screen as the X server holds it; null when it cannot be read.
QImage screen();
// Whether anything at all is drawn: the bare screen is one colour.
bool showsSomething(const QImage& image);
// Waits (at most `patience` milliseconds) until something is drawn and the screen has stopped
// changing (animations over), and returns that picture.
QImage settled(int patience);
// Waits for a settled screen and keeps its picture as "<folder>/x11-<name>.png", to be looked at.
void keep(const QString& folder, const QString& name, int patience);
// Keeps the screen as it is now, for a picture that never stands still (an equalizer, a running
// clock), as "<folder>/x11-<name>.png".
void keepAsIs(const QString& folder, const QString& name);

} // namespace ScreenPictures
