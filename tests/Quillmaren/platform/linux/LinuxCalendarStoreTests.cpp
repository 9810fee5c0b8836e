#include "platform/linux/LinuxCalendarStore.hpp"
#include "platform/linux/CalendarFolders.hpp"

#include "FullDisk.hpp"
#include "LockedFolder.hpp"
#include "NamedPipe.hpp"
#include "ManualScheduler.hpp"
#include "SystemZone.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <libical/ical.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <stop_token>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const QString calendarFixtures = QStringLiteral(QUILLMAREN_TEST_DATA "/calendars");
const QTimeZone berlinZone("Europe/Berlin");

void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A calendar of one event an hour long from `start` (UTC, "20250312T100000Z").
QByteArray oneEvent(const char* uid, const char* title, const char* start)
{
    return QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//EN\r\nBEGIN:VEVENT\r\nUID:") + uid
           + "\r\nDTSTAMP:20250301T120000Z\r\nDTSTART:" + start + "\r\nDURATION:PT1H\r\nSUMMARY:" + title
           + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// "2025-03-03 09:30" in Berlin.
Date berlinTime(const char* text)
{
    const QDateTime local = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
    return Date::fromDateTime(QDateTime(local.date(), local.time(), berlinZone));
}

QString berlinText(Date date)
{
    return date.toDateTime().toTimeZone(berlinZone).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

class LinuxCalendarStoreTest : public ::testing::Test {
protected:
    LinuxCalendarStoreTest()
    {
        copyTree(calendarFixtures, root.path());
        consent = true;
    }

    // A store whose floating times and dates are Berlin's, or the system's when `zone` is none.
    std::unique_ptr<LinuxCalendarStore> make(const QTimeZone& zone = berlinZone)
    {
        LinuxCalendarStore::Options options;
        options.scheduler = &scheduler;
        options.clock = &scheduler;
        options.localZone = zone;
        options.detectedPaths = {collections(), errands()};
        options.settings.accessAllowed = [this] { return consent; };
        options.settings.setAccessAllowed = [this](bool allowed) { consent = allowed; };
        options.settings.sourcePaths = [this] { return ownPaths; };
        options.settings.setSourcePaths = [this](const QStringList& paths) { ownPaths = paths; };
        options.placePatience = placePatience;
        options.beforeLook = beforeLook;
        return std::make_unique<LinuxCalendarStore>(std::move(options));
    }

    QString collections() const { return root.path() + "/collections"; }
    QString errands() const { return root.path() + "/errands.ics"; }
    QString work() const { return collections() + "/work"; }

    QTemporaryDir root;
    ManualScheduler scheduler{Date::fromDateTime(QDateTime(QDate(2025, 3, 10), QTime(7, 0), QTimeZone::utc()))};
    std::optional<bool> consent;
    std::optional<QStringList> ownPaths;
    // A busy machine never passes for a place that does not answer.
    double placePatience = 30;
    std::function<void()> beforeLook;
};

struct ExpectedEvent {
    const char* start;
    const char* end;
    const char* title;
    bool allDay;
    bool cancelled;
    const char* location;
    const char* color; // "" for none
};

// Every component of a document, by kind and UID, with its properties as sorted lines.
std::map<QString, std::multiset<QString>> componentsOf(const QByteArray& text)
{
    std::map<QString, std::multiset<QString>> components;
    icalcomponent* root = icalparser_parse_string(text.constData());
    if (!root)
        return components;
    for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_ANY_COMPONENT)) {
        QString key = QString::fromLatin1(icalcomponent_kind_to_string(icalcomponent_isa(c))) + " "
                      + QString::fromUtf8(icalcomponent_get_uid(c));
        std::multiset<QString>& properties = components[key];
        for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_ANY_PROPERTY); p;
             p = icalcomponent_get_next_property(c, ICAL_ANY_PROPERTY))
            properties.insert(QString::fromUtf8(icalproperty_as_ical_string(p)).trimmed());
        for (icalcomponent* inner = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); inner;
             inner = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT))
            properties.insert(QStringLiteral("BEGIN:")
                + QString::fromLatin1(icalcomponent_kind_to_string(icalcomponent_isa(inner))) + QStringLiteral(" ")
                + QString::fromUtf8(icalcomponent_as_ical_string(inner)).simplified());
    }
    icalcomponent_free(root);
    return components;
}

// A second, plain reader of iCalendar text: unfolds lines and returns the content lines of the
// component whose UID is `uid`.
QStringList plainLinesOf(const QByteArray& text, const QString& uid)
{
    QString unfolded = QString::fromUtf8(text);
    unfolded.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unfolded.replace(QRegularExpression(QStringLiteral("\n[ \t]")), QString());
    QStringList current;
    bool inside = false;
    for (const QString& line : unfolded.split(QLatin1Char('\n'))) {
        if (line == QLatin1String("BEGIN:VTODO")) {
            current.clear();
            inside = true;
        } else if (line == QLatin1String("END:VTODO") && inside) {
            if (current.contains(QStringLiteral("UID:") + uid))
                return current;
            inside = false;
        } else if (inside) {
            current.append(line);
        }
    }
    return {};
}

} // namespace

