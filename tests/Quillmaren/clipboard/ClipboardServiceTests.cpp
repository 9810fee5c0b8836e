// The clipboard service's state: loading and repair, settings, expiry and saving.
#include "../../QuillmarenCore/ClipboardFixtures.hpp"
#include "ClipboardTesting.hpp"
#include "LockedFolder.hpp"
#include "TestFiles.hpp"

#include "ClipboardSecrets.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ClipboardFixtures;
using Policy = ClipboardService::SecretPolicy;

namespace {

const QString secret = QStringLiteral("ghp_") + QStringLiteral("A1").repeated(18);

class ClipboardServiceTest : public ::testing::Test, public ClipboardTesting {
protected:
    double now() const { return scheduler.now().sinceReference; }

    QStringList texts() const
    {
        QStringList list;
        for (const ClipboardItem& clip : service->history().items)
            list << clip.title();
        return list;
    }
};

} // namespace

TEST_F(ClipboardServiceTest, ExpiryByPolicyAndRetention)
{
    ASSERT_TRUE(ClipboardSecrets::isSecret(secret));
    ASSERT_TRUE(ClipboardSecrets::isSecret(QStringLiteral("https://example.com/hook?token=") + secret));
    struct Clip {
        QString text;
        double age;
        bool pinned = false;
        ClipboardItem::Kind kind = ClipboardItem::Kind::text;
    };
    const QString link = QStringLiteral("https://example.com/hook?token=") + secret;
    const struct {
        const char* label;
        Policy policy;
        int retentionDays;
        QList<Clip> clips;
        QStringList remaining;
    } cases[] = {
        {"a secret of 299 s stays, of 301 s goes",
         Policy::expire, 0, {{secret + " a", 299}, {secret + " b", 301}, {"plain", 100000}}, {secret + " a", "plain"}},
        {"a pinned secret never expires", Policy::expire, 0, {{secret, 100000, true}}, {secret}},
        {"a link holding a secret goes like secret text",
         Policy::expire, 0,
         {{link, 301, false, ClipboardItem::Kind::link}, {"https://example.com", 100000, false, ClipboardItem::Kind::link}},
         {"https://example.com"}},
        {"keep keeps every secret", Policy::keep, 0, {{secret, 100000}, {link, 100000, false, ClipboardItem::Kind::link}},
         {secret, link}},
        {"never removes unpinned secrets of any age", Policy::never, 0,
         {{secret + " new", 1}, {secret + " pinned", 1, true}, {link, 1, false, ClipboardItem::Kind::link}, {"plain", 1}},
         {secret + " pinned", "plain"}},
        {"one day of retention: 86,401 s goes, 86,399 s stays, pinned stays", Policy::keep, 1,
         {{"fresh", 86399}, {"old", 86401}, {"old pinned", 864000, true}}, {"fresh", "old pinned"}},
        {"no retention keeps everything", Policy::keep, 0, {{"ancient", 1e8}}, {"ancient"}},
        {"a negative retention keeps everything", Policy::keep, -3, {{"ancient", 1e8}}, {"ancient"}},
        {"an expired secret older than the retention goes once", Policy::expire, 1, {{secret, 200000}, {"kept", 10}},
         {"kept"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        service.reset();
        QFile::remove(historyPath());
        UserDefaults::standard().setValue(QStringLiteral("clipboardSecretPolicy"), int(Policy::keep));
        UserDefaults::standard().setValue(QStringLiteral("clipboardRetentionDays"), 0);
        ClipboardHistory history({}, 100);
        QSet<QString> pins;
        for (const Clip& clip : c.clips) {
            history.items.append(textClip(clip.text, now() - clip.age, clip.kind));
            if (clip.pinned)
                pins.insert(history.items.last().contentHash());
        }
        if (!pins.isEmpty())
            history.pinnedHashes = pins;
        storeHistory(history);

        ClipboardService& clipboard = make();
        QSignalSpy changes(&clipboard, &ClipboardService::historyChanged);
        clipboard.setRetentionDays(c.retentionDays);
        clipboard.setSecretPolicy(c.policy);
        EXPECT_EQ(texts(), c.remaining);
        EXPECT_EQ(changes.count(), c.clips.size() - c.remaining.size()) << "one change per removed clip";

        scheduler.advance(ClipboardService::saveDelay);
        const auto saved = savedHistory();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->items.size(), c.remaining.size()) << "what expiry removes is saved";
    }
}

TEST_F(ClipboardServiceTest, ExpiryDeletesTheImageFilesOfExpiredClips)
{
    UserDefaults::standard().setValue(QStringLiteral("clipboardRetentionDays"), 1);
    writeFile(imagePath(QStringLiteral("OLD.png")), image(Qt::red));
    writeFile(imagePath(QStringLiteral("NEW.png")), image(Qt::blue));
    storeHistory(ClipboardHistory({imageClip(image(Qt::blue), QStringLiteral("NEW.png"), now() - 10),
                                   imageClip(image(Qt::red), QStringLiteral("OLD.png"), now() - 90000)},
                                  100));
    make();
    EXPECT_EQ(service->history().items.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(imagePath(QStringLiteral("OLD.png"))));
    EXPECT_TRUE(QFileInfo::exists(imagePath(QStringLiteral("NEW.png"))));
}

TEST_F(ClipboardServiceTest, StoredSecretPoliciesOutsideTheThreeReadAsExpire)
{
    const struct {
        QVariant stored;
        Policy expected;
    } cases[] = {
        {QVariant(), Policy::expire},          {0, Policy::never},       {1, Policy::expire},
        {2, Policy::keep},                     {7, Policy::expire},      {-1, Policy::expire},
        {QStringLiteral("abc"), Policy::expire}, {QStringLiteral("1.0"), Policy::expire},
        {true, Policy::expire},                {QStringLiteral(" 2 "), Policy::keep},
    };
    for (const auto& c : cases) {
        if (c.stored.isValid())
            UserDefaults::standard().setValue(QStringLiteral("clipboardSecretPolicy"), c.stored);
        else
            UserDefaults::standard().remove(QStringLiteral("clipboardSecretPolicy"));
        UserDefaults::standard().sync();
        service.reset();
        EXPECT_EQ(make().secretPolicy(), c.expected) << c.stored.toString().toStdString();
    }
}

TEST_F(ClipboardServiceTest, SettingsAreReadAtCreationAndEveryAssignmentIsStored)
{
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setValue(QStringLiteral("clipboardCapturePaused"), true);
    defaults.setValue(QStringLiteral("clipboardRetentionDays"), 30);
    defaults.setValue(QStringLiteral("clipboardExcludedApps"), QStringList{"org.example.b", "org.example.a"});
    ClipboardService& clipboard = make();
    EXPECT_TRUE(clipboard.capturePaused());
    EXPECT_EQ(clipboard.retentionDays(), 30);
    EXPECT_EQ(clipboard.excludedAppList(), (QStringList{"org.example.a", "org.example.b"}));

    QSignalSpy retention(&clipboard, &ClipboardService::retentionDaysChanged);
    defaults.remove(QStringLiteral("clipboardRetentionDays"));
    clipboard.setRetentionDays(30);
    EXPECT_EQ(retention.count(), 0) << "no change, no notice";
    EXPECT_EQ(defaults.integerValue(QStringLiteral("clipboardRetentionDays"), -1), 30) << "but the value is stored";

    QSignalSpy excluded(&clipboard, &ClipboardService::excludedAppsChanged);
    clipboard.setExcluded(QStringLiteral("org.example.c"), false);
    EXPECT_EQ(excluded.count(), 0);
    clipboard.setExcluded(QStringLiteral("com.aaa"), true);
    EXPECT_EQ(excluded.count(), 1);
    EXPECT_EQ(defaults.stringListValue(QStringLiteral("clipboardExcludedApps")),
              (QStringList{"com.aaa", "org.example.a", "org.example.b"}));
    clipboard.setExcluded(QStringLiteral("com.aaa"), false);
    clipboard.setExcluded(QStringLiteral("org.example.a"), false);
    clipboard.setExcluded(QStringLiteral("org.example.b"), false);
    defaults.sync();
    service.reset();
    EXPECT_TRUE(make().excludedApps().isEmpty()) << "an emptied list reads back empty";
}

TEST_F(ClipboardServiceTest, AssigningAnySettingSkipsTheContentOnTheClipboardNow)
{
    // Pausing, un-pausing, re-assigning the same value, or changing an exclusion: whatever is on
    // the clipboard at that moment is never captured; the next copy is.
    const std::function<void(ClipboardService&)> assignments[] = {
        [](ClipboardService& c) { c.setCapturePaused(false); },
        [](ClipboardService& c) {
            c.setCapturePaused(true);
            c.setCapturePaused(false);
        },
        [](ClipboardService& c) { c.setExcluded(QStringLiteral("org.example.never"), false); },
    };
    int index = 0;
    for (const auto& assign : assignments) {
        SCOPED_TRACE(index++);
        service.reset();
        QFile::remove(historyPath());
        ClipboardService& clipboard = make();
        clipboard.start();
        pasteboard.copyText(QStringLiteral("before"));
        assign(clipboard);
        scheduler.advance(ClipboardService::pollInterval);
        EXPECT_TRUE(clipboard.history().items.isEmpty());
        pasteboard.copyText(QStringLiteral("after"));
        scheduler.advance(ClipboardService::pollInterval);
        EXPECT_EQ(texts(), QStringList{"after"});
    }
}

TEST_F(ClipboardServiceTest, ThePickerShowsOnceAndTheChoiceIsExcluded)
{
    ClipboardService& clipboard = make();
    clipboard.chooseExcludedApp();
    clipboard.chooseExcludedApp();
    ASSERT_EQ(applications.prompts.size(), 1) << "one picker at a time";
    EXPECT_EQ(applications.prompts[0],
              QStringLiteral("Exclude App|Skip new clipboard captures while this app is active. Existing clips are kept."));
    applications.finishPick(std::nullopt);
    EXPECT_TRUE(clipboard.excludedApps().isEmpty()) << "cancelled";

    clipboard.chooseExcludedApp();
    ASSERT_EQ(applications.prompts.size(), 2) << "closed pickers open again";
    applications.finishPick(QStringLiteral("org.gnome.gedit"));
    EXPECT_EQ(clipboard.excludedAppList(), QStringList{"org.gnome.gedit"});
}

TEST_F(ClipboardServiceTest, ThreeChangesAFifthOfASaveDelayApartGiveOneWriteWithTheLastState)
{
    ClipboardService& clipboard = make();
    clipboard.start();
    for (const char* text : {"one", "two", "three"}) {
        pasteboard.copyText(QString::fromLatin1(text));
        clipboard.poll();
        scheduler.advance(0.1);
    }
    EXPECT_EQ(saveQueue->jobsQueued, 0);
    EXPECT_FALSE(QFileInfo::exists(historyPath()));
    scheduler.advance(0.39);
    EXPECT_EQ(saveQueue->jobsQueued, 0) << "0.49 s after the last change";
    scheduler.advance(0.02);
    EXPECT_EQ(saveQueue->jobsQueued, 1);
    const auto saved = savedHistory();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->items.size(), 3);
    EXPECT_EQ(saved->items.first().text(), QStringLiteral("three"));
    EXPECT_EQ(TestFiles::mode(historyPath()), 0600);
}

