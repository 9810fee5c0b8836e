#include "shell/RememberScroll.hpp"

#include <QMetaObject>

namespace {

double number(const QObject* object, const char* name)
{
    return object->property(name).toDouble();
}

bool isFlickable(const QObject* object)
{
    return object && object->metaObject()->indexOfProperty("contentY") >= 0
        && object->metaObject()->indexOfProperty("topMargin") >= 0;
}

} // namespace

RememberScroll::RememberScroll(QObject* target) : QObject(target), m_target(target) {}

void RememberScroll::setSession(ToolSession* session)
{
    if (m_session == session)
        return;
    disconnect(m_queryConnection);
    m_session = session;
    if (m_session)
        m_queryConnection = connect(m_session, &ToolSession::queryChanged, this, &RememberScroll::queryChanged);
    emit sessionChanged();
    if (!m_appeared) {
        // The view is still being built; restore once it stands.
        QMetaObject::invokeMethod(this, &RememberScroll::appear, Qt::QueuedConnection);
    }
}

QObject* RememberScroll::flickable() const
{
    if (isFlickable(m_target))
        return m_target;
    // A ScrollView scrolls its content item.
    auto* content = m_target->property("contentItem").value<QObject*>();
    return isFlickable(content) ? content : nullptr;
}

void RememberScroll::appear()
{
    if (m_appeared || !m_session)
        return;
    QObject* view = flickable();
    if (!view)
        return;
    m_appeared = true;
    m_flickable = view;
    scrollTo(m_session->scrollOffset());
    connect(view, SIGNAL(contentXChanged()), this, SLOT(contentMoved()));
    connect(view, SIGNAL(contentYChanged()), this, SLOT(contentMoved()));
}

void RememberScroll::contentMoved()
{
    if (m_scrolling || !m_session || !m_flickable)
        return;
    const QObject* view = m_flickable;
    const QPointF offset(number(view, "contentX") - number(view, "originX") + number(view, "leftMargin"),
                         number(view, "contentY") - number(view, "originY") + number(view, "topMargin"));
    m_session->setScrollOffset(offset);
}

void RememberScroll::queryChanged()
{
    if (!m_appeared || !m_session)
        return;
    m_session->setScrollOffset(QPointF(0, 0));
    scrollTo(QPointF(0, 0));
}

void RememberScroll::scrollTo(QPointF offset)
{
    if (!m_flickable)
        return;
    QObject* view = m_flickable;
    m_scrolling = true;
    view->setProperty("contentX", offset.x() + number(view, "originX") - number(view, "leftMargin"));
    view->setProperty("contentY", offset.y() + number(view, "originY") - number(view, "topMargin"));
    m_scrolling = false;
}
