// Pins, deletion with its undo window, and what happens to image files.
#include "../../QuillmarenCore/ClipboardFixtures.hpp"
#include "ClipboardTesting.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace ClipboardFixtures;

namespace {

class ClipboardDeletionTest : public ::testing::Test, public ClipboardTesting {
protected:
    double now() const { return scheduler.now().sinceReference; }

    // Image clips named by their file, copied a second apart, newest first; each has its file.
    ClipboardService& withImages(const QStringList& names, const QStringList& pinned = {}, std::int64_t limit = 100)
    {
        ClipboardHistory history({}, limit);
        QSet<QString> pins;
        double age = 0;
        for (const QString& name : names) {
            const QByteArray png = image(QColor::fromHsv(int(age * 30) % 360, 200, 200));
            writeFile(imagePath(name + QStringLiteral(".png")), png);
            history.items.append(imageClip(png + name.toUtf8(), name + QStringLiteral(".png"), now() - ++age));
            if (pinned.contains(name))
                pins.insert(history.items.last().contentHash());
        }
        if (!pins.isEmpty())
            history.pinnedHashes = pins;
        storeHistory(history);
        return make();
    }
    ClipboardItem clip(const QString& name) const
    {
        for (const ClipboardItem& item : service->history().items) {
            if (item.imageFileName() == name + QStringLiteral(".png"))
                return item;
        }
        ADD_FAILURE() << "no clip " << name.toStdString();
        return {};
    }
    QStringList names() const
    {
        QStringList list;
        for (const ClipboardItem& item : service->history().items)
            list << item.imageFileName().value_or(QString()).chopped(4);
        return list;
    }
    static bool hasFile(const QString& name) { return QFileInfo::exists(imagePath(name + QStringLiteral(".png"))); }
};

} // namespace

TEST_F(ClipboardDeletionTest, ASecondDeletionCommitsTheFirstAndOnlyTheLatestCanBeUndone)
{
    ClipboardService& clipboard = withImages({"A", "B", "C"});
    const ClipboardItem a = clip(QStringLiteral("A"));
    clipboard.deleteItem(a);
    EXPECT_EQ(clipboard.deletedCount(), 1);
    EXPECT_TRUE(hasFile(QStringLiteral("A"))) << "kept while the deletion can be undone";
    scheduler.advance(3);
    clipboard.deleteItem(clip(QStringLiteral("B")));
    EXPECT_FALSE(hasFile(QStringLiteral("A"))) << "A is committed at once";
    EXPECT_EQ(clipboard.deletedCount(), 1);
    clipboard.undoDelete();
    EXPECT_EQ(names(), (QStringList{"B", "C"}));
    EXPECT_EQ(clipboard.deletedCount(), 0);
    EXPECT_TRUE(hasFile(QStringLiteral("B")));
}

TEST_F(ClipboardDeletionTest, AfterEightSecondsTheDeletionIsCommittedAndItsFileDeleted)
{
    ClipboardService& clipboard = withImages({"A", "B"});
    QSignalSpy count(&clipboard, &ClipboardService::deletedCountChanged);
    clipboard.deleteItem(clip(QStringLiteral("A")));
    scheduler.advance(ClipboardService::saveDelay);
    EXPECT_EQ(savedHistory()->items.size(), 1) << "gone from the file with the next save";
    scheduler.advance(7.4);
    EXPECT_TRUE(hasFile(QStringLiteral("A")));
    scheduler.advance(0.2);
    EXPECT_FALSE(hasFile(QStringLiteral("A")));
    EXPECT_EQ(clipboard.deletedCount(), 0);
    EXPECT_EQ(count.count(), 2);
    clipboard.undoDelete();
    EXPECT_EQ(names(), QStringList{"B"}) << "nothing left to undo";
}

TEST_F(ClipboardDeletionTest, QuittingWithinTheUndoWindowDeletesTheFileAndSavesWithoutTheClip)
{
    ClipboardService& clipboard = withImages({"A", "B"});
    clipboard.deleteItem(clip(QStringLiteral("A")));
    scheduler.advance(1);
    imageQueue->held = true; // the file queue is busy (a large capture being stored)
    // What the services container does at quit: the files go before the last save, without
    // waiting for the queue, which may not finish before the process ends.
    clipboard.finalizeDeletion(ClipboardService::FileRemoval::atOnce);
    EXPECT_FALSE(hasFile(QStringLiteral("A")));
    EXPECT_TRUE(hasFile(QStringLiteral("B")));
    clipboard.flushHistory();
    clipboard.stop();
    EXPECT_EQ(savedHistory()->items.size(), 1) << "saved without waiting for the queue";
}

