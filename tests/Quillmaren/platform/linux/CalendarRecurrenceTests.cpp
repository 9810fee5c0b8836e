// Recurring events and reminders as calendar programs export them (tests/data/recurrences), read
// and completed through the calendar store: the occurrences each gives in a chosen month, the
// bounds of a fetch, and a repeating reminder completed one occurrence at a time.
#include "platform/linux/LinuxCalendarStore.hpp"

#include "platform/linux/ICalendarDocument.hpp"

#include "ManualScheduler.hpp"
#include "TestFiles.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include <libical/ical.h>

#include <gtest/gtest.h>

namespace {

const QString fixtures = QStringLiteral(QUILLMAREN_TEST_DATA "/recurrences");
const QTimeZone berlin("Europe/Berlin");

Date berlinDay(int year, int month, int day)
{
    return Date::fromDateTime(QDate(year, month, day).startOfDay(berlin));
}

QString readingIn(Date date, const char* zone)
{
    return date.toDateTime().toTimeZone(QTimeZone(zone)).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// A calendar store reading a collection folder with copies of some fixtures.
class RecurrenceStore {
public:
    explicit RecurrenceStore(const QStringList& files, LinuxCalendarStore::Options options = {})
    {
        QDir().mkpath(folder());
        QFile name(folder() + QStringLiteral("/displayname"));
        name.open(QIODevice::WriteOnly);
        name.write("Fixtures\n");
        for (const QString& file : files)
            QFile::copy(fixtures + QLatin1Char('/') + file, path(file));
        options.scheduler = &scheduler;
        options.clock = &scheduler;
        if (!options.localZone.isValid())
            options.localZone = berlin;
        options.detectedPaths = {folder()};
        options.settings.accessAllowed = [] { return std::optional(true); };
        store = std::make_unique<LinuxCalendarStore>(std::move(options));
    }

    QString folder() const { return root.path() + QStringLiteral("/collection"); }
    QString path(const QString& file) const { return folder() + QLatin1Char('/') + file; }

    QList<CalendarStoreEvent> month(int year, int month, const QTimeZone& zone = berlin)
    {
        const QDate first(year, month, 1);
        return store->events(Date::fromDateTime(first.startOfDay(zone)),
                             Date::fromDateTime(first.addMonths(1).startOfDay(zone)));
    }

    QTemporaryDir root;
    ManualScheduler scheduler{Date::fromDateTime(QDateTime(QDate(2026, 3, 2), QTime(8, 30), QTimeZone::utc()))};
    std::unique_ptr<LinuxCalendarStore> store;
};

// A calendar of one event titled "Never", starting at `start` (UTC) and repeating by `rule`.
QByteArray neverEvent(const char* start, const char* rule)
{
    return QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//EN\r\nBEGIN:VEVENT\r\nUID:never@example.com\r\n"
                      "DTSTAMP:20200101T000000Z\r\nDTSTART:")
           + start + "\r\nRRULE:" + rule + "\r\nSUMMARY:Never\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

QStringList startsOf(const QList<CalendarStoreEvent>& events, const char* zone)
{
    QStringList starts;
    for (const CalendarStoreEvent& event : events)
        starts << readingIn(event.start, zone);
    starts.sort();
    return starts;
}

} // namespace

TEST(CalendarRecurrence, EachFixtureGivesItsOccurrencesInTheChosenMonth)
{
    struct Case {
        const char* file;
        int year;
        int month;
        const char* zone; // the one the starts below read in
        int count;
        QStringList present; // every start when it lists `count` of them
        QStringList absent;
    };
    const Case cases[] = {
        // UNTIL is the last start in UTC (08:30Z is 09:30 in Berlin): the 16th is the last one.
        {"berlin-weekly.ics", 2026, 12, "Europe/Berlin", 3,
         {"2026-12-02 09:30", "2026-12-09 09:30", "2026-12-16 09:30"}, {}},
        // 19:00 in New York on the 9th is past UNTIL (23:59:59Z that day): the 2nd is the last one.
        {"new-york-weekly.ics", 2026, 12, "America/New_York", 1, {"2026-12-02 19:00"}, {"2026-12-09 19:00"}},
        {"new-york-weekly.ics", 2026, 11, "America/New_York", 4,
         {"2026-11-04 19:00", "2026-11-11 19:00", "2026-11-18 19:00", "2026-11-25 19:00"}, {}},
        // A DATE UNTIL admits its own day.
        {"all-day-weekly.ics", 2026, 3, "Europe/Berlin", 5,
         {"2026-03-02 00:00", "2026-03-09 00:00", "2026-03-16 00:00", "2026-03-23 00:00", "2026-03-30 00:00"}, {}},
        {"all-day-weekly.ics", 2026, 4, "Europe/Berlin", 0, {}, {}},
        // 26 years on: one excluded, one moved, one added.
        {"daily-since-2000.ics", 2026, 2, "Europe/Berlin", 28,
         {"2026-02-01 08:00", "2026-02-09 08:00", "2026-02-11 10:00", "2026-02-14 08:00", "2026-02-14 18:00",
          "2026-02-28 08:00"},
         {"2026-02-10 08:00", "2026-02-11 08:00"}},
        {"daily-since-2000.ics", 2000, 1, "Europe/Berlin", 29, {"2000-01-03 08:00", "2000-01-31 08:00"},
         {"2000-01-02 08:00"}},
        {"daily-since-2000.ics", 2040, 6, "Europe/Berlin", 30, {"2040-06-01 08:00", "2040-06-30 08:00"}, {}},
        {"half-hourly-since-2020.ics", 2026, 2, "Europe/Berlin", 28 * 48,
         {"2026-02-01 00:00", "2026-02-14 13:30", "2026-02-28 23:30"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " in " << c.year << "-" << c.month);
        RecurrenceStore fixture({QString::fromLatin1(c.file)});
        const QList<CalendarStoreEvent> events = fixture.month(c.year, c.month);
        const QStringList starts = startsOf(events, c.zone);
        EXPECT_EQ(starts.size(), c.count);
        if (c.present.size() == c.count) {
            EXPECT_EQ(starts, c.present);
        } else {
            for (const QString& start : c.present)
                EXPECT_TRUE(starts.contains(start)) << start.toStdString();
        }
        for (const QString& start : c.absent)
            EXPECT_FALSE(starts.contains(start)) << start.toStdString();
        QStringList ids;
        for (const CalendarStoreEvent& event : events)
            ids << event.identifier;
        ids.removeDuplicates();
        EXPECT_EQ(ids.size(), events.size()) << "each occurrence has its own identifier";
    }
}

// An all-day series whose UNTIL is a time in UTC (as some programs write it, where the standard
// wants a date) ends on the same day in every zone: its days are dates, not points in time. Read
// as a point in time, the 23rd's midnight in a zone west of UTC came after it and was dropped.
TEST(CalendarRecurrence, AnAllDaySeriesEndsOnTheSameDayInEveryZone)
{
    for (const char* zone : {"Pacific/Kiritimati", "Europe/Berlin", "America/New_York", "Pacific/Pago_Pago"}) {
        SCOPED_TRACE(zone);
        LinuxCalendarStore::Options options;
        options.localZone = QTimeZone(zone);
        RecurrenceStore fixture({}, options);
        TestFiles::write(fixture.path(QStringLiteral("weekly.ics")),
                         "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//EN\r\nBEGIN:VEVENT\r\nUID:weekly@example.com\r\n"
                         "DTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20261202\r\nDTEND;VALUE=DATE:20261203\r\n"
                         "RRULE:FREQ=WEEKLY;UNTIL=20261223T000000Z\r\nSUMMARY:Weekly\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        EXPECT_EQ(startsOf(fixture.month(2026, 12, options.localZone), zone),
                  (QStringList{"2026-12-02 00:00", "2026-12-09 00:00", "2026-12-16 00:00", "2026-12-23 00:00"}));
    }
}

TEST(CalendarRecurrence, OccurrencesKeepTheirLengthTitleAndIdentifier)
{
    RecurrenceStore fixture({QStringLiteral("daily-since-2000.ics"), QStringLiteral("all-day-weekly.ics")});
    QList<CalendarStoreEvent> events = fixture.store->events(berlinDay(2026, 2, 11), berlinDay(2026, 2, 12));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].title, QStringLiteral("Morning walk (late)"));
    EXPECT_EQ(events[0].end - events[0].start, 900.0);
    // The moved occurrence keeps the identifier of the one it replaces.
    EXPECT_EQ(events[0].identifier,
              QStringLiteral("morning-walk@example.com/")
                  + QString::number(QDateTime(QDate(2026, 2, 11), QTime(8, 0), berlin).toSecsSinceEpoch()));

