// The planning tools in the real program, run as its own process against a temporary home and
// driven with synthetic input on the X server: what the user does on a page reaches its file,
// fixture calendars and scripts show and run. What the pages show is read from the program's
// accessibility tree; pictures of the pages are kept in the build folder's gallery
// (x11-planning-*.png).
#include "ProgramPanel.hpp"
#include "ProgramUnderTest.hpp"
#include "ScreenPictures.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "XTestDriver.hpp"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <libical/ical.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <unistd.h>

namespace {

constexpr int planningPatience = ProgramPanel::patience; // ms; for a loaded machine, never a timing assertion

constexpr std::uint32_t planningReturnKey = 0xff0d;

void keepPlanningPicture(const QString& name)
{
    ScreenPictures::keep(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("planning-") + name, planningPatience);
}

QString todosFile()
{
    return App::supportDirectory() + QStringLiteral("/Todos/todos.json");
}

QStringList todoTitles()
{
    QStringList titles;
    const QJsonObject list = QJsonDocument::fromJson(TestFiles::read(todosFile())).object();
    const QJsonArray items = list.value(QStringLiteral("items")).toArray();
    for (const QJsonValue& item : items)
        titles << item.toObject().value(QStringLiteral("title")).toString();
    return titles;
}

void writeFixture(const QString& path, const QByteArray& content)
{
    QString error;
    ASSERT_TRUE(AtomicFile::write(path, content, &error)) << error.toStdString();
}

QString icalTime(const QDateTime& time)
{
    return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

// A vdir collection "Work" in one of the places read by default, holding the half-hour meeting
// "Design review" at `start` (with `properties`, iCalendar lines of its own); its folder.
QString writeMeeting(const TemporaryHome& home, const QDateTime& start, const QString& properties = {})
{
    const QString collection = home.dataHome() + QStringLiteral("/calendars/work");
    writeFixture(collection + QStringLiteral("/displayname"), "Work");
    writeFixture(collection + QStringLiteral("/review.ics"),
                 QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quillmaren tests//EN\r\n"
                                "BEGIN:VEVENT\r\nUID:review@example.com\r\nDTSTAMP:20250201T120000Z\r\n"
                                "DTSTART:%1\r\nDTEND:%2\r\nSUMMARY:Design review\r\n%3"
                                "END:VEVENT\r\nEND:VCALENDAR\r\n")
                     .arg(icalTime(start), icalTime(start.addSecs(1800)), properties)
                     .toUtf8());
    return collection;
}

// The statuses of the to-dos in an iCalendar file, by UID, as libical reads it.
std::map<std::string, icalproperty_status> todoStatuses(const QString& path)
{
    std::map<std::string, icalproperty_status> statuses;
    icalcomponent* calendar = icalparser_parse_string(TestFiles::read(path).constData());
    if (!calendar)
        return statuses;
    for (icalcomponent* todo = icalcomponent_get_first_component(calendar, ICAL_VTODO_COMPONENT); todo;
         todo = icalcomponent_get_next_component(calendar, ICAL_VTODO_COMPONENT))
        statuses[icalcomponent_get_uid(todo)] = icalcomponent_get_status(todo);
    icalcomponent_free(calendar);
    return statuses;
}

AccessibleTree::Match focused(const AccessibleTree::Match& match)
{
    return [match](const AccessibleItem& item) { return match(item) && item.has(AccessibleItem::focused); };
}

bool panelOpen(const AccessibleTree::Items& items)
{
    return std::any_of(items.begin(), items.end(), AccessibleTree::named(QStringLiteral("Menu")));
}

} // namespace

