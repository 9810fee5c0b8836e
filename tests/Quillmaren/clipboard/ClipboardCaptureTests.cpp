// Watching the clipboard: what each change becomes, in which order, and what is never recorded.
#include "../../QuillmarenCore/ClipboardFixtures.hpp"
#include "ClipboardTesting.hpp"
#include "TestFiles.hpp"

#include "ClipboardHash.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ClipboardFixtures;

namespace {

const QString secretText = QStringLiteral("ghp_") + QStringLiteral("A1").repeated(18);

class ClipboardCaptureTest : public ::testing::Test, public ClipboardTesting {
protected:
    ClipboardService& started()
    {
        ClipboardService& clipboard = make();
        clipboard.start();
        return clipboard;
    }
    // One tick of the watch.
    void tick() { scheduler.advance(ClipboardService::pollInterval); }
    const QList<ClipboardItem>& clips() const { return service->history().items; }
    static QStringList pngFiles()
    {
        return QDir(imagePath(QString())).entryList({QStringLiteral("*.png")}, QDir::Files);
    }
};

} // namespace

TEST_F(ClipboardCaptureTest, EachChangeBecomesAtMostOneClipInTheOrderOfThePart)
{
    const QByteArray png = image(Qt::red);
    const struct {
        const char* label;
        std::function<void(FakePasteboard&)> copy;
        std::optional<ClipboardItem::Kind> kind; // nothing: no clip
        QString text;
        QStringList files;
    } cases[] = {
        {"files and text: one file clip with every path",
         [](FakePasteboard& p) {
             p.copy({"text/uri-list", "text/plain"}, QStringLiteral("/a /b"), {"/tmp/a", "/tmp/b"});
         },
         ClipboardItem::Kind::file, QString(), {"/tmp/a", "/tmp/b"}},
        {"files too many for the history (30,000): nothing, nor their list as text",
         [](FakePasteboard& p) {
             QStringList many;
             for (int i = 0; i < 30000; ++i)
                 many.append(QStringLiteral("/home/someone/Pictures/holiday/photo-%1.jpg").arg(i));
             p.copy({"text/uri-list", "text/plain"}, many.join(u'\n'), many);
         },
         std::nullopt, QString(), {}},
        {"blank text and an image: the image",
         [&](FakePasteboard& p) { p.copy({"text/plain", "image/png"}, QStringLiteral(" \n\t"), {}, {{"image/png", png}}); },
         ClipboardItem::Kind::image, QString(), {}},
        {"text and an image: the text only",
         [&](FakePasteboard& p) { p.copy({"text/plain", "image/png"}, QStringLiteral("caption"), {}, {{"image/png", png}}); },
         ClipboardItem::Kind::text, QStringLiteral("caption"), {}},
        {"a word with spaces around it is kept untrimmed",
         [](FakePasteboard& p) { p.copyText(QStringLiteral("  word  ")); }, ClipboardItem::Kind::text,
         QStringLiteral("  word  "), {}},
        {"one address with spaces around it is a link, spaces kept",
         [](FakePasteboard& p) { p.copyText(QStringLiteral(" https://example.com/a ")); }, ClipboardItem::Kind::link,
         QStringLiteral(" https://example.com/a "), {}},
        {"an address with a space inside is text",
         [](FakePasteboard& p) { p.copyText(QStringLiteral("https://example.com/a b")); }, ClipboardItem::Kind::text,
         QStringLiteral("https://example.com/a b"), {}},
        {"a password manager's hint: nothing",
         [](FakePasteboard& p) { p.copyText(QStringLiteral("hunter2"), {"x-kde-passwordManagerHint"}); }, std::nullopt,
         QString(), {}},
        {"a concealed marker: nothing",
         [](FakePasteboard& p) { p.copyText(QStringLiteral("hunter2"), {"org.nspasteboard.ConcealedType"}); },
         std::nullopt, QString(), {}},
        {"no text, no files, no image: nothing", [](FakePasteboard& p) { p.copy({"application/x-custom"}); },
         std::nullopt, QString(), {}},
        {"data that is no image: nothing",
         [](FakePasteboard& p) { p.copyImage("not an image at all"); }, std::nullopt, QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        service.reset();
        QFile::remove(historyPath());
        ClipboardService& clipboard = started();
        c.copy(pasteboard);
        tick();
        if (!c.kind) {
            EXPECT_TRUE(clipboard.history().items.isEmpty());
            continue;
        }
        ASSERT_EQ(clips().size(), 1);
        const ClipboardItem& clip = clips().first();
        EXPECT_EQ(clip.kind(), *c.kind);
        if (!c.text.isEmpty()) {
            EXPECT_EQ(clip.text(), c.text);
            EXPECT_EQ(clip.contentHash(), ClipboardHash::of(c.text));
        }
        EXPECT_EQ(clip.filePaths(), c.files);
        EXPECT_EQ(clip.copiedAt(), scheduler.now());
    }
}

TEST_F(ClipboardCaptureTest, UnderNeverASecretIsNotRecordedEvenWithAnImage)
{
    UserDefaults::standard().setValue(QStringLiteral("clipboardSecretPolicy"), 0);
    started();
    pasteboard.copy({"text/plain", "image/png"}, secretText, {}, {{"image/png", image(Qt::red)}});
    tick();
    EXPECT_TRUE(clips().isEmpty());
    EXPECT_TRUE(pngFiles().isEmpty());

    service->setSecretPolicy(ClipboardService::SecretPolicy::expire);
    pasteboard.copyText(secretText);
    tick();
    EXPECT_EQ(clips().size(), 1) << "recorded under expire";
}

TEST_F(ClipboardCaptureTest, CopiesAgainMoveTheClipToTheTopAndDropTheOlderImageFile)
{
    started();
    pasteboard.copyText(QStringLiteral("same"));
    tick();
    pasteboard.copyText(QStringLiteral("other"));
    tick();
    pasteboard.copyText(QStringLiteral("same"));
    tick();
    ASSERT_EQ(clips().size(), 2);
    EXPECT_EQ(clips()[0].text(), QStringLiteral("same"));
    EXPECT_EQ(clips()[0].copiedAt(), scheduler.now());

    const QByteArray png = image(Qt::blue);
    pasteboard.copyImage(png);
    tick();
    const QString first = *clips()[0].imageFileName();
    pasteboard.copyImage(png);
    tick();
    ASSERT_EQ(clips().size(), 3) << "one image clip";
    EXPECT_NE(*clips()[0].imageFileName(), first);
    EXPECT_EQ(pngFiles(), QStringList{*clips()[0].imageFileName()}) << "the older file is deleted";
}

TEST_F(ClipboardCaptureTest, ImagesAreStoredAsPrivatePNGFilesWithTheirRecognisedText)
{
    recognizer.text = QStringLiteral("INVOICE 42");
    started();
    const QByteArray png = image(Qt::red, 30, 20);
    pasteboard.copyImage(png);
    tick();
    ASSERT_EQ(clips().size(), 1);
    const ClipboardItem clip = clips()[0];
    EXPECT_EQ(readFile(imagePath(*clip.imageFileName())), png) << "PNG is kept byte for byte";
    EXPECT_EQ(clip.contentHash(), ClipboardHash::of(png));
    EXPECT_EQ(clip.ocrText(), QStringLiteral("INVOICE 42"));
    EXPECT_EQ(TestFiles::mode(imagePath(*clip.imageFileName())), 0600);
    EXPECT_EQ(TestFiles::mode(imagePath(QString())), 0700);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F-]{36}\\.png$")).match(*clip.imageFileName()).hasMatch());

    // Other image types become PNG files; an empty recognition is no text.
    recognizer.text.clear();
    for (const auto& [type, format] : {std::pair{"image/tiff", "tiff"}, std::pair{"image/bmp", "bmp"},
                                       std::pair{"image/jpeg", "jpg"}}) {
        SCOPED_TRACE(type);
        pasteboard.copyImage(image(Qt::green, 12, 9, format), QString::fromLatin1(type));
        tick();
        const ClipboardItem stored = clips().first();
        EXPECT_EQ(stored.kind(), ClipboardItem::Kind::image);
        EXPECT_FALSE(stored.ocrText());
        const QImage decoded(imagePath(*stored.imageFileName()), "png");
        EXPECT_EQ(decoded.size(), QSize(12, 9));
    }

    // PNG wins over TIFF.
    const QByteArray blue = image(Qt::blue);
    pasteboard.copy({"image/tiff", "image/png"}, std::nullopt, {},
                    {{"image/png", blue}, {"image/tiff", image(Qt::yellow, 8, 6, "tiff")}});
    tick();
    EXPECT_EQ(readFile(imagePath(*clips().first().imageFileName())), blue);
}

