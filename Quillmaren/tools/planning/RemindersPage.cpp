#include "tools/planning/RemindersPage.hpp"

#include "tools/planning/ReminderDue.hpp"
#include "tools/planning/RemindersService.hpp"

#include <QSet>

#include <algorithm>

RemindersPage::RemindersPage(QObject* parent)
    : QAbstractListModel(parent),
      m_tick([this] { return m_service ? m_service->now() : Date{}; }, [this] { refresh(); })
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
    emit serviceChanged();
    refresh();
}

void RemindersPage::complete(const QString& id)
{
    if (m_service)
        m_service->complete(id);
}

void RemindersPage::refresh()
{
    follow(computeRows());
}

void RemindersPage::follow(const QList<Row>& target)
{
    const int before = count();
    QSet<QString> wanted;
    for (const Row& row : target)
        wanted.insert(row.id);
    QSet<QString> held;
    for (const Row& row : m_rows)
        held.insert(row.id);
    qsizetype comingOrGoing = 0;
    for (const Row& row : target)
        comingOrGoing += held.contains(row.id) ? 0 : 1;
    for (const Row& row : m_rows)
        comingOrGoing += wanted.contains(row.id) ? 0 : 1;
    // Many rows at once (a sync): the list is told anew. Told row by row, a row pushed down by
    // more than a screenful stays drawn where it was, over the rows that arrived, and its
    // displacement never ends.
    if (comingOrGoing > largeChange) {
        beginResetModel();
        m_rows = target;
        endResetModel();
        if (count() != before)
            emit countChanged();
        return;
    }
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        if (wanted.contains(m_rows[i].id))
            continue;
        beginRemoveRows({}, i, i);
        m_rows.removeAt(i);
        endRemoveRows();
    }
    for (int i = 0; i < int(target.size()); ++i) {
        const Row& row = target[i];
        const auto found = std::find_if(m_rows.begin() + i, m_rows.end(), [&](const Row& r) { return r.id == row.id; });
        if (found == m_rows.end()) {
            beginInsertRows({}, i, i);
            m_rows.insert(i, row);
            endInsertRows();
            continue;
        }
        const int from = int(found - m_rows.begin());
        if (from != i) {
            beginMoveRows({}, from, from, {}, i);
            m_rows.move(from, i);
            endMoveRows();
        }
        if (!(m_rows[i] == row)) {
            m_rows[i] = row;
            emit dataChanged(index(i), index(i));
        }
    }
    if (count() != before)
        emit countChanged();
}

int RemindersPage::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RemindersPage::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const Row& row = m_rows[index.row()];
    switch (role) {
    case reminderIdRole: return row.id;
    case titleRole:
    case Qt::DisplayRole: return row.title;
    case listTitleRole: return row.listTitle;
    case colorRole: return row.color;
    case dueLabelRole: return row.dueLabel;
    case overdueRole: return row.overdue;
    }
    return {};
}

QHash<int, QByteArray> RemindersPage::roleNames() const
{
    return {{reminderIdRole, "reminderId"}, {titleRole, "title"},       {listTitleRole, "listTitle"},
            {colorRole, "color"},           {dueLabelRole, "dueLabel"}, {overdueRole, "overdue"}};
}

QList<RemindersPage::Row> RemindersPage::computeRows() const
{
    QList<Row> rows;
    if (m_service) {
        const MonthGrid::Calendar calendar = m_service->calendar();
        const Date now = m_service->now();
        QSet<QString> seen;
        for (const ReminderItem& item : m_service->reminders()) {
            // One row per reminder: the list's identity.
            if (seen.contains(item.id))
                continue;
            seen.insert(item.id);
            const bool dated = item.due.has_value();
            rows.append(Row{item.id, item.title, item.listTitle, item.color,
                            dated ? ReminderDue::label(*item.due, now, calendar.locale, calendar.timeZone) : QString(),
                            dated && ReminderDue::isOverdue(*item.due, now)});
        }
    }
    return rows;
}