TEST_F(LinuxCalendarStoreTest, TheFixtureMonthExpandsToTheExpectedList)
{
    auto store = make();
    testing::internal::CaptureStdout();
    QList<CalendarStoreEvent> events = store->events(berlinTime("2025-03-01 00:00"), berlinTime("2025-04-01 00:00"));
    // A second fetch reads the cache: the broken file is reported once.
    store->events(berlinTime("2025-03-01 00:00"), berlinTime("2025-04-01 00:00"));
    const std::string output = testing::internal::GetCapturedStdout();

    const ExpectedEvent expected[] = {
        {"2025-03-03 09:30", "2025-03-03 09:45", "Standup", false, false, "Room 2", "#ff9500"},
        {"2025-03-08 10:00", "2025-03-08 11:00", "Yoga", false, false, "", ""},
        {"2025-03-10 09:30", "2025-03-10 09:45", "Standup", false, false, "Room 2", "#ff9500"},
        // 09:00 in New York the day after its clocks changed: UTC-4.
        {"2025-03-10 14:00", "2025-03-10 15:00", "Call with New York", false, false, "", "#ff9500"},
        {"2025-03-12 16:00", "2025-03-12 17:00", "Dentist", false, true, "", "#ff9500"},
        // A DATE without an end lasts its day.
        {"2025-03-14 00:00", "2025-03-15 00:00", "Offsite", true, false, "", "#ff9500"},
        {"2025-03-20 01:00", "2025-03-20 01:30", "Call with Tokyo", false, false, "", "#ff9500"},
        {"2025-03-22 00:00", "2025-03-24 00:00", "Errand weekend", true, false, "", "#ff8c00"},
        // The 17th is excluded; the 24th moved to the 25th in the afternoon.
        {"2025-03-25 14:00", "2025-03-25 14:15", "Standup (moved)", false, false, "", "#ff9500"},
        // After Berlin's change to summer time: the file's own zone, and the weekly 09:30 stays 09:30.
        {"2025-03-31 09:00", "2025-03-31 11:00", "Quarter planning", false, false, "", "#ff9500"},
        {"2025-03-31 09:30", "2025-03-31 09:45", "Standup", false, false, "Room 2", "#ff9500"},
    };
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
        return a.start < b.start || (a.start == b.start && a.title < b.title);
    });
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const ExpectedEvent& e = expected[i];
        const CalendarStoreEvent& event = events[qsizetype(i)];
        SCOPED_TRACE(e.title);
        EXPECT_EQ(berlinText(event.start), QString::fromLatin1(e.start));
        EXPECT_EQ(berlinText(event.end), QString::fromLatin1(e.end));
        EXPECT_EQ(event.title, QString::fromLatin1(e.title));
        EXPECT_EQ(event.isAllDay, e.allDay);
        EXPECT_EQ(event.isCancelled, e.cancelled);
        EXPECT_EQ(event.location, QString::fromLatin1(e.location));
        EXPECT_EQ(event.calendarColor ? event.calendarColor->name() : QString(), QString::fromLatin1(e.color));
    }
    EXPECT_EQ(QString::fromStdString(output).count(QStringLiteral("[!] skipped calendar file")), 1);
    EXPECT_NE(output.find("broken.ics"), std::string::npos);
}

// A file whose components nest a hundred thousand deep (under 3 MB, well within the size limit) is
// skipped like any other file that is not a calendar, read on a thread whose stack is far smaller
// than walking such a file recursively would take; the other files are read as before, and
// nothing of it is offered for completion.
TEST_F(LinuxCalendarStoreTest, AFileNestedDeeperThanAnyCalendarIsSkipped)
{
    auto store = make();
    const Date from = berlinTime("2025-03-01 00:00");
    const Date to = berlinTime("2025-04-01 00:00");
    const QList<CalendarStoreEvent> before = store->events(from, to);
    const QList<CalendarStoreReminder> remindersBefore = store->incompleteReminders();
    ASSERT_FALSE(before.isEmpty());

    constexpr int depth = 100000;
    const QString nested = work() + "/nested.ics";
    writeFile(nested, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + QByteArray("BEGIN:VTODO\r\nUID:deep\r\n").repeated(depth)
                          + QByteArray("END:VTODO\r\n").repeated(depth) + "END:VCALENDAR\r\n");
    QList<CalendarStoreEvent> after;
    QList<CalendarStoreReminder> remindersAfter;
    testing::internal::CaptureStdout();
    std::unique_ptr<QThread> reader(QThread::create([&] {
        after = store->events(from, to);
        remindersAfter = store->incompleteReminders();
    }));
    reader->setStackSize(1024 * 1024);
    reader->start();
    ASSERT_TRUE(reader->wait(60000));
    const QString output = QString::fromStdString(testing::internal::GetCapturedStdout());

    EXPECT_EQ(after, before);
    EXPECT_EQ(remindersAfter, remindersBefore);
    EXPECT_EQ(output, QStringLiteral("[!] skipped calendar file %1: it is not an iCalendar file\n").arg(nested));
    EXPECT_EQ(store->completeReminder(nested + "#deep").result, CalendarStoreCompletion::Result::notFound);
}

TEST_F(LinuxCalendarStoreTest, OccurrenceIdentifiersAreStableAndDistinct)
{
    auto store = make();
    const Date from = berlinTime("2025-03-01 00:00");
    const Date to = berlinTime("2025-05-31 00:00");
    const QList<CalendarStoreEvent> first = store->events(from, to);
    const QList<CalendarStoreEvent> again = store->events(from, to);
    QStringList ids;
    for (const auto& event : first)
        ids << event.identifier;
    QStringList idsAgain;
    for (const auto& event : again)
        idsAgain << event.identifier;
    EXPECT_EQ(ids, idsAgain);
    QStringList unique = ids;
    unique.removeDuplicates();
    EXPECT_EQ(unique.size(), ids.size());

    // The moved occurrence keeps the identifier of the occurrence it replaces.
    const qint64 original = qint64(berlinTime("2025-03-24 09:30").unixSeconds());
    EXPECT_TRUE(ids.contains(QStringLiteral("standup@example.com/") + QString::number(original)));
    // COUNT=10 less one excluded: nine standups in these three months.
    EXPECT_EQ(ids.filter(QStringLiteral("standup@example.com/")).size(), 9);
}

