// The planning tools in the real program, run as its own process against a temporary home and
// driven with synthetic input on the X server: what the user does on a page reaches its file,
// fixture calendars and scripts show and run. The screen is read with the program's own text
// recognition; pictures of the pages are kept in the build folder's gallery (x11-planning-*.png).
#include "ProgramPanel.hpp"
#include "ProgramUnderTest.hpp"
#include "ScreenPictures.hpp"
#include "TemporaryHome.hpp"
#include "XTestDriver.hpp"
#include "shell/AtomicFile.hpp"
#include "shell/Places.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <libical/ical.h>

#include <gtest/gtest.h>

#include <iostream>
#include <sys/stat.h>

using namespace ProgramPanel;

namespace {

constexpr std::uint32_t returnKey = 0xff0d;

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

void keepPicture(const QString& name)
{
    ScreenPictures::keep(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("planning-") + name, patience);
}

QString todosFile()
{
    return App::supportDirectory() + QStringLiteral("/Todos/todos.json");
}

QStringList todoTitles()
{
    QStringList titles;
    const QJsonArray items = QJsonDocument::fromJson(read(todosFile())).object().value(QStringLiteral("items")).toArray();
    for (const QJsonValue& item : items)
        titles << item.toObject().value(QStringLiteral("title")).toString();
    return titles;
}

void write(const QString& path, const QByteArray& content)
{
    QString error;
    ASSERT_TRUE(AtomicFile::write(path, content, &error)) << error.toStdString();
}

QString icalTime(const QDateTime& time)
{
    return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

// The statuses of the to-dos in an iCalendar file, by UID, as libical reads it.
std::map<std::string, icalproperty_status> todoStatuses(const QString& path)
{
    std::map<std::string, icalproperty_status> statuses;
    icalcomponent* calendar = icalparser_parse_string(read(path).constData());
    if (!calendar)
        return statuses;
    for (icalcomponent* todo = icalcomponent_get_first_component(calendar, ICAL_VTODO_COMPONENT); todo;
         todo = icalcomponent_get_next_component(calendar, ICAL_VTODO_COMPONENT))
        statuses[icalcomponent_get_uid(todo)] = icalcomponent_get_status(todo);
    icalcomponent_free(calendar);
    return statuses;
}

// The bright and the coloured (accent) pixels of an area of the screen: text is bright and
// grey, a selection carries the accent colour.
int colouredPixels(const QRect& area)
{
    const QImage part = ScreenPictures::screen().copy(area);
    int count = 0;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            const QColor c = part.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 30)
                ++count;
        }
    }
    return count;
}

} // namespace

TEST(PlanningProgramX11, ATodoAddedOnThePageIsInTheTodosFileAfterARestart)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    prepareHome(QStringLiteral("todos"));
    const QPoint addField = pageOrigin() + QPoint(100, 14);
    driver.moveTo(addField.x(), addField.y() + 100); // over the page, which the first start opens
    {
        ProgramUnderTest program;
        ASSERT_TRUE(program.started());
        ASSERT_TRUE(waitForText(pageArea(), QStringLiteral("Nothing to do")));
        click(driver, addField);
        type(driver, QStringLiteral("buy bread"));
        driver.tap({returnKey});
        EXPECT_TRUE(QTest::qWaitFor([] { return todoTitles() == QStringList{"buy bread"}; }, patience))
            << read(todosFile()).toStdString();
        ASSERT_TRUE(program.quit());
    }
    ProgramUnderTest again;
    ASSERT_TRUE(again.started());
    EXPECT_TRUE(waitForText(pageArea(), QStringLiteral("buy bread"))) << "listed again after the restart";
    keepPicture(QStringLiteral("todos-after-restart"));
    ASSERT_TRUE(again.quit());
    EXPECT_EQ(todoTitles(), QStringList{"buy bread"});
    EXPECT_EQ(modeOf(todosFile()), 0600);
}

TEST(PlanningProgramX11, TheFixtureCalendarShowsOnThePageAndItsMeetingTenMinutesAheadOnTheBadge)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    const QDateTime start = QDateTime::currentDateTime().addSecs(600);
    if (start.date() != QDate::currentDate())
        GTEST_SKIP() << "ten minutes before midnight: the meeting would be tomorrow's";
    // A vdir collection in one of the places read by default, with a meeting in ten minutes.
    const QString collection = home.dataHome() + QStringLiteral("/calendars/work");
    write(collection + QStringLiteral("/displayname"), "Work");
    write(collection + QStringLiteral("/review.ics"),
          QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quillmaren tests//EN\r\n"
                         "BEGIN:VEVENT\r\nUID:review@example.com\r\nDTSTAMP:20250201T120000Z\r\n"
                         "DTSTART:%1\r\nDTEND:%2\r\nSUMMARY:Design review\r\nLOCATION:Room 2\r\n"
                         "END:VEVENT\r\nEND:VCALENDAR\r\n")
              .arg(icalTime(start), icalTime(start.addSecs(1800)))
              .toUtf8());
    prepareHome(QStringLiteral("calendar"),
                {QStringLiteral("calendarFilesAccess"), QStringLiteral("showMeetingStatus")});
    driver.moveTo(topCentre().x(), topCentre().y() + 200);

    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    // Today is selected when the page opens: its list holds the meeting.
    EXPECT_TRUE(waitForText(pageArea(), QStringLiteral("Design review")));
    EXPECT_TRUE(waitForText(pageArea(), QStringLiteral("Room 2")));
    keepPicture(QStringLiteral("calendar"));

    // Closed (the panel's hot key), the panel names the meeting beside the notch.
    driver.tap({XTestDriver::controlL, XTestDriver::altL, 'n'});
    EXPECT_TRUE(waitForText(closedStrip(), QStringLiteral("Design review")));
    keepPicture(QStringLiteral("meeting-badge"));
    EXPECT_TRUE(program.quit());
}

