#include "ShortcutList.hpp"

#include "TextSearch.hpp"

#include <QCollator>

#include <algorithm>

namespace ShortcutList {

QStringList names(QStringView listing, const QLocale& locale)
{
    QStringList result;
    for (QStringView line : listing.split(u'\n', Qt::SkipEmptyParts))
        result.append(line.toString());
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(result.begin(), result.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return result;
}

QStringList filtered(const QStringList& names, const QString& query, const QLocale& locale)
{
    if (query.isEmpty())
        return names;
    const TextSearch search(query, locale);
    QStringList result;
    for (const QString& name : names) {
        if (search.isFoundIn(name))
            result.append(name);
    }
    return result;
}

} // namespace ShortcutList