TEST_F(LinuxCalendarStoreTest, RangesKeepOverlappingEventsOnly)
{
    auto store = make();
    struct Case {
        const char* from;
        const char* to;
        QStringList titles;
    };
    const Case cases[] = {
        // An event ending exactly where the range starts is outside; one starting where it ends too.
        {"2025-03-08 11:00", "2025-03-10 09:30", {}},
        {"2025-03-08 10:59", "2025-03-10 09:31", {"Yoga", "Standup"}},
        // The all-day event covers its whole local day.
        {"2025-03-14 23:59", "2025-03-15 00:00", {"Offsite"}},
        {"2025-03-23 12:00", "2025-03-23 13:00", {"Errand weekend"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        QStringList titles;
        for (const auto& event : store->events(berlinTime(c.from), berlinTime(c.to)))
            titles << event.title.value_or(QString());
        titles.sort();
        QStringList expected = c.titles;
        expected.sort();
        EXPECT_EQ(titles, expected);
    }
}

TEST_F(LinuxCalendarStoreTest, OpenRemindersWithTheirDueTimes)
{
    auto store = make();
    const QList<CalendarStoreReminder> reminders = store->incompleteReminders();
    struct Row {
        const char* uid;
        std::optional<QString> title;
        const char* due; // Berlin, "" for none
    };
    const Row rows[] = {
        {"milk@example.com", QStringLiteral("Buy milk"), "2025-03-10 00:00"},     // a DATE: the local start of the day
        {"bank@example.com", QStringLiteral("Call the bank"), "2025-03-10 14:00"}, // 09:00 in New York
        {"plants@example.com", QStringLiteral("Water plants"), "2025-03-11 18:00"}, // floating: local
        {"someday@example.com", QStringLiteral("Someday"), ""},
        {"untitled@example.com", std::nullopt, "2025-03-15 13:00"},
    };
    ASSERT_EQ(reminders.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const CalendarStoreReminder& reminder = reminders[qsizetype(i)];
        SCOPED_TRACE(rows[i].uid);
        EXPECT_EQ(reminder.identifier, errands() + "#" + rows[i].uid);
        EXPECT_EQ(reminder.title, rows[i].title);
        EXPECT_EQ(reminder.due ? berlinText(*reminder.due) : QString(), QString::fromLatin1(rows[i].due));
        EXPECT_EQ(reminder.listTitle, QStringLiteral("Errands"));
        ASSERT_TRUE(reminder.listColor);
        EXPECT_EQ(reminder.listColor->name(), QStringLiteral("#ff8c00"));
    }
}

// The system's zone changing while the program runs (a laptop taken across the ocean) moves the
// dates and floating times with it at the next fetch, as it moves the timed events' local times;
// times with a zone of their own stay the same instants.
TEST_F(LinuxCalendarStoreTest, DatesAndFloatingTimesFollowTheSystemsZoneFromFetchToFetch)
{
    const auto dueOf = [](const QList<CalendarStoreReminder>& reminders, const char* uid) {
        for (const CalendarStoreReminder& reminder : reminders) {
            if (reminder.identifier.endsWith(QLatin1Char('#') + QLatin1String(uid)) && reminder.due)
                return reminder.due->toDateTime().toUTC().toString(Qt::ISODate);
        }
        return QString();
    };
    std::optional<SystemZone> zone;
    zone.emplace("Europe/Berlin");
    auto store = make(QTimeZone());
    const QList<CalendarStoreReminder> inBerlin = store->incompleteReminders();
    EXPECT_EQ(dueOf(inBerlin, "milk@example.com"), "2025-03-09T23:00:00Z"); // the day's start in Berlin
    EXPECT_EQ(dueOf(inBerlin, "plants@example.com"), "2025-03-11T17:00:00Z");
    EXPECT_EQ(dueOf(inBerlin, "bank@example.com"), "2025-03-10T13:00:00Z");

    zone.reset();
    zone.emplace("America/New_York");
    const QList<CalendarStoreReminder> inNewYork = store->incompleteReminders();
    EXPECT_EQ(dueOf(inNewYork, "milk@example.com"), "2025-03-10T04:00:00Z");
    EXPECT_EQ(dueOf(inNewYork, "plants@example.com"), "2025-03-11T22:00:00Z");
    EXPECT_EQ(dueOf(inNewYork, "bank@example.com"), "2025-03-10T13:00:00Z") << "its own zone's time";
}

TEST_F(LinuxCalendarStoreTest, CompletingAReminderChangesOnlyThatReminder)
{
    QFile::setPermissions(errands(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    auto store = make();
    const QByteArray before = readFile(errands());
    const CalendarStoreCompletion completion = store->completeReminder(errands() + "#milk@example.com");
    EXPECT_EQ(completion.result, CalendarStoreCompletion::Result::completed);
    const QByteArray after = readFile(errands());

    // libical reads the new file; every other component is as it was, and the reminder differs
    // only by its completion.
    auto old = componentsOf(before);
    auto now = componentsOf(after);
    ASSERT_EQ(old.size(), now.size());
    for (const auto& [key, properties] : old) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(now.count(key));
        if (key != QLatin1String("VTODO milk@example.com")) {
            EXPECT_EQ(now[key], properties);
            continue;
        }
        std::multiset<QString> kept;
        for (const QString& property : now[key]) {
            static const QRegularExpression changed(
                QStringLiteral("^(STATUS|COMPLETED|PERCENT-COMPLETE|LAST-MODIFIED|DTSTAMP)[:;]"));
            if (!changed.match(property).hasMatch())
                kept.insert(property);
        }
        std::multiset<QString> expected;
        for (const QString& property : properties) {
            if (!property.startsWith(QLatin1String("DTSTAMP")))
                expected.insert(property);
        }
        EXPECT_EQ(kept, expected);
    }

    // A plain reader sees the completion, stamped with the store's clock.
    const QStringList milk = plainLinesOf(after, QStringLiteral("milk@example.com"));
    EXPECT_TRUE(milk.contains(QStringLiteral("STATUS:COMPLETED")));
    EXPECT_TRUE(milk.contains(QStringLiteral("COMPLETED:20250310T070000Z")));
    EXPECT_TRUE(milk.contains(QStringLiteral("PERCENT-COMPLETE:100")));
    EXPECT_TRUE(milk.contains(QStringLiteral("LAST-MODIFIED:20250310T070000Z")));
    EXPECT_TRUE(milk.contains(QStringLiteral("DTSTAMP:20250310T070000Z")));
    EXPECT_TRUE(milk.contains(QStringLiteral("X-QUILLMAREN-NOTE:kept as it is")));

    EXPECT_EQ(QFile::permissions(errands()) & QFileDevice::Permissions(0x7077),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList{"errands.ics"});
    // And the store reads it back without the reminder.
    for (const auto& reminder : store->incompleteReminders())
        EXPECT_NE(reminder.identifier, errands() + "#milk@example.com");

    // Completing it again changes nothing and still reports it done.
    EXPECT_EQ(
        store->completeReminder(errands() + "#milk@example.com").result, CalendarStoreCompletion::Result::completed);
    EXPECT_EQ(readFile(errands()), after);
}

TEST_F(LinuxCalendarStoreTest, CompletionAppliesToTheFileAsItIsNow)
{
    auto store = make();
    ASSERT_EQ(store->incompleteReminders().size(), 5); // read and cached
    // Someone else edits the file meanwhile: a new reminder and a changed title.
    QByteArray edited = readFile(errands());
    edited.replace("SUMMARY:Call the bank", "SUMMARY:Call the bank about the loan");
    edited.replace("END:VCALENDAR",
        "BEGIN:VTODO\nUID:added@example.com\nDTSTAMP:20250301T120000Z\nSUMMARY:Added "
        "elsewhere\nEND:VTODO\nEND:VCALENDAR");
    writeFile(errands(), edited);

    EXPECT_EQ(
        store->completeReminder(errands() + "#plants@example.com").result, CalendarStoreCompletion::Result::completed);
    const QByteArray after = readFile(errands());
    EXPECT_TRUE(
        plainLinesOf(after, QStringLiteral("added@example.com")).contains(QStringLiteral("SUMMARY:Added elsewhere")));
    EXPECT_TRUE(plainLinesOf(after, QStringLiteral("bank@example.com"))
                    .contains(QStringLiteral("SUMMARY:Call the bank about the loan")));
    EXPECT_TRUE(plainLinesOf(after, QStringLiteral("plants@example.com")).contains(QStringLiteral("STATUS:COMPLETED")));
}

// A completion the disk cannot hold is told as such, and the user's file stays as it was, byte
// for byte: no file cut short takes its place.
// Marking a reminder done looks only at the place that holds it: another place may be on a mount
// that does not answer, which held the tick (and a quit after it) for as long as it hung.
TEST_F(LinuxCalendarStoreTest, ACompletionLooksOnlyAtThePlaceThatHoldsIt)
{
    auto store = make();
    const int looks = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(looks, 0);
    const auto close = qScopeGuard([looks] { ::close(looks); });
    ASSERT_GE(::inotify_add_watch(looks, QFile::encodeName(collections()).constData(), IN_OPEN), 0);
    ASSERT_GE(::inotify_add_watch(looks, QFile::encodeName(work()).constData(), IN_OPEN), 0);
    const auto opened = [looks] {
        char events[4096];
        return ::read(looks, events, sizeof events) > 0;
    };
    opened(); // what the store's start looked at
    ASSERT_EQ(store->completeReminder(errands() + "#someday@example.com").result,
              CalendarStoreCompletion::Result::completed);
    EXPECT_FALSE(opened()) << "the other place was looked into";
}

TEST_F(LinuxCalendarStoreTest, ACompletionTheDiskCannotHoldLeavesTheFileAsItWas)
{
    auto store = make();
    const QByteArray before = readFile(errands());
    ASSERT_GT(before.size(), 200);
    for (const rlim_t room : {rlim_t(0), rlim_t(100)}) {
        SCOPED_TRACE(room);
        CalendarStoreCompletion completion;
        {
            FullDisk full(room);
            completion = store->completeReminder(errands() + "#milk@example.com");
        }
        EXPECT_EQ(completion.result, CalendarStoreCompletion::Result::failed);
        EXPECT_TRUE(completion.error.startsWith(QStringLiteral("“errands.ics” could not be saved: ")))
            << completion.error.toStdString();
        EXPECT_EQ(readFile(errands()), before);
        EXPECT_EQ(QDir(root.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"errands.ics"});
    }
    EXPECT_EQ(store->completeReminder(errands() + "#milk@example.com").result,
              CalendarStoreCompletion::Result::completed);
}

// A calendar whose reading fails (a failing disk answers EIO; so does the kernel for the start of
// a process's own memory, which stands in for it here) is not "not found": the completion says so,
// and nothing is written from what little was read.
TEST_F(LinuxCalendarStoreTest, ACompletionWhoseFileCannotBeReadIsToldAndWritesNothing)
{
    auto store = make();
    ASSERT_TRUE(QFile::remove(errands()));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), errands()));
    const CalendarStoreCompletion completion = store->completeReminder(errands() + "#milk@example.com");
    EXPECT_EQ(completion.result, CalendarStoreCompletion::Result::failed);
    EXPECT_TRUE(completion.error.startsWith(QStringLiteral("“errands.ics” could not be read: ")))
        << completion.error.toStdString();
    EXPECT_EQ(QFileInfo(errands()).symLinkTarget(), QStringLiteral("/proc/self/mem"));
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"errands.ics"});
}

