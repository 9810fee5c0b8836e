#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

// The names of the user's shortcuts as the shortcuts page shows them.
namespace ShortcutList {

// The names in a listing of the shortcuts tool: one per line feed, empty lines dropped, the
// others exactly as they stand (no trimming), sorted by a case-insensitive comparison under
// `locale`. The sort is stable: names that compare equal ("A" and "a") keep the listing's order.
QStringList names(QStringView listing, const QLocale& locale = QLocale());

// The names that contain `query` under `locale`, case-insensitively, in their order; all of them
// for an empty query. The query is used as typed: one space finds every name holding a space.
QStringList filtered(const QStringList& names, const QString& query, const QLocale& locale = QLocale::system());

} // namespace ShortcutList
