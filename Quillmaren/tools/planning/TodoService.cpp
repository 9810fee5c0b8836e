#include "tools/planning/TodoService.hpp"

#include "Clock.hpp"
#include "shell/QtScheduler.hpp"
#include "storage/PersistWriter.hpp"

#include <QPointer>

#include <algorithm>

TodoService::TodoService(QObject* parent) : TodoService(Parts{}, parent) {}

TodoService::TodoService(Parts parts, QObject* parent)
    : QObject(parent),
      m_scheduler(parts.scheduler ? *parts.scheduler : QtScheduler::main()),
      m_clock(parts.clock ? *parts.clock : Clock::system()),
      m_store(QStringLiteral("Todos/todos.json"))
{
    QString setAside;
    m_list = m_store.load(&setAside).value_or(TodoList{});
    if (!setAside.isEmpty())
        m_notice = tr("The tasks could not be read. They were kept as %1.").arg(setAside);
}

void TodoService::add(const QString& title)
{
    const bool added = m_list.add(title, false, m_clock.now()).has_value();
    emit listChanged();
    if (added)
        save();
}

void TodoService::toggleDone(const QUuid& id)
{
    m_list.toggleDone(id, m_clock.now());
    emit listChanged();
    save();
}

void TodoService::toggleStar(const QUuid& id)
{
    m_list.toggleStar(id);
    emit listChanged();
    save();
}

void TodoService::remove(const QUuid& id)
{
    const auto& items = m_list.items;
    const auto found = std::find_if(items.begin(), items.end(), [&](const TodoItem& item) { return item.id == id; });
    if (found == items.end())
        return;
    recordDeletion({Deleted{found - items.begin(), *found}});
    m_list.remove(id);
    emit listChanged();
    save();
}

void TodoService::clearDone()
{
    std::vector<Deleted> entries;
    for (std::size_t i = 0; i < m_list.items.size(); ++i)
        if (m_list.items[i].isDone)
            entries.push_back(Deleted{qint64(i), m_list.items[i]});
    if (entries.empty())
        return;
    recordDeletion(std::move(entries));
    m_list.clearCompleted();
    emit listChanged();
    save();
}

void TodoService::undo()
{
    m_deletionExpiry.cancel();
    std::vector<TodoItem> items = m_list.items;
    for (const Deleted& entry : m_deletedItems) {
        const bool present = std::any_of(items.begin(), items.end(),
                                         [&](const TodoItem& item) { return item.id == entry.item.id; });
        if (present)
            continue;
        const auto at = std::min<std::size_t>(std::size_t(std::max<qint64>(0, entry.index)), items.size());
        items.insert(items.begin() + qsizetype(at), entry.item);
    }
    if (items != m_list.items) {
        m_list.items = std::move(items);
        emit listChanged();
    }
    endOffer();
    save();
}

void TodoService::recordDeletion(std::vector<Deleted> entries)
{
    m_deletionExpiry.cancel();
    m_deletedItems = std::move(entries);
    setDeletedCount(qint64(m_deletedItems.size()));
    QPointer<TodoService> self(this);
    // Eight seconds in the world: a sleep of the computer counts.
    m_deletionExpiry = m_scheduler.afterContinuous(undoWindow, [self] {
        if (self)
            self->endOffer();
    });
}

void TodoService::endOffer()
{
    m_deletedItems.clear();
    setDeletedCount(0);
}

void TodoService::setDeletedCount(qint64 count)
{
    if (m_deletedCount == count)
        return;
    m_deletedCount = count;
    emit deletedCountChanged();
}

void TodoService::save()
{
    m_store.saveInBackground(m_list);
    // Said once: a new list under way ends the word about the old one.
    if (!m_notice.isEmpty() && !m_list.items.empty()) {
        m_notice.clear();
        emit noticeChanged();
    }
}

void TodoService::flush()
{
    PersistWriter::flushRetryingFailedWrites();
}
