#include "TimeFormats.hpp"

#include <QRegularExpression>

namespace TimeFormats {

QString forQt(QString pattern)
{
    if (!pattern.contains(QLatin1Char('\'')))
        pattern.replace(QLatin1Char('B'), QStringLiteral("AP"));
    return pattern;
}

QString shortTime(const QLocale& locale)
{
    static const QRegularExpression seconds(QStringLiteral("[:.]?s+"));
    return forQt(locale.timeFormat(QLocale::ShortFormat).remove(seconds));
}

} // namespace TimeFormats
