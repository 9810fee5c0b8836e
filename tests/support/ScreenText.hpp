#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

// Text that the real program shows on the X screen, read with the program's own text recognition
// (tesseract), for the x11 tests whose point is the picture itself (what the program finds to show
// is read from its accessibility tree: AccessibleTree). The panel draws light text on black: a
// region is turned to dark text on white and enlarged before it is read. Recognition misreads now
// and then, so a check asks only for the words and digits that must appear, over several frames.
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

// Reads `region` of the screen, frame after frame and both ways above, until each of `parts` has
// been read in some frame (case and spaces aside; at most `patience` milliseconds). `lastRead`
// gets what the frames read, for the failure message.
bool waitForEach(const QRect& region, const QStringList& parts, int patience, QString* lastRead = nullptr);

} // namespace ScreenText
