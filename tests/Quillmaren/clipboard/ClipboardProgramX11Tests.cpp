// The clipboard history of the real program, run as its own process against a temporary home:
// copies by other programs reach "Clipboard/history.json", and the history and the snippets
// survive restarts and damage.
#include "../../QuillmarenCore/ClipboardFixtures.hpp"
#include "ChildProcess.hpp"
#include "clipboard/Snippet.hpp"
#include "DropReceiver.hpp"
#include "ProgramPanel.hpp"
#include "AccessibleTree.hpp"
#include "ProgramUnderTest.hpp"
#include "ScreenPictures.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "XClip.hpp"
#include "XTestDriver.hpp"

#include "ClipboardHistory.hpp"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <sys/stat.h>

using namespace ClipboardFixtures;

namespace {

constexpr int clipboardPatience = ChildProcess::patience;

QString clipboardFile(const QString& name)
{
    return App::supportDirectory() + QStringLiteral("/Clipboard/") + name;
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<ClipboardHistory> history()
{
    return JSONCoding::tryDecodeDocument<ClipboardHistory>(read(clipboardFile(QStringLiteral("history.json"))));
}

QStringList titles()
{
    QStringList list;
    if (const auto saved = history()) {
        for (const ClipboardItem& clip : saved->items)
            list << clip.title();
    }
    return list;
}

// The history file the program reads at start.
bool storeHistory(const ClipboardHistory& seeded)
{
    return AtomicFile::write(clipboardFile(QStringLiteral("history.json")), JSONCoding::encodeDocument(seeded));
}

// Texts copied just now, newest first, ten seconds apart.
ClipboardHistory recentTexts(const QStringList& newestFirst)
{
    const double now = Date::fromDateTime(QDateTime::currentDateTimeUtc()).sinceReference;
    QList<ClipboardItem> clips;
    for (qsizetype i = 0; i < newestFirst.size(); ++i)
        clips << textClip(newestFirst[i], now - 10.0 * double(i + 1));
    return ClipboardHistory(clips, 100);
}

bool historyShows(const QString& title)
{
    return QTest::qWaitFor([&] { return titles().contains(title); }, clipboardPatience);
}

} // namespace

TEST(ClipboardProgram, CopiesByOtherProgramsReachTheHistoryFile)
{
    TemporaryHome home;
    ProgramUnderTest program;
    ASSERT_TRUE(program.started());

    QElapsedTimer elapsed;
    elapsed.start();
    ASSERT_TRUE(XClip::copy({}, "hello"));
    ASSERT_TRUE(historyShows(QStringLiteral("hello")));
    // For the record only: the watch reads the clipboard every half second and saves half a
    // second after a change, so about 0.5 to 1.1 s.
    std::cout << "[ measured ] copy to history.json: " << elapsed.elapsed() << " ms\n";
    EXPECT_EQ(TestFiles::mode(clipboardFile(QStringLiteral("history.json"))), 0600);

    QTemporaryDir folder;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString source = folder.filePath(QStringLiteral("some.png"));
    ASSERT_TRUE(picture.save(source, "png"));
    ASSERT_TRUE(XClip::copy({"-t", "image/png", "-i", source}));
    ASSERT_TRUE(historyShows(QStringLiteral("Image")));
    const ClipboardItem image = history()->items.first();
    ASSERT_TRUE(image.imageFileName());
    const QString stored = clipboardFile(QStringLiteral("Images/") + *image.imageFileName());
    EXPECT_EQ(read(stored), read(source));
    EXPECT_EQ(TestFiles::mode(stored), 0600);
    EXPECT_EQ(TestFiles::mode(clipboardFile(QStringLiteral("Images"))), 0700);

    // A password manager's copy leaves the file as it was; the copy after it is recorded.
    const QByteArray before = read(clipboardFile(QStringLiteral("history.json")));
    {
        ChildProcess manager(QStringLiteral(QUILLMAREN_TEST_CLIENT),
                             {"offer", "text/plain=hunter2", "x-kde-passwordManagerHint=secret"});
        ASSERT_TRUE(manager.waitForLine("ready"));
        // The program has seen the change once it asks for the types.
        ASSERT_TRUE(manager.waitForLine("asked types"));
        EXPECT_EQ(read(clipboardFile(QStringLiteral("history.json"))), before);
        ASSERT_TRUE(XClip::copy({}, "after the password"));
    }
    ASSERT_TRUE(historyShows(QStringLiteral("after the password")));
    EXPECT_FALSE(titles().contains(QStringLiteral("hunter2")));
    EXPECT_FALSE(before.contains("hunter2"));
    EXPECT_EQ(titles(), (QStringList{"after the password", "Image", "hello"}));

    // Our own process quits cleanly, and the last state is on disk.
    EXPECT_TRUE(program.quit());
    EXPECT_EQ(titles(), (QStringList{"after the password", "Image", "hello"}));
}

TEST(ClipboardProgram, HistoryAndSnippetsSurviveRestartsWithTheirPinsAndOrder)
{
    TemporaryHome home;
    const Date now = Date::fromDateTime(QDateTime::currentDateTimeUtc());
    const ClipboardItem pinned = textClip(QStringLiteral("pinned long ago"), now.sinceReference - 5000);
    ClipboardHistory seeded({textClip(QStringLiteral("newest"), now.sinceReference - 10),
                             textClip(QStringLiteral("middle"), now.sinceReference - 20), pinned},
                            100, QSet<QString>{pinned.contentHash()});
    ASSERT_TRUE(storeHistory(seeded));
    const QList<Snippet> snippets{{QUuid::createUuid(), QStringLiteral("Second"), QStringLiteral("two")},
                                  {QUuid::createUuid(), QStringLiteral("First"), QStringLiteral("one")}};
    const QByteArray snippetsFile = JSONCoding::encodeDocument(snippets);
    ASSERT_TRUE(AtomicFile::write(clipboardFile(QStringLiteral("snippets.json")), snippetsFile));

    {
        ProgramUnderTest program;
        ASSERT_TRUE(program.started());
        ASSERT_TRUE(XClip::copy({}, "copied while running"));
        ASSERT_TRUE(historyShows(QStringLiteral("copied while running")));
        ASSERT_TRUE(program.quit());
    }
    const QStringList expected{"copied while running", "newest", "middle", "pinned long ago"};
    EXPECT_EQ(titles(), expected);
    ASSERT_TRUE(history()->pinnedHashes);
    EXPECT_EQ(*history()->pinnedHashes, QSet<QString>{pinned.contentHash()});

    {
        ProgramUnderTest again;
        ASSERT_TRUE(again.started());
        ASSERT_TRUE(again.quit());
    }
    EXPECT_EQ(titles(), expected);
    EXPECT_EQ(*history()->pinnedHashes, QSet<QString>{pinned.contentHash()});
    EXPECT_EQ(JSONCoding::tryDecodeDocument<QList<Snippet>>(read(clipboardFile(QStringLiteral("snippets.json")))),
              snippets);
}

namespace {

// Whether the stopped process `pid` has a quit request waiting for it.
bool hasPendingQuitRequest(qint64 pid)
{
    const QByteArray status = read(QStringLiteral("/proc/%1/status").arg(pid));
    const qsizetype at = status.indexOf("\nShdPnd:");
    if (at < 0)
        return false;
    const QByteArray mask = status.mid(at + 8, status.indexOf('\n', at + 1) - at - 8).trimmed();
    return (mask.toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
}

bool hasWindow(qint64 pid)
{
    ChildProcess search(QStringLiteral("xdotool"), {"search", "--pid", QString::number(pid)});
    return search.waitForFinished() && !search.output().trimmed().isEmpty();
}

} // namespace

// An instance frozen while a newer one starts is asked to quit; the newer one waits for it a few
// seconds and then goes ahead. When the older one comes back, it quits and writes nothing: the
// history the newer one keeps stays on disk. Until the wait is over the file still names the
// older instance, so at an ordinary hand-over its quit lands what it had still to write.
TEST(ClipboardProgram, AnOlderInstanceFrozenPastAHandOverLeavesTheNewerOnesHistoryAlone)
{
    TemporaryHome home;
    ProgramUnderTest older;
    ASSERT_TRUE(older.started());
    ASSERT_TRUE(XClip::copy({}, "copied under the older"));
    ASSERT_TRUE(historyShows(QStringLiteral("copied under the older")));
    const QByteArray olderIdentifier = QByteArray::number(older.processId());
    ASSERT_EQ(read(App::processIdentifierFile()), olderIdentifier);
    ASSERT_EQ(::kill(static_cast<pid_t>(older.processId()), SIGSTOP), 0);

    QProcess newer;
    newer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    newer.setStandardOutputFile(QProcess::nullDevice());
    newer.setProcessEnvironment(AccessibleTree::environment(QProcessEnvironment::systemEnvironment()));
    newer.start(QStringLiteral(QUILLMAREN_EXECUTABLE), {QStringLiteral("--login")});
    ASSERT_TRUE(newer.waitForStarted(clipboardPatience));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasPendingQuitRequest(older.processId()); }, clipboardPatience))
        << "the newer instance asks the older one to quit";
    EXPECT_EQ(read(App::processIdentifierFile()), olderIdentifier) << "named while the newer one waits";
    ASSERT_TRUE(QTest::qWaitFor([&] { return read(App::processIdentifierFile()) == QByteArray::number(newer.processId()); },
                                clipboardPatience));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasWindow(newer.processId()); }, clipboardPatience));
    ASSERT_TRUE(XClip::copy({}, "copied under the newer"));
    ASSERT_TRUE(historyShows(QStringLiteral("copied under the newer")));
    const QByteArray kept = read(clipboardFile(QStringLiteral("history.json")));

    ASSERT_EQ(::kill(static_cast<pid_t>(older.processId()), SIGCONT), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !older.isRunning(); }, clipboardPatience)) << "the older one quits";
    EXPECT_EQ(read(clipboardFile(QStringLiteral("history.json"))), kept);
    EXPECT_EQ(titles(), (QStringList{"copied under the newer", "copied under the older"}));
    EXPECT_EQ(read(App::processIdentifierFile()), QByteArray::number(newer.processId()));
    EXPECT_EQ(newer.state(), QProcess::Running);

    newer.terminate();
    ASSERT_TRUE(newer.waitForFinished(clipboardPatience));
    EXPECT_EQ(titles(), (QStringList{"copied under the newer", "copied under the older"}));
}

