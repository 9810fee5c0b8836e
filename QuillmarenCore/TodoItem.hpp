#pragma once

#include "Date.hpp"
#include "JSONCoding.hpp"

#include <QString>
#include <QUuid>

#include <optional>

// One task of the todo list. `completedAt` is set exactly while the task is done (a decoded
// record is taken as it stands).
struct TodoItem {
    QUuid id;
    QString title; // stored trimmed
    bool isDone = false;
    bool isStarred = false;
    Date createdAt;
    std::optional<Date> completedAt;

    JSONCoding::Json toJson() const;
    static TodoItem fromJson(const JSONCoding::Json& json);

    friend bool operator==(const TodoItem&, const TodoItem&) = default;
};