TEST_F(ClipboardServiceTest, SteadyCopyingIsSavedAtTheLatestTheLongestWaitAfterItsFirstChange)
{
    // A script copying every 0.3 s never leaves the history still for a save delay: without a
    // bound, a crash or a kill would lose every clip it made until it stopped.
    ClipboardService& clipboard = make();
    clipboard.start();
    int copies = 0;
    auto copyFor = [&](double seconds) {
        for (double spent = 0; spent < seconds - 1e-9; spent += 0.3) {
            pasteboard.copyText(QStringLiteral("copy %1").arg(++copies));
            clipboard.poll();
            scheduler.advance(0.3);
        }
    };
    copyFor(ClipboardService::longestSaveWait - 0.3);
    EXPECT_EQ(saveQueue->jobsQueued, 0) << "still within the longest wait";
    copyFor(0.6);
    ASSERT_EQ(saveQueue->jobsQueued, 1) << "saved while the copying goes on";
    const auto saved = savedHistory();
    ASSERT_TRUE(saved);
    EXPECT_GE(saved->items.size(), copies - 2);
    copyFor(ClipboardService::longestSaveWait);
    EXPECT_EQ(saveQueue->jobsQueued, 2) << "and again a longest wait later";
    scheduler.advance(ClipboardService::saveDelay);
    ASSERT_EQ(saveQueue->jobsQueued, 3) << "the last state once the copying stopped";
    EXPECT_EQ(savedHistory()->items.size(), copies);
}