TEST(ClipboardProgram, AHistoryWithOneBadByteIsMovedAsideAndTheProgramStartsEmpty)
{
    TemporaryHome home;
    ClipboardHistory seeded({textClip(QStringLiteral("worth keeping"), 700000000)}, 100);
    QByteArray damaged = JSONCoding::encodeDocument(seeded);
    damaged[damaged.indexOf("worth")] = '\xff';
    ASSERT_TRUE(AtomicFile::write(clipboardFile(QStringLiteral("history.json")), damaged));

    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    EXPECT_EQ(read(clipboardFile(QStringLiteral("history.json.corrupt"))), damaged);
    ASSERT_TRUE(XClip::copy({}, "fresh start"));
    ASSERT_TRUE(historyShows(QStringLiteral("fresh start")));
    EXPECT_EQ(titles(), QStringList{"fresh start"});
    EXPECT_EQ(read(clipboardFile(QStringLiteral("history.json.corrupt"))), damaged);
    EXPECT_TRUE(program.quit());
}

TEST(ClipboardProgram, AClickOnAListedClipPutsItsTextOnTheClipboard)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    ProgramPanel::prepareHome(QStringLiteral("clipboard"));
    ASSERT_TRUE(storeHistory(recentTexts({QStringLiteral("newest words"), QStringLiteral("older words")})));
    // Over the page, which the first start opens, below its rows (a row under the pointer is lit).
    const QPoint belowTheRows = ProgramPanel::pageOrigin() + QPoint(200, 250);
    driver.moveTo(belowTheRows.x(), belowTheRows.y());

    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    const auto row = program.tree().waitForStill(AccessibleTree::named(QStringLiteral("older words"), QStringLiteral("push button")),
                                                 clipboardPatience);
    ScreenPictures::keep(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("clipboard-listed"), clipboardPatience);
    ASSERT_TRUE(row) << "the clip's row; on screen:\n" << program.tree().lastRead().toStdString();
    ProgramPanel::click(driver, row->centre());
    EXPECT_TRUE(QTest::qWaitFor([] { return XClip::paste() == "older words"; }, clipboardPatience))
        << "the clipboard holds: " << XClip::paste().toStdString();
    ScreenPictures::keep(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("clipboard-clicked"), clipboardPatience);
    // The program's own copy is no new clip: after quitting, the history holds the same two.
    EXPECT_TRUE(program.quit());
    QStringList kept = titles();
    kept.sort();
    EXPECT_EQ(kept, (QStringList{"newest words", "older words"}));
}

