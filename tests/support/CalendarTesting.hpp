#pragma once

#include "Clock.hpp"
#include "FakeCalendarStore.hpp"
#include "MonthGrid.hpp"
#include "tools/planning/RemindersService.hpp"

#include <QObject>
#include <QQmlParserStatus>

#include <memory>

class CalendarService;
class InlineWorkQueue;
class ToolSession;
class WorkQueue;

// QML types for the gallery and the ui tests of the calendar and reminders pages, registered in
// "QuillmarenTesting" 1.0 next to the panel's (NotchTesting.hpp) and the other planning tools'
// (PlanningTesting.hpp):
//   CalendarFixture   the real calendar and reminders services over a store filled with a
//                     sample month and sample reminders
void registerCalendarTestingTypes();

// A clock that stands still.
class FixedClock final : public Clock {
public:
    explicit FixedClock(Date now) : m_now(now) {}
    Date now() const override { return m_now; }
    void set(Date now) { m_now = now; }

private:
    Date m_now;
};

namespace CalendarSamples {
// The sample calendar is in English and the machine's time zone, weeks starting on Sunday.
MonthGrid::Calendar calendar();
// The calendar of the tests: English (United States) in Berlin, weeks starting on `firstWeekday`
// (1 Sunday, 2 Monday).
MonthGrid::Calendar berlinCalendar(int firstWeekday = 1);
// A point in time in Berlin in 2025.
Date inBerlin(int month, int day, int hour = 0, int minute = 0, int second = 0);
// An event `minutes` long, titled `title`.
CalendarStoreEvent event(const QString& id, const QString& title, Date start, double minutes,
                         const QString& location = {}, std::optional<QColor> color = std::nullopt);
// A reminders service's options for tests: work on `queue`, time from `clock`, the Berlin
// calendar, and failures collected in `errors`.
RemindersService::Options remindersOptions(WorkQueue& queue, const Clock& clock, QStringList& errors);
// Monday 10 March 2025, 09:20 in the machine's time zone.
Date monday();
// A month of events around `today`: several days, three events on the 12th, one on a day of the
// next month shown in the grid.
QList<CalendarStoreEvent> month(Date today);
// Reminders overdue, due today (past and later), tomorrow, in four days, in eighteen days, and
// two without a due date.
QList<CalendarStoreReminder> reminders(Date now);
} // namespace CalendarSamples

class CalendarFixture : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("tools/planning/CalendarService.hpp")
    Q_MOC_INCLUDE("tools/planning/RemindersService.hpp")
    Q_MOC_INCLUDE("shell/ToolSession.hpp")
    // "month" (the sample month and reminders at the fixed Monday) or "empty" (nothing in the store).
    Q_PROPERTY(QString scenario MEMBER m_scenario)
    // The store's authorization status (3: full access).
    Q_PROPERTY(int status MEMBER m_status)
    // The locale the calendar names months and days in ("fr_FR"); the sample calendar's when empty.
    Q_PROPERTY(QString locale MEMBER m_locale)
    // The day selected on the calendar page, in days from the fixed Monday.
    Q_PROPERTY(int selectedOffset MEMBER m_selectedOffset)
    // Where the page's list starts, as the tool session remembers it.
    Q_PROPERTY(double scrollOffset MEMBER m_scrollOffset)
    Q_PROPERTY(CalendarService* calendar READ calendar NOTIFY ready)
    Q_PROPERTY(RemindersService* reminders READ reminders NOTIFY ready)
    Q_PROPERTY(ToolSession* session READ session CONSTANT)

public:
    explicit CalendarFixture(QObject* parent = nullptr);
    ~CalendarFixture() override;

    CalendarService* calendar() const { return m_calendar; }
    RemindersService* reminders() const { return m_reminders; }
    ToolSession* session() const { return m_session; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void ready();

private:
    QString m_scenario = QStringLiteral("month");
    int m_status = CalendarStore::fullAccess;
    QString m_locale;
    int m_selectedOffset = 2;
    double m_scrollOffset = 0;

    FixedClock m_clock{CalendarSamples::monday()};
    FakeCalendarStore m_store;
    std::unique_ptr<InlineWorkQueue> m_queue;
    CalendarService* m_calendar = nullptr;
    RemindersService* m_reminders = nullptr;
    ToolSession* m_session;
};