TEST(PlanningProgramX11, ATodoAddedOnThePageIsInTheTodosFileAfterARestart)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    ProgramPanel::prepareHome(QStringLiteral("todos"));
    const QPoint overThePage = ProgramPanel::pageOrigin() + QPoint(100, 114);
    driver.moveTo(overThePage.x(), overThePage.y()); // over the page, which the first start opens
    const AccessibleTree::Match addField = AccessibleTree::named(QStringLiteral("Add a task"), QStringLiteral("text"));
    {
        ProgramUnderTest program;
        ASSERT_TRUE(program.started());
        AccessibleTree& tree = program.tree();
        ASSERT_TRUE(ProgramPanel::waitForItem(tree, AccessibleTree::named(QStringLiteral("Nothing to do")),
                                              QStringLiteral("the empty list's \"Nothing to do\"")));
        ASSERT_TRUE(ProgramPanel::clickItem(driver, tree, addField, QStringLiteral("the \"Add a task\" field")));
        ASSERT_TRUE(ProgramPanel::waitForItem(tree, focused(addField), QStringLiteral("the field with the keyboard")));
        ProgramPanel::type(driver, QStringLiteral("buy bread"));
        driver.tap({planningReturnKey});
        EXPECT_TRUE(QTest::qWaitFor([] { return todoTitles() == QStringList{"buy bread"}; }, planningPatience))
            << TestFiles::read(todosFile()).toStdString();
        ASSERT_TRUE(program.quit());
    }
    ProgramUnderTest again;
    ASSERT_TRUE(again.started());
    EXPECT_TRUE(ProgramPanel::waitForItem(again.tree(), AccessibleTree::named(QStringLiteral("buy bread"), QStringLiteral("list item")),
                                          QStringLiteral("the to-do, listed again after the restart")));
    keepPlanningPicture(QStringLiteral("todos-after-restart"));
    ASSERT_TRUE(again.quit());
    EXPECT_EQ(todoTitles(), QStringList{"buy bread"});
    EXPECT_EQ(TestFiles::mode(todosFile()), 0600);
}

TEST(PlanningProgramX11, TheFixtureCalendarShowsOnThePageAndItsMeetingTenMinutesAheadOnTheBadge)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    const QDateTime start = QDateTime::currentDateTime().addSecs(600);
    if (start.date() != QDate::currentDate())
        GTEST_SKIP() << "ten minutes before midnight: the meeting would be tomorrow's";
    // A meeting in ten minutes.
    writeMeeting(home, start, QStringLiteral("LOCATION:Room 2\r\n"));
    ProgramPanel::prepareHome(QStringLiteral("calendar"),
                {QStringLiteral("calendarFilesAccess"), QStringLiteral("showMeetingStatus")});
    driver.moveTo(ProgramPanel::topCentre().x(), ProgramPanel::topCentre().y() + 200);

    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    AccessibleTree& tree = program.tree();
    // Today is selected when the page opens: its list holds the meeting, with its place.
    const auto meeting = ProgramPanel::waitForItem(
        tree, AccessibleTree::named(QStringLiteral("Design review"), QStringLiteral("list item")),
        QStringLiteral("the meeting in today's list"));
    ASSERT_TRUE(meeting);
    EXPECT_TRUE(meeting->description.contains(QStringLiteral("Room 2"))) << meeting->describe().toStdString();
    keepPlanningPicture(QStringLiteral("calendar"));

    // Closed (the panel's hot key), the panel names the meeting beside the notch.
    driver.tap({XTestDriver::controlL, XTestDriver::altL, 'n'});
    EXPECT_TRUE(tree.waitUntil(
        [](const AccessibleTree::Items& items) {
            return !panelOpen(items)
                && std::any_of(items.begin(), items.end(), AccessibleTree::nameContains(QStringLiteral("Design review")));
        },
        planningPatience))
        << "the closed panel's meeting badge; on screen:\n" << tree.lastRead().toStdString();
    keepPlanningPicture(QStringLiteral("meeting-badge"));
    EXPECT_TRUE(program.quit());
}

