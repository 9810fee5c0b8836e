#pragma once

#include <QQuickItem>
#include <QString>

// The first item below `root` (itself included, breadth first) whose objectName is `name`; null
// when there is none. Repeater and Loader items count, as they are in the visual tree.
inline QQuickItem* findQuickItem(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem* next = pending.takeFirst();
        if (next->objectName() == name)
            return next;
        pending << next->childItems();
    }
    return nullptr;
}