TEST_F(ClipboardDeletionTest, APinnedClipDeletedAndUndoneComesBackPinnedInItsPlace)
{
    ClipboardService& clipboard = withImages({"A", "B", "C"}, {"B"});
    const ClipboardItem b = clip(QStringLiteral("B"));
    clipboard.deleteItem(b);
    EXPECT_FALSE(clipboard.history().isPinned(b));
    clipboard.undoDelete();
    EXPECT_EQ(names(), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(clipboard.history().isPinned(b));
    scheduler.advance(10);
    EXPECT_TRUE(hasFile(QStringLiteral("B")));
}

TEST_F(ClipboardDeletionTest, ClearingUnpinnedClipsIsOneBatchAndKeepsThePinned)
{
    ClipboardService& clipboard = withImages({"A", "B", "C", "D", "E", "F", "G"}, {"B", "E"});
    clipboard.clearUnpinned();
    EXPECT_EQ(names(), (QStringList{"B", "E"}));
    EXPECT_EQ(clipboard.deletedCount(), 5);
    clipboard.undoDelete();
    EXPECT_EQ(names(), (QStringList{"A", "B", "C", "D", "E", "F", "G"})) << "back in time order";
}

TEST_F(ClipboardDeletionTest, ClearingWhenOnlyPinnedClipsRemainKeepsAPendingBatchAndItsTimer)
{
    ClipboardService& clipboard = withImages({"A", "B"}, {"B"});
    clipboard.deleteItem(clip(QStringLiteral("A")));
    scheduler.advance(5);
    saveQueue->jobsQueued = 0;
    clipboard.clearUnpinned();
    EXPECT_EQ(clipboard.deletedCount(), 1);
    scheduler.advance(2.9);
    EXPECT_EQ(clipboard.deletedCount(), 1);
    EXPECT_TRUE(hasFile(QStringLiteral("A")));
    scheduler.advance(0.2);
    EXPECT_EQ(clipboard.deletedCount(), 0) << "after the batch's own eight seconds";
    EXPECT_FALSE(hasFile(QStringLiteral("A")));
    EXPECT_EQ(saveQueue->jobsQueued, 0) << "no save for a clearing that removed nothing";
}

TEST_F(ClipboardDeletionTest, ContentCopiedAgainBeforeUndoKeepsTheNewerClipAndTakesThePin)
{
    ClipboardService& clipboard = make();
    clipboard.start();
    pasteboard.copyText(QStringLiteral("again"));
    scheduler.advance(ClipboardService::pollInterval);
    const ClipboardItem older = clipboard.history().items.first();
    clipboard.togglePin(older.id());
    clipboard.deleteItem(older);
    pasteboard.copyText(QStringLiteral("again"));
    scheduler.advance(ClipboardService::pollInterval);
    const ClipboardItem newer = clipboard.history().items.first();
    clipboard.undoDelete();
    ASSERT_EQ(clipboard.history().items.size(), 1);
    EXPECT_EQ(clipboard.history().items.first().id(), newer.id());
    EXPECT_TRUE(clipboard.history().isPinned(newer));
}

TEST_F(ClipboardDeletionTest, UnpinningAtTheLimitEvictsTheOldestUnpinnedClipForGood)
{
    ClipboardService& clipboard = withImages({"A", "B", "C"}, {"C"}, 2);
    clipboard.togglePin(clip(QStringLiteral("C")).id());
    EXPECT_EQ(names(), (QStringList{"C", "A"}));
    EXPECT_FALSE(hasFile(QStringLiteral("B")));
    EXPECT_EQ(clipboard.deletedCount(), 0) << "eviction is not undoable";

    saveQueue->jobsQueued = 0;
    clipboard.togglePin(QUuid::createUuid());
    scheduler.advance(ClipboardService::saveDelay);
    EXPECT_EQ(saveQueue->jobsQueued, 1) << "saved even when nothing changed";
    EXPECT_EQ(names(), (QStringList{"C", "A"}));
}

TEST_F(ClipboardDeletionTest, UnpinningASecretRestartsItsExpiry)
{
    const QString secret = QStringLiteral("ghp_") + QStringLiteral("A1").repeated(18);
    ClipboardItem pinned = textClip(secret, now() - 10000);
    storeHistory(ClipboardHistory({pinned}, 100, QSet<QString>{pinned.contentHash()}));
    ClipboardService& clipboard = make();
    clipboard.togglePin(pinned.id());
    EXPECT_EQ(clipboard.history().items.first().copiedAt(), scheduler.now());
    clipboard.expireItems();
    EXPECT_EQ(clipboard.history().items.size(), 1);
}

TEST_F(ClipboardDeletionTest, DeletingAClipNoLongerInTheHistoryDoesNothing)
{
    ClipboardService& clipboard = withImages({"A"});
    clipboard.deleteItem(imageClip("x", QStringLiteral("A.png")));
    EXPECT_EQ(clipboard.deletedCount(), 0);
    EXPECT_EQ(names(), QStringList{"A"});
}