TEST_F(ClipboardCaptureTest, ClipsAreInsertedInTheOrderOfTheCopies)
{
    started();
    imageQueue->held = true;
    pasteboard.copyImage(image(Qt::red));
    tick();
    pasteboard.copyText(QStringLiteral("copied right after"));
    tick();
    EXPECT_TRUE(clips().isEmpty()) << "both wait on the queue";
    imageQueue->runAll();
    ASSERT_EQ(clips().size(), 2);
    EXPECT_EQ(clips()[0].kind(), ClipboardItem::Kind::text);
    EXPECT_EQ(clips()[1].kind(), ClipboardItem::Kind::image);
}

TEST_F(ClipboardCaptureTest, CapturesOvertakenByAStopAPauseOrAClearingLeaveNoClipAndNoFile)
{
    const std::function<void(ClipboardService&)> overtakers[] = {
        [](ClipboardService& c) { c.stop(); },
        [](ClipboardService& c) { c.setCapturePaused(true); },
        [](ClipboardService& c) { c.setExcluded(QStringLiteral("org.example.app"), true); },
        [](ClipboardService& c) { c.clearUnpinned(); },
    };
    int index = 0;
    for (const auto& overtake : overtakers) {
        SCOPED_TRACE(index++);
        service.reset();
        UserDefaults::standard().remove(QStringLiteral("clipboardCapturePaused"));
        UserDefaults::standard().remove(QStringLiteral("clipboardExcludedApps"));
        ClipboardService& clipboard = started();
        imageQueue->held = true;
        pasteboard.copyImage(image(Qt::red));
        tick();
        pasteboard.copyText(QStringLiteral("text"));
        tick();
        overtake(clipboard);
        imageQueue->runAll();
        EXPECT_TRUE(clips().isEmpty());
        EXPECT_TRUE(pngFiles().isEmpty());
    }
}

