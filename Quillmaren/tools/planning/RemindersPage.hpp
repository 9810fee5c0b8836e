#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class RemindersService;

// What the reminders page draws: one row per open reminder in the service's order, with its due
// label and whether it is overdue, taken at the current time. Follows the service; `refresh`
// takes the current time again (the page calls it when it is shown).
class RemindersPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RemindersService* service READ service WRITE setService NOTIFY changed)
    // Maps: "id", "title", "listTitle", "color", "dueLabel" (empty without a due time), "overdue".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    explicit RemindersPage(QObject* parent = nullptr);

    RemindersService* service() const { return m_service; }
    void setService(RemindersService* service);
    QVariantList rows() const { return m_rows; }

    // A click on a row's circle.
    Q_INVOKABLE void complete(const QString& id);
    Q_INVOKABLE void refresh();

signals:
    void changed();

private:
    QPointer<RemindersService> m_service;
    QVariantList m_rows;
};
