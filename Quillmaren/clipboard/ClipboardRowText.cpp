#include "clipboard/ClipboardRowText.hpp"

#include "Bidi.hpp"
#include "ClipboardSecrets.hpp"
#include "Graphemes.hpp"
#include "TimeFormats.hpp"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>

namespace ClipboardRowText {

namespace {

QString prefix(const QString& text, qsizetype characters)
{
    return text.first(Graphemes::prefixLength(text, characters));
}

QStringView lastComponent(QStringView path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 || path.size() == 1 ? path : path.mid(slash + 1);
}

QString parentFolder(QStringView path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : path.first(slash).toString();
}

// The first line that holds more than white space.
std::optional<QString> firstLine(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\R"));
    for (const QString& line : text.split(lineBreak, Qt::SkipEmptyParts)) {
        if (!line.trimmed().isEmpty())
            return line;
    }
    return std::nullopt;
}

} // namespace

QString title(const ClipboardItem& clip)
{
    switch (clip.kind()) {
    case ClipboardItem::Kind::text: {
        const QString text = clip.text().value_or(QString());
        if (clip.isSecret())
            return ClipboardSecrets::mask(text);
        return prefix(text, titleSource).simplified();
    }
    case ClipboardItem::Kind::link: return clip.title();
    case ClipboardItem::Kind::image: return QCoreApplication::translate("ClipboardRow", "Image");
    case ClipboardItem::Kind::file: {
        const QStringList& paths = clip.filePaths();
        if (paths.isEmpty())
            return {};
        const QString first = lastComponent(paths.first()).toString();
        if (paths.size() == 1)
            return first;
        const int more = static_cast<int>(paths.size()) - 1;
        return QCoreApplication::translate("ClipboardRow", "%1 and %n more", nullptr, more).arg(Bidi::isolated(first));
    }
    }
    return {};
}

int titleLines(const ClipboardItem& clip)
{
    return clip.kind() == ClipboardItem::Kind::text ? 2 : 1;
}

QString abbreviatingHome(const QString& path, const QString& homePath)
{
    QString home = homePath;
    while (home.size() > 1 && home.endsWith(u'/'))
        home.chop(1);
    if (home.isEmpty() || home == QLatin1String("/") || !path.startsWith(home))
        return path;
    if (path.size() == home.size())
        return QStringLiteral("~");
    if (path.at(home.size()) == u'/')
        return u'~' + path.mid(home.size());
    return path;
}

std::optional<QString> subtitle(const ClipboardItem& clip, const QString& homePath)
{
    switch (clip.kind()) {
    case ClipboardItem::Kind::text:
        if (clip.isSecret())
            return QCoreApplication::translate("ClipboardRow", "Sensitive · hidden");
        return std::nullopt;
    case ClipboardItem::Kind::link: {
        if (!clip.text())
            return std::nullopt;
        const QUrl url(clip.text()->trimmed(), QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty())
            return std::nullopt;
        return url.host(QUrl::FullyEncoded);
    }
    case ClipboardItem::Kind::image: {
        const std::optional<QString> line = clip.ocrText() ? firstLine(*clip.ocrText()) : std::nullopt;
        if (!line)
            return QCoreApplication::translate("ClipboardRow", "Image · original kept");
        return QCoreApplication::translate("ClipboardRow", "Image · %1").arg(Bidi::isolated(prefix(*line, imageLineLimit)));
    }
    case ClipboardItem::Kind::file: {
        const QStringList& paths = clip.filePaths();
        if (paths.isEmpty())
            return std::nullopt;
        if (paths.size() == 1)
            return abbreviatingHome(parentFolder(paths.first()), homePath);
        const int count = static_cast<int>(paths.size());
        return QCoreApplication::translate("ClipboardRow", "%n files", nullptr, count);
    }
    }
    return std::nullopt;
}

namespace {

// The unit an age of `seconds` (a minute or more) is told in: minutes below an hour, hours below
// a day, then days.
double ageUnit(double seconds)
{
    return seconds < 3600 ? 60 : seconds < 86400 ? 3600 : 86400;
}

} // namespace

QString ageText(Date copiedAt, Date now)
{
    const double seconds = now - copiedAt;
    // A copy in the future, or less than a minute old, reads "now".
    if (!std::isfinite(seconds) || seconds < 60)
        return QCoreApplication::translate("ClipboardRow", "now");
    const double unit = ageUnit(seconds);
    // Whole units, truncated toward zero.
    const qint64 count = qint64(std::min(std::trunc(seconds / unit), 1e15));
    if (unit == 60)
        return QCoreApplication::translate("ClipboardRow", "%1m").arg(count);
    if (unit == 3600)
        return QCoreApplication::translate("ClipboardRow", "%1h").arg(count);
    return QCoreApplication::translate("ClipboardRow", "%1d").arg(count);
}

std::optional<Date> nextAgeChange(Date copiedAt, Date now)
{
    const double seconds = now - copiedAt;
    if (!std::isfinite(seconds))
        return std::nullopt;
    if (seconds < 60) // "now", also for a copy in the future
        return copiedAt + 60;
    const double unit = ageUnit(seconds);
    return copiedAt + (std::trunc(seconds / unit) + 1) * unit;
}

CopyTimeFormat::CopyTimeFormat() : CopyTimeFormat(QLocale(), localTimeZone()) {}

CopyTimeFormat::CopyTimeFormat(const QLocale& locale, const QTimeZone& zone) : m_locale(locale), m_zone(zone)
{
    QString date = locale.dateFormat(QLocale::LongFormat);
    // The long format with abbreviated month and weekday names, without the weekday itself.
    date.remove(QRegularExpression(QStringLiteral("d{4,}[,.]?\\s*")));
    date.replace(QRegularExpression(QStringLiteral("M{4,}")), QStringLiteral("MMM"));
    m_pattern = date.trimmed() + u' ' + TimeFormats::forQt(locale.timeFormat(QLocale::ShortFormat));
}

QString CopyTimeFormat::text(Date copiedAt) const
{
    return m_locale.toString(copiedAt.toDateTime().toTimeZone(m_zone), m_pattern);
}

QString clickHelp(bool pasteOnClick)
{
    return pasteOnClick ? QCoreApplication::translate("ClipboardRow", "Click to paste")
                        : QCoreApplication::translate("ClipboardRow", "Click to copy");
}

QString copiedMark(bool pasteOnClick)
{
    return pasteOnClick ? QCoreApplication::translate("ClipboardRow", "Selected")
                        : QCoreApplication::translate("ClipboardRow", "Copied");
}

QString shortcutHint(int number)
{
    return QCoreApplication::translate("ClipboardRow", "Ctrl+%1").arg(number);
}

QString shortcutHelp(int number, bool pasteOnClick)
{
    // Two whole sentences: the verb sits in a different place in every language.
    return (pasteOnClick ? QCoreApplication::translate("ClipboardRow", "Press Ctrl+%1 to paste")
                         : QCoreApplication::translate("ClipboardRow", "Press Ctrl+%1 to copy"))
        .arg(number);
}

Icon icon(const ClipboardItem& clip)
{
    Icon icon;
    switch (clip.kind()) {
    case ClipboardItem::Kind::text:
        icon.symbol = clip.isSecret() ? QStringLiteral("key.fill") : QStringLiteral("text.alignleft");
        icon.color = clip.isSecret() ? QStringLiteral("orange") : QStringLiteral("secondary");
        break;
    case ClipboardItem::Kind::link:
        icon.symbol = QStringLiteral("link");
        icon.color = QStringLiteral("blue");
        break;
    case ClipboardItem::Kind::image:
        icon.symbol = QStringLiteral("photo");
        icon.color = QStringLiteral("secondary");
        icon.thumbnail = true;
        break;
    case ClipboardItem::Kind::file:
        icon.symbol = QStringLiteral("doc");
        icon.color = QStringLiteral("orange");
        if (!clip.filePaths().isEmpty())
            icon.filePath = clip.filePaths().first();
        break;
    }
    return icon;
}

} // namespace ClipboardRowText