    events = fixture.store->events(berlinDay(2026, 3, 9), berlinDay(2026, 3, 10));
    std::sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.title < b.title; });
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].title, QStringLiteral("Laundry day"));
    EXPECT_TRUE(events[0].isAllDay);
    EXPECT_EQ(events[0].identifier, QStringLiteral("laundry-day@example.com/20260309"));
    EXPECT_EQ(events[0].end, berlinDay(2026, 3, 10));
    EXPECT_EQ(events[1].title, QStringLiteral("Morning walk"));
}

// Eight rules a second apart in one file: the fetch stops at its bound, the floods share it, and
// the other calendars keep every event. The file is named once.
TEST(CalendarRecurrence, ASecondlyFloodIsBoundedAndLeavesTheOtherEventsTheirPlace)
{
    RecurrenceStore fixture({QStringLiteral("secondly-flood.ics"), QStringLiteral("berlin-weekly.ics")});
    testing::internal::CaptureStdout();
    const QList<CalendarStoreEvent> events = fixture.month(2026, 12);
    fixture.month(2026, 12);
    const QString output = QString::fromStdString(testing::internal::GetCapturedStdout());

    EXPECT_EQ(events.size(), 20000);
    QMap<QString, int> byTitle;
    for (const CalendarStoreEvent& event : events)
        ++byTitle[event.title.value_or(QString())];
    EXPECT_EQ(byTitle.value(QStringLiteral("Team sync")), 3);
    for (int i = 0; i < 8; ++i) {
        const int count = byTitle.value(QStringLiteral("Flood %1").arg(i));
        EXPECT_GE(count, (20000 - 3) / 8 - 1) << i;
        EXPECT_LE(count, (20000 - 3) / 8 + 1) << i;
    }
    EXPECT_EQ(output.count(QStringLiteral("secondly-flood.ics")), 1) << output.toStdString();
    EXPECT_EQ(output.count(QStringLiteral("[!]")), 1) << output.toStdString();
}

