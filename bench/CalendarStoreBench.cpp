// The calendar store over iCalendar files: a month's fetch for the calendar page over 5,000
// events in 200 files (10 collections of 20 files, a few weekly series among them), one daily
// series started 20 years before the month and one every 30 minutes started 6 years before it.
// Cold: a fresh store parses every file. Warm: the files are unchanged and come from the cache.
// Goals: warm <= 20 ms, cold <= 300 ms.
//
// The main thread: the calendar service fetches on its own queue while the main thread turns its
// event loop; from the request of a cold month until the page's model has followed the result,
// "mainThreadMaxBusyMs" is the most processor time the main thread spent between two turns of its
// loop (what the program itself holds it up with) and "mainThreadMaxBlockMs" the longest wall
// time between two turns (which on a loaded machine also counts the waits for a processor).
// Goal: <= 16 ms. The same with a
// file of eight rules a second apart in the month, whose fetch stops at its bound of 20,000, with
// the page listing the day they fill.

#include "Clock.hpp"
#include "MonthGrid.hpp"
#include "Scheduler.hpp"
#include "platform/linux/LinuxCalendarStore.hpp"
#include "tools/planning/CalendarPage.hpp"
#include "tools/planning/CalendarService.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

class IdleScheduler final : public Scheduler {
public:
    ScheduledWork after(double, std::function<void()>) override { return {}; }
    ScheduledWork every(double, std::function<void()>, double) override { return {}; }
};

class StillClock final : public Clock {
public:
    explicit StillClock(Date now) : m_now(now) {}
    Date now() const override { return m_now; }

private:
    Date m_now;
};

const QTimeZone zone("Europe/Berlin");

QByteArray stamp(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toLatin1();
}

void write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
}

QByteArray calendarOf(const QByteArray& events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n" + events + "END:VCALENDAR\r\n";
}

QByteArray series(const char* uid, const char* start, const char* rule, const char* title)
{
    return QByteArray("BEGIN:VEVENT\r\nUID:") + uid + "\r\nDTSTAMP:20050101T000000Z\r\nDTSTART;TZID=Europe/Berlin:"
           + start + "\r\nDURATION:PT15M\r\nRRULE:" + rule + "\r\nSUMMARY:" + title + "\r\nEND:VEVENT\r\n";
}

// 10 collections × 20 files × 25 events, spread over 2025 (every 50th repeats weekly), and a
// collection of the two long series; with `flood`, a file of eight rules a second apart too.
struct Tree {
    QTemporaryDir root;
    explicit Tree(bool flood = false)
    {
        int n = 0;
        for (int c = 0; c < 10; ++c) {
            const QString folder = root.filePath(QStringLiteral("calendar-%1").arg(c));
            QDir().mkpath(folder);
            write(folder + QStringLiteral("/displayname"), QStringLiteral("Calendar %1\n").arg(c).toUtf8());
            for (int f = 0; f < 20; ++f) {
                QByteArray events;
                for (int e = 0; e < 25; ++e, ++n) {
                    const QDateTime start = QDateTime(QDate(2025, 1, 1), QTime(8, 0), zone)
                                                .addDays(n % 365)
                                                .addSecs(3600 * (n % 10));
                    events += "BEGIN:VEVENT\r\nUID:event-" + QByteArray::number(n) + "@bench\r\n";
                    events += "DTSTAMP:20250101T000000Z\r\n";
                    events += "DTSTART;TZID=Europe/Berlin:" + stamp(start) + "\r\n";
                    events += "DTEND;TZID=Europe/Berlin:" + stamp(start.addSecs(1800)) + "\r\n";
                    if (n % 50 == 0)
                        events += "RRULE:FREQ=WEEKLY;COUNT=52\r\n";
                    events += "SUMMARY:Event " + QByteArray::number(n) + "\r\nLOCATION:Room "
                              + QByteArray::number(n % 7) + "\r\nEND:VEVENT\r\n";
                }
                write(folder + QStringLiteral("/file-%1.ics").arg(f), calendarOf(events));
            }
        }
        const QString habits = root.filePath(QStringLiteral("habits"));
        QDir().mkpath(habits);
        write(habits + QStringLiteral("/displayname"), "Habits\n");
        write(habits + QStringLiteral("/walk.ics"),
              calendarOf(series("walk@bench", "20050103T080000", "FREQ=DAILY", "Morning walk")));
        write(habits + QStringLiteral("/stretch.ics"),
              calendarOf(series("stretch@bench", "20190107T090000", "FREQ=MINUTELY;INTERVAL=30", "Stretch")));
        if (flood) {
            QByteArray rules;
            for (int i = 0; i < 8; ++i) {
                const QByteArray uid = "flood-" + QByteArray::number(i) + "@bench";
                rules += series(uid.constData(), "20200101T000000", "FREQ=SECONDLY", "Flood");
            }
            write(habits + QStringLiteral("/flood.ics"), calendarOf(rules));
        }
    }
};

