#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "tools/planning/DebouncedTextFile.hpp"
#include "tools/planning/NotesService.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

namespace {
QString notePath()
{
    return App::supportDirectory() + QStringLiteral("/Notes/quicknote.txt");
}

class NotesServiceTest : public ::testing::Test {
protected:
    NotesService::Setup setup() { return {&scheduler, &writer}; }

    TemporaryHome home;
    ManualScheduler scheduler;
    InlineWorkQueue writer;
};
} // namespace

TEST_F(NotesServiceTest, ABurstOfEditsIsWrittenOnceAfterTheLastOne)
{
    NotesService notes(setup());
    QSignalSpy changed(&notes, &NotesService::textChanged);
    for (const char* text : {"a", "ab", "abc"}) {
        notes.setText(QString::fromUtf8(text));
        scheduler.advance(0.3);
    }
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(writer.jobsQueued, 0);
    EXPECT_FALSE(QFileInfo::exists(notePath()));

    scheduler.advance(0.29);
    EXPECT_EQ(writer.jobsQueued, 0);
    scheduler.advance(0.02); // 0.6 s after the last key
    EXPECT_EQ(writer.jobsQueued, 1);
    EXPECT_EQ(TestFiles::read(notePath()), "abc");
    EXPECT_EQ(TestFiles::mode(notePath()), 0600);

    // The same text again: nothing announced, nothing saved.
    notes.setText(QStringLiteral("abc"));
    scheduler.advance(5);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(writer.jobsQueued, 1);
}

TEST_F(NotesServiceTest, TypingWithoutAPauseIsWrittenAtTheLatestTheLongestWaitAfterItsFirstKey)
{
    // Keys every 0.3 s never leave the note still for the save delay: without a bound, a crash
    // would lose everything typed since the last pause.
    NotesService notes(setup());
    QString text;
    auto typeFor = [&](double seconds) {
        for (double spent = 0; spent < seconds - 1e-9; spent += 0.3) {
            text += u'x';
            notes.setText(text);
            scheduler.advance(0.3);
        }
    };
    typeFor(DebouncedTextFile::longestWait - 0.3);
    EXPECT_EQ(writer.jobsQueued, 0) << "still within the longest wait";
    typeFor(0.6);
    ASSERT_EQ(writer.jobsQueued, 1) << "written while the typing goes on";
    EXPECT_GE(TestFiles::read(notePath()).size(), text.size() - 2);
    typeFor(DebouncedTextFile::longestWait);
    EXPECT_EQ(writer.jobsQueued, 2) << "and again a longest wait later";
    scheduler.advance(DebouncedTextFile::saveDelay);
    EXPECT_EQ(writer.jobsQueued, 3) << "the last text once the typing stopped";
    EXPECT_EQ(TestFiles::read(notePath()), text.toUtf8());
}

TEST_F(NotesServiceTest, FlushWritesAPendingEditAtOnceAndOnlyOnce)
{
    NotesService notes(setup());
    notes.flush(); // nothing scheduled yet
    EXPECT_EQ(writer.jobsQueued, 0);

    notes.setText(QStringLiteral("closing the panel"));
    scheduler.advance(0.4);
    notes.flush();
    EXPECT_EQ(writer.jobsQueued, 1);
    EXPECT_EQ(TestFiles::read(notePath()), "closing the panel");
    // The delayed write never runs, and a second close writes nothing.
    scheduler.advance(5);
    notes.flush();
    EXPECT_EQ(writer.jobsQueued, 1);

    // After a delayed write has run, the next close writes the same text once more.
    notes.setText(QStringLiteral("later"));
    scheduler.advance(1);
    EXPECT_EQ(writer.jobsQueued, 2);
    notes.flush();
    notes.flush();
    EXPECT_EQ(writer.jobsQueued, 3);
    EXPECT_EQ(TestFiles::read(notePath()), "later");
}

