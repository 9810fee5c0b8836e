#include "tools/planning/ShortcutsPage.hpp"

#include "ShortcutList.hpp"

namespace ShortcutsPage {

Body body(bool failed, bool hasNames, bool isLoading)
{
    if (failed)
        return Body::failed;
    if (hasNames || isLoading)
        return Body::grid;
    return Body::empty;
}

} // namespace ShortcutsPage

QString ShortcutsPageRules::body(bool failed, bool hasNames, bool isLoading)
{
    switch (ShortcutsPage::body(failed, hasNames, isLoading)) {
    case ShortcutsPage::Body::failed: return QStringLiteral("failed");
    case ShortcutsPage::Body::grid: return QStringLiteral("grid");
    case ShortcutsPage::Body::empty: break;
    }
    return QStringLiteral("empty");
}

QStringList ShortcutsPageRules::filtered(const QStringList& names, const QString& query)
{
    return ShortcutList::filtered(names, query);
}