TEST(PlanningProgramX11, CompletingAReminderOnThePageMarksItCompletedInItsFile)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    const QString file = home.dataHome() + QStringLiteral("/calendars/errands.ics");
    write(file, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quillmaren tests//EN\r\nX-WR-CALNAME:Errands\r\n"
                "BEGIN:VTODO\r\nUID:milk@example.com\r\nDTSTAMP:20250201T120000Z\r\nSUMMARY:Buy milk\r\n"
                "END:VTODO\r\n"
                "BEGIN:VTODO\r\nUID:bank@example.com\r\nDTSTAMP:20250201T120000Z\r\nSUMMARY:Call the bank\r\n"
                "END:VTODO\r\nEND:VCALENDAR\r\n");
    ASSERT_EQ(todoStatuses(file).size(), 2u);
    prepareHome(QStringLiteral("reminders"), {QStringLiteral("calendarFilesAccess")});
    driver.moveTo(topCentre().x(), topCentre().y() + 200);

    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(waitForText(pageArea(), QStringLiteral("Call the bank")));
    // Undated reminders by title: "Buy milk" is the first row; its circle starts the row.
    click(driver, pageOrigin() + QPoint(14, 14));
    EXPECT_TRUE(QTest::qWaitFor([&] { return todoStatuses(file)["milk@example.com"] == ICAL_STATUS_COMPLETED; },
                                patience))
        << read(file).toStdString();
    EXPECT_NE(todoStatuses(file)["bank@example.com"], ICAL_STATUS_COMPLETED);
    keepPicture(QStringLiteral("reminders-completed"));
    EXPECT_TRUE(program.quit());
}

TEST(PlanningProgramX11, AFixtureScriptRunsFromItsTileAndWritesItsFile)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    const QString script = App::supportDirectory() + QStringLiteral("/Shortcuts/Write Note");
    write(script, "#!/bin/sh\necho \"ran in $(pwd)\" > ran.txt\n");
    ASSERT_TRUE(QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString written = home.path() + QStringLiteral("/home/ran.txt"); // the home folder is its working folder
    prepareHome(QStringLiteral("shortcuts"));
    driver.moveTo(topCentre().x(), topCentre().y() + 200);

    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(waitForText(pageArea(), QStringLiteral("Write Note")));
    EXPECT_FALSE(QFile::exists(written));
    // The first tile of the grid, below the search field.
    click(driver, pageOrigin() + QPoint(40, 53));
    EXPECT_TRUE(QTest::qWaitFor([&] { return read(written).startsWith("ran in "); }, patience));
    EXPECT_EQ(read(written), "ran in " + QFile::encodeName(home.path()) + "/home\n");
    EXPECT_TRUE(program.quit());
}

TEST(PlanningProgramX11, AScriptTypedInTheTeleprompterAndQuittingAtOnceIsOnDisk)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    const QString scriptFile = App::supportDirectory() + QStringLiteral("/Teleprompter/script.txt");
    prepareHome(QStringLiteral("teleprompter"));
    const QPoint editor = pageOrigin() + QPoint(100, 60);
    driver.moveTo(editor.x(), editor.y());

    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    ScreenPictures::settled(patience); // the page has slid open
    click(driver, editor);
    const QRect editorArea(pageOrigin(), QSize(420, 130));
    const int before = colouredPixels(editorArea);
    type(driver, QStringLiteral("good evening and welcome"));
    // Select all: input is handled in order, so once the selection shows, every key before it
    // has reached the editor.
    driver.tap({XTestDriver::controlL, 'a'});
    ASSERT_TRUE(QTest::qWaitFor([&] { return colouredPixels(editorArea) > before + 200; }, patience));
    const bool writtenBeforeQuit = read(scriptFile).contains("welcome");
    ASSERT_TRUE(program.quit());
    // For the record: the edit normally waits 0.6 s before it is written, so the quit wrote it.
    std::cout << "[ measured ] the script was on disk before the quit request: " << (writtenBeforeQuit ? "yes" : "no")
              << "\n";
    EXPECT_EQ(read(scriptFile), "good evening and welcome");
    EXPECT_EQ(modeOf(scriptFile), 0600);
}
