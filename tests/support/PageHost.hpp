#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>

// A window showing one page of the application's QML module, built with the page's required
// properties, for ui tests that find the page's items by objectName and click them. QML warnings
// logged while the host lives are collected in `warnings`.
//
//     PageHost host;
//     QQuickItem* page = host.load("tools/planning/QuickNoteView.qml", {{"notes", QVariant::fromValue(&notes)}});
//     host.click(host.item("copyNoteButton"));
class PageHost {
public:
    PageHost();
    ~PageHost();
    PageHost(const PageHost&) = delete;
    PageHost& operator=(const PageHost&) = delete;

    // Shows the page (a path inside the module) at `size`; null, with the errors in `warnings`,
    // when it does not load.
    QQuickItem* load(const QString& modulePath, const QVariantMap& properties, QSize size = QSize(608, 170));
    // Destroys the page now, as the panel does when it takes the page down.
    void unload();

    QQuickItem* page() const { return m_page.get(); }
    QQuickWindow& window() { return m_window; }
    QQmlEngine& engine() { return m_engine; }

    // The first item of the page's visual tree with this objectName, or null.
    QQuickItem* item(const QString& objectName) const;
    // Every item with this objectName, in tree order.
    QList<QQuickItem*> items(const QString& objectName) const;
    // The visible items of the page whose objectName begins with `prefix`, in reading order (top
    // to bottom, then left to right on the screen).
    QList<QQuickItem*> visibleItemsNamedLike(const QString& prefix) const;
    // The first item with this objectName in the tree below `root` (itself included), or null.
    static QQuickItem* within(QQuickItem* root, const QString& objectName);
    // The "text" of every shown item with this objectName, in tree order.
    QStringList shownTexts(const QString& objectName) const;
    // Whether the item and every item above it are visible.
    static bool shown(const QQuickItem* item);
    // A left click at the item's centre (the pointer moves there first).
    void click(QQuickItem* item);
    // Lets pending layouts, bindings and deferred deletions run.
    void settle();

    QStringList warnings;

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_page;
};

// A ui test of one page: loads it into its host, finds its items, and fails the test on any QML
// warning. The page is taken down when the test ends, before the fixture's services go.
class PageTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        host.unload();
        EXPECT_TRUE(host.warnings.isEmpty()) << host.warnings.join(u'\n').toStdString();
    }

    QQuickItem* loadPage(const QString& modulePath, const QVariantMap& properties, QSize size = QSize(608, 170))
    {
        QQuickItem* page = host.load(modulePath, properties, size);
        EXPECT_TRUE(page) << host.warnings.join(u'\n').toStdString();
        return page;
    }
    QQuickItem* item(const char* name) const { return host.item(QString::fromUtf8(name)); }

    PageHost host;
};
