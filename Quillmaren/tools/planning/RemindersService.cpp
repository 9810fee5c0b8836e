#include "tools/planning/RemindersService.hpp"

RemindersService::RemindersService(QObject* parent) : QObject(parent) {}

void RemindersService::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit isEnabledChanged();
}

void RemindersService::reload()
{
    if (!m_enabled)
        setReminders({});
}

void RemindersService::setReminders(const QList<ReminderItem>& reminders)
{
    if (m_reminders == reminders)
        return;
    m_reminders = reminders;
    emit remindersChanged();
}