TEST_F(ClipboardCaptureTest, StoppingDuringRecognitionLeavesNoClipAndNoFile)
{
    ClipboardService& clipboard = started();
    recognizer.beforeRecognizing = [&] { clipboard.stop(); };
    pasteboard.copyImage(image(Qt::red));
    tick();
    EXPECT_EQ(recognizer.calls, 1);
    EXPECT_TRUE(clips().isEmpty());
    EXPECT_TRUE(pngFiles().isEmpty());
}

// A session ending gives the quit a few seconds; a large image takes many to store and recognise.
// Whether the capture still waits on the queue or is being recognised, the quit saves the history
// as it stands without it, and the capture, when the queue gets to it, leaves no clip and no file.
TEST_F(ClipboardCaptureTest, AtQuitImageCapturesInFlightAreDroppedNotWaitedFor)
{
    enum class Stage { waiting, recognising };
    for (const Stage stage : {Stage::waiting, Stage::recognising}) {
        SCOPED_TRACE(stage == Stage::waiting ? "waiting" : "recognising");
        service.reset();
        QDir(support(QStringLiteral("Clipboard"))).removeRecursively();
        recognizer.calls = 0;
        ClipboardService& clipboard = started();
        pasteboard.copyText(QStringLiteral("copied before"));
        tick();
        imageQueue->held = true;
        pasteboard.copyImage(image(Qt::red));
        tick();
        bool quitDuringRecognition = false;
        recognizer.beforeRecognizing = [&] {
            if (stage == Stage::recognising) {
                clipboard.flushHistory();
                quitDuringRecognition = true;
            }
        };
        if (stage == Stage::recognising)
            imageQueue->runNext();
        else
            clipboard.flushHistory();
        EXPECT_EQ(recognizer.calls, stage == Stage::recognising ? 1 : 0) << "the quit ran no capture";
        EXPECT_EQ(quitDuringRecognition, stage == Stage::recognising);
        const auto saved = savedHistory();
        ASSERT_TRUE(saved);
        ASSERT_EQ(saved->items.size(), 1);
        EXPECT_EQ(saved->items.first().text(), QStringLiteral("copied before"));
        clipboard.stop();
        // What the queue does as the program ends.
        imageQueue->runAll();
        recognizer.beforeRecognizing = nullptr;
        EXPECT_EQ(recognizer.calls, stage == Stage::recognising ? 1 : 0);
        EXPECT_EQ(clips().size(), 1);
        EXPECT_TRUE(pngFiles().isEmpty());
    }
}

