#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

// Text that the real program shows on the X screen, read with the program's own text recognition
// (tesseract), for x11 tests whose only evidence is the screen. The panel draws light text on
// black: a region is turned to dark text on white and enlarged before it is read.
namespace ScreenText {

// The top centre of the primary screen where the open panel is drawn, with room to spare on
// either side for its outline and shadow.
QRect panelArea();
// The text recognised in `region` of `picture` (the whole picture for a null region).
QString read(const QImage& picture, const QRect& region = {});
// The same for the panel's own small texts: the brightest channel of a pixel decides, the
// backgrounds (up to 40, fields and buttons a little lighter than the panel) become white and
// secondary text (from 110) black, so that texts on lit rows and fields are read too.
QString readPanelText(const QImage& picture, const QRect& region = {});

using Reader = QString (*)(const QImage& picture, const QRect& region);
// Reads `region` of the screen with `reader` until its text satisfies `matches` (at most
// `patience` milliseconds) and returns the last text read, whether it matched or not.
QString waitFor(const QRect& region, const std::function<bool(const QString&)>& matches, int patience,
                Reader reader = read);

} // namespace ScreenText
