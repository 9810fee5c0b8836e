#include "tools/planning/RemindersService.hpp"

#include "Clock.hpp"
#include "design/Design.hpp"
#include "platform/WorkQueue.hpp"
#include "shell/Alerts.hpp"
#include "tools/planning/CalendarSources.hpp"

#include <QCollator>
#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

RemindersService::RemindersService(CalendarStore& store, QObject* parent)
    : RemindersService(store, Options{}, parent)
{
}

RemindersService::RemindersService(CalendarStore& store, Options options, QObject* parent)
    : QObject(parent),
      m_store(store),
      m_ownQueue(options.queue ? nullptr : WorkQueue::serial(QStringLiteral("org.quillmaren.Quillmaren.reminders"))),
      m_queue(options.queue ? *options.queue : *m_ownQueue),
      m_ownCompletions(options.queue
                           ? nullptr
                           : WorkQueue::serial(QStringLiteral("org.quillmaren.Quillmaren.reminderCompletions"))),
      m_completions(options.queue ? *options.queue : *m_ownCompletions),
      m_showError(options.showError ? std::move(options.showError)
                                    : [](const QString& message) { App::showErrorAlert(message); }),
      m_clock(options.clock ? *options.clock : Clock::system()),
      m_calendar(options.calendar ? std::move(options.calendar) : [] { return MonthGrid::Calendar::current(); }),
      m_sources(new CalendarSources(store, this)),
      m_access(EventKitAccess::fromAuthorizationStatus(store.authorizationStatus(CalendarStore::Entity::reminders)))
{
    connect(&m_store, &CalendarStore::changed, this, &RemindersService::reload);
}

// The completions' queue finishes what it holds before it goes, so a completion is never lost at
// quit; a fetch is asked to stop first, so that it does not hold the quit up, and at the program's
// end one that cannot stop (a calendar on a mount that does not answer) is left behind.
RemindersService::~RemindersService()
{
    stopFetching();
    WorkQueue::leaveAtTheEnd(std::move(m_ownQueue));
}

void RemindersService::stopFetching()
{
    m_fetchStop.request_stop();
    ++m_generation;
}

Date RemindersService::now() const
{
    return m_clock.now();
}

void RemindersService::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit isEnabledChanged();
}

void RemindersService::setAccess(EventKitAccess::Value access)
{
    if (m_access == access)
        return;
    m_access = access;
    emit accessChanged();
}

void RemindersService::setReminders(const QList<ReminderItem>& reminders)
{
    if (m_reminders == reminders)
        return;
    m_reminders = reminders;
    emit remindersChanged();
}

ReminderItem RemindersService::itemFrom(const CalendarStoreReminder& reminder)
{
    ReminderItem item;
    item.id = reminder.identifier;
    item.title = reminder.title ? *reminder.title : QCoreApplication::translate("RemindersService", "Untitled");
    item.due = reminder.due;
    item.listTitle = reminder.listTitle;
    item.color = reminder.listColor.value_or(Design::standardColor(QStringLiteral("blue")));
    return item;
}

void RemindersService::sort(QList<ReminderItem>& items, const QLocale& locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(items.begin(), items.end(), [&collator](const ReminderItem& a, const ReminderItem& b) {
        if (a.due && b.due)
            return *a.due < *b.due;
        if (a.due || b.due)
            return a.due.has_value();
        return collator.compare(a.title, b.title) < 0;
    });
}

void RemindersService::reload()
{
    if (!m_enabled)
        return;
    const quint64 generation = ++m_generation;
    m_fetchStop.request_stop();
    m_fetchStop = std::stop_source();
    if (m_access != EventKitAccess::granted) {
        setReminders({});
        return;
    }
    CalendarStore* store = &m_store;
    const QLocale locale = m_calendar().locale;
    m_queue.run(
        this,
        [store, locale, stop = m_fetchStop.get_token()] {
            QList<ReminderItem> items;
            for (const CalendarStoreReminder& reminder : store->incompleteReminders(stop))
                items.append(itemFrom(reminder));
            sort(items, locale);
            return items;
        },
        [this, generation](QList<ReminderItem> items) {
            if (generation == m_generation)
                setReminders(items);
        });
}

void RemindersService::refreshAccess()
{
    setAccess(EventKitAccess::fromAuthorizationStatus(m_store.authorizationStatus(CalendarStore::Entity::reminders)));
    reload();
}

void RemindersService::requestAccess()
{
    QPointer<RemindersService> self(this);
    m_store.requestFullAccess(CalendarStore::Entity::reminders, [self](bool) {
        if (self)
            self->refreshAccess();
    });
}

void RemindersService::complete(const ReminderItem& item)
{
    complete(item.id);
}

void RemindersService::complete(const QString& id)
{
    CalendarStore* store = &m_store;
    m_completions.run(
        this, [store, id] { return store->completeReminder(id); },
        [this, id](CalendarStoreCompletion completion) {
            switch (completion.result) {
            case CalendarStoreCompletion::Result::notFound:
                return;
            case CalendarStoreCompletion::Result::failed:
                m_showError(completion.error);
                return;
            case CalendarStoreCompletion::Result::completed:
                break;
            }
            // A fetch that started before the completion would bring the item back.
            ++m_generation;
            m_reminders.removeIf([&id](const ReminderItem& item) { return item.id == id; });
            emit remindersChanged();
        });
}