TEST_F(ClipboardCaptureTest, ContentPresentAtStartIsNotCapturedButTheNextCopyIs)
{
    pasteboard.copyText(QStringLiteral("before start"));
    ClipboardService& clipboard = started();
    tick();
    EXPECT_TRUE(clips().isEmpty());
    clipboard.stop();
    pasteboard.copyText(QStringLiteral("while stopped"));
    clipboard.start();
    tick();
    EXPECT_TRUE(clips().isEmpty());
    pasteboard.copyText(QStringLiteral("after"));
    tick();
    ASSERT_EQ(clips().size(), 1);
    EXPECT_EQ(clips()[0].text(), QStringLiteral("after"));
}

TEST_F(ClipboardCaptureTest, ExcludedApplicationsAndPasswordManagersRecordNothingAndTheChangeIsConsumed)
{
    UserDefaults::standard().setValue(QStringLiteral("clipboardExcludedApps"), QStringList{"org.example.bank"});
    started();
    frontmost.bringToFront(FakeFrontmostApplication::app(10, QStringLiteral("org.example.bank")));
    pasteboard.copyText(QStringLiteral("account number"));
    tick();
    EXPECT_TRUE(clips().isEmpty());
    EXPECT_EQ(pasteboard.contentReads, 0) << "the content is not even read";
    frontmost.bringToFront(FakeFrontmostApplication::app(11, QStringLiteral("org.gnome.gedit")));
    tick();
    EXPECT_TRUE(clips().isEmpty()) << "the change was consumed";

    frontmost.bringToFront(FakeFrontmostApplication::app(12, QStringLiteral("org.keepassxc.KeePassXC")));
    pasteboard.copyText(QStringLiteral("hunter2"));
    tick();
    EXPECT_TRUE(clips().isEmpty());

    frontmost.bringToFront(FakeFrontmostApplication::app(11, QStringLiteral("org.gnome.gedit")));
    pasteboard.copyText(QStringLiteral("hello"));
    tick();
    ASSERT_EQ(clips().size(), 1);
    EXPECT_EQ(clips()[0].sourceApp(), QStringLiteral("org.gnome.gedit"));
}

TEST_F(ClipboardCaptureTest, WithoutAccessChangesAreConsumedUnreadAndAGrantShowsWithinOneTick)
{
    pasteboard.accessValue = Pasteboard::Access::denied;
    ClipboardService& clipboard = started();
    EXPECT_EQ(clipboard.access(), ClipboardService::Access::denied);
    pasteboard.copyText(QStringLiteral("unseen"));
    tick();
    EXPECT_TRUE(clips().isEmpty());
    EXPECT_EQ(pasteboard.contentReads, 0);

    QSignalSpy access(&clipboard, &ClipboardService::accessChanged);
    pasteboard.accessValue = Pasteboard::Access::needsPermission;
    tick();
    EXPECT_EQ(clipboard.access(), ClipboardService::Access::needsPermission);
    pasteboard.accessValue = Pasteboard::Access::allowed;
    tick();
    EXPECT_EQ(clipboard.access(), ClipboardService::Access::allowed);
    EXPECT_EQ(access.count(), 2);
    EXPECT_TRUE(clips().isEmpty()) << "the change seen without access stays unrecorded";
    pasteboard.copyText(QStringLiteral("seen"));
    tick();
    EXPECT_EQ(clips().size(), 1);
}

TEST_F(ClipboardCaptureTest, EachChangeIsReadOnce)
{
    started();
    pasteboard.copyText(QStringLiteral("once"));
    tick();
    const int reads = pasteboard.contentReads;
    EXPECT_GT(reads, 0);
    tick();
    tick();
    EXPECT_EQ(pasteboard.contentReads, reads) << "ticks without a change read only the counter";
}

