#pragma once

#include "shell/ToolSession.hpp"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Keeps a page's scroll offset in its ToolSession. Attached to a Flickable (a ListView, a
// Flickable, or a ScrollView whose content item is one):
//
//     ListView { RememberScroll.session: page.session; ... }
//
// When the view appears it scrolls to the offset the session remembers; afterwards every move
// that the user makes is stored as the offset of the content's top-leading edge (margins
// included, so the very top reads (0, 0)); when the session's search text changes the view goes
// back to the top and the remembered offset becomes (0, 0). Moves made here are never recorded.
class RememberScroll : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RememberScroll is used as an attached property")
    QML_ATTACHED(RememberScroll)
    Q_PROPERTY(ToolSession* session READ session WRITE setSession NOTIFY sessionChanged)

public:
    explicit RememberScroll(QObject* target);
    static RememberScroll* qmlAttachedProperties(QObject* object) { return new RememberScroll(object); }

    ToolSession* session() const { return m_session; }
    void setSession(ToolSession* session);

signals:
    void sessionChanged();

private:
    QObject* flickable() const;
    void appear();
    Q_SLOT void contentMoved();
    void queryChanged();
    void scrollTo(QPointF offset);

    QObject* m_target;
    QPointer<ToolSession> m_session;
    QPointer<QObject> m_flickable;
    QMetaObject::Connection m_queryConnection;
    bool m_appeared = false;
    bool m_scrolling = false;
};
