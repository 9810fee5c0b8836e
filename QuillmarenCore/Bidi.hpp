#pragma once

#include <QString>
#include <QStringView>

// A text from outside (a name, a title, a place) set into one of the program's own texts. Drawn
// as one paragraph, the whole takes its direction from its first letter: a right-to-left name at
// the front turns the program's words around it ("“نسخ 2” failed to run." read with its full stop
// in front), and a direction override inside a file name runs on over the words after it.
namespace Bidi {

// `text` between a first-strong isolate and its end (U+2068 … U+2069) when it holds a
// right-to-left letter or a control of direction, so that it keeps its direction to itself; any
// other text as it is.
QString isolated(const QString& text);

} // namespace Bidi