// The rules of a fetch share a bound on their work: a series that needs more is cut short and its
// file named; a frequent rule that never matches costs next to nothing.
TEST(CalendarRecurrence, TheRulesOfAFetchShareABoundOnTheirWork)
{
    LinuxCalendarStore::Options options;
    options.ruleWork = 20;
    RecurrenceStore fixture({QStringLiteral("berlin-weekly.ics"), QStringLiteral("daily-since-2000.ics")},
                            std::move(options));
    TestFiles::write(fixture.path(QStringLiteral("never.ics")),
                     neverEvent("20200101T000000Z", "FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30"));
    testing::internal::CaptureStdout();
    const QList<CalendarStoreEvent> events = fixture.month(2026, 12);
    const QString output = QString::fromStdString(testing::internal::GetCapturedStdout());
    QStringList sync;
    for (const CalendarStoreEvent& event : events) {
        if (event.title == QLatin1String("Team sync"))
            sync << readingIn(event.start, "Europe/Berlin");
    }
    EXPECT_EQ(sync, (QStringList{"2026-12-02 09:30", "2026-12-09 09:30", "2026-12-16 09:30"}));
    EXPECT_LT(events.size(), 31 + 3) << "the daily series was cut short";
    EXPECT_TRUE(output.contains(QStringLiteral("daily-since-2000.ics: its recurrence rules take too long")))
        << output.toStdString();

    LinuxCalendarStore::Options roomy;
    RecurrenceStore alone({QStringLiteral("berlin-weekly.ics")}, std::move(roomy));
    QFile::copy(fixture.path(QStringLiteral("never.ics")), alone.path(QStringLiteral("never.ics")));
    testing::internal::CaptureStdout();
    EXPECT_EQ(alone.month(2026, 12).size(), 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// A rule that never matches (BYSECOND=60) wastes work at every second of the range, more than a
// whole fetch may take; read before the other calendars, it spends only its own part: the series
// after it keep every occurrence, and only its file is named.
TEST(CalendarRecurrence, ARuleThatNeverMatchesStarvesNoOtherSeries)
{
    const QStringList files{QStringLiteral("berlin-weekly.ics"), QStringLiteral("new-york-weekly.ics"),
                            QStringLiteral("daily-since-2000.ics")};
    RecurrenceStore clean(files);
    const QList<CalendarStoreEvent> expected = clean.month(2026, 12);
    ASSERT_GE(expected.size(), 31 + 3);

    RecurrenceStore fixture(files);
    // Named to be read first.
    TestFiles::write(fixture.path(QStringLiteral("a-second-sixty.ics")),
                     neverEvent("20260301T100000Z", "FREQ=SECONDLY;BYSECOND=60"));
    testing::internal::CaptureStdout();
    const QList<CalendarStoreEvent> events = fixture.month(2026, 12);
    const QString output = QString::fromStdString(testing::internal::GetCapturedStdout());

    EXPECT_EQ(events, expected);
    EXPECT_EQ(output.count(QStringLiteral("[!]")), 1) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("a-second-sixty.ics: its recurrence rules take too long")))
        << output.toStdString();
}