TEST_F(ClipboardServiceTest, AtQuitQueuedSavesLandFirstAndTheLastStateLast)
{
    ClipboardService& clipboard = make();
    saveQueue->held = true;
    clipboard.start();
    pasteboard.copyText(QStringLiteral("older"));
    scheduler.advance(ClipboardService::pollInterval + ClipboardService::saveDelay);
    ASSERT_EQ(saveQueue->waiting(), 1) << "the older snapshot waits on the queue";
    pasteboard.copyText(QStringLiteral("newest"));
    clipboard.poll();
    clipboard.flushHistory();
    EXPECT_EQ(saveQueue->waiting(), 0);
    const auto saved = savedHistory();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->items.size(), 2);
    EXPECT_EQ(saved->items.first().text(), QStringLiteral("newest"));
    scheduler.advance(ClipboardService::saveDelay);
    EXPECT_EQ(saveQueue->jobsQueued, 1) << "no save is left pending";
}

TEST_F(ClipboardServiceTest, LaunchDropsClipsWithoutImageFilesAndFilesWithoutClips)
{
    const QByteArray kept = image(Qt::green);
    const QByteArray lost = image(Qt::red);
    writeFile(imagePath(QStringLiteral("KEPT.png")), kept);
    writeFile(imagePath(QStringLiteral("ORPHAN.png")), image(Qt::blue));
    writeFile(imagePath(QStringLiteral("notes.txt")), "not ours");
    writeFile(support(QStringLiteral("Clipboard/evil.png")), "outside the images folder");
    const ClipboardItem pinnedLost = imageClip(lost, QStringLiteral("GONE.png"), now() - 5);
    const ClipboardItem crafted = imageClip("x", QStringLiteral("../evil.png"), now() - 6);
    ClipboardHistory history({imageClip(kept, QStringLiteral("KEPT.png"), now() - 1), pinnedLost, crafted,
                              textClip(QStringLiteral("text"), now() - 7)},
                             100, QSet<QString>{pinnedLost.contentHash(), crafted.contentHash()});
    storeHistory(history);
    const QByteArray file = readFile(historyPath());

    ClipboardService& clipboard = make();
    EXPECT_EQ(texts(), (QStringList{"Image", "text"}));
    EXPECT_FALSE(clipboard.history().pinnedHashes && !clipboard.history().pinnedHashes->isEmpty())
        << "the pins of dropped clips go with them";
    EXPECT_EQ(readFile(historyPath()), file) << "the repair is saved with the next change, not now";
    EXPECT_TRUE(QFileInfo::exists(imagePath(QStringLiteral("KEPT.png"))));
    EXPECT_FALSE(QFileInfo::exists(imagePath(QStringLiteral("ORPHAN.png"))));
    EXPECT_TRUE(QFileInfo::exists(imagePath(QStringLiteral("notes.txt"))));
    EXPECT_TRUE(QFileInfo::exists(support(QStringLiteral("Clipboard/evil.png")))) << "a crafted name reaches nothing";
}

