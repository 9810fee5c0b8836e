// The stores of the real program across restarts: a huge copy, a long shelf, damaged files and
// writes cut short. Nothing the user kept is lost, and nothing a set-aside file names is deleted.
#include "../../QuillmarenCore/ClipboardFixtures.hpp"
#include "ChildProcess.hpp"
#include "OwnDisplay.hpp"
#include "ProgramPanel.hpp"
#include "ProgramUnderTest.hpp"
#include "shelf/TrayDrop+DropItem.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "XClip.hpp"

#include "ClipboardHistory.hpp"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <csignal>

using namespace ClipboardFixtures;

namespace {

QString storesFile(const QString& relative)
{
    return App::supportDirectory() + QLatin1Char('/') + relative;
}

std::optional<ClipboardHistory> storedHistory()
{
    return JSONCoding::tryDecodeDocument<ClipboardHistory>(TestFiles::read(storesFile(QStringLiteral("Clipboard/history.json"))));
}

std::optional<TrayDropItemList> storedShelf()
{
    return JSONCoding::tryDecodeDocument<TrayDropItemList>(TestFiles::read(storesFile(QStringLiteral("Config/TrayDropItems"))));
}

bool restartProgram()
{
    ProgramUnderTest program({QStringLiteral("--login")});
    return program.started() && program.quit();
}

// A photo's preview as the shelf makes it: a noisy 128 x 85 PNG of some 30 kB.
QByteArray shelfPhotoPreview(int seed)
{
    QImage picture(128, 85, QImage::Format_RGB32);
    QRandomGenerator noise(quint32(seed + 1));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, noise.generate() | 0xff000000u);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

} // namespace

TEST(StoresProgram, AHugeCopyAndEverythingBesideItSurviveRestarts)
{
    TemporaryHome home;
    ASSERT_TRUE(ProgramUnderTest::prepareProfile());
    const ClipboardItem pinned = textClip(QStringLiteral("pinned long ago"), 700000000);
    ASSERT_TRUE(AtomicFile::write(storesFile(QStringLiteral("Clipboard/history.json")),
                                  JSONCoding::encodeDocument(ClipboardHistory({pinned}, 100, QSet<QString>{pinned.contentHash()}))));
    QByteArray huge = "The first line of twenty megabytes\n";
    while (huge.size() < (20 << 20))
        huge += "more words of the huge copy, line after line\n";
    const QString source = home.path() + QStringLiteral("/huge.txt");
    ASSERT_TRUE(TestFiles::write(source, huge));
    {
        ProgramUnderTest program({QStringLiteral("--login")});
        ASSERT_TRUE(program.started());
        ASSERT_TRUE(XClip::copy({"-i", source}));
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                const auto saved = storedHistory();
                return saved && saved->items.size() == 2 && saved->items.first().textFileName();
            },
            4 * ChildProcess::patience));
        ASSERT_TRUE(XClip::copy({}, "small after"));
        ASSERT_TRUE(QTest::qWaitFor([] { return storedHistory() && storedHistory()->items.size() == 3; }, ChildProcess::patience));
        ASSERT_TRUE(program.quit());
    }
    ASSERT_TRUE(restartProgram());
    ASSERT_TRUE(restartProgram());
    const auto saved = storedHistory();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->items.size(), 3);
    EXPECT_EQ(saved->items[0].text(), QStringLiteral("small after"));
    const ClipboardItem& big = saved->items[1];
    ASSERT_TRUE(big.textFileName());
    EXPECT_EQ(big.title(), QStringLiteral("The first line of twenty megabytes"));
    EXPECT_EQ(TestFiles::read(storesFile(QStringLiteral("Clipboard/Texts/")) + *big.textFileName()), huge);
    EXPECT_EQ(saved->items[2], pinned);
    EXPECT_TRUE(saved->isPinned(pinned));
    EXPECT_LT(TestFiles::read(storesFile(QStringLiteral("Clipboard/history.json"))).size(), 64 * 1024);
}