// A clip dragged from the page onto another program's window: that program asks for the data
// after the drop and gets the clip's text.
TEST(ClipboardProgram, AClipDraggedIntoAnotherProgramArrivesThere)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    ProgramPanel::prepareHome(QStringLiteral("clipboard"));
    ASSERT_TRUE(storeHistory(recentTexts({QStringLiteral("words to drag")})));
    const QPoint belowTheRows = ProgramPanel::pageOrigin() + QPoint(200, 250);
    driver.moveTo(belowTheRows.x(), belowTheRows.y());

    DropReceiver receiver;
    const std::optional<QPoint> to = receiver.centre();
    ASSERT_TRUE(to) << receiver.process().output().toStdString();

    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    const auto row = program.tree().waitForStill(
        AccessibleTree::named(QStringLiteral("words to drag"), QStringLiteral("push button")), clipboardPatience);
    ASSERT_TRUE(row) << "the clip's row; on screen:\n" << program.tree().lastRead().toStdString();
    const QPoint from = row->centre();
    driver.moveTo(from.x(), from.y());
    QTest::qWait(100);
    driver.pressButton(1);
    const int steps = 24;
    for (int step = 1; step <= steps; ++step) {
        const QPoint here = from + (*to - from) * step / steps;
        driver.moveTo(here.x(), here.y());
        QTest::qWait(30);
    }
    QTest::qWait(300);
    driver.releaseButton(1);
    EXPECT_TRUE(receiver.process().waitForLine("text " + QByteArray("words to drag").toBase64()))
        << receiver.process().output().toStdString();
    EXPECT_TRUE(program.quit());
}

