#pragma once

#include <QLocale>
#include <QString>

// The locale's time styles as patterns Qt's formatter understands. Qt hands out some locales'
// patterns with letters its own formatter does not know: Traditional Chinese's short style is
// "Bh:mm", "B" the day period ("下午"), which Qt prints as a literal "B" beside a 24-hour hour
// ("B20:57"). AM/PM stands in for it, which Qt writes in the locale's words.
namespace TimeFormats {

// `pattern` with the day period "B" written as AM/PM (a pattern with quoted text stays as it is).
QString forQt(QString pattern);

// The locale's short time style with hours and minutes only (some locales' short style carries
// seconds), for Qt's formatter.
QString shortTime(const QLocale& locale);

} // namespace TimeFormats