TEST(PlanningProgramX11, CompletingAReminderOnThePageMarksItCompletedInItsFile)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    const QString file = home.dataHome() + QStringLiteral("/calendars/errands.ics");
    writeFixture(file, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quillmaren tests//EN\r\nX-WR-CALNAME:Errands\r\n"
                "BEGIN:VTODO\r\nUID:milk@example.com\r\nDTSTAMP:20250201T120000Z\r\nSUMMARY:Buy milk\r\n"
                "END:VTODO\r\n"
                "BEGIN:VTODO\r\nUID:bank@example.com\r\nDTSTAMP:20250201T120000Z\r\nSUMMARY:Call the bank\r\n"
                "END:VTODO\r\nEND:VCALENDAR\r\n");
    ASSERT_EQ(todoStatuses(file).size(), 2u);
    ProgramPanel::prepareHome(QStringLiteral("reminders"), {QStringLiteral("calendarFilesAccess")});
    driver.moveTo(ProgramPanel::topCentre().x(), ProgramPanel::topCentre().y() + 200);

    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    AccessibleTree& tree = program.tree();
    ASSERT_TRUE(ProgramPanel::waitForItem(tree, AccessibleTree::named(QStringLiteral("Call the bank"), QStringLiteral("list item")),
                                          QStringLiteral("the reminder \"Call the bank\"")));
    // "Buy milk"'s circle, inside its row.
    const auto row = tree.waitForStill(AccessibleTree::named(QStringLiteral("Buy milk"), QStringLiteral("list item")),
                                       planningPatience);
    ASSERT_TRUE(row) << "the reminder \"Buy milk\"; on screen:\n" << tree.lastRead().toStdString();
    ASSERT_TRUE(ProgramPanel::clickItem(
        driver, tree,
        [&](const AccessibleItem& item) {
            return item.name == QLatin1String("Mark as done") && row->extents.contains(item.centre());
        },
        QStringLiteral("\"Buy milk\"'s circle")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return todoStatuses(file)["milk@example.com"] == ICAL_STATUS_COMPLETED; },
                                planningPatience))
        << TestFiles::read(file).toStdString();
    EXPECT_NE(todoStatuses(file)["bank@example.com"], ICAL_STATUS_COMPLETED);
    keepPlanningPicture(QStringLiteral("reminders-completed"));
    EXPECT_TRUE(program.quit());
}

TEST(PlanningProgramX11, AFixtureScriptRunsFromItsTileAndWritesItsFile)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    const QString script = App::supportDirectory() + QStringLiteral("/Shortcuts/Write Note");
    writeFixture(script, "#!/bin/sh\necho \"ran in $(pwd)\" > ran.txt\n");
    ASSERT_TRUE(
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString written = home.path() + QStringLiteral("/home/ran.txt"); // the home folder is its working folder
    ProgramPanel::prepareHome(QStringLiteral("shortcuts"));
    driver.moveTo(ProgramPanel::topCentre().x(), ProgramPanel::topCentre().y() + 200);

    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    EXPECT_FALSE(QFile::exists(written));
    ASSERT_TRUE(ProgramPanel::clickItem(driver, program.tree(), AccessibleTree::named(QStringLiteral("Write Note")),
                                        QStringLiteral("the script's tile")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return TestFiles::read(written).startsWith("ran in "); }, planningPatience));
    EXPECT_EQ(TestFiles::read(written), "ran in " + QFile::encodeName(home.path()) + "/home\n");
    EXPECT_TRUE(program.quit());
}

TEST(PlanningProgramX11, AScriptTypedInTheTeleprompterAndQuittingAtOnceIsOnDisk)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    const QString scriptFile = App::supportDirectory() + QStringLiteral("/Teleprompter/script.txt");
    ProgramPanel::prepareHome(QStringLiteral("teleprompter"));
    const QPoint overThePage = ProgramPanel::pageOrigin() + QPoint(100, 60);
    driver.moveTo(overThePage.x(), overThePage.y());

    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    AccessibleTree& tree = program.tree();
    const AccessibleTree::Match editorItem = [](const AccessibleItem& item) { return item.role == QLatin1String("text"); };
    ASSERT_TRUE(ProgramPanel::clickItem(driver, tree, editorItem, QStringLiteral("the script's editor")));
    const auto editor = ProgramPanel::waitForItem(tree, focused(editorItem), QStringLiteral("the editor with the keyboard"));
    ASSERT_TRUE(editor);
    ProgramPanel::type(driver, QStringLiteral("good evening and welcome"));
    // Every key has reached the editor once it holds the whole text.
    QString typed;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (typed = tree.text(*editor)) == "good evening and welcome"; },
                                planningPatience))
        << "the editor holds \"" << typed.toStdString() << "\"";
    const bool writtenBeforeQuit = TestFiles::read(scriptFile).contains("welcome");
    ASSERT_TRUE(program.quit());
    // For the record: the edit normally waits 0.6 s before it is written, so the quit wrote it.
    std::cout << "[ measured ] the script was on disk before the quit request: " << (writtenBeforeQuit ? "yes" : "no")
              << "\n";
    EXPECT_EQ(TestFiles::read(scriptFile), "good evening and welcome");
    EXPECT_EQ(TestFiles::mode(scriptFile), 0600);
}

