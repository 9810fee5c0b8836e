#include "TodoItem.hpp"

JSONCoding::Json TodoItem::toJson() const
{
    return JSONCoding::ObjectWriter()
        .field("id", id)
        .field("title", title)
        .field("isDone", isDone)
        .field("isStarred", isStarred)
        .field("createdAt", createdAt)
        .optional("completedAt", completedAt)
        .take();
}

TodoItem TodoItem::fromJson(const JSONCoding::Json& json)
{
    JSONCoding::ObjectReader reader(json);
    TodoItem item;
    item.id = reader.required<QUuid>("id");
    item.title = reader.required<QString>("title");
    item.isDone = reader.required<bool>("isDone");
    item.isStarred = reader.required<bool>("isStarred");
    item.createdAt = reader.required<Date>("createdAt");
    item.completedAt = reader.optional<Date>("completedAt");
    return item;
}