TEST_F(ClipboardCaptureTest, ThePasteTargetIsTheLastRegularApplicationOfAnotherProcess)
{
    frontmost.front = FakeFrontmostApplication::app(20, QStringLiteral("org.example.editor"));
    ClipboardService& clipboard = started();
    ASSERT_TRUE(clipboard.pasteTarget());
    EXPECT_EQ(clipboard.pasteTarget()->processId, 20);

    frontmost.bringToFront(FakeFrontmostApplication::app(21, QStringLiteral("org.example.tray"), false));
    frontmost.bringToFront(FakeFrontmostApplication::app(ownProcess, QStringLiteral("org.quillmaren.Quillmaren")));
    EXPECT_EQ(clipboard.pasteTarget()->processId, 20) << "accessory applications and our own windows never count";
    frontmost.bringToFront(FakeFrontmostApplication::app(22, QStringLiteral("org.example.browser")));
    EXPECT_EQ(clipboard.pasteTarget()->processId, 22);

    clipboard.stop();
    frontmost.bringToFront(FakeFrontmostApplication::app(23, QStringLiteral("org.example.mail")));
    EXPECT_EQ(clipboard.pasteTarget()->processId, 22) << "not followed while stopped";
}

TEST_F(ClipboardCaptureTest, ExpiryRunsOnATickAtMostEveryFifteenSeconds)
{
    UserDefaults::standard().setValue(QStringLiteral("clipboardSecretPolicy"), 1);
    started();
    pasteboard.copyText(secretText);
    tick();
    ASSERT_EQ(clips().size(), 1);
    // Copied at 0.5 s; expiry runs on the ticks at 0, 15, ..., 300 and 315 s.
    scheduler.advance(ClipboardService::secretLifetime + 1);
    EXPECT_EQ(clips().size(), 1) << "due since 300.5 s, but expiry last ran at 300 s";
    scheduler.advance(ClipboardService::expiryInterval - 1);
    EXPECT_TRUE(clips().isEmpty()) << "removed by the tick at 315 s";
}

TEST_F(ClipboardCaptureTest, AClipboardThatAnnouncesItsChangesIsReadOnEachChangeAndNotPolled)
{
    pasteboard.announcesChanges = true;
    ClipboardService& clipboard = started();
    EXPECT_TRUE(clipboard.isPolling());
    EXPECT_FALSE(scheduler.nextDueIn()) << "no half-second poll, and no wait while nothing can expire";

    pasteboard.copyText(QStringLiteral("first"));
    ASSERT_EQ(clips().size(), 1) << "read at once, without a tick";
    EXPECT_EQ(clips().first().text(), QStringLiteral("first"));
    const int reads = pasteboard.contentReads;
    scheduler.advance(ClipboardService::expiryInterval);
    EXPECT_EQ(pasteboard.contentReads, reads) << "an unchanged clipboard is not read again";

    // Stopped: changes are neither announced to it nor read.
    clipboard.stop();
    EXPECT_FALSE(pasteboard.changeObserver);
    pasteboard.copyText(QStringLiteral("second"));
    EXPECT_EQ(clips().size(), 1);
}

TEST_F(ClipboardCaptureTest, AnAnnouncingClipboardWakesOnlyWhenAClipFallsDue)
{
    pasteboard.announcesChanges = true;
    UserDefaults::standard().setValue(QStringLiteral("clipboardSecretPolicy"), 1);
    ClipboardService& clipboard = started();
    const QString otherSecret = QStringLiteral("ghp_") + QStringLiteral("B2").repeated(18);
    // Lets the debounced save run, so that only the expiry's wait is left.
    const auto saved = [&] { scheduler.advance(ClipboardService::saveDelay); };

    // A plain clip never expires without a retention.
    pasteboard.copyText(QStringLiteral("plain"));
    saved();
    EXPECT_FALSE(scheduler.nextDueIn());

    // A secret goes just after its lifetime, the wait counting a suspend; a second one copied
    // five seconds later goes fifteen seconds after the first, the checks' shortest spacing.
    scheduler.advance(ClipboardService::expiryInterval + 5);
    const int continuous = scheduler.continuousWaits;
    pasteboard.copyText(secretText);
    EXPECT_GT(scheduler.continuousWaits, continuous);
    saved();
    ASSERT_TRUE(scheduler.nextDueIn());
    EXPECT_NEAR(*scheduler.nextDueIn(), ClipboardService::secretLifetime - ClipboardService::saveDelay, 0.01);
    scheduler.advance(5 - ClipboardService::saveDelay);
    pasteboard.copyText(otherSecret);
    ASSERT_EQ(clips().size(), 3);
    scheduler.advance(ClipboardService::secretLifetime - 6);
    EXPECT_EQ(clips().size(), 3);
    scheduler.advance(1.01);
    ASSERT_EQ(clips().size(), 2) << "the first secret went on time";
    EXPECT_EQ(clips().first().text(), otherSecret);
    scheduler.advance(ClipboardService::expiryInterval - 1);
    EXPECT_EQ(clips().size(), 2) << "due, but expiry ran less than fifteen seconds ago";
    scheduler.advance(1);
    ASSERT_EQ(clips().size(), 1);
    EXPECT_EQ(clips().first().text(), QStringLiteral("plain"));
    saved();
    EXPECT_FALSE(scheduler.nextDueIn()) << "nothing left to wait for";

    // A pinned secret waits for nothing; unpinned, it is waited for again.
    scheduler.advance(ClipboardService::expiryInterval);
    pasteboard.copyText(secretText);
    clipboard.setRetentionDays(1);
    const QUuid secret = clips().first().id();
    clipboard.togglePin(secret);
    saved();
    ASSERT_TRUE(scheduler.nextDueIn());
    EXPECT_GT(*scheduler.nextDueIn(), 80000) << "only the plain clip's retention is left";
    clipboard.togglePin(secret);
    saved();
    ASSERT_TRUE(scheduler.nextDueIn());
    EXPECT_LT(*scheduler.nextDueIn(), ClipboardService::secretLifetime);
    scheduler.advance(ClipboardService::secretLifetime);
    EXPECT_EQ(clips().size(), 1);

    // The retention ends the plain clip a day after its copy.
    scheduler.advance(86400);
    EXPECT_TRUE(clips().isEmpty());
    saved();
    EXPECT_FALSE(scheduler.nextDueIn());

    clipboard.stop();
    pasteboard.copyText(secretText);
    EXPECT_FALSE(scheduler.nextDueIn()) << "a stopped watch waits for nothing";
}