TEST_F(LinuxCalendarStoreTest, UnknownOrUnsafeCompletionsWriteNothing)
{
    auto store = make();
    const QByteArray before = readFile(errands());
    const QString outside = root.path() + "/../elsewhere.ics";
    struct Case {
        QString identifier;
        CalendarStoreCompletion::Result result;
    };
    const Case cases[] = {
        {errands() + "#nobody@example.com", CalendarStoreCompletion::Result::notFound},
        {QStringLiteral("#milk@example.com"), CalendarStoreCompletion::Result::notFound},
        // Only files of the calendars read are ever written.
        {outside + "#milk@example.com", CalendarStoreCompletion::Result::notFound},
        {QStringLiteral("/etc/passwd#root"), CalendarStoreCompletion::Result::notFound},
        // An event is not a reminder.
        {errands() + "#errand-day@example.com", CalendarStoreCompletion::Result::notFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier.toStdString());
        EXPECT_EQ(store->completeReminder(c.identifier).result, c.result);
    }
    EXPECT_EQ(readFile(errands()), before);
}

// libical keeps what it cannot read as X-LIC-ERROR and would not write it back as it was: a
// reminder with such parts is refused, while a reminder that reads cleanly beside it completes,
// and every byte of the unreadable one stays.
TEST_F(LinuxCalendarStoreTest, OnlyAReminderWithUnreadablePartsIsRefused)
{
    const QString path = work() + "/damaged.ics";
    const QByteArray damagedTodo = "BEGIN:VTODO\nUID:damaged@example.com\nSUMMARY:Fix the roof\nDUE:not-a-date\n"
                                   "X-ODD;VALUE=DATE:whenever\nEND:VTODO\n";
    const QByteArray damaged = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//x//EN\n" + damagedTodo
                               + "BEGIN:VTODO\nUID:clean@example.com\nDTSTAMP:20250301T120000Z\nSUMMARY:Sweep\n"
                                 "END:VTODO\nEND:VCALENDAR\n";
    writeFile(path, damaged);
    auto store = make();
    QStringList listed;
    for (const auto& reminder : store->incompleteReminders())
        listed << reminder.identifier;
    EXPECT_TRUE(listed.contains(path + "#damaged@example.com")) << "what could be read is still shown";

    const CalendarStoreCompletion refused = store->completeReminder(path + "#damaged@example.com");
    EXPECT_EQ(refused.result, CalendarStoreCompletion::Result::failed);
    EXPECT_TRUE(refused.error.contains(QStringLiteral("Fix the roof"))) << refused.error.toStdString();
    EXPECT_TRUE(refused.error.contains(QStringLiteral("damaged.ics"))) << refused.error.toStdString();
    EXPECT_EQ(readFile(path), damaged);

    EXPECT_EQ(store->completeReminder(path + "#clean@example.com").result, CalendarStoreCompletion::Result::completed);
    const QByteArray after = readFile(path);
    EXPECT_TRUE(after.contains(damagedTodo)) << after.toStdString();
    EXPECT_TRUE(plainLinesOf(after, QStringLiteral("clean@example.com")).contains(QStringLiteral("STATUS:COMPLETED")));
    EXPECT_FALSE(after.contains("X-LIC-ERROR"));
    EXPECT_FALSE(after.contains('\r')) << "the file keeps its own line ends";
}

