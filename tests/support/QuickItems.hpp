#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Finding and using the items of a loaded QML view by their objectName.
namespace QuickItems {

// Every item named `name` below `root` (Repeater, ListView and Loader items included), in tree order.
inline QList<QQuickItem*> named(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> found;
    QList<QQuickItem*> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem* next = pending.takeFirst();
        if (next->objectName() == name)
            found << next;
        pending << next->childItems();
    }
    return found;
}

inline QQuickItem* find(QQuickItem* root, const QString& name)
{
    const QList<QQuickItem*> found = named(root, name);
    return found.isEmpty() ? nullptr : found.first();
}

// Whether the item and every item above it are visible.
inline bool shown(const QQuickItem* item)
{
    for (const QQuickItem* i = item; i; i = i->parentItem()) {
        if (!i->isVisible())
            return false;
    }
    return item != nullptr;
}

// The "text" of every shown item named `name`.
inline QStringList shownTexts(QQuickItem* root, const QString& name)
{
    QStringList texts;
    for (QQuickItem* found : named(root, name)) {
        if (shown(found))
            texts << found->property("text").toString();
    }
    return texts;
}

inline QPoint centreOf(const QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Moves the pointer onto the item, as a hand would, then clicks it.
inline void click(QQuickWindow* window, const QQuickItem* item)
{
    QTest::mouseMove(window, centreOf(item));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(item));
}

// Makes the window that `qml` (a document importing QtQuick and Quillmaren, whose root is a
// Window) describes, with `properties` as its initial (required) properties, shows it and waits
// until it is exposed and active: an activation arriving later would cancel a click under way.
// Null, with a test failure, when it does not load.
inline std::unique_ptr<QQuickWindow> showWindow(QQmlEngine& engine, const QByteArray& qml,
                                                const QVariantMap& properties = {})
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Quillmaren\n" + qml, QUrl(QStringLiteral("file:///tests/Window.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(properties)));
    if (!window) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    if (!QTest::qWaitForWindowExposed(window.get()))
        ADD_FAILURE() << "the window was never exposed";
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window.get()))
        ADD_FAILURE() << "the window never became active";
    return window;
}

} // namespace QuickItems