TEST(CalendarRecurrence, AStoppedFetchGivesNothingAndSpoilsNoLaterOne)
{
    RecurrenceStore fixture({QStringLiteral("berlin-weekly.ics"), QStringLiteral("secondly-flood.ics")});
    std::stop_source stop;
    stop.request_stop();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(fixture.store->events(berlinDay(2026, 12, 1), berlinDay(2027, 1, 1), stop.get_token()).isEmpty());
    EXPECT_TRUE(fixture.store->incompleteReminders(stop.get_token()).isEmpty());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "a read cut short is no verdict on a file";
    EXPECT_EQ(fixture.month(2026, 12).size(), 20000);
}

namespace {

// The content lines of every VTODO, unfolded, as a reader without libical sees them.
QList<QStringList> plainTodos(const QByteArray& text)
{
    QString unfolded = QString::fromUtf8(text);
    unfolded.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unfolded.replace(QRegularExpression(QStringLiteral("\n[ \t]")), QString());
    QList<QStringList> todos;
    int depth = 0;
    for (const QString& line : unfolded.split(QLatin1Char('\n'))) {
        if (line == QLatin1String("BEGIN:VTODO") && depth == 0) {
            todos.append(QStringList());
            depth = 1;
        } else if (depth > 0 && line.startsWith(QLatin1String("BEGIN:"))) {
            ++depth;
        } else if (depth > 0 && line.startsWith(QLatin1String("END:"))) {
            --depth;
        } else if (depth == 1) {
            todos.back().append(line);
        }
    }
    return todos;
}

QStringList plainTodo(const QByteArray& text, const QString& uid)
{
    for (const QStringList& todo : plainTodos(text)) {
        if (todo.contains(QStringLiteral("UID:") + uid))
            return todo;
    }
    return {};
}

// How libical itself reads a todo: its status and due time.
struct LibicalTodo {
    bool found = false;
    icalproperty_status status = ICAL_STATUS_NONE;
    QString due;
    bool repeats = false;
};

LibicalTodo libicalTodo(const QByteArray& text, const QString& uid)
{
    LibicalTodo result;
    icalcomponent* root = icalparser_parse_string(text.constData());
    if (!root)
        return result;
    for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VTODO_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_VTODO_COMPONENT)) {
        if (uid != QString::fromUtf8(icalcomponent_get_uid(c)))
            continue;
        result.found = true;
        result.status = icalcomponent_get_status(c);
        result.due = QString::fromLatin1(icaltime_as_ical_string(icalcomponent_get_due(c)));
        result.repeats = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY) != nullptr;
    }
    icalcomponent_free(root);
    return result;
}

std::optional<CalendarStoreReminder> reminderNamed(LinuxCalendarStore& store, const QString& title)
{
    for (const CalendarStoreReminder& reminder : store.incompleteReminders()) {
        if (reminder.title == title)
            return reminder;
    }
    return std::nullopt;
}

} // namespace

