#pragma once

#include "JSONCoding.hpp"
#include "TodoItem.hpp"

#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

// The todos tool's flat list of tasks, in the order they were added. Operations never reorder
// `items`; the display order comes from `ordered`. Nothing here reads the clock.
struct TodoList {
    std::vector<TodoItem> items;

    // Starred open tasks, then the other open tasks (both in stored order), then the done tasks,
    // most recently completed first (a done task without a completion date last).
    std::vector<TodoItem> ordered() const;
    int openCount() const;
    int doneCount() const;

    // Appends a new open task with the trimmed title; nothing when the title is blank.
    std::optional<TodoItem> add(const QString& title, bool starred, Date now);
    // Completes (stamping `now`) or reopens the task.
    void toggleDone(const QUuid& id, Date now);
    void toggleStar(const QUuid& id);
    // Sets the trimmed title; a blank title changes nothing.
    void rename(const QUuid& id, const QString& title);
    void remove(const QUuid& id);
    // Removes every done task. A caller offering undo collects them first.
    void clearCompleted();

    JSONCoding::Json toJson() const;
    static TodoList fromJson(const JSONCoding::Json& json);

    friend bool operator==(const TodoList&, const TodoList&) = default;

private:
    TodoItem* find(const QUuid& id);
};