TEST(StoresProgram, SixtyPhotosOnTheShelfSurviveRestarts)
{
    TemporaryHome home;
    ASSERT_TRUE(ProgramUnderTest::prepareProfile());
    // A shelf as an earlier version kept it: every preview inside the list, well past 1 MiB.
    ASSERT_TRUE(AtomicFile::write(storesFile(QStringLiteral("Config/selectedFileStorageTime")), "\"Forever\""));
    TrayDropItemList photos;
    for (int i = 0; i < 60; ++i) {
        TrayDropItem item;
        item.id = QUuid::createUuid();
        item.fileName = QStringLiteral("IMG_%1.JPG").arg(4000 + i);
        item.size = 4 << 20;
        item.copiedDate = Date::fromDateTime(QDateTime::currentDateTimeUtc());
        item.workspacePreviewImageData = shelfPhotoPreview(i);
        ASSERT_TRUE(TestFiles::write(item.storageURL(), "a photo"));
        photos.items.append(item);
    }
    JSONCoding::Json inline_ = JSONCoding::Json::array();
    for (const TrayDropItem& item : photos.items)
        inline_.push_back(item.toJson());
    const QByteArray old = JSONCoding::serialize(inline_);
    ASSERT_GT(old.size(), 1 << 20);
    ASSERT_TRUE(AtomicFile::write(storesFile(QStringLiteral("Config/TrayDropItems")), old));

    ASSERT_TRUE(restartProgram());
    ASSERT_TRUE(restartProgram());
    const QByteArray list = TestFiles::read(storesFile(QStringLiteral("Config/TrayDropItems")));
    EXPECT_LT(list.size(), 64 * 1024) << "the previews moved to files of their own";
    const auto kept = storedShelf();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->items, photos.items);
    for (const TrayDropItem& item : photos.items) {
        EXPECT_TRUE(QFileInfo::exists(item.storageURL()));
        EXPECT_EQ(TestFiles::read(item.previewFile()), item.workspacePreviewImageData);
    }
    EXPECT_FALSE(QFileInfo::exists(storesFile(QStringLiteral("Config/TrayDropItems.corrupt"))));
}

TEST(StoresProgram, DamagedFilesAreSetAsideWithEverythingTheyName)
{
    TemporaryHome home;
    ASSERT_TRUE(ProgramUnderTest::prepareProfile());
    // A history that names an image, cut off in the middle.
    const QByteArray png = shelfPhotoPreview(7);
    ASSERT_TRUE(TestFiles::write(storesFile(QStringLiteral("Clipboard/Images/KEPT.png")), png));
    const QByteArray fullHistory =
        JSONCoding::encodeDocument(ClipboardHistory({imageClip(png, QStringLiteral("KEPT.png"), 700000000)}, 100));
    const QByteArray cut = fullHistory.left(fullHistory.size() - 3);
    ASSERT_TRUE(AtomicFile::write(storesFile(QStringLiteral("Clipboard/history.json")), cut));
    // A shelf list that does not decode, naming a copy.
    TrayDropItem copy;
    copy.id = QUuid::createUuid();
    copy.fileName = QStringLiteral("report.pdf");
    copy.copiedDate = Date::fromDateTime(QDateTime::currentDateTimeUtc());
    ASSERT_TRUE(TestFiles::write(copy.storageURL(), "the report"));
    JSONCoding::Json entry = copy.toJson();
    entry.erase("size");
    const QByteArray badList = JSONCoding::serialize(JSONCoding::Json::array({entry}));
    ASSERT_TRUE(AtomicFile::write(storesFile(QStringLiteral("Config/TrayDropItems")), badList));
    // A settings file with binary content among the user's calendar sources.
    const QString settings = App::configDirectory() + QStringLiteral("/Quillmaren.conf");
    const QByteArray binary = QByteArray("[General]\ncalendarSources=/home/me/cal\nhasCompletedOnboarding=true\n\x00\x01\x02", 71);
    ASSERT_TRUE(TestFiles::write(settings, binary));

    ASSERT_TRUE(restartProgram());
    EXPECT_EQ(TestFiles::read(storesFile(QStringLiteral("Clipboard/history.json.corrupt"))), cut);
    EXPECT_EQ(TestFiles::read(storesFile(QStringLiteral("Clipboard/Images/KEPT.png"))), png);
    EXPECT_EQ(TestFiles::read(storesFile(QStringLiteral("Config/TrayDropItems.corrupt"))), badList);
    EXPECT_EQ(TestFiles::read(copy.storageURL()), "the report");
    EXPECT_EQ(TestFiles::read(settings + QStringLiteral(".corrupt")), binary);

    // Later starts read the fresh files well, and still spare what the set-aside ones name.
    ASSERT_TRUE(restartProgram());
    EXPECT_EQ(TestFiles::read(storesFile(QStringLiteral("Clipboard/Images/KEPT.png"))), png);
    EXPECT_EQ(TestFiles::read(copy.storageURL()), "the report");
}