// Completing "Water the plants" (weekly, three times) completes one occurrence at a time: the
// series moves on and stays open, for libical and for a plain reader alike, and each done
// occurrence is recorded as a completed todo of its own. The third completes the series.
TEST(CalendarRecurrence, CompletingARepeatingReminderCompletesOneOccurrenceAtATime)
{
    struct Variant {
        const char* name;
        bool singleFile; // a calendar file: the record goes into it; a collection: a file of its own
    };
    for (const Variant variant : {Variant{"collection", false}, Variant{"calendar file", true}}) {
        SCOPED_TRACE(variant.name);
        RecurrenceStore fixture({QStringLiteral("watering.ics")});
        if (variant.singleFile)
            fixture.store->setSourcePaths({fixture.path(QStringLiteral("watering.ics"))});
        const QString file = fixture.path(QStringLiteral("watering.ics"));
        const QString uid = QStringLiteral("water-the-plants@example.com");
        const QByteArray before = TestFiles::read(file);

        const char* dues[] = {"20260309T100000", "20260316T100000"};
        for (int step = 0; step < 2; ++step) {
            SCOPED_TRACE(step);
            const auto reminder = reminderNamed(*fixture.store, QStringLiteral("Water the plants"));
            ASSERT_TRUE(reminder);
            EXPECT_EQ(fixture.store->completeReminder(reminder->identifier).result,
                      CalendarStoreCompletion::Result::completed);
            const QByteArray after = TestFiles::read(file);

            const LibicalTodo series = libicalTodo(after, uid);
            EXPECT_TRUE(series.found);
            EXPECT_NE(series.status, ICAL_STATUS_COMPLETED);
            EXPECT_EQ(series.due, QString::fromLatin1(dues[step]));
            EXPECT_TRUE(series.repeats);
            const QStringList lines = plainTodo(after, uid);
            EXPECT_TRUE(lines.contains(QStringLiteral("DUE;TZID=Europe/Berlin:") + dues[step])) << lines.join('|').toStdString();
            EXPECT_TRUE(lines.contains(QStringLiteral("RRULE:FREQ=WEEKLY;COUNT=%1").arg(2 - step)));
            EXPECT_FALSE(lines.filter(QRegularExpression(QStringLiteral("^(STATUS:COMPLETED|COMPLETED[:;])"))).size());
            EXPECT_TRUE(lines.contains(QStringLiteral("PRIORITY:0"))) << "every other property stays";

            // The store reads it back open at its next occurrence, under the same identifier.
            const auto again = reminderNamed(*fixture.store, QStringLiteral("Water the plants"));
            ASSERT_TRUE(again);
            EXPECT_EQ(again->identifier, reminder->identifier);
            EXPECT_EQ(readingIn(*again->due, "Europe/Berlin"),
                      QDateTime::fromString(QString::fromLatin1(dues[step]), QStringLiteral("yyyyMMdd'T'HHmmss"))
                          .toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        }

        // The done occurrences, each a completed todo without recurrence, where they belong.
        QByteArray records;
        const QStringList others = QDir(fixture.folder()).entryList({QStringLiteral("*.ics")}, QDir::Files);
        if (variant.singleFile) {
            EXPECT_EQ(others, QStringList{"watering.ics"});
            records = TestFiles::read(file);
        } else {
            EXPECT_EQ(others.size(), 3);
            for (const QString& other : others) {
                if (other != QLatin1String("watering.ics"))
                    records += TestFiles::read(fixture.path(other));
            }
        }
        QStringList doneDues;
        for (const QStringList& todo : plainTodos(records)) {
            if (!todo.contains(QStringLiteral("SUMMARY:Water the plants")) || todo.contains(QStringLiteral("UID:") + uid))
                continue;
            EXPECT_TRUE(todo.contains(QStringLiteral("STATUS:COMPLETED")));
            EXPECT_TRUE(todo.contains(QStringLiteral("COMPLETED:20260302T083000Z")));
            EXPECT_TRUE(todo.filter(QStringLiteral("RRULE")).isEmpty());
            doneDues << todo.filter(QStringLiteral("DUE;")).join(QString());
        }
        doneDues.sort();
        EXPECT_EQ(doneDues, (QStringList{"DUE;TZID=Europe/Berlin:20260302T100000",
                                        "DUE;TZID=Europe/Berlin:20260309T100000"}));
        if (!variant.singleFile) {
            // A record in a file of its own reads on its own: its zone goes with it.
            for (const QString& other : others) {
                if (other != QLatin1String("watering.ics")) {
                    const QByteArray text = TestFiles::read(fixture.path(other));
                    EXPECT_TRUE(text.contains("TZID:Europe/Berlin")) << text.toStdString();
                }
            }
        }

        // The third occurrence is the last: the series itself is done.
        const auto last = reminderNamed(*fixture.store, QStringLiteral("Water the plants"));
        ASSERT_TRUE(last);
        EXPECT_EQ(fixture.store->completeReminder(last->identifier).result, CalendarStoreCompletion::Result::completed);
        EXPECT_EQ(libicalTodo(TestFiles::read(file), uid).status, ICAL_STATUS_COMPLETED);
        EXPECT_FALSE(reminderNamed(*fixture.store, QStringLiteral("Water the plants")));

        // Everything but the reminders' own lines is as it was.
        const QByteArray after = TestFiles::read(file);
        const qsizetype head = before.indexOf("BEGIN:VTODO");
        EXPECT_EQ(after.left(head), before.left(head));
        EXPECT_TRUE(after.endsWith(before.mid(before.indexOf("BEGIN:VTODO\r\nDTSTAMP:20260220T080000Z\r\nUID:bins"))));
    }
}

TEST(CalendarRecurrence, AReminderDueOnADayMovesOnToItsNextDay)
{
    RecurrenceStore fixture({QStringLiteral("watering.ics")});
    const auto bins = reminderNamed(*fixture.store, QStringLiteral("Take out the bins"));
    ASSERT_TRUE(bins);
    EXPECT_EQ(readingIn(*bins->due, "Europe/Berlin"), QStringLiteral("2026-03-03 00:00"));
    EXPECT_EQ(fixture.store->completeReminder(bins->identifier).result, CalendarStoreCompletion::Result::completed);
    const auto next = reminderNamed(*fixture.store, QStringLiteral("Take out the bins"));
    ASSERT_TRUE(next);
    EXPECT_EQ(readingIn(*next->due, "Europe/Berlin"), QStringLiteral("2026-03-10 00:00"));
    const QStringList lines = plainTodo(TestFiles::read(fixture.path(QStringLiteral("watering.ics"))),
                                        QStringLiteral("bins@example.com"));
    EXPECT_TRUE(lines.contains(QStringLiteral("DUE;VALUE=DATE:20260310"))) << lines.join('|').toStdString();
}

namespace {

// A weekly review, four times from Monday 7 December 2026, already done once: the series is at
// its occurrence of the 14th (three left). `more` adds overrides and other todos after it.
QByteArray reviewSeries(const QByteArray& more, const QByteArray& status = "NEEDS-ACTION",
                        const char* due = "20261214T100000Z", int count = 3)
{
    return "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//x//EN\n"
           "BEGIN:VTODO\nUID:ov1\nDTSTAMP:20261201T000000Z\nSUMMARY:Weekly review\nDUE:"
           + QByteArray(due) + "\nRRULE:FREQ=WEEKLY;COUNT=" + QByteArray::number(count) + "\nSTATUS:" + status
           + "\nEND:VTODO\n" + more + "END:VCALENDAR\n";
}

// An override of the review's occurrence at `named`.
QByteArray reviewOverride(const char* named, const char* due, const char* title, const char* status = "NEEDS-ACTION")
{
    return "BEGIN:VTODO\nUID:ov1\nDTSTAMP:20261201T000000Z\nRECURRENCE-ID:" + QByteArray(named) + "\nSUMMARY:" + title
           + "\nDUE:" + due + "\nSTATUS:" + status + "\nEND:VTODO\n";
}

QString readingInUtc(Date date)
{
    return date.toDateTime().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

// A repeating reminder is listed at its open occurrence: an override of it (same UID, with a
// RECURRENCE-ID) gives its title and due time, one that is done or cancelled passes it on to the
// next; a cancelled reminder is not open at all.
TEST(CalendarRecurrence, AReminderIsListedAtItsOpenOccurrenceAsItsOverrideHasIt)
{
    struct Case {
        const char* name;
        QByteArray text;
        const char* title; // nullptr: not listed
        const char* due;   // UTC
    };
    const Case cases[] = {
        {"no override", reviewSeries(""), "Weekly review", "2026-12-14 10:00"},
        {"moved to the 19th under another title",
         reviewSeries(reviewOverride("20261214T100000Z", "20261219T100000Z", "Review the budget")),
         "Review the budget", "2026-12-19 10:00"},
        {"the override done",
         reviewSeries(reviewOverride("20261214T100000Z", "20261219T100000Z", "Review the budget", "COMPLETED")),
         "Weekly review", "2026-12-21 10:00"},
        {"the override cancelled",
         reviewSeries(reviewOverride("20261214T100000Z", "20261219T100000Z", "Review the budget", "CANCELLED")),
         "Weekly review", "2026-12-21 10:00"},
        {"two done in a row, the next one moved",
         reviewSeries(reviewOverride("20261214T100000Z", "20261214T100000Z", "Done", "COMPLETED")
                      + reviewOverride("20261221T100000Z", "20261221T100000Z", "Called off", "CANCELLED")
                      + reviewOverride("20261228T100000Z", "20261230T090000Z", "Year's review")),
         "Year's review", "2026-12-30 09:00"},
        {"in a zone the file defines",
         "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//x//EN\nBEGIN:VTIMEZONE\nTZID:Office\nBEGIN:STANDARD\n"
         "DTSTART:19700101T000000\nTZOFFSETFROM:+0300\nTZOFFSETTO:+0300\nEND:STANDARD\nEND:VTIMEZONE\n"
         "BEGIN:VTODO\nUID:ov1\nDTSTAMP:20261201T000000Z\nSUMMARY:Weekly review\nDUE;TZID=Office:20261214T100000\n"
         "RRULE:FREQ=WEEKLY;COUNT=3\nEND:VTODO\nBEGIN:VTODO\nUID:ov1\nDTSTAMP:20261201T000000Z\n"
         "RECURRENCE-ID;TZID=Office:20261214T100000\nSUMMARY:Done\nSTATUS:COMPLETED\nEND:VTODO\nEND:VCALENDAR\n",
         "Weekly review", "2026-12-21 07:00"},
        {"only a later occurrence overridden",
         reviewSeries(reviewOverride("20261221T100000Z", "20261222T100000Z", "Review later")), "Weekly review",
         "2026-12-14 10:00"},
        {"every occurrence left done",
         reviewSeries(reviewOverride("20261214T100000Z", "20261214T100000Z", "Done", "COMPLETED")
                      + reviewOverride("20261221T100000Z", "20261221T100000Z", "Done", "COMPLETED")
                      + reviewOverride("20261228T100000Z", "20261228T100000Z", "Done", "CANCELLED")),
         nullptr, ""},
        {"the series cancelled", reviewSeries("", "CANCELLED"), nullptr, ""},
        {"a plain reminder cancelled",
         "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//x//EN\nBEGIN:VTODO\nUID:c1\nDTSTAMP:20261201T000000Z\n"
         "SUMMARY:Weekly review\nDUE:20261214T100000Z\nSTATUS:CANCELLED\nEND:VTODO\nEND:VCALENDAR\n",
         nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecurrenceStore fixture({});
        ASSERT_TRUE(TestFiles::write(fixture.path(QStringLiteral("review.ics")), c.text));
        const QList<CalendarStoreReminder> listed = fixture.store->incompleteReminders();
        if (!c.title) {
            EXPECT_TRUE(listed.isEmpty());
            continue;
        }
        ASSERT_EQ(listed.size(), 1);
        EXPECT_EQ(listed[0].title, QString::fromUtf8(c.title));
        ASSERT_TRUE(listed[0].due);
        EXPECT_EQ(readingInUtc(*listed[0].due), QString::fromLatin1(c.due));
    }
}

// Completing the open occurrence of a repeating reminder with overrides moves the series past it
// as for any repeating reminder, and the overrides of the occurrences passed leave the series
// (they would name occurrences it no longer has): the completed one becomes the record of the done
// occurrence, one done elsewhere a record of its own as it was. An override of the last occurrence
// is completed with the series. A cancelled reminder stays cancelled.
TEST(CalendarRecurrence, CompletingAnOccurrenceWithAnOverrideKeepsTheSeriesWhole)
{
    struct Case {
        const char* name;
        QByteArray text;
        // The series afterwards: its DUE, COUNT and STATUS as a plain reader sees them.
        QStringList series;
        // The other todos afterwards (records and overrides), each by the lines that matter.
        QList<QStringList> others;
        const char* nextTitle; // nullptr: nothing left open
        const char* nextDue;
    };
    const Case cases[] = {
        {"the override open",
         reviewSeries(reviewOverride("20261214T100000Z", "20261219T100000Z", "Review the budget")),
         {"DUE:20261221T100000Z", "RRULE:FREQ=WEEKLY;COUNT=2", "STATUS:NEEDS-ACTION"},
         {{"SUMMARY:Review the budget", "DUE:20261219T100000Z", "STATUS:COMPLETED", "COMPLETED:20260302T083000Z"}},
         "Weekly review", "2026-12-21 10:00"},
        {"the override done elsewhere",
         reviewSeries(reviewOverride("20261214T100000Z", "20261219T100000Z", "Review the budget", "COMPLETED")),
         {"DUE:20261228T100000Z", "RRULE:FREQ=WEEKLY;COUNT=1", "STATUS:NEEDS-ACTION"},
         {{"SUMMARY:Review the budget", "DUE:20261219T100000Z", "STATUS:COMPLETED"},
          {"SUMMARY:Weekly review", "DUE:20261221T100000Z", "STATUS:COMPLETED", "COMPLETED:20260302T083000Z"}},
         "Weekly review", "2026-12-28 10:00"},
        {"the last occurrence overridden",
         reviewSeries(reviewOverride("20261228T100000Z", "20261230T090000Z", "Year's review"), "NEEDS-ACTION",
                      "20261228T100000Z", 1),
         {"DUE:20261228T100000Z", "RRULE:FREQ=WEEKLY;COUNT=1", "STATUS:COMPLETED"},
         {{"RECURRENCE-ID:20261228T100000Z", "SUMMARY:Year's review", "STATUS:COMPLETED",
           "COMPLETED:20260302T083000Z"}},
         nullptr, ""},
        {"the series cancelled", reviewSeries("", "CANCELLED"),
         {"DUE:20261214T100000Z", "RRULE:FREQ=WEEKLY;COUNT=3", "STATUS:CANCELLED"}, {}, nullptr, ""},
    };
    struct Variant {
        const char* name;
        bool singleFile; // a calendar file: the records go into it; a collection: files of their own
    };
    for (const Variant variant : {Variant{"collection", false}, Variant{"calendar file", true}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << variant.name << ": " << c.name);
            RecurrenceStore fixture({});
            const QString file = fixture.path(QStringLiteral("review.ics"));
            ASSERT_TRUE(TestFiles::write(file, c.text));
            if (variant.singleFile)
                fixture.store->setSourcePaths({file});
            EXPECT_EQ(fixture.store->completeReminder(file + QStringLiteral("#ov1")).result,
                      CalendarStoreCompletion::Result::completed);

            QByteArray all;
            for (const QString& name : QDir(fixture.folder()).entryList({QStringLiteral("*.ics")}, QDir::Files)) {
                const QByteArray text = TestFiles::read(fixture.path(name));
                all += text;
                // Every file reads cleanly, also for libical.
                icalcomponent* root = icalparser_parse_string(text.constData());
                ASSERT_TRUE(root);
                EXPECT_EQ(icalcomponent_count_errors(root), 0) << text.toStdString();
                icalcomponent_free(root);
                if (name != QLatin1String("review.ics")) {
                    EXPECT_FALSE(variant.singleFile) << "a calendar file keeps its records";
                }
            }
            QList<QStringList> todos = plainTodos(all);
            const auto series = std::find_if(todos.begin(), todos.end(), [](const QStringList& todo) {
                return todo.contains(QStringLiteral("UID:ov1")) && todo.filter(QStringLiteral("RECURRENCE-ID")).isEmpty();
            });
            ASSERT_NE(series, todos.end());
            for (const QString& line : c.series)
                EXPECT_TRUE(series->contains(line)) << line.toStdString() << " in " << series->join('|').toStdString();
            todos.erase(series);
            ASSERT_EQ(todos.size(), c.others.size()) << all.toStdString();
            for (const QStringList& expected : c.others) {
                const auto found = std::find_if(todos.begin(), todos.end(), [&](const QStringList& todo) {
                    return std::all_of(expected.begin(), expected.end(),
                                       [&](const QString& line) { return todo.contains(line); });
                });
                EXPECT_NE(found, todos.end()) << expected.join('|').toStdString() << "\n" << all.toStdString();
                if (found == todos.end())
                    continue;
                // A record is a todo of its own; an override stays one of the series.
                const bool isOverride = !found->filter(QStringLiteral("RECURRENCE-ID")).isEmpty();
                EXPECT_EQ(found->contains(QStringLiteral("UID:ov1")), isOverride);
                EXPECT_TRUE(found->filter(QStringLiteral("RRULE")).isEmpty());
            }

            const QList<CalendarStoreReminder> listed = fixture.store->incompleteReminders();
            if (!c.nextTitle) {
                EXPECT_TRUE(listed.isEmpty());
                continue;
            }
            ASSERT_EQ(listed.size(), 1);
            EXPECT_EQ(listed[0].title, QString::fromUtf8(c.nextTitle));
            ASSERT_TRUE(listed[0].due);
            EXPECT_EQ(readingInUtc(*listed[0].due), QString::fromLatin1(c.nextDue));
        }
    }
}

// A reminder moved onto a day whose clocks go back from 01:00 to 00:00 (Havana, 1 November 2026)
// at a point in the second pass of the doubled hour is not taken for the first pass (that
// reading's own): an hour after its start stays an hour, an added occurrence (RDATE) in UTC is
// due when it names, and completing it leaves nothing open.
TEST(CalendarRecurrence, AReminderMovedIntoTheSecondPassOfADoubledHourKeepsItsTime)
{
    const QTimeZone havana("America/Havana");
    const struct {
        const char* props;
        std::vector<std::string> dues; // after each completion; then none is open
    } cases[] = {
        {"DTSTART;TZID=America/Havana:20261031T003000\r\nDUE;TZID=America/Havana:20261031T013000\r\n"
         "RRULE:FREQ=DAILY;COUNT=3",
         {"2026-11-01 05:30", "2026-11-02 06:30"}},
        // Floating, read in the user's zone.
        {"DTSTART:20261031T003000\r\nDUE:20261031T013000\r\nRRULE:FREQ=DAILY;COUNT=3",
         {"2026-11-01 05:30", "2026-11-02 06:30"}},
        {"DUE;TZID=America/Havana:20261031T003000\r\nRDATE:20261101T053000Z", {"2026-11-01 05:30"}},
    };
    for (const auto& c : cases) {
        QMutexLocker lock(&ICalendarDocument::libraryLock());
        auto document = ICalendarDocument::parse("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//EN\r\n"
                                                 "BEGIN:VTODO\r\nUID:t@x\r\nDTSTAMP:20200101T000000Z\r\n"
                                                 + QByteArray(c.props) + "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
                                                 havana, QStringLiteral("doubled"));
        ASSERT_TRUE(document);
        std::vector<std::string> dues;
        for (size_t round = 0; round <= c.dues.size(); ++round) {
            document->completeTodo(QStringLiteral("t@x"), Date::fromUnixSeconds(1.8e9));
            document = ICalendarDocument::parse(document->serialize(), havana, QStringLiteral("doubled"));
            ASSERT_TRUE(document);
            for (const auto& todo : document->openTodos())
                dues.push_back(todo.due ? readingInUtc(*todo.due).toStdString() : "undated");
        }
        EXPECT_EQ(dues, c.dues) << c.props;
    }
}