// Lines the format allows but libical cannot read (an empty DESCRIPTION, as many programs write, a
// property name in lower case) do not keep a reminder from being completed when completion
// neither reads nor writes them: they stay as they stood, folds and all.
TEST_F(LinuxCalendarStoreTest, LinesLibicalCannotReadStayAsTheyStoodBesideTheCompletion)
{
    const QString path = work() + "/empty-description.ics";
    const QByteArray unreadable = "DESCRIPTION:\nx-client-id;x-origin=phone:a value folded \n across two lines\n"
                                  "LOCATION:\n";
    const QByteArray file = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//x//EN\nBEGIN:VTODO\nUID:shoes@example.com\n"
                            "DTSTAMP:20250301T120000Z\n"
                            + unreadable
                            + "SUMMARY:Polish the shoes\nBEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:Shoes\n"
                              "TRIGGER:-PT15M\nEND:VALARM\nEND:VTODO\nEND:VCALENDAR\n";
    writeFile(path, file);
    auto store = make();

    EXPECT_EQ(store->completeReminder(path + "#shoes@example.com").result, CalendarStoreCompletion::Result::completed);
    const QByteArray after = readFile(path);
    EXPECT_TRUE(after.contains(unreadable)) << after.toStdString();
    const QStringList shoes = plainLinesOf(after, QStringLiteral("shoes@example.com"));
    EXPECT_TRUE(shoes.contains(QStringLiteral("STATUS:COMPLETED")));
    EXPECT_TRUE(shoes.contains(QStringLiteral("SUMMARY:Polish the shoes")));
    EXPECT_TRUE(after.contains("TRIGGER:-PT15M"));
    EXPECT_FALSE(after.contains("X-LIC-ERROR"));
    EXPECT_FALSE(after.contains('\r')) << "the file keeps its own line ends";
    for (const auto& reminder : store->incompleteReminders())
        EXPECT_NE(reminder.identifier, path + "#shoes@example.com");

    // A repeating reminder moves on to its next time and its done occurrence is kept in a file of
    // its own beside it: a copy of the series, the lines as they stood included.
    const QString weekly = work() + "/weekly.ics";
    const QByteArray series = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//x//EN\nBEGIN:VTODO\nUID:water@example.com\n"
                              "DTSTAMP:20250301T120000Z\nDTSTART;VALUE=DATE:20250310\nDUE;VALUE=DATE:20250310\n"
                              "RRULE:FREQ=WEEKLY;COUNT=3\n"
                              + unreadable + "SUMMARY:Water the plants\nEND:VTODO\nEND:VCALENDAR\n";
    writeFile(weekly, series);
    const QStringList before = QDir(work()).entryList(QDir::Files);
    EXPECT_EQ(store->completeReminder(weekly + "#water@example.com").result, CalendarStoreCompletion::Result::completed);
    const QByteArray moved = readFile(weekly);
    EXPECT_TRUE(moved.contains(unreadable)) << moved.toStdString();
    EXPECT_TRUE(moved.contains("COUNT=2")) << moved.toStdString();
    QStringList added = QDir(work()).entryList(QDir::Files);
    for (const QString& name : before)
        added.removeAll(name);
    ASSERT_EQ(added.size(), 1) << added.join(u' ').toStdString();
    QByteArray record = readFile(work() + "/" + added.first());
    EXPECT_TRUE(record.contains("STATUS:COMPLETED")) << record.toStdString();
    EXPECT_TRUE(record.replace("\r\n", "\n").contains(unreadable)) << record.toStdString();

    // In a calendar of one file, the done occurrence goes into the same file.
    QByteArray errandsWithSeries = readFile(errands());
    const QByteArray seriesTodo = series.mid(series.indexOf("BEGIN:VTODO"), series.indexOf("END:VCALENDAR") - series.indexOf("BEGIN:VTODO"));
    errandsWithSeries.replace("END:VCALENDAR", QByteArray(seriesTodo).replace('\n', "\r\n") + "END:VCALENDAR");
    writeFile(errands(), errandsWithSeries);
    EXPECT_EQ(store->completeReminder(errands() + "#water@example.com").result, CalendarStoreCompletion::Result::completed);
    const QByteArray oneFile = readFile(errands());
    EXPECT_EQ(oneFile.count(QByteArray(unreadable).replace('\n', "\r\n")), 2) << oneFile.toStdString();
    EXPECT_TRUE(oneFile.contains("STATUS:COMPLETED")) << oneFile.toStdString();

    // Such a line in a property the completion needs still refuses it, every byte staying.
    const QString needed = work() + "/empty-status.ics";
    QByteArray emptyStatus = file;
    emptyStatus.replace("LOCATION:\n", "STATUS:\n");
    writeFile(needed, emptyStatus);
    auto again = make();
    EXPECT_EQ(again->completeReminder(needed + "#shoes@example.com").result, CalendarStoreCompletion::Result::failed);
    EXPECT_EQ(readFile(needed), emptyStatus);
}

