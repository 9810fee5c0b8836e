#include "tools/planning/TodoRows.hpp"

#include "JSONCoding.hpp"
#include "tools/planning/TodoService.hpp"

#include <QHash>

#include <algorithm>

TodoRows::TodoRows(QObject* parent) : QAbstractListModel(parent) {}

void TodoRows::setTodos(TodoService* todos)
{
    if (m_todos == todos)
        return;
    if (m_todos)
        disconnect(m_todos, nullptr, this, nullptr);
    m_todos = todos;
    if (m_todos)
        connect(m_todos, &TodoService::listChanged, this, &TodoRows::refresh);
    refresh();
    emit todosChanged();
}

void TodoRows::refresh()
{
    follow(m_todos ? m_todos->list().ordered() : std::vector<TodoItem>{});
}

void TodoRows::follow(const std::vector<TodoItem>& target)
{
    QHash<QUuid, qsizetype> place;
    for (std::size_t i = 0; i < target.size(); ++i)
        place.insert(target[i].id, qsizetype(i));
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        if (place.contains(m_rows[std::size_t(i)].id))
            continue;
        beginRemoveRows({}, i, i);
        m_rows.erase(m_rows.begin() + i);
        endRemoveRows();
    }
    for (std::size_t i = 0; i < target.size(); ++i) {
        const TodoItem& item = target[i];
        // A todo that moved down (done, unstarred) leaves every row after it one place early:
        // it moves alone, rather than each of those rows one place up (a list of thousands took
        // half a second of the view's work per click).
        if (i + 1 < m_rows.size() && m_rows[i].id != item.id && m_rows[i + 1].id == item.id) {
            const qsizetype to = std::min(place.value(m_rows[i].id, -1), qsizetype(m_rows.size()) - 1);
            if (to > qsizetype(i))
                moveRow(qsizetype(i), to);
        }
        const auto found = std::find_if(m_rows.begin() + qsizetype(i), m_rows.end(),
                                        [&](const TodoItem& row) { return row.id == item.id; });
        if (found == m_rows.end()) {
            beginInsertRows({}, int(i), int(i));
            m_rows.insert(m_rows.begin() + qsizetype(i), item);
            endInsertRows();
            continue;
        }
        if (const qsizetype from = found - m_rows.begin(); from != qsizetype(i))
            moveRow(from, qsizetype(i));
        if (!(m_rows[i] == item)) {
            m_rows[i] = item;
            emit dataChanged(index(int(i)), index(int(i)));
        }
    }
}

void TodoRows::moveRow(qsizetype from, qsizetype to)
{
    // The view's destination is the place before which the row lands, counted before the move.
    beginMoveRows({}, int(from), int(from), {}, int(to > from ? to + 1 : to));
    const TodoItem moving = m_rows[std::size_t(from)];
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, moving);
    endMoveRows();
}

int TodoRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TodoRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(m_rows.size()))
        return {};
    const TodoItem& item = m_rows[std::size_t(index.row())];
    switch (role) {
    case todoIdRole: return JSONCoding::uuidText(item.id);
    case titleRole:
    case Qt::DisplayRole: return item.title;
    case isDoneRole: return item.isDone;
    case isStarredRole: return item.isStarred;
    }
    return {};
}

QHash<int, QByteArray> TodoRows::roleNames() const
{
    return {{todoIdRole, "todoId"}, {titleRole, "title"}, {isDoneRole, "isDone"}, {isStarredRole, "isStarred"}};
}
