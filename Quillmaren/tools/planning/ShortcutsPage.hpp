#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// What the shortcuts page shows, decided from the service's state.
namespace ShortcutsPage {

// The page's lower part: the failure notice, the grid of tiles, or the empty state.
enum class Body { failed, grid, empty };

// Failure first (even over names kept from an earlier listing), then the grid while there are
// names or a listing runs (empty while the first listing runs), else the empty state. The test
// is on all names, not the filtered ones: a search that finds nothing leaves an empty grid.
Body body(bool failed, bool hasNames, bool isLoading);

} // namespace ShortcutsPage

// The same for QML: `ShortcutsPage.body(...)` gives "failed", "grid" or "empty".
class ShortcutsPageRules : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShortcutsPage)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString body(bool failed, bool hasNames, bool isLoading);
    // The names whose tiles show for a search text (see ShortcutList::filtered).
    Q_INVOKABLE static QStringList filtered(const QStringList& names, const QString& query);
};
