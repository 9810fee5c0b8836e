#include "Bidi.hpp"

namespace Bidi {
namespace {

bool turnsDirection(char32_t c)
{
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

} // namespace

QString isolated(const QString& text)
{
    // Every letter that reads right to left and every control of direction lies at U+0590 or above.
    const qsizetype size = text.size();
    bool turns = false;
    for (qsizetype i = 0; i < size && !turns; ++i) {
        char32_t c = text.at(i).unicode();
        if (c < 0x0590)
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        turns = turnsDirection(c);
    }
    if (!turns)
        return text;
    return QChar(0x2068) + text + QChar(0x2069);
}

} // namespace Bidi
