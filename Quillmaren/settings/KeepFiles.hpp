#pragma once

#include <QLocale>
#include <QString>
#include <QVariantList>

#include <optional>

// The "Keep Files" control of the General page: the shelf's retention choices, the units of the
// custom choice, and what the custom amount field accepts.
namespace KeepFiles {

inline constexpr qint64 minimumAmount = 1;
inline constexpr qint64 maximumAmount = 999;

// A typed amount: a whole number from 1 to 999, in the locale's digits and grouping or plain;
// nothing for any other text (letters, fractions, 0, negatives, more than 999), which leaves the
// stored amount as it is.
std::optional<qint64> parseAmount(const QString& text, const QLocale& locale = QLocale());

// Maps with "title" and "value" (the shelf's enumeration values), in the menus' order.
QVariantList choices();
QVariantList units();

} // namespace KeepFiles