// An images folder that cannot be looked into at the start (locked for a while by a backup tool)
// holds its pictures all the same: their clips stay, and the pictures are not deleted as nobody's
// once the folder opens again.
TEST_F(ClipboardServiceTest, ClipsWhoseImagesCannotBeLookedAtNowStay)
{
    const QByteArray png = image(Qt::green);
    writeFile(imagePath(QStringLiteral("LOCKED.png")), png);
    storeHistory(ClipboardHistory({imageClip(png, QStringLiteral("LOCKED.png"), now() - 1),
                                   textClip(QStringLiteral("text"), now() - 2)},
                                  100));
    holdHistoryRead = true;
    ClipboardService& clipboard = make();
    {
        const LockedFolder locked(home.path(), support(QStringLiteral("Clipboard/Images")));
        if (!locked.holds())
            GTEST_SKIP() << "the images folder cannot be locked here";
        saveQueue->runAll();
    }
    EXPECT_EQ(texts(), (QStringList{"Image", "text"}));
    saveQueue->runAll();
    imageQueue->runAll();
    EXPECT_EQ(readFile(imagePath(QStringLiteral("LOCKED.png"))), png);
    EXPECT_EQ(clipboard.history().items.size(), 2);
}

// A history that can be neither read nor moved aside at the start (a failing disk, a network home
// gone for a moment) is never written over: the service starts empty, the pictures it names stay,
// and the next save first moves it aside once that works, so the user's clips are all kept.
TEST_F(ClipboardServiceTest, AHistoryThatCouldNeitherBeReadNorSetAsideIsNeverWrittenOver)
{
    const QByteArray png = image(Qt::green);
    writeFile(imagePath(QStringLiteral("KEPT.png")), png);
    storeHistory(ClipboardHistory({imageClip(png, QStringLiteral("KEPT.png"), now() - 1),
                                   textClip(QStringLiteral("precious"), now() - 2)},
                                  100));
    const QByteArray file = readFile(historyPath());
    holdHistoryRead = true;
    ClipboardService& clipboard = make();
    {
        const LockedFolder locked(home.path(), support(QStringLiteral("Clipboard")));
        if (!locked.holds())
            GTEST_SKIP() << "the history's folder cannot be locked here";
        saveQueue->runAll();
    }
    EXPECT_TRUE(clipboard.history().items.isEmpty());
    imageQueue->runAll();
    saveQueue->runAll();
    EXPECT_EQ(readFile(imagePath(QStringLiteral("KEPT.png"))), png) << "the unread history names it";
    EXPECT_EQ(readFile(historyPath()), file);

    clipboard.start();
    pasteboard.copyText(QStringLiteral("fresh"));
    scheduler.advance(ClipboardService::pollInterval + ClipboardService::saveDelay);
    saveQueue->runAll();
    EXPECT_EQ(readFile(historyPath() + QStringLiteral(".corrupt")), file) << "kept aside before the save";
    ASSERT_TRUE(savedHistory());
    EXPECT_EQ(savedHistory()->items.size(), 1);
}

TEST_F(ClipboardServiceTest, AnUndecodableHistoryIsMovedAsideAndTheServiceStartsEmpty)
{
    storeHistory(ClipboardHistory({textClip(QStringLiteral("precious"), now())}, 100,
                                  QSet<QString>{ClipboardHash::of(QStringLiteral("precious"))}));
    QByteArray damaged = readFile(historyPath());
    damaged[damaged.size() / 2] = '\x01';
    writeFile(historyPath(), damaged);

    ClipboardService& clipboard = make();
    EXPECT_TRUE(clipboard.history().items.isEmpty());
    EXPECT_EQ(clipboard.history().limit, 100);
    EXPECT_EQ(readFile(historyPath() + QStringLiteral(".corrupt")), damaged);

    clipboard.start();
    pasteboard.copyText(QStringLiteral("fresh"));
    scheduler.advance(ClipboardService::pollInterval + ClipboardService::saveDelay);
    EXPECT_EQ(savedHistory()->items.size(), 1);
    EXPECT_EQ(readFile(historyPath() + QStringLiteral(".corrupt")), damaged) << "still there after the save";
}
