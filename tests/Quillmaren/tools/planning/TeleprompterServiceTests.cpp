#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "tools/planning/TeleprompterService.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace {
QString folder()
{
    return App::supportDirectory() + QStringLiteral("/Teleprompter");
}
QString scriptPath()
{
    return folder() + QStringLiteral("/script.txt");
}
QString teleprompterSettingsPath()
{
    return folder() + QStringLiteral("/settings.json");
}

class TeleprompterServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<TeleprompterService> make()
    {
        return std::make_unique<TeleprompterService>(TeleprompterService::Setup{&scheduler, &scheduler, &writer});
    }

    TemporaryHome home;
    ManualScheduler scheduler;
    InlineWorkQueue writer;
};
} // namespace

TEST_F(TeleprompterServiceTest, WithoutFilesItStartsEditingWithTheDefaultsAndWritesNothing)
{
    auto prompter = make();
    EXPECT_EQ(prompter->script(), QString());
    EXPECT_TRUE(prompter->isEditing());
    EXPECT_FALSE(prompter->isRunning());
    EXPECT_EQ(prompter->speed(), 40);
    EXPECT_EQ(prompter->fontSize(), 24);
    EXPECT_FALSE(prompter->isMirrored());
    EXPECT_EQ(prompter->startOffset(), 0);
    EXPECT_EQ(prompter->startDate(), scheduler.now());
    prompter->flush();
    scheduler.advance(10);
    EXPECT_EQ(writer.jobsQueued, 0);
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

TEST_F(TeleprompterServiceTest, StoredFilesDecideTheStart)
{
    struct Case {
        const char* name;
        QByteArray settings; // empty: no file
        QByteArray script;   // "<none>": no file
        TeleprompterSettings expected;
        bool editing;
    };
    const Case cases[] = {
        {"a stored speed is used as it stands, a size within the slider's", R"({"speed":500,"fontSize":8,"isMirrored":true})",
         "Hello", {500, 16, true}, false},
        {"a huge size is the largest the slider offers", R"({"speed":40,"fontSize":1e6,"isMirrored":false})", "Hello",
         {40, 48, false}, false},
        {"one member missing: all defaults", R"({"speed":90,"fontSize":30})", "Hello", {}, false},
        {"a member of the wrong kind: all defaults", R"({"speed":90,"fontSize":30,"isMirrored":"yes"})", "", {}, true},
        {"only line breaks: something to read", "", "\n\n", {}, false},
        {"only spaces: something to read", "", "   ", {}, false},
        {"a negative speed is kept", R"({"speed":-20,"fontSize":24,"isMirrored":false})", "<none>", {-20, 24, false},
         true},
    };
    for (const Case& c : cases) {
        QDir(folder()).removeRecursively();
        if (!c.settings.isEmpty()) {
            ASSERT_TRUE(TestFiles::write(teleprompterSettingsPath(), c.settings));
        }
        if (c.script != "<none>") {
            ASSERT_TRUE(TestFiles::write(scriptPath(), c.script));
        }
        testing::internal::CaptureStdout();
        auto prompter = make();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(prompter->speed(), c.expected.speed) << c.name;
        EXPECT_EQ(prompter->fontSize(), c.expected.fontSize) << c.name;
        EXPECT_EQ(prompter->isMirrored(), c.expected.isMirrored) << c.name;
        EXPECT_EQ(prompter->isEditing(), c.editing) << c.name;
        EXPECT_EQ(prompter->script().toUtf8(), c.script == "<none>" ? QByteArray() : c.script) << c.name;
        EXPECT_EQ(writer.jobsQueued, 0) << c.name;
    }
}

TEST_F(TeleprompterServiceTest, AScriptThatIsNotUtf8IsKeptAsideAndOpensTheEditor)
{
    ASSERT_TRUE(TestFiles::write(scriptPath(), "Gr\xFC\xDF" "e"));
    testing::internal::CaptureStdout();
    auto prompter = make();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(prompter->script(), QString());
    EXPECT_TRUE(prompter->isEditing());
    EXPECT_EQ(TestFiles::read(scriptPath() + ".corrupt"), "Gr\xFC\xDF" "e");

    prompter->setScript(QStringLiteral("Grüße"));
    prompter->flush();
    EXPECT_EQ(TestFiles::read(scriptPath()), "Grüße");
    EXPECT_EQ(TestFiles::read(scriptPath() + ".corrupt"), "Gr\xFC\xDF" "e");
}

// What the user must know about the script's file is told on the page: where a stored script
// that could not be read was kept (until the script holds text again), and why a save failed
// (until one succeeds). The script itself stays in memory through failed saves.
TEST_F(TeleprompterServiceTest, TheNoticeTellsOfAnUnreadableScriptAndOfFailedSaves)
{
    const QString blocker = folder();
    struct Case {
        const char* name;
        QByteArray stored;         // the script file at the start ("" for none)
        QString atStart;           // the notice at the start
        QString failing;           // then a script whose save fails ("" for none)
        bool blocked;              // a file where the script's folder should be
        QString failed;            // the notice after that save, up to the error's description
    };
    const Case cases[] = {
        {"not UTF-8", "Gr\xFC\xDF" "e", QStringLiteral("The script could not be read. It was kept as script.txt.corrupt."),
         QString(), false, QString()},
        {"over the cap", "Hello", QString(), QString(DebouncedTextFile::editedLimit + 1, u's'), false,
         QStringLiteral("This script is too large to be saved (over 512 kB). Shorten it to keep your changes.")},
        {"the folder cannot be made", "Hello", QString(), QStringLiteral("blocked"), true,
         QStringLiteral("The script could not be saved: ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(blocker).removeRecursively();
        QFile::remove(blocker);
        ASSERT_TRUE(TestFiles::write(scriptPath(), c.stored));
        testing::internal::CaptureStdout();
        auto prompter = make();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(prompter->notice(), c.atStart);
        QSignalSpy noticeChanged(prompter.get(), &TeleprompterService::noticeChanged);

        if (!c.failing.isEmpty()) {
            if (c.blocked) {
                QDir(blocker).removeRecursively();
                ASSERT_TRUE(TestFiles::write(blocker, "in the way"));
            }
            prompter->setScript(c.failing);
            scheduler.advance(DebouncedTextFile::saveDelay);
            EXPECT_TRUE(prompter->notice().startsWith(c.failed)) << prompter->notice().toStdString();
            EXPECT_GT(prompter->notice().size(), c.blocked ? c.failed.size() : 0) << "the error's description follows";
            EXPECT_EQ(prompter->script(), c.failing);
            if (!c.blocked) {
                EXPECT_EQ(TestFiles::read(scriptPath()), "Hello") << "the file keeps the last script that fit";
            }
            // Editing on while the saves fail: the notice stays as it is.
            prompter->setScript(c.failing + u'!');
            prompter->flush();
            EXPECT_TRUE(prompter->notice().startsWith(c.failed));
            EXPECT_EQ(noticeChanged.count(), 1);
            if (c.blocked) {
                ASSERT_TRUE(QFile::remove(blocker));
            }
        }

        prompter->setScript(QStringLiteral("Fits."));
        scheduler.advance(DebouncedTextFile::saveDelay);
        EXPECT_EQ(TestFiles::read(scriptPath()), "Fits.");
        EXPECT_EQ(prompter->notice(), QString());
        EXPECT_EQ(noticeChanged.count(), 2 - int(c.failing.isEmpty()));
    }
}

TEST_F(TeleprompterServiceTest, TheScriptIsWrittenOnceAfterABurstAndAtOnceWhenFlushed)
{
    auto prompter = make();
    QSignalSpy changed(prompter.get(), &TeleprompterService::scriptChanged);
    for (const char* text : {"O", "On", "Once"}) {
        prompter->setScript(QString::fromUtf8(text));
        scheduler.advance(0.2);
    }
    scheduler.advance(0.39);
    EXPECT_EQ(writer.jobsQueued, 0);
    scheduler.advance(0.01);
    EXPECT_EQ(writer.jobsQueued, 1);
    EXPECT_EQ(TestFiles::read(scriptPath()), "Once");
    EXPECT_EQ(TestFiles::mode(scriptPath()), 0600);
    EXPECT_EQ(changed.count(), 3);

    // The same text: nothing announced or scheduled.
    prompter->setScript(QStringLiteral("Once"));
    scheduler.advance(1);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(writer.jobsQueued, 1);

    // A pending edit is written when the page closes; the delayed write then never runs.
    prompter->setScript(QStringLiteral("Once more"));
    scheduler.advance(0.3);
    prompter->flush();
    EXPECT_EQ(TestFiles::read(scriptPath()), "Once more");
    scheduler.advance(1);
    prompter->flush();
    EXPECT_EQ(writer.jobsQueued, 2);
}

TEST_F(TeleprompterServiceTest, EveryAssignmentOfASettingSavesAllThree)
{
    auto prompter = make();
    QSignalSpy speed(prompter.get(), &TeleprompterService::speedChanged);
    QSignalSpy mirrored(prompter.get(), &TeleprompterService::isMirroredChanged);
    prompter->setSpeed(40); // the value it holds: saved, not announced
    EXPECT_EQ(speed.count(), 0);
    EXPECT_EQ(writer.jobsQueued, 1);
    EXPECT_EQ(JSONCoding::decodeDocument<TeleprompterSettings>(TestFiles::read(teleprompterSettingsPath())),
              (TeleprompterSettings{40, 24, false}));
    EXPECT_EQ(TestFiles::mode(teleprompterSettingsPath()), 0600);

    prompter->setSpeed(55.5);
    prompter->setFontSize(30);
    prompter->setMirrored(true);
    prompter->setMirrored(true);
    EXPECT_EQ(speed.count(), 1);
    EXPECT_EQ(mirrored.count(), 1);
    EXPECT_EQ(writer.jobsQueued, 5);
    EXPECT_EQ(JSONCoding::decodeDocument<TeleprompterSettings>(TestFiles::read(teleprompterSettingsPath())),
              (TeleprompterSettings{55.5, 30, true}));

    // A new instance reads them back, in reading mode when there is a script.
    prompter->setScript(QStringLiteral("Hello"));
    prompter->flush();
    prompter = make();
    EXPECT_EQ(prompter->speed(), 55.5);
    EXPECT_EQ(prompter->fontSize(), 30);
    EXPECT_TRUE(prompter->isMirrored());
    EXPECT_FALSE(prompter->isEditing());
}

TEST_F(TeleprompterServiceTest, TheClockRunsAtTheCurrentSpeed)
{
    auto prompter = make();
    const Date start = scheduler.now();
    QSignalSpy running(prompter.get(), &TeleprompterService::isRunningChanged);
    prompter->play(start);
    EXPECT_TRUE(prompter->isRunning());
    EXPECT_EQ(prompter->offset(start + 2.5), 100);
    prompter->play(start + 1); // already running: the start stays
    EXPECT_EQ(prompter->startDate(), start);
    EXPECT_EQ(running.count(), 1);

    scheduler.advance(10);
    EXPECT_EQ(prompter->currentOffset(), 400);
    prompter->setSpeed(80);
    EXPECT_EQ(prompter->currentOffset(), 800);

    prompter->jump(-120, 1000); // at one reading of now: 680, counting on from now
    EXPECT_EQ(prompter->startOffset(), 680);
    EXPECT_EQ(prompter->startDate(), scheduler.now());
    EXPECT_TRUE(prompter->isRunning());

    scheduler.advance(1);
    prompter->pause();
    EXPECT_EQ(prompter->startOffset(), 760);
    prompter->pause(scheduler.now() + 5);
    EXPECT_EQ(prompter->startOffset(), 760);
    EXPECT_EQ(running.count(), 2);

    // A stored speed that cannot scroll holds the text still, and stays stored.
    for (double speed : {-40.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        prompter->setSpeed(speed);
        prompter->play();
        scheduler.advance(3);
        EXPECT_EQ(prompter->currentOffset(), 760) << speed;
        prompter->pause();
        EXPECT_EQ(prompter->startOffset(), 760) << speed;
    }
    EXPECT_EQ(prompter->speed(), std::numeric_limits<double>::infinity());
}

TEST_F(TeleprompterServiceTest, WaitingForSavesLandsWhatTheWriterThreadStillHolds)
{
    TeleprompterService prompter(TeleprompterService::Setup{&scheduler, &scheduler, nullptr});
    prompter.setScript(QStringLiteral("typed just before quitting"));
    prompter.setSpeed(70);
    scheduler.advance(0.3);
    prompter.flush();
    prompter.waitForSaves();
    EXPECT_EQ(TestFiles::read(scriptPath()), "typed just before quitting");
    EXPECT_EQ(JSONCoding::decodeDocument<TeleprompterSettings>(TestFiles::read(teleprompterSettingsPath())).speed, 70);
}
