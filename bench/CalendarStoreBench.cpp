// The calendar store over iCalendar files: a month's fetch for the calendar page over 5,000
// events in 200 files (10 collections of 20 files, a few weekly series among them).
// Cold: a fresh store parses every file. Warm: the files are unchanged and come from the cache,
// which is what the page's synchronous fetch meets after the first one.

#include "Clock.hpp"
#include "Scheduler.hpp"
#include "platform/linux/LinuxCalendarStore.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class IdleScheduler final : public Scheduler {
public:
    ScheduledWork after(double, std::function<void()>) override { return {}; }
    ScheduledWork every(double, std::function<void()>, double) override { return {}; }
};

const QTimeZone zone("Europe/Berlin");

QByteArray stamp(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toLatin1();
}

// 10 collections × 20 files × 25 events, spread over 2025; every 50th event repeats weekly.
struct Tree {
    QTemporaryDir root;
    Tree()
    {
        int n = 0;
        for (int c = 0; c < 10; ++c) {
            const QString folder = root.filePath(QStringLiteral("calendar-%1").arg(c));
            QDir().mkpath(folder);
            QFile name(folder + QStringLiteral("/displayname"));
            name.open(QIODevice::WriteOnly);
            name.write(QStringLiteral("Calendar %1\n").arg(c).toUtf8());
            for (int f = 0; f < 20; ++f) {
                QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n";
                for (int e = 0; e < 25; ++e, ++n) {
                    const QDateTime start = QDateTime(QDate(2025, 1, 1), QTime(8, 0), zone)
                                                .addDays(n % 365)
                                                .addSecs(3600 * (n % 10));
                    text += "BEGIN:VEVENT\r\nUID:event-" + QByteArray::number(n) + "@bench\r\n";
                    text += "DTSTAMP:20250101T000000Z\r\n";
                    text += "DTSTART;TZID=Europe/Berlin:" + stamp(start) + "\r\n";
                    text += "DTEND;TZID=Europe/Berlin:" + stamp(start.addSecs(1800)) + "\r\n";
                    if (n % 50 == 0)
                        text += "RRULE:FREQ=WEEKLY;COUNT=52\r\n";
                    text += "SUMMARY:Event " + QByteArray::number(n) + "\r\nLOCATION:Room " + QByteArray::number(n % 7)
                            + "\r\nEND:VEVENT\r\n";
                }
                text += "END:VCALENDAR\r\n";
                QFile file(folder + QStringLiteral("/file-%1.ics").arg(f));
                file.open(QIODevice::WriteOnly);
                file.write(text);
            }
        }
    }
};

// The file watch of the store wants an application object.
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
