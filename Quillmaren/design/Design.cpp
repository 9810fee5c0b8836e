#include "design/Design.hpp"

#include "storage/UserDefaults.hpp"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QTextBoundaryFinder>
#include <QTextOption>

#include <algorithm>

namespace Design {

namespace {
QColor white(double opacity)
{
    QColor colour(Qt::white);
    colour.setAlphaF(float(opacity));
    return colour;
}

QColor rgb(double red, double green, double blue)
{
    return QColor::fromRgbF(float(red), float(green), float(blue), 1.0f);
}

struct AccentInfo {
    Accent accent;
    const char* rawValue;
    const char* title;
};

// Titles are keys of the shared string table ("Localizable").
constexpr AccentInfo accentInfos[] = {
    {Accent::system, "system", QT_TRANSLATE_NOOP("Localizable", "Automatic")},
    {Accent::mint, "mint", QT_TRANSLATE_NOOP("Localizable", "Mint")},
    {Accent::blue, "blue", QT_TRANSLATE_NOOP("Localizable", "Blue")},
    {Accent::purple, "purple", QT_TRANSLATE_NOOP("Localizable", "Purple")},
    {Accent::pink, "pink", QT_TRANSLATE_NOOP("Localizable", "Pink")},
    {Accent::orange, "orange", QT_TRANSLATE_NOOP("Localizable", "Orange")},
    {Accent::yellow, "yellow", QT_TRANSLATE_NOOP("Localizable", "Yellow")},
    {Accent::graphite, "graphite", QT_TRANSLATE_NOOP("Localizable", "Graphite")},
    {Accent::sage, "sage", QT_TRANSLATE_NOOP("Localizable", "Sage")},
    {Accent::sky, "sky", QT_TRANSLATE_NOOP("Localizable", "Sky")},
    {Accent::lavender, "lavender", QT_TRANSLATE_NOOP("Localizable", "Lavender")},
    {Accent::rose, "rose", QT_TRANSLATE_NOOP("Localizable", "Rose")},
    {Accent::sand, "sand", QT_TRANSLATE_NOOP("Localizable", "Sand")},
};

const AccentInfo& info(Accent accent)
{
    return accentInfos[static_cast<int>(accent)];
}

struct NamedColor {
    const char* name;
    QRgb rgb;
};

// The standard palette in its dark appearance (the panel is always dark).
constexpr NamedColor standardColors[] = {
    {"red", 0xFF453A},    {"orange", 0xFF9F0A}, {"yellow", 0xFFD60A}, {"green", 0x32D74B}, {"mint", 0x66D4CF},
    {"teal", 0x6AC4DC},   {"cyan", 0x5AC8F5},   {"blue", 0x0A84FF},   {"indigo", 0x5E5CE6}, {"purple", 0xBF5AF2},
    {"pink", 0xFF375F},   {"brown", 0xAC8E68},  {"gray", 0x98989D},
};
} // namespace

QColor surfaceFill()
{
    static const QColor colour = white(0.08);
    return colour;
}

QColor hoverFill()
{
    static const QColor colour = white(0.14);
    return colour;
}

QColor selectedFill()
{
    static const QColor colour = white(0.22);
    return colour;
}

QColor pressedFill()
{
    static const QColor colour = white(0.28);
    return colour;
}

const std::array<Accent, 13>& allAccents()
{
    static const std::array<Accent, 13> accents = [] {
        std::array<Accent, 13> list{};
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i] = accentInfos[i].accent;
        return list;
    }();
    return accents;
}

QString rawValue(Accent accent)
{
    return QString::fromLatin1(info(accent).rawValue);
}

std::optional<Accent> accentFromRawValue(const QString& text)
{
    for (const auto& entry : accentInfos) {
        if (text == QLatin1String(entry.rawValue))
            return entry.accent;
    }
    return std::nullopt;
}

const char* titleKey(Accent accent)
{
    return info(accent).title;
}

QString title(Accent accent)
{
    return QCoreApplication::translate("Localizable", info(accent).title);
}