// A calendar shared through its group (a family's calendar the family's group may write) keeps
// that group when a completion replaces the file, where the user belongs to it.
TEST_F(LinuxCalendarStoreTest, ACompletedCalendarKeepsItsGroup)
{
    const QByteArray native = QFile::encodeName(errands());
    gid_t other = ::getgid() == 100 ? 101 : 100;
    if (::getuid() != 0) {
        QList<gid_t> groups(::getgroups(0, nullptr));
        groups.resize(::getgroups(int(groups.size()), groups.data()));
        const auto found = std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != ::getgid(); });
        if (found == groups.end())
            GTEST_SKIP() << "the user belongs to no group but their own";
        other = *found;
    }
    ASSERT_EQ(::chown(native.constData(), static_cast<uid_t>(-1), other), 0);
    auto store = make();
    EXPECT_EQ(
        store->completeReminder(errands() + "#milk@example.com").result, CalendarStoreCompletion::Result::completed);
    struct stat info {};
    ASSERT_EQ(::stat(native.constData(), &info), 0);
    EXPECT_EQ(info.st_gid, other);
    EXPECT_TRUE(plainLinesOf(readFile(errands()), QStringLiteral("milk@example.com"))
                    .contains(QStringLiteral("STATUS:COMPLETED")));
}

// Many Windows programs start their files with a UTF-8 byte order mark: such a file is read like
// any other, and completing a reminder in it changes only the reminder's lines, the mark staying.
TEST_F(LinuxCalendarStoreTest, AFileStartingWithAByteOrderMarkIsReadAndKeepsItsMark)
{
    const QString path = work() + "/marked.ics";
    const QByteArray head = "\xEF\xBB\xBF"
                            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//EN\r\nBEGIN:VEVENT\r\nUID:marked-event\r\n"
                            "DTSTAMP:20250301T120000Z\r\nDTSTART:20250319T090000Z\r\nDURATION:PT1H\r\n"
                            "SUMMARY:Marked event\r\nEND:VEVENT\r\n";
    const QByteArray todo = "BEGIN:VTODO\r\nUID:marked-todo\r\nDTSTAMP:20250301T120000Z\r\nSUMMARY:Marked todo\r\n"
                            "END:VTODO\r\n";
    const QByteArray tail = "END:VCALENDAR\r\n";
    writeFile(path, head + todo + tail);
    auto store = make();
    testing::internal::CaptureStdout();
    const auto events = store->events(berlinTime("2025-03-19 00:00"), berlinTime("2025-03-20 00:00"));
    QStringList reminders;
    for (const auto& reminder : store->incompleteReminders())
        reminders << reminder.identifier;
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.find("marked.ics"), std::string::npos) << output;
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].title, QStringLiteral("Marked event"));
    EXPECT_TRUE(reminders.contains(path + "#marked-todo"));

    ASSERT_EQ(store->completeReminder(path + "#marked-todo").result, CalendarStoreCompletion::Result::completed);
    const QByteArray after = readFile(path);
    EXPECT_TRUE(after.startsWith(head)) << after.toStdString();
    EXPECT_TRUE(after.endsWith("END:VTODO\r\n" + tail)) << after.toStdString();
    EXPECT_TRUE(
        plainLinesOf(after.mid(head.size()), QStringLiteral("marked-todo")).contains(QStringLiteral("STATUS:COMPLETED")));
}

// Time values that name no real day or time of day: a reminder due at one is undated (listed after
// the dated ones, not as due in 1970), and an event starting at one is not shown at all.
TEST_F(LinuxCalendarStoreTest, TimesThatAreNoDatesAreReadAsNone)
{
    const char* const notTimes[] = {"20261345T990000", "20261399T250000Z", "20260230", "20260101T126000Z"};
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//EN\r\n"
                      "BEGIN:VTODO\r\nUID:dated\r\nSUMMARY:Dated\r\nDUE:20250312T100000Z\r\nEND:VTODO\r\n"
                      "BEGIN:VEVENT\r\nUID:readable\r\nSUMMARY:Readable\r\nDTSTART:20250312T090000Z\r\nEND:VEVENT\r\n";
    for (const char* value : notTimes) {
        text += QByteArray("BEGIN:VTODO\r\nUID:due-") + value + "\r\nSUMMARY:Due " + value + "\r\nDUE:" + value
                + "\r\nEND:VTODO\r\nBEGIN:VEVENT\r\nUID:start-" + value + "\r\nSUMMARY:Starts " + value
                + "\r\nDTSTART:" + value + "\r\nEND:VEVENT\r\n";
    }
    text += "END:VCALENDAR\r\n";
    const QString path = root.path() + "/odd.ics";
    writeFile(path, text);
    ownPaths = QStringList{path};
    auto store = make();

    QMap<QString, std::optional<Date>> dues;
    for (const auto& reminder : store->incompleteReminders())
        dues.insert(reminder.identifier.mid(path.size() + 1), reminder.due);
    ASSERT_EQ(dues.size(), 1 + qsizetype(std::size(notTimes)));
    EXPECT_EQ(berlinText(dues.value("dated").value_or(Date{})), QStringLiteral("2025-03-12 11:00"));
    for (const char* value : notTimes)
        EXPECT_EQ(dues.value(QStringLiteral("due-") + value, Date{}), std::nullopt) << value;

    QStringList shown;
    const Date from = Date::fromDateTime(QDateTime(QDate(1900, 1, 1), QTime(0, 0), QTimeZone::utc()));
    const Date to = Date::fromDateTime(QDateTime(QDate(2100, 1, 1), QTime(0, 0), QTimeZone::utc()));
    for (const auto& event : store->events(from, to))
        shown << event.title.value_or(QString());
    EXPECT_EQ(shown, QStringList{"Readable"});
}