// Set aside as nothing that can be read: the files the lost documents named are all kept, also
// at the starts after, which read the fresh documents well.
TEST(StoresProgram, FilesAreKeptWhileAnUnreadableCopyIsSetAside)
{
    TemporaryHome home;
    ASSERT_TRUE(ProgramUnderTest::prepareProfile());
    const QByteArray png = shelfPhotoPreview(3);
    const QString image = storesFile(QStringLiteral("Clipboard/Images/A1B2C3D4-0000-4000-8000-000000000001.png"));
    ASSERT_TRUE(TestFiles::write(image, png));
    ASSERT_TRUE(TestFiles::write(storesFile(QStringLiteral("Clipboard/history.json")), QByteArray("\x00\x9f\x92", 3)));
    TrayDropItem copy;
    copy.id = QUuid::createUuid();
    copy.fileName = QStringLiteral("thesis-final.txt");
    ASSERT_TRUE(TestFiles::write(copy.storageURL(), "the thesis"));
    ASSERT_TRUE(TestFiles::write(storesFile(QStringLiteral("Config/TrayDropItems")), ""));

    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(restartProgram());
        EXPECT_EQ(TestFiles::read(image), png);
        EXPECT_EQ(TestFiles::read(copy.storageURL()), "the thesis");
    }
    EXPECT_TRUE(QFileInfo::exists(storesFile(QStringLiteral("Clipboard/history.json.corrupt"))));
    EXPECT_TRUE(QFileInfo::exists(storesFile(QStringLiteral("Config/TrayDropItems.corrupt"))));
}

TEST(StoresProgram, TemporaryFilesOfInterruptedWritesGoAtTheNextStart)
{
    TemporaryHome home;
    ASSERT_TRUE(ProgramUnderTest::prepareProfile());
    const QString item = storesFile(QStringLiteral("CopiedItems/") + JSONCoding::uuidText(QUuid::createUuid()));
    const QStringList stale{
        item + QStringLiteral("/.holiday.mov.partial-Ab12Cd"),
        item + QStringLiteral("/.photos.partial-Ef34Gh/one.jpg"),
        storesFile(QStringLiteral("Clipboard/.history.json.partial-Ij56Kl")),
        storesFile(QStringLiteral("Config/.toolOrder.partial-Mn78Op")),
    };
    for (const QString& file : stale)
        ASSERT_TRUE(TestFiles::write(file, "cut short"));
    ASSERT_TRUE(TestFiles::write(item + QStringLiteral("/holiday.mov"), "whole"));

    ASSERT_TRUE(restartProgram());
    for (const QString& file : stale)
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_FALSE(QFileInfo::exists(item + QStringLiteral("/.photos.partial-Ef34Gh")));
}

