#pragma once

#include "TodoItem.hpp"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

class TodoService;

// The todos page's rows: the service's todos in display order (open starred, open, then done by
// completion, latest first), one row per todo identified by its identifier. After every change
// of the list the rows follow with the fewest removals, insertions and moves, so a todo that
// moves between the groups keeps its row and the view can animate the move.
//
// Roles: `todoId` (text), `title`, `isDone`, `isStarred`.
class TodoRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TodoService* todos READ todos WRITE setTodos NOTIFY todosChanged REQUIRED)

public:
    enum Role { todoIdRole = Qt::UserRole + 1, titleRole, isDoneRole, isStarredRole };

    explicit TodoRows(QObject* parent = nullptr);

    TodoService* todos() const { return m_todos; }
    void setTodos(TodoService* todos);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<TodoItem>& rows() const { return m_rows; }

    // Brings the rows to `target` (no two with the same identifier) through removals, insertions
    // and moves, announcing each.
    void follow(const std::vector<TodoItem>& target);

signals:
    void todosChanged();

private:
    void refresh();
    // Moves the row at `from` to the place `to`, telling the view.
    void moveRow(qsizetype from, qsizetype to);

    QPointer<TodoService> m_todos;
    std::vector<TodoItem> m_rows;
};