TEST_F(LinuxCalendarStoreTest, AccessFollowsTheUsersAnswerAndWhatCanBeRead)
{
    struct Case {
        std::optional<bool> consent;
        bool placesExist;
        int status;
    };
    const Case cases[] = {
        {std::nullopt, true, CalendarStore::notDetermined},
        {false, true, CalendarStore::denied},
        {true, true, CalendarStore::fullAccess},
        // Agreed, but there is nothing to read: the pages offer the list of places.
        {true, false, CalendarStore::denied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.consent.value_or(-1) << c.placesExist);
        consent = c.consent;
        ownPaths = c.placesExist ? QStringList{collections()} : QStringList{root.path() + "/missing"};
        auto store = make();
        EXPECT_EQ(store->authorizationStatus(CalendarStore::Entity::events), c.status);
        EXPECT_EQ(store->authorizationStatus(CalendarStore::Entity::reminders), c.status);
        if (c.status != CalendarStore::fullAccess) {
            EXPECT_TRUE(store->events(berlinTime("2025-03-01 00:00"), berlinTime("2025-04-01 00:00")).isEmpty());
            EXPECT_TRUE(store->incompleteReminders().isEmpty());
        }
    }
    if (geteuid() != 0) {
        // A place that exists but cannot be read.
        consent = true;
        ownPaths = QStringList{work()};
        QFile::setPermissions(work(), QFileDevice::Permissions());
        auto store = make();
        EXPECT_EQ(store->authorizationStatus(CalendarStore::Entity::events), CalendarStore::denied);
        QFile::setPermissions(work(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Asking is agreeing; the answer comes later, on the main thread.
    consent.reset();
    ownPaths.reset();
    auto store = make();
    std::optional<bool> answer;
    store->requestFullAccess(CalendarStore::Entity::events, [&](bool granted) { answer = granted; });
    EXPECT_EQ(consent, true);
    EXPECT_FALSE(answer);
    QCoreApplication::processEvents();
    EXPECT_EQ(answer, true);
}

TEST_F(LinuxCalendarStoreTest, PlacesCanBeListedAddedAndRemoved)
{
    consent.reset();
    auto store = make();
    const QList<CalendarStoreSource> sources = store->sources();
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources[0], (CalendarStoreSource{collections(), true, true, 2}));
    EXPECT_EQ(sources[1], (CalendarStoreSource{errands(), true, true, 1}));

    QSignalSpy changes(store.get(), &CalendarStore::sourcesChanged);
    // Choosing a place is agreeing to have it read.
    store->setSourcePaths({work()});
    EXPECT_EQ(ownPaths, QStringList{work()});
    EXPECT_EQ(consent, true);
    EXPECT_GE(changes.count(), 1);
    // A collection chosen directly is one calendar.
    EXPECT_EQ(store->sources(), (QList<CalendarStoreSource>{{work(), true, true, 1}}));
    const auto events = store->events(berlinTime("2025-03-01 00:00"), berlinTime("2025-04-01 00:00"));
    EXPECT_EQ(events.size(), 9) << "the home calendar and the errands are no longer read";

    // Removing every place keeps the answer and reads nothing.
    store->setSourcePaths({});
    EXPECT_EQ(ownPaths, QStringList{});
    EXPECT_EQ(consent, true);
    EXPECT_EQ(store->authorizationStatus(CalendarStore::Entity::events), CalendarStore::denied);
    EXPECT_TRUE(store->events(berlinTime("2025-03-01 00:00"), berlinTime("2025-04-01 00:00")).isEmpty());
}

TEST_F(LinuxCalendarStoreTest, ChangesAreAnnouncedOnceAfterAQuietMoment)
{
    auto store = make();
    QSignalSpy changes(store.get(), &CalendarStore::changed);
    EXPECT_TRUE(store->watchedPaths().contains(work()));
    EXPECT_TRUE(store->watchedPaths().contains(errands()));

    // Our own write.
    ASSERT_EQ(store->completeReminder(errands() + "#someday@example.com").result,
              CalendarStoreCompletion::Result::completed);
    QCoreApplication::processEvents();
    scheduler.advance(0.2);
    EXPECT_EQ(changes.count(), 0);
    scheduler.advance(0.05);
    EXPECT_EQ(changes.count(), 1);
    // The replaced file is watched again. The system may tell of the old file's end only after the
    // first announcement: that end is one more change, after which the file is watched again.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            scheduler.advance(0.25);
            return store->watchedPaths().contains(errands());
        },
        5000));
    const int ownChanges = changes.count();

    // Someone else's: a new calendar file appears.
    writeFile(work() + "/new.ics", readFile(work() + "/offsite.ics").replace("offsite@", "new@"));
    QTRY_VERIFY_WITH_TIMEOUT(scheduler.pendingCount() > 0, 5000);
    scheduler.advance(0.25);
    EXPECT_EQ(changes.count(), ownChanges + 1);
    EXPECT_TRUE(store->watchedPaths().contains(work() + "/new.ics"));
}

// A calendar file the system will not watch (the user's watches used up by other programs; here a
// file shut while the watch was set up) is looked at every few seconds instead: a change to it is
// announced all the same, and it is watched once that works again.
TEST_F(LinuxCalendarStoreTest, AFileTheSystemWillNotWatchIsLookedAtInstead)
{
    std::unique_ptr<LinuxCalendarStore> store;
    {
        const LockedFolder shut(root.path(), errands()); // the file, as a folder would be
        if (QFile(errands()).open(QIODevice::ReadOnly))
            GTEST_SKIP() << "the file cannot be shut here";
        store = make();
    }
    ASSERT_FALSE(store->watchedPaths().contains(errands()));
    QSignalSpy changes(store.get(), &CalendarStore::changed);
    QThread::msleep(20); // a file's time moves at least a tick
    writeFile(errands(), readFile(errands()).replace("someday@", "some-other-day@"));
    scheduler.advance(5);
    scheduler.advance(0.25);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(store->watchedPaths().contains(errands())) << "watched once the system lets it";
    EXPECT_EQ(scheduler.pendingCount(), 0) << "nothing looked at any more";
}