namespace {

// Processor time the process has used, in seconds.
double processorSeconds(qint64 pid)
{
    const QByteArray stat = TestFiles::read(QStringLiteral("/proc/%1/stat").arg(pid));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// A calendar of `count` plain events, one an hour from 2024 on: some tens of megabytes.
QByteArray largeCalendar(int count)
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quillmaren tests//EN\r\n";
    const QDateTime first(QDate(2024, 1, 1), QTime(8, 0), QTimeZone::utc());
    for (int i = 0; i < count; ++i) {
        const QByteArray start = icalTime(first.addSecs(3600 * qint64(i))).toLatin1();
        text += "BEGIN:VEVENT\r\nUID:large-" + QByteArray::number(i) + "@example.com\r\nDTSTAMP:20240101T000000Z\r\n"
                "DTSTART:" + start + "\r\nDURATION:PT30M\r\nSUMMARY:Imported event number " + QByteArray::number(i)
                + "\r\nDESCRIPTION:An event of a large imported calendar, long enough to be read for a while\r\n"
                  "END:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

} // namespace

// Eight rules a second apart since 2020 beside an ordinary meeting: the page still shows the
// meeting and answers; and a quit request while a long read of calendars runs ends the program
// cleanly at once (the time it took is printed).
TEST(PlanningProgramX11, ASecondlyFloodKeepsThePageUsableAndAQuitDuringAReadEndsAtOnce)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    const QDateTime start = QDateTime::currentDateTime().addSecs(7200);
    if (start.date() != QDate::currentDate())
        GTEST_SKIP() << "two hours before midnight: the meeting would be tomorrow's";
    const QString collection = writeMeeting(home, start);
    writeFixture(collection + QStringLiteral("/flood.ics"),
                 TestFiles::read(QStringLiteral(QUILLMAREN_TEST_DATA "/recurrences/secondly-flood.ics")));
    ProgramPanel::prepareHome(QStringLiteral("calendar"),
                {QStringLiteral("calendarFilesAccess"), QStringLiteral("showMeetingStatus")});
    driver.moveTo(ProgramPanel::topCentre().x(), ProgramPanel::topCentre().y() + 200);

    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    AccessibleTree& tree = program.tree();
    EXPECT_TRUE(ProgramPanel::waitForItem(tree, AccessibleTree::named(QStringLiteral("Design review"), QStringLiteral("list item")),
                                          QStringLiteral("the meeting in today's list")));
    // The first day of the grid holds the flood's occurrences: the page lists them and answers on.
    const auto next = ProgramPanel::waitForItem(tree, AccessibleTree::named(QStringLiteral("Next month"), QStringLiteral("push button")),
                                                QStringLiteral("the next month's button"));
    ASSERT_TRUE(next);
    const int belowTheTitle = next->extents.bottom();
    ASSERT_TRUE(ProgramPanel::clickItem(
        driver, tree,
        [&](const AccessibleItem& item) {
            return item.role == QLatin1String("push button") && item.extents.top() > belowTheTitle && !item.name.isEmpty();
        },
        QStringLiteral("the grid's first day")));
    EXPECT_TRUE(ProgramPanel::waitForItem(tree, AccessibleTree::nameContains(QStringLiteral("Flood"), QStringLiteral("list item")),
                                          QStringLiteral("the flood's occurrences in the first day's list")));
    keepPlanningPicture(QStringLiteral("calendar-flood"));
    // The page answers: the next month's title shows.
    ASSERT_TRUE(ProgramPanel::clickItem(driver, tree, AccessibleTree::named(QStringLiteral("Next month"), QStringLiteral("push button")),
                                        QStringLiteral("the next month's button")));
    const QDate nextMonth = QDate::currentDate().addMonths(1);
    EXPECT_TRUE(ProgramPanel::waitForItem(tree, AccessibleTree::nameContains(QLocale(QLocale::English).monthName(nextMonth.month())),
                                          QStringLiteral("the next month's title")));

    // A large calendar arrives: reading it takes a while, and the quit comes in the middle.
    const double before = processorSeconds(program.processId());
    writeFixture(collection + QStringLiteral("/imported.ics"), largeCalendar(150000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return processorSeconds(program.processId()) > before + 0.5; },
                                planningPatience))
        << "the read of the large calendar began";
    QElapsedTimer quitting;
    quitting.start();
    EXPECT_TRUE(program.quit());
    std::cout << "[ measured ] quit during a read of calendars took " << quitting.elapsed() << " ms\n";
}