QColor color(Accent accent)
{
    switch (accent) {
    case Accent::system:
        return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    case Accent::mint:
    case Accent::blue:
    case Accent::purple:
    case Accent::pink:
    case Accent::orange:
    case Accent::yellow:
        return standardColor(rawValue(accent));
    case Accent::graphite:
        return rgb(0.62, 0.64, 0.68);
    case Accent::sage:
        return rgb(0.60, 0.72, 0.62);
    case Accent::sky:
        return rgb(0.55, 0.70, 0.84);
    case Accent::lavender:
        return rgb(0.70, 0.64, 0.86);
    case Accent::rose:
        return rgb(0.86, 0.62, 0.68);
    case Accent::sand:
        return rgb(0.84, 0.74, 0.58);
    }
    return standardColor(QStringLiteral("mint"));
}

Accent chosenAccent(const UserDefaults& defaults)
{
    return accentFromRawValue(defaults.stringValue(QString::fromLatin1(accentColorKey))).value_or(defaultAccent);
}

QColor standardColor(const QString& name)
{
    for (const auto& entry : standardColors) {
        if (name == QLatin1String(entry.name))
            return QColor::fromRgb(entry.rgb);
    }
    return {};
}

QColor primaryForeground()
{
    return white(0.85);
}

QColor secondaryForeground()
{
    return white(0.55);
}

QColor tertiaryForeground()
{
    return white(0.25);
}

const std::array<TextStyle, 11>& textStyles()
{
    static const std::array<TextStyle, 11> styles = {{
        {"largeTitle", 26, QFont::Normal},
        {"title", 22, QFont::Normal},
        {"title2", 17, QFont::Normal},
        {"title3", 15, QFont::Normal},
        {"headline", 13, QFont::Bold},
        {"body", 13, QFont::Normal},
        {"callout", 12, QFont::Normal},
        {"subheadline", 11, QFont::Normal},
        {"footnote", 10, QFont::Normal},
        {"caption", 10, QFont::Normal},
        {"caption2", 10, QFont::Normal},
    }};
    return styles;
}

int textSize(const QString& style)
{
    for (const auto& entry : textStyles()) {
        if (style == QLatin1String(entry.name))
            return entry.pixelSize;
    }
    return 13;
}

} // namespace Design

namespace Design {

int semiboldWeight(const QString& text)
{
    for (const QChar c : text) {
        switch (c.script()) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
        case QChar::Script_Bopomofo:
            return QFont::Bold;
        default:
            break;
        }
    }
    return QFont::DemiBold;
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar::LineSeparator
           || c == QChar::ParagraphSeparator;
}

QString oneLine(const QString& text)
{
    if (std::none_of(text.begin(), text.end(), isLineBreak))
        return text;
    QString line;
    line.reserve(text.size());
    bool inBreak = false;
    for (const QChar c : text) {
        if (!isLineBreak(c))
            line += c;
        else if (!inBreak)
            line += u' ';
        inBreak = isLineBreak(c);
    }
    return line;
}

int wrapModeFor(QStringView text, qsizetype anywhereFrom, qsizetype unbrokenFrom)
{
    // The longest run with no place to break, as far as it matters: runs without white space are
    // few and short in most text, and only a long one is looked into.
    qsizetype longest = 0;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text[i].isSpace())
            continue;
        if (i - runStart > anywhereFrom) {
            const QStringView run = text.sliced(runStart, i - runStart);
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, run.data(), run.size());
            qsizetype previous = 0;
            for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
                longest = std::max(longest, at - previous);
                previous = at;
            }
        }
        runStart = i + 1;
    }
    if (longest > unbrokenFrom)
        return QTextOption::NoWrap;
    if (longest > anywhereFrom)
        return QTextOption::WrapAnywhere;
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

void prepareWrapFor(QObject* textItem, QStringView text)
{
    if (!textItem)
        return;
    const int now = textItem->property("wrapMode").toInt();
    if (now != QTextOption::WrapAtWordBoundaryOrAnywhere && now != QTextOption::WrapAnywhere)
        return;
    const int needed = wrapModeFor(text);
    const bool fewerBreaks = needed == QTextOption::NoWrap
                             || (needed == QTextOption::WrapAnywhere && now == QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (fewerBreaks)
        textItem->setProperty("wrapMode", needed);
}

} // namespace Design
