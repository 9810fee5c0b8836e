#pragma once

#include "EmojiEntry.hpp"

#include <QHash>
#include <QList>
#include <QString>

// The emoji the picker offers, built from the Unicode properties and names of ICU and its list
// of regions rather than from a stored table.
namespace EmojiCatalog {

// The ordered emoji, then the region flags. Built once per process on first use (safe from
// any thread) and never changed afterwards.
const QList<EmojiEntry>& all();

// Builds the list that all() keeps; every call scans the code points anew.
QList<EmojiEntry> build();

// Extra search words by emoji text, appended to the Unicode name.
const QHash<QString, QString>& extraKeywords();

// The entries of `in`, in order, whose keywords contain every word of the query (lower-cased,
// split at white space) as a substring. A query without words returns `in` unchanged.
QList<EmojiEntry> search(const QString& query, const QList<EmojiEntry>& in);

// Group rank 0...5 of the text's first scalar; the catalogue is ordered by it.
int group(const QString& emoji);

// One flag per two-letter ISO region that has an English name, ordered by keywords.
QList<EmojiEntry> flags();

} // namespace EmojiCatalog