// The clock is set while secrets wait for their minutes: set forward past them, they go as soon
// as the clock's setting is told (not when the wait armed before runs out); set back, a secret
// copied then still goes after its minutes (not once the clock is back where it was).
TEST_F(ClipboardCaptureTest, ASecretGoesAfterItsMinutesWhicheverWayTheClockIsSet)
{
    for (const bool announces : {true, false}) {
        SCOPED_TRACE(announces ? "a clipboard that announces its changes" : "a polled clipboard");
        service.reset();
        QFile::remove(historyPath());
        pasteboard.announcesChanges = announces;
        UserDefaults::standard().setValue(QStringLiteral("clipboardSecretPolicy"), 1);
        ClipboardService& clipboard = started();
        scheduler.advance(ClipboardService::expiryInterval);

        pasteboard.copyText(secretText);
        tick();
        ASSERT_EQ(clips().size(), 1);
        scheduler.setClock(3 * 3600);
        clipboard.clockWasSet();
        scheduler.advance(1);
        EXPECT_TRUE(clips().isEmpty()) << "set forward three hours";

        scheduler.setClock(-2 * 3600);
        clipboard.clockWasSet();
        pasteboard.copyText(secretText);
        tick();
        ASSERT_EQ(clips().size(), 1);
        scheduler.advance(ClipboardService::secretLifetime + ClipboardService::expiryInterval);
        EXPECT_TRUE(clips().isEmpty()) << "copied after the clock was set back two hours";
    }
}

TEST_F(ClipboardCaptureTest, AnAnnouncingClipboardWithoutAccessLooksAgainEveryFifteenSecondsOnceTheHistoryIsIn)
{
    pasteboard.announcesChanges = true;
    pasteboard.accessValue = Pasteboard::Access::needsPermission;
    holdHistoryRead = true;
    ClipboardService& clipboard = started();
    // Nothing to look at before the history is in: no wait, and surely no wait of nothing.
    scheduler.advance(ClipboardService::expiryInterval * 2);
    EXPECT_FALSE(scheduler.nextDueIn());

    saveQueue->held = false;
    saveQueue->runAll();
    ASSERT_TRUE(scheduler.nextDueIn());
    EXPECT_LE(*scheduler.nextDueIn(), ClipboardService::expiryInterval);
    scheduler.advance(ClipboardService::expiryInterval);
    EXPECT_EQ(clipboard.access(), ClipboardService::Access::needsPermission);

    // Granted: the rhythm ends with nothing that can expire.
    pasteboard.accessValue = Pasteboard::Access::allowed;
    scheduler.advance(ClipboardService::expiryInterval);
    EXPECT_EQ(clipboard.access(), ClipboardService::Access::allowed);
    scheduler.advance(ClipboardService::saveDelay);
    EXPECT_FALSE(scheduler.nextDueIn());
}