TEST_F(NotesServiceTest, AnOlderTextNeverLandsAfterANewerOne)
{
    writer.held = true;
    NotesService notes(setup());
    notes.setText(QStringLiteral("older"));
    scheduler.advance(0.6); // the delayed write is handed over but has not run yet
    notes.setText(QStringLiteral("newer"));
    notes.flush();
    ASSERT_EQ(writer.waiting(), 2);
    writer.runAll();
    EXPECT_EQ(TestFiles::read(notePath()), "newer");
}

TEST_F(NotesServiceTest, ClearingSavesAnEmptyFileAndPermissionsAreTightened)
{
    ASSERT_TRUE(TestFiles::write(notePath(), "shared draft"));
    ::chmod(QFile::encodeName(notePath()).constData(), 0666);
    ASSERT_EQ(TestFiles::mode(notePath()), 0666);
    NotesService notes(setup());
    EXPECT_EQ(notes.text(), QStringLiteral("shared draft"));
    notes.setText(QString());
    scheduler.advance(0.6);
    EXPECT_TRUE(QFileInfo::exists(notePath()));
    EXPECT_EQ(TestFiles::read(notePath()), "");
    EXPECT_EQ(TestFiles::mode(notePath()), 0600);
}

TEST_F(NotesServiceTest, ATextIsReadAndWrittenExactly)
{
    // Line breaks, a byte-order mark and text beyond the basic plane survive a load and a save.
    const QByteArray stored = "\xEF\xBB\xBF" "first line\r\nzweite Zeile \xF0\x9F\x91\x8D\n\n";
    ASSERT_TRUE(TestFiles::write(notePath(), stored));
    NotesService notes(setup());
    EXPECT_EQ(notes.text().toUtf8(), stored);
    notes.setText(notes.text() + QStringLiteral("x"));
    notes.flush();
    EXPECT_EQ(TestFiles::read(notePath()), stored + "x");
}

TEST_F(NotesServiceTest, ANoteThatIsNotUtf8IsKeptAsideBeforeAnythingOverwritesIt)
{
    const QByteArray latin1 = "caf\xE9 au lait";
    ASSERT_TRUE(TestFiles::write(notePath(), latin1));
    testing::internal::CaptureStdout();
    NotesService notes(setup());
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(notes.text(), QString());
    EXPECT_EQ(TestFiles::read(notePath() + ".corrupt"), latin1);
    EXPECT_FALSE(QFileInfo::exists(notePath()));
    EXPECT_EQ(printed.rfind("[!] ", 0), 0u) << printed;

    notes.setText(QStringLiteral("fresh"));
    notes.flush();
    EXPECT_EQ(TestFiles::read(notePath()), "fresh");
    EXPECT_EQ(TestFiles::read(notePath() + ".corrupt"), latin1);
}

// The page says once where a note that could not be read was kept: until the note holds text
// again. Nothing is said of a missing or a readable note.
TEST_F(NotesServiceTest, ANoteThatCouldNotBeReadIsNamedInTheNoticeUntilTheNoteHoldsText)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> stored; // none: no file
        QString notice;
    };
    const QString lost = QStringLiteral("The quick note could not be read. It was kept as quicknote.txt.corrupt.");
    const Case cases[] = {
        {"no file", std::nullopt, QString()},
        {"an empty note", "", QString()},
        {"a note", "milk", QString()},
        {"not UTF-8", "My note \xFF\xFE\n", lost},
        {"cut short inside a character", "caf\xC3", lost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(App::supportDirectory() + QStringLiteral("/Notes")).removeRecursively();
        if (c.stored) {
            ASSERT_TRUE(TestFiles::write(notePath(), *c.stored));
        }
        NotesService notes(setup());
        EXPECT_EQ(notes.notice(), c.notice);
        QSignalSpy noticeChanged(&notes, &NotesService::noticeChanged);
        notes.setText(QStringLiteral("fresh"));
        EXPECT_EQ(notes.notice(), QString());
        EXPECT_EQ(noticeChanged.count(), c.notice.isEmpty() ? 0 : 1);
        notes.flush();
    }
}

