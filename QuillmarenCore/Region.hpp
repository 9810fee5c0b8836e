#pragma once

#include <QLocale>

// The user's region, apart from the language the texts are in. The measurement system, the
// currency and the first day of the week are the region's: an American who runs the application
// in German still measures in miles, pays in dollars and starts the week on Sunday. The default
// locale cannot say both once it is the application's own language (Qt has German only for the
// regions that speak it, and makes German of the United States German of Germany), so whatever is
// the region's is read from the locale named here; dates, numbers and names keep to QLocale().
namespace Region {

// The locale whose region's conventions count: `system` where it names a region, else `current`
// (a "C" system names none). The system's locale keeps to LC_MEASUREMENT and LC_MONETARY too.
QLocale locale(const QLocale& system = QLocale::system(), const QLocale& current = QLocale());

} // namespace Region
