#pragma once

#include "tools/planning/ReminderItem.hpp"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The reminders service: the switch and the list behind the reminder badge.
class RemindersService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged)

public:
    explicit RemindersService(QObject* parent = nullptr);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // The open reminders: dated ones first by due date, then undated ones by title.
    QList<ReminderItem> reminders() const { return m_reminders; }

    // Fetches the open reminders again (none while disabled).
    virtual void reload();

signals:
    void isEnabledChanged();
    void remindersChanged();

protected:
    void setReminders(const QList<ReminderItem>& reminders);

private:
    bool m_enabled = true;
    QList<ReminderItem> m_reminders;
};