// On a Turkish system the search folds case the Turkish way, though the interface (which has no
// Turkish) shows English: "istanbul" finds "İSTANBUL".
TEST(ClipboardProgram, TheSearchFoldsCaseAsTheSystemsLanguageDoes)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    ProgramPanel::prepareHome(QStringLiteral("clipboard"));
    ASSERT_TRUE(storeHistory(recentTexts({QStringLiteral("İSTANBUL ofisi"), QStringLiteral("other words")})));
    const QPoint belowTheRows = ProgramPanel::pageOrigin() + QPoint(200, 250);
    driver.moveTo(belowTheRows.x(), belowTheRows.y());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("tr_TR.UTF-8"));

    ProgramUnderTest program({}, environment);
    ASSERT_TRUE(program.started());
    AccessibleTree& tree = program.tree();
    const auto row = [](const char* title) { return AccessibleTree::named(QString::fromUtf8(title), QStringLiteral("push button")); };
    ASSERT_TRUE(ProgramPanel::waitForItem(tree, row("other words"), QStringLiteral("the listed clips")));
    const AccessibleTree::Match field = [](const AccessibleItem& item) { return item.role == QLatin1String("text"); };
    ASSERT_TRUE(ProgramPanel::clickItem(driver, tree, field, QStringLiteral("the search field")));
    ProgramPanel::type(driver, QStringLiteral("istanbul"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const AccessibleTree::Items items = tree.read();
            return std::any_of(items.begin(), items.end(), row("İSTANBUL ofisi"))
                && std::none_of(items.begin(), items.end(), row("other words"));
        },
        clipboardPatience))
        << "on screen:\n" << tree.lastRead().toStdString();
}
