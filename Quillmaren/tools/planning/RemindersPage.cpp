#include "tools/planning/RemindersPage.hpp"

#include "tools/planning/ReminderDue.hpp"
#include "tools/planning/RemindersService.hpp"

RemindersPage::RemindersPage(QObject* parent)
    : QObject(parent), m_tick([this] { return m_service ? m_service->now() : Date{}; }, [this] {
          // Redrawn only when a label or a colour changed.
          if (QVariantList rows = computeRows(); rows != m_rows) {
              m_rows = std::move(rows);
              emit changed();
          }
      })
{
}

void RemindersPage::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
    m_tick.setRunning(shown);
    if (shown)
        refresh();
}

void RemindersPage::setService(RemindersService* service)
{
    if (m_service == service)
        return;
    if (m_service)
        disconnect(m_service, nullptr, this, nullptr);
    m_service = service;
    if (service)
        connect(service, &RemindersService::remindersChanged, this, &RemindersPage::refresh);
    refresh();
}

void RemindersPage::complete(const QString& id)
{
    if (m_service)
        m_service->complete(id);
}

void RemindersPage::refresh()
{
    m_rows = computeRows();
    emit changed();
}

QVariantList RemindersPage::computeRows() const
{
    QVariantList rows;
    if (m_service) {
        const MonthGrid::Calendar calendar = m_service->calendar();
        const Date now = m_service->now();
        for (const ReminderItem& item : m_service->reminders()) {
            const bool dated = item.due.has_value();
            rows.append(QVariantMap{
                {QStringLiteral("id"), item.id},
                {QStringLiteral("title"), item.title},
                {QStringLiteral("listTitle"), item.listTitle},
                {QStringLiteral("color"), item.color},
                {QStringLiteral("dueLabel"),
                    dated ? ReminderDue::label(*item.due, now, calendar.locale, calendar.timeZone) : QString()},
                {QStringLiteral("overdue"), dated && ReminderDue::isOverdue(*item.due, now)},
            });
        }
    }
    return rows;
}
