#include "TodoList.hpp"

#include <algorithm>
#include <limits>

std::vector<TodoItem> TodoList::ordered() const
{
    std::vector<TodoItem> result;
    result.reserve(items.size());
    for (const auto& item : items)
        if (!item.isDone && item.isStarred)
            result.push_back(item);
    for (const auto& item : items)
        if (!item.isDone && !item.isStarred)
            result.push_back(item);

    const auto firstDone = static_cast<std::ptrdiff_t>(result.size());
    for (const auto& item : items)
        if (item.isDone)
            result.push_back(item);
    const auto completion = [](const TodoItem& item) {
        return item.completedAt ? item.completedAt->sinceReference : -std::numeric_limits<double>::infinity();
    };
    std::stable_sort(result.begin() + firstDone, result.end(),
                     [&](const TodoItem& a, const TodoItem& b) { return completion(a) > completion(b); });
    return result;
}

int TodoList::openCount() const
{
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](const TodoItem& item) { return !item.isDone; }));
}

int TodoList::doneCount() const
{
    return static_cast<int>(items.size()) - openCount();
}

std::optional<TodoItem> TodoList::add(const QString& title, bool starred, Date now)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    TodoItem item{QUuid::createUuid(), trimmed, false, starred, now, std::nullopt};
    items.push_back(item);
    return item;
}

TodoItem* TodoList::find(const QUuid& id)
{
    const auto it = std::find_if(items.begin(), items.end(), [&](const TodoItem& item) { return item.id == id; });
    return it == items.end() ? nullptr : &*it;
}

void TodoList::toggleDone(const QUuid& id, Date now)
{
    TodoItem* item = find(id);
    if (!item)
        return;
    item->isDone = !item->isDone;
    item->completedAt = item->isDone ? std::optional<Date>(now) : std::nullopt;
}

void TodoList::toggleStar(const QUuid& id)
{
    if (TodoItem* item = find(id))
        item->isStarred = !item->isStarred;
}

void TodoList::rename(const QUuid& id, const QString& title)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return;
    if (TodoItem* item = find(id))
        item->title = trimmed;
}

void TodoList::remove(const QUuid& id)
{
    std::erase_if(items, [&](const TodoItem& item) { return item.id == id; });
}

void TodoList::clearCompleted()
{
    std::erase_if(items, [](const TodoItem& item) { return item.isDone; });
}

JSONCoding::Json TodoList::toJson() const
{
    return JSONCoding::ObjectWriter().field("items", items).take();
}

TodoList TodoList::fromJson(const JSONCoding::Json& json)
{
    return TodoList{JSONCoding::ObjectReader(json).required<std::vector<TodoItem>>("items")};
}