// The places are watched before they exist, through the nearest folder above them that does: a
// calendar made in one after the start is read and watched like the others, and every later
// change to it is announced, so the month and the meeting badge follow it without a restart.
// Nothing else kept in that folder is announced.
TEST_F(LinuxCalendarStoreTest, APlaceMadeAfterTheStartIsWatchedOnceItAppears)
{
    const QString home = root.path() + "/home";
    QDir().mkpath(home);
    const QString place = home + "/.calendars";
    ownPaths = QStringList{place, home + "/.local/share/calendars"};
    auto store = make();
    EXPECT_EQ(store->authorizationStatus(CalendarStore::Entity::events), CalendarStore::denied);
    EXPECT_EQ(store->watchedPaths(), QStringList{home});
    QSignalSpy changes(store.get(), &CalendarStore::changed);

    // What else is kept where the place will appear is none of the calendars'.
    QFileSystemWatcher alsoWatching({home});
    QSignalSpy seen(&alsoWatching, &QFileSystemWatcher::directoryChanged);
    writeFile(home + "/.profile", "# a shell's settings\n");
    ASSERT_TRUE(seen.wait(5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_EQ(store->watchedPaths(), QStringList{home});

    // Waits for the watch to see a change, then lets the quiet moment pass.
    const auto announced = [&] {
        const bool seen = QTest::qWaitFor([&] { return scheduler.pendingCount() > 0; }, 5000);
        scheduler.advance(0.25);
        return seen;
    };
    const auto titles = [&] {
        QStringList titles;
        for (const auto& event : store->events(berlinTime("2025-03-01 00:00"), berlinTime("2025-04-01 00:00")))
            titles << event.title.value_or(QString());
        titles.sort();
        return titles;
    };

    QDir().mkpath(place + "/work");
    writeFile(place + "/work/a.ics", oneEvent("a@example.com", "First", "20250312T100000Z"));
    ASSERT_TRUE(announced()) << "the new place is seen";
    EXPECT_GE(changes.count(), 1);
    EXPECT_EQ(store->authorizationStatus(CalendarStore::Entity::events), CalendarStore::fullAccess);
    EXPECT_TRUE(store->watchedPaths().contains(place + "/work"));
    EXPECT_TRUE(store->watchedPaths().contains(place + "/work/a.ics"));
    EXPECT_EQ(titles(), QStringList{"First"});

    writeFile(place + "/work/b.ics", oneEvent("b@example.com", "Second", "20250313T100000Z"));
    ASSERT_TRUE(announced()) << "a calendar file added to it";
    EXPECT_EQ(titles(), (QStringList{"First", "Second"}));

    writeFile(place + "/work/a.ics", oneEvent("a@example.com", "First, renamed", "20250312T100000Z"));
    ASSERT_TRUE(announced()) << "a calendar file edited in place";
    EXPECT_EQ(titles(), (QStringList{"First, renamed", "Second"}));
    EXPECT_GE(changes.count(), 3);
}

// A place on a mount whose server went away holds whoever looks at it until it answers. The store
// waits for its places only a moment: meanwhile it answers as they were last seen (a store made
// then, as if they were there), and a store can be made and ended; once they answer again, it
// announces that they and their calendars may have changed.
TEST_F(LinuxCalendarStoreTest, PlacesThatStopAnsweringHoldNoAnswerForLong)
{
    struct Mount {
        std::mutex lock;
        std::condition_variable answers;
        bool hangs = false;

        void look()
        {
            std::unique_lock guard(lock);
            answers.wait(guard, [this] { return !hangs; });
        }
        void setHangs(bool value)
        {
            {
                const std::lock_guard guard(lock);
                hangs = value;
            }
            answers.notify_all();
        }
    };
    auto mount = std::make_shared<Mount>();
    placePatience = 0.05;
    beforeLook = [mount] { mount->look(); };
    // Should the store wait for the places after all, they answer again in the end: the checks
    // below then fail instead of the test hanging.
    std::atomic<bool> answeredByTheWatchdog = false;
    std::jthread watchdog([mount, &answeredByTheWatchdog](std::stop_token stop) {
        std::mutex lock;
        std::condition_variable_any never;
        std::unique_lock guard(lock);
        never.wait_for(guard, stop, std::chrono::seconds(20), [] { return false; });
        if (!stop.stop_requested()) {
            answeredByTheWatchdog = true;
            mount->setHangs(false);
        }
    });

    auto store = make();
    const QList<CalendarStoreSource> seen{{collections(), true, true, 2}, {errands(), true, true, 1}};
    ASSERT_EQ(store->sources(), seen);
    QSignalSpy sourceChanges(store.get(), &CalendarStore::sourcesChanged);
    QSignalSpy changes(store.get(), &CalendarStore::changed);

    mount->setHangs(true);
    EXPECT_EQ(store->authorizationStatus(CalendarStore::Entity::events), CalendarStore::fullAccess);
    EXPECT_EQ(store->sources(), seen);
    EXPECT_TRUE(store->watchedPaths().isEmpty());
    {
        auto another = make();
        EXPECT_EQ(another->authorizationStatus(CalendarStore::Entity::reminders), CalendarStore::fullAccess);
        EXPECT_EQ(another->sources().size(), 2);
    }
    // Meanwhile the calendars go.
    ASSERT_TRUE(QDir(collections()).removeRecursively());
    ASSERT_TRUE(QFile::remove(errands()));
    scheduler.advance(10);
    EXPECT_EQ(store->authorizationStatus(CalendarStore::Entity::events), CalendarStore::fullAccess);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(answeredByTheWatchdog);

    mount->setHangs(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sourceChanges.count() > 0; }, 5000));
    scheduler.advance(0.25);
    EXPECT_GE(changes.count(), 1);
    EXPECT_EQ(store->authorizationStatus(CalendarStore::Entity::events), CalendarStore::denied);
    EXPECT_EQ(store->sources(),
              (QList<CalendarStoreSource>{{collections(), false, false, 0}, {errands(), false, false, 0}}));
    EXPECT_FALSE(store->watchedPaths().isEmpty()) << "the folder above the places";
}

// A collection's "displayname" (or "color") that is a named pipe holds no name: reading it would
// wait for a writer for good. The collection is named after its folder.
TEST_F(LinuxCalendarStoreTest, ANameOrColourThatIsNoFileIsNone)
{
    ASSERT_TRUE(QFile::remove(work() + "/displayname"));
    const NamedPipe name(work() + "/displayname");
    ASSERT_TRUE(name.made());
    QList<CalendarFolders::Calendar> calendars;
    EXPECT_TRUE(name.endsWithoutAWriter([&] { calendars = CalendarFolders::scan({collections()}); }));
    QStringList titles;
    for (const CalendarFolders::Calendar& calendar : calendars)
        titles << calendar.title;
    EXPECT_TRUE(titles.contains("work")) << titles.join(", ").toStdString();
}