// The file watch of the store wants an application object, the service its event loop.
void application()
{
    static int argc = 1;
    static char name[] = "QuillmarenBench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

std::unique_ptr<LinuxCalendarStore> storeOver(const Tree& tree, Scheduler& scheduler)
{
    LinuxCalendarStore::Options options;
    options.scheduler = &scheduler;
    options.clock = &Clock::system();
    options.localZone = zone;
    options.detectedPaths = {tree.root.path()};
    options.settings.accessAllowed = [] { return std::optional(true); };
    return std::make_unique<LinuxCalendarStore>(std::move(options));
}

// March 2025's month grid, Monday first.
const Date monthStart = Date::fromDateTime(QDateTime(QDate(2025, 2, 24), QTime(0, 0), zone));
const Date monthEnd = Date::fromDateTime(QDateTime(QDate(2025, 4, 7), QTime(0, 0), zone));

MonthGrid::Calendar berlinCalendar()
{
    MonthGrid::Calendar calendar;
    calendar.timeZone = zone;
    calendar.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    calendar.firstWeekday = 2;
    return calendar;
}

double threadMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Stall {
    double wall = 0; // ms
    double busy = 0; // ms of the main thread's processor time
};

// A cold month through the calendar service and the page's model, `selected` the day the page
// lists; the longest stretch in which the main thread did not turn its event loop.
Stall longestMainThreadBlock(const Tree& tree, Date selected, int* events)
{
    IdleScheduler scheduler;
    auto store = storeOver(tree, scheduler);
    StillClock clock(Date::fromDateTime(QDateTime(QDate(2025, 3, 12), QTime(9, 0), zone)));
    CalendarService service(*store, CalendarService::Options{&clock, [] { return berlinCalendar(); }, nullptr});
    service.setSelectedDay(selected);
    CalendarPage page;
    page.setService(&service);
    bool arrived = false;
    QObject::connect(&service, &CalendarService::eventsByDayChanged, [&arrived] { arrived = true; });

    QElapsedTimer sinceTurn;
    double busySince = threadMilliseconds();
    Stall longest;
    const auto turn = [&] {
        const double busy = threadMilliseconds();
        longest.wall = std::max(longest.wall, sinceTurn.nsecsElapsed() / 1e6);
        longest.busy = std::max(longest.busy, busy - busySince);
        sinceTurn.restart();
        busySince = busy;
    };
    QTimer ticks;
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, turn);
    ticks.start();
    sinceTurn.start();
    service.refreshAccess(); // loads the month
    QElapsedTimer patience;
    patience.start();
    while (!arrived && patience.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        turn();
    }
    // The page follows the month in the same turn; one more turn for what it queued.
    QCoreApplication::processEvents();
    turn();
    *events = int(service.events().size());
    return longest;
}

} // namespace

static void BM_CalendarMonthFetchCold(benchmark::State& state)
{
    application();
    static Tree tree;
    IdleScheduler scheduler;
    for (auto _ : state) {
        auto store = storeOver(tree, scheduler);
        auto events = store->events(monthStart, monthEnd);
        benchmark::DoNotOptimize(events);
    }
}
BENCHMARK(BM_CalendarMonthFetchCold)->Unit(benchmark::kMillisecond);

static void BM_CalendarMonthFetchWarm(benchmark::State& state)
{
    application();
    static Tree tree;
    IdleScheduler scheduler;
    auto store = storeOver(tree, scheduler);
    state.counters["events"] = double(store->events(monthStart, monthEnd).size());
    for (auto _ : state) {
        auto events = store->events(monthStart, monthEnd);
        benchmark::DoNotOptimize(events);
    }
}
BENCHMARK(BM_CalendarMonthFetchWarm)->Unit(benchmark::kMillisecond);

static void BM_CalendarMainThreadDuringColdFetch(benchmark::State& state)
{
    application();
    static Tree tree;
    int events = 0;
    const Date selected = Date::fromDateTime(QDateTime(QDate(2025, 3, 12), QTime(9, 0), zone));
    Stall longest;
    for (auto _ : state) {
        const Stall stall = longestMainThreadBlock(tree, selected, &events);
        longest = {std::max(longest.wall, stall.wall), std::max(longest.busy, stall.busy)};
    }
    state.counters["mainThreadMaxBusyMs"] = longest.busy;
    state.counters["mainThreadMaxBlockMs"] = longest.wall;
    state.counters["events"] = events;
}
BENCHMARK(BM_CalendarMainThreadDuringColdFetch)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_CalendarMainThreadDuringFloodFetch(benchmark::State& state)
{
    application();
    static Tree tree(true);
    Stall longest;
    int events = 0;
    // The page lists the day the flood fills: the first of the grid.
    for (auto _ : state) {
        const Stall stall = longestMainThreadBlock(tree, monthStart + 3600, &events);
        longest = {std::max(longest.wall, stall.wall), std::max(longest.busy, stall.busy)};
    }
    state.counters["mainThreadMaxBusyMs"] = longest.busy;
    state.counters["mainThreadMaxBlockMs"] = longest.wall;
    state.counters["events"] = events;
}
BENCHMARK(BM_CalendarMainThreadDuringFloodFetch)->Unit(benchmark::kMillisecond)->Iterations(5);
