#pragma once

#include <QLocale>
#include <QString>
#include <QVariantList>

#include <optional>

// The "Keep Files" control of the General page: the shelf's retention choices, the units of the
// custom choice, and what the custom amount field accepts.
namespace KeepFiles {

// A typed amount: any whole number, in the locale's digits and grouping or plain; nothing for any
// other text (letters, fractions, a number too large to hold), which leaves the stored amount as
// it is. The field sets no range: the shelf's retention rule says what an amount means (0 or less
// keeps nothing past the next launch).
std::optional<qint64> parseAmount(const QString& text, const QLocale& locale = QLocale());

// Maps with "title" and "value" (the shelf's enumeration values), in the menus' order.
QVariantList choices();
QVariantList units();

} // namespace KeepFiles