TEST_F(NotesServiceTest, AFailedSavePrintsOneLineAndTheNextChangeTriesAgain)
{
    // A file where the note's folder should be: the folder cannot be made.
    const QString blocker = App::supportDirectory() + QStringLiteral("/Notes");
    ASSERT_TRUE(TestFiles::write(blocker, "in the way"));
    NotesService notes(setup());
    notes.setText(QStringLiteral("kept in memory"));
    testing::internal::CaptureStdout();
    scheduler.advance(0.6);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.rfind("[!] failed to save note: ", 0), 0u) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1);
    EXPECT_EQ(notes.text(), QStringLiteral("kept in memory"));

    ASSERT_TRUE(QFile::remove(blocker));
    notes.setText(QStringLiteral("kept in memory, and saved"));
    scheduler.advance(0.6);
    EXPECT_EQ(TestFiles::read(notePath()), "kept in memory, and saved");
}

// A save that fails is told on the page, not only printed: a note over the store's cap (which
// is never written, the file keeps the last note that fit) or a disk that refuses the write. The
// word stays while the saves keep failing and goes with the first that succeeds.
TEST_F(NotesServiceTest, AFailedSaveIsToldInTheNoticeUntilASaveSucceeds)
{
    const QString blocker = App::supportDirectory() + QStringLiteral("/Notes");
    struct Case {
        const char* name;
        QString failing;           // a note whose save fails
        bool blocked;              // a file where the note's folder should be
        QString notice;            // the notice, up to the error's description
        QString printed;           // the line printed, likewise
    };
    const Case cases[] = {
        {"over the cap", QString(DebouncedTextFile::editedLimit + 1, u'n'), false,
         QStringLiteral("This note is too large to be saved (over 512 kB). Shorten it to keep your changes."),
         QStringLiteral("[!] failed to save note: larger than 524288 bytes\n")},
        {"the folder cannot be made", QStringLiteral("blocked"), true, QStringLiteral("The note could not be saved: "),
         QStringLiteral("[!] failed to save note: ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(blocker).removeRecursively();
        QFile::remove(blocker);
        NotesService notes(setup());
        notes.setText(QStringLiteral("fits"));
        notes.flush();
        ASSERT_EQ(TestFiles::read(notePath()), "fits");
        if (c.blocked) {
            QDir(blocker).removeRecursively();
            ASSERT_TRUE(TestFiles::write(blocker, "in the way"));
        }
        QSignalSpy noticeChanged(&notes, &NotesService::noticeChanged);

        notes.setText(c.failing);
        testing::internal::CaptureStdout();
        scheduler.advance(DebouncedTextFile::saveDelay);
        const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_TRUE(printed.startsWith(c.printed)) << printed.toStdString();
        EXPECT_TRUE(notes.notice().startsWith(c.notice)) << notes.notice().toStdString();
        EXPECT_GT(notes.notice().size(), c.blocked ? c.notice.size() : 0) << "the error's description follows";
        EXPECT_EQ(notes.text(), c.failing);
        if (!c.blocked) {
            EXPECT_EQ(TestFiles::read(notePath()), "fits") << "the file keeps the last note that fit";
        }

        // Typing on while the saves fail: the notice stays as it is.
        testing::internal::CaptureStdout();
        notes.setText(c.failing + u'!');
        notes.flush();
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(notes.notice().startsWith(c.notice));
        EXPECT_EQ(noticeChanged.count(), 1);

        if (c.blocked) {
            ASSERT_TRUE(QFile::remove(blocker));
        }
        notes.setText(QStringLiteral("fits again"));
        scheduler.advance(DebouncedTextFile::saveDelay);
        EXPECT_EQ(TestFiles::read(notePath()), "fits again");
        EXPECT_EQ(notes.notice(), QString());
        EXPECT_EQ(noticeChanged.count(), 2);
    }
}

TEST_F(NotesServiceTest, WaitingForSavesLandsWhatTheWriterThreadStillHolds)
{
    // The production writer: a thread of its own.
    NotesService notes(NotesService::Setup{&scheduler, nullptr});
    notes.setText(QStringLiteral("typed just before quitting"));
    scheduler.advance(0.3);
    notes.flush();
    notes.waitForSaves();
    EXPECT_EQ(TestFiles::read(notePath()), "typed just before quitting");
}
