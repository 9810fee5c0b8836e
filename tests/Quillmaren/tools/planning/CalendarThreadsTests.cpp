// The calendar and reminders services over the real calendar store: all reading, expanding and
// writing happens on their queues, so the main thread goes on while libical is busy elsewhere.
#include "platform/linux/ICalendarDocument.hpp"
#include "platform/linux/LinuxCalendarStore.hpp"
#include "tools/planning/CalendarService.hpp"
#include "tools/planning/RemindersService.hpp"

#include "CalendarTesting.hpp"
#include "ManualScheduler.hpp"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Holds libical's lock on a thread of its own until released, or for at most `patience`.
class LibraryHeld {
public:
    explicit LibraryHeld(std::chrono::milliseconds patience)
    {
        m_thread = std::thread([this, patience] {
            QMutexLocker lock(&ICalendarDocument::libraryLock());
            std::unique_lock wait(m_mutex);
            m_held = true;
            m_changed.notify_all();
            m_gaveUp = !m_changed.wait_for(wait, patience, [this] { return m_released; });
        });
        std::unique_lock wait(m_mutex);
        m_changed.wait(wait, [this] { return m_held; });
    }
    ~LibraryHeld() { release(); }

    // Lets go; whether the holder had to give up waiting first.
    bool release()
    {
        {
            std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_gaveUp;
    }

private:
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_released = false;
    bool m_gaveUp = false;
};

} // namespace

TEST(CalendarThreads, TheMainThreadNeverWaitsForTheLibrary)
{
    QTemporaryDir root;
    const QString folder = root.path() + QStringLiteral("/collection");
    QDir().mkpath(folder);
    for (const char* file : {"daily-since-2000.ics", "watering.ics"})
        QFile::copy(QStringLiteral(QUILLMAREN_TEST_DATA "/recurrences/") + file, folder + QLatin1Char('/') + file);
    ManualScheduler scheduler(Date::fromDateTime(QDateTime(QDate(2026, 3, 2), QTime(8, 0), QTimeZone::utc())));
    LinuxCalendarStore::Options storeOptions;
    storeOptions.scheduler = &scheduler;
    storeOptions.clock = &scheduler;
    storeOptions.localZone = QTimeZone("Europe/Berlin");
    storeOptions.detectedPaths = {folder};
    storeOptions.settings.accessAllowed = [] { return std::optional(true); };
    LinuxCalendarStore store(std::move(storeOptions));

    CalendarService::Options calendarOptions;
    calendarOptions.clock = &scheduler;
    calendarOptions.calendar = [] { return CalendarSamples::berlinCalendar(2); };
    CalendarService calendar(store, std::move(calendarOptions));
    QStringList errors;
    RemindersService::Options reminderOptions;
    reminderOptions.clock = &scheduler;
    reminderOptions.calendar = [] { return CalendarSamples::berlinCalendar(2); };
    reminderOptions.showError = [&errors](const QString& error) { errors << error; };
    RemindersService reminders(store, std::move(reminderOptions));

    {
        // While another thread holds libical, everything the pages and the badge do returns.
        LibraryHeld held(std::chrono::seconds(20));
        calendar.refreshAccess();
        calendar.setMonitorsUpcoming(true);
        calendar.refreshUpcoming();
        calendar.shiftMonth(1);
        calendar.shiftMonth(-1);
        reminders.refreshAccess();
        reminders.complete(folder + QStringLiteral("/watering.ics#water-the-plants@example.com"));
        EXPECT_FALSE(held.release()) << "the main thread waited for the library";
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return calendar.hasEvents(calendar.now()); }, 20000));
    // The completion drops the fetches that started before it; the store announces its write.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            scheduler.advance(0.25);
            return !reminders.reminders().isEmpty();
        },
        20000));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}
