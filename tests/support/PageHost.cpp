#include "PageHost.hpp"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {
PageHost* currentHost = nullptr;
QtMessageHandler previousPageHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (currentHost && type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String(".qml")))
        currentHost->warnings << message;
    if (previousPageHandler)
        previousPageHandler(type, context, message);
}
} // namespace

PageHost::PageHost()
{
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    currentHost = this;
    previousPageHandler = qInstallMessageHandler(collectWarnings);
}

PageHost::~PageHost()
{
    m_page.reset();
    qInstallMessageHandler(previousPageHandler);
    currentHost = nullptr;
}

QQuickItem* PageHost::load(const QString& modulePath, const QVariantMap& properties, QSize size)
{
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qt/qml/Quillmaren/") + modulePath));
    QObject* object = component.createWithInitialProperties(properties);
    if (!object) {
        warnings << component.errorString();
        return nullptr;
    }
    m_page.reset(qobject_cast<QQuickItem*>(object));
    m_page->setParentItem(m_window.contentItem());
    m_page->setSize(size);
    m_window.resize(size);
    m_window.setColor(Qt::black);
    m_window.show();
    // Generous for a loaded machine (Qt's own default is 5 s); never a timing assertion.
    constexpr int patience = 15000;
    if (!QTest::qWaitForWindowExposed(&m_window, patience))
        warnings << QStringLiteral("the window was never shown");
    // An activation that arrives later, on its own, would cancel a click under way.
    m_window.requestActivate();
    if (!QTest::qWaitForWindowActive(&m_window, patience))
        warnings << QStringLiteral("the window never became active");
    settle();
    return m_page.get();
}

void PageHost::unload()
{
    m_page.reset();
    settle();
}

namespace {
QList<QQuickItem*> named(QQuickItem* root, const QString& objectName, bool firstOnly)
{
    QList<QQuickItem*> found;
    QList<QQuickItem*> pending{root};
    while (!pending.isEmpty() && root) {
        QQuickItem* next = pending.takeFirst();
        if (next->objectName() == objectName) {
            found << next;
            if (firstOnly)
                break;
        }
        pending << next->childItems();
    }
    return found;
}
} // namespace

QList<QQuickItem*> PageHost::items(const QString& objectName) const
{
    return named(m_window.contentItem(), objectName, false);
}

QList<QQuickItem*> PageHost::visibleItemsNamedLike(const QString& prefix) const
{
    QList<QQuickItem*> found;
    QList<QQuickItem*> pending;
    if (m_page)
        pending << m_page.get();
    while (!pending.isEmpty()) {
        QQuickItem* next = pending.takeFirst();
        if (next->objectName().startsWith(prefix) && next->isVisible())
            found << next;
        pending << next->childItems();
    }
    std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
        const QPointF pa = a->mapToScene(QPointF()), pb = b->mapToScene(QPointF());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return found;
}

QQuickItem* PageHost::within(QQuickItem* root, const QString& objectName)
{
    const QList<QQuickItem*> found = named(root, objectName, true);
    return found.isEmpty() ? nullptr : found.first();
}

bool PageHost::shown(const QQuickItem* item)
{
    for (const QQuickItem* i = item; i; i = i->parentItem()) {
        if (!i->isVisible())
            return false;
    }
    return item != nullptr;
}

QStringList PageHost::shownTexts(const QString& objectName) const
{
    QStringList texts;
    for (QQuickItem* found : items(objectName)) {
        if (shown(found))
            texts << found->property("text").toString();
    }
    return texts;
}

QQuickItem* PageHost::item(const QString& objectName) const
{
    const QList<QQuickItem*> found = items(objectName);
    return found.isEmpty() ? nullptr : found.first();
}

void PageHost::click(QQuickItem* item)
{
    if (!item)
        return;
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    // The pointer goes there first, as a hand's would: the press then lands on an item that
    // already knows it is under the pointer.
    QTest::mouseMove(&m_window, centre);
    QTest::mouseClick(&m_window, Qt::LeftButton, {}, centre);
    settle();
}

void PageHost::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (!m_window.isExposed())
        return;
    // Layouts are placed in the polish pass before a frame. A frame already on its way when we ask
    // may have been polished before the change, so wait for the pass of a frame begun after the
    // request: the window announces it on this thread once its items are polished.
    QSignalSpy polished(&m_window, &QQuickWindow::afterAnimating);
    m_window.update();
    polished.wait(5000);
    QCoreApplication::processEvents();
}