// A copied picture's text can take the recogniser a minute (random specks over a large picture
// look like thousands of letters), and the quit does not wait for it: the program ends at once,
// keeps what it had, and the picture's half-made clip leaves nothing behind.
TEST(StoresProgram, AQuitWhileACopiedPictureIsBeingReadEndsAtOnce)
{
    TemporaryHome home;
    ASSERT_TRUE(ProgramUnderTest::prepareProfile());
    QImage specks(4000, 4000, QImage::Format_Mono);
    specks.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    specks.fill(0);
    QRandomGenerator noise(7);
    for (int y = 0; y < specks.height(); ++y)
        for (int x = 0; x < specks.width(); ++x)
            if (noise.bounded(100) < 30)
                specks.setPixel(x, y, 1);
    const QString picture = home.path() + QStringLiteral("/specks.png");
    ASSERT_TRUE(specks.save(picture, "PNG"));
    const QString images = storesFile(QStringLiteral("Clipboard/Images"));
    const auto storedImages = [&] { return QDir(images).entryList({QStringLiteral("*.png")}, QDir::Files); };

    ProgramUnderTest program({QStringLiteral("--login")});
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(XClip::copy({}, "kept before the picture"));
    ASSERT_TRUE(QTest::qWaitFor([] { return storedHistory() && storedHistory()->items.size() == 1; },
                                ChildProcess::patience));
    ASSERT_TRUE(XClip::copy({"-t", "image/png", "-i", picture}));
    // The picture is stored before its text is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !storedImages().isEmpty(); }, ChildProcess::patience));
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    const std::optional<int> status = program.waitForEnd();
    ASSERT_TRUE(status) << "the quit waited for the picture's text";
    EXPECT_EQ(*status, 0);
    const auto saved = storedHistory();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->items.size(), 1);
    EXPECT_EQ(saved->items.first().text(), QStringLiteral("kept before the picture"));
    EXPECT_FALSE(QFile::exists(App::processIdentifierFile()));

    // The picture no clip names goes at the next start.
    ProgramUnderTest next({QStringLiteral("--login")});
    ASSERT_TRUE(next.started());
    EXPECT_TRUE(QTest::qWaitFor([&] { return storedImages().isEmpty(); }, ChildProcess::patience));
    ASSERT_TRUE(next.quit());
    EXPECT_EQ(storedHistory()->items.size(), 1);
}

// The desktop session ends under the program, whichever way it does: the X server goes away
// (logout, a crash of the server), the session's processes get SIGTERM and at once SIGHUP (as
// logind ends a session), the terminal it was started from closes (SIGHUP), Ctrl+C there (SIGINT).
// What it was to save a moment later lands before it ends: a copy shown in the open history is
// saved half a second later, and the end comes at once.
TEST(StoresProgram, WhatWaitsToBeSavedLandsHoweverTheSessionEnds)
{
    struct Case {
        const char* name;
        QList<int> signalsSent; // none: the display goes away
        int exitCode;           // Qt's when its display goes away; the quit's otherwise
        const char* loggingRules = ""; // the user's QT_LOGGING_RULES
    };
    const Case cases[] = {
        {"the display goes away", {}, 1},
        {"the display goes away, the user's rules turning warnings off", {}, 1, "*.warning=false"},
        {"SIGTERM and at once SIGHUP", {SIGTERM, SIGHUP}, 0},
        {"SIGHUP", {SIGHUP}, 0},
        {"SIGINT", {SIGINT}, 0},
    };
    const QByteArray rules = qgetenv("QT_LOGGING_RULES");
    const auto restoreRules = qScopeGuard([&] { qputenv("QT_LOGGING_RULES", rules); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qputenv("QT_LOGGING_RULES", c.loggingRules);
        TemporaryHome home;
        ProgramPanel::prepareHome(QStringLiteral("clipboard"));
        OwnDisplay display;
        ASSERT_TRUE(display.isReady());
        // The program and the copying program run on that display.
        const QByteArray primary = qgetenv("DISPLAY");
        qputenv("DISPLAY", display.name().toLatin1());
        const auto restore = qScopeGuard([&] { qputenv("DISPLAY", primary); });

        ProgramUnderTest program;
        ASSERT_TRUE(program.started());
        ASSERT_TRUE(ProgramPanel::waitForItem(program.tree(), AccessibleTree::named(QStringLiteral("Clipboard")),
                                              QStringLiteral("the open panel's tab")));
        const QString copied = QStringLiteral("copied as the session ended");
        ASSERT_TRUE(XClip::copy({}, copied.toUtf8()));
        ASSERT_TRUE(ProgramPanel::waitForItem(program.tree(), AccessibleTree::named(copied),
                                              QStringLiteral("the copy in the list")));
        if (c.signalsSent.isEmpty()) {
            ASSERT_TRUE(display.end());
        }
        for (const int signal : c.signalsSent)
            ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), signal), 0);

        EXPECT_EQ(program.waitForEnd(), c.exitCode);
        const std::optional<ClipboardHistory> history = storedHistory();
        ASSERT_TRUE(history);
        ASSERT_FALSE(history->items.isEmpty());
        EXPECT_EQ(history->items.first().title(), copied);
        EXPECT_FALSE(QFile::exists(App::processIdentifierFile())) << "the instance's file is left behind";
    }
}
