#include "FakeDropItem.hpp"
#include "LockedFolder.hpp"
#include "ManualClock.hpp"
#include "platform/WorkQueue.hpp"
#include "shelf/TrayDrop.hpp"
#include "ShelfTesting.hpp"
#include "shell/TemporaryDrop.hpp"
#include "storage/FileCopy.hpp"
#include "storage/FileStorage.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/Places.hpp"
#include "storage/ScratchFolder.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using ShelfTesting::put;
using Choice = TrayDrop::FileStorageTime;
using Unit = TrayDrop::CustomstorageTimeUnit;
using Item = TrayDrop::DropItem;

namespace {

QString trayConfigFile(const QString& key)
{
    return FileStorage::configDirectory() + QLatin1Char('/') + key;
}

// An item that exists only in the list (no copy on disk), named by one letter.
Item listed(const QString& letter)
{
    Item item;
    item.id = QUuid::createUuidV5(QUuid(), letter);
    item.fileName = letter + ".txt";
    item.copiedDate = Date{700000000.0};
    return item;
}

QString names(const QList<Item>& items)
{
    QString text;
    for (const Item& item : items)
        text += item.fileName.left(item.fileName.indexOf('.'));
    return text;
}

QStringList allFiles(const QString& folder)
{
    QStringList files;
    QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        files << entry.filePath();
        if (entry.isDir() && !entry.isSymLink())
            files << allFiles(entry.filePath());
    }
    return files;
}

class TrayDropTest : public ::testing::Test {
public:
    void TearDown() override { PersistWriter::shared().flush(); }

    TemporaryHome home;
    ManualScheduler scheduler;
};

} // namespace

TEST(TrayDropRetention, KeepIntervalAndItsLogLine)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        Choice choice;
        qint64 count;
        Unit unit;
        double seconds;
        const char* line;
    } cases[] = {
        {Choice::oneHour, 9, Unit::years, 3600, "[*] using interval 3600.0 to keep files"},
        {Choice::oneDay, 1, Unit::days, 86400, "[*] using interval 86400.0 to keep files"},
        {Choice::twoDays, 1, Unit::days, 172800, "[*] using interval 172800.0 to keep files"},
        {Choice::threeDays, 1, Unit::days, 259200, "[*] using interval 259200.0 to keep files"},
        {Choice::oneWeek, 1, Unit::days, 604800, "[*] using interval 604800.0 to keep files"},
        {Choice::never, 1, Unit::days, inf, "[*] using interval inf to keep files"},
        {Choice::custom, 3, Unit::weeks, 3 * 604800, "[*] using interval 1814400.0 to keep files"},
        {Choice::custom, 1, Unit::days, 86400, "[*] using interval 86400.0 to keep files"},
        {Choice::custom, 5, Unit::hours, 18000, "[*] using interval 18000.0 to keep files"},
        {Choice::custom, 2, Unit::months, 5184000, "[*] using interval 5184000.0 to keep files"},
        {Choice::custom, 1, Unit::years, 31536000, "[*] using interval 31536000.0 to keep files"},
        {Choice::custom, 0, Unit::days, 0, "[*] using interval 0.0 to keep files"},
        {Choice::custom, -2, Unit::hours, -7200, "[*] using interval -7200.0 to keep files"},
        {Choice::custom, 1000000000000, Unit::years, 3.1536e19, "[*] using interval 3.1536e+19 to keep files"},
    };
    for (const Case& c : cases) {
        const double seconds = TrayDrop::keepIntervalSeconds(c.choice, c.count, c.unit);
        EXPECT_EQ(seconds, c.seconds) << c.line;
        EXPECT_EQ(TrayDrop::keepIntervalLine(seconds).toStdString(), c.line);
    }
    EXPECT_EQ(TrayDrop::intervalText(0.1), "0.1");
    EXPECT_EQ(TrayDrop::intervalText(1.0 / 3), "0.3333333333333333");
}

TEST(TrayDropRetention, PhrasesOfTheEmptyShelf)
{
    struct Case {
        Choice choice;
        qint64 count;
        Unit unit;
        const char* phrase;
    } cases[] = {
        {Choice::oneHour, 1, Unit::days, "an hour"},     {Choice::oneDay, 1, Unit::days, "a day"},
        {Choice::twoDays, 1, Unit::days, "two days"},    {Choice::threeDays, 1, Unit::days, "three days"},
        {Choice::oneWeek, 5, Unit::years, "a week"},     {Choice::never, 1, Unit::days, "forever"},
        {Choice::custom, 3, Unit::weeks, "3 weeks"},     {Choice::custom, 1, Unit::days, "1 days"},
        {Choice::custom, 1, Unit::hours, "1 hours"},     {Choice::custom, 12, Unit::months, "12 months"},
        {Choice::custom, 2, Unit::years, "2 years"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrayDrop::retentionPhrase(c.choice, c.count, c.unit).toStdString(), c.phrase);
}

TEST(TrayDropRetention, RawValuesAndTitles)
{
    const char* raw[] = {"1 Hour", "1 Day", "2 Days", "3 Days", "1 Week", "Forever", "Custom"};
    for (int i = 0; i < 7; ++i) {
        const auto choice = static_cast<Choice>(i);
        EXPECT_EQ(TrayDrop::rawValue(choice), raw[i]);
        EXPECT_EQ(TrayDrop::title(choice), raw[i]);
        EXPECT_EQ(TrayDrop::fileStorageTimeFromRaw(raw[i]), choice);
    }
    const char* units[] = {"Hours", "Days", "Weeks", "Months", "Years"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(TrayDrop::unitFromRaw(units[i]), static_cast<Unit>(i));
    EXPECT_EQ(TrayDrop::fileStorageTimeFromRaw("1 hour"), std::nullopt);
    EXPECT_EQ(TrayDrop::unitFromRaw("days"), std::nullopt);
}

TEST(TrayDropUndo, RestoringPutsItemsBackWhereTheyWere)
{
    struct Case {
        const char* name;
        const char* steps; // "-X" removes X, "+X" drops X at the front, "*" clears, "u" restores
        const char* shelf;
        const char* afterUndo;
    } cases[] = {
        {"remove B then A", "-B-A", "C", "ABC"},
        {"remove B, drop D", "-B+D", "DAC", "DABC"},
        {"clear", "*", "", "ABC"},
        {"clear, drop D", "*+D", "D", "DABC"},
        {"remove the last", "-C", "AB", "ABC"},
        {"remove the first twice over", "-A-B", "C", "ABC"},
        {"remove B then its successor C", "-B-C", "A", "ABC"},
        {"remove C, then clear the rest", "-C*", "", "ABC"},
        {"undo, then remove again", "-Bu-A", "BC", "ABC"},
        {"nothing removed", "", "ABC", "ABC"},
    };
    for (const Case& c : cases) {
        TemporaryHome home;
        ManualScheduler scheduler;
        TestShelf shelf(scheduler);
        shelf->setItems({listed("A"), listed("B"), listed("C")});
        const QString steps = c.steps;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            if (steps[i] == '-')
                shelf->deleteItem(listed(steps[++i]).id);
            else if (steps[i] == '+') {
                QList<Item> items = shelf->items();
                TrayDrop::updateOrInsert(items, listed(steps[++i]), 0);
                shelf->setItems(items);
            } else if (steps[i] == '*')
                shelf->removeAll();
            else if (steps[i] == 'u')
                shelf->restore();
        }
        EXPECT_EQ(names(shelf->items()).toStdString(), c.shelf) << c.name;
        shelf->restore();
        EXPECT_EQ(names(shelf->items()).toStdString(), c.afterUndo) << c.name;
        EXPECT_EQ(shelf->deletedCount(), 0) << c.name;
        EXPECT_TRUE(shelf->deletedItems().isEmpty()) << c.name;
        EXPECT_FALSE(shelf->isDeletionPending()) << c.name;
        PersistWriter::shared().flush();
    }
}

TEST(TrayDropUndo, ARestoredItemWhoseSuccessorIsGoneGoesToTheEnd)
{
    const Item a = listed("A"), b = listed("B"), c = listed("C"), x = listed("X");
    EXPECT_EQ(names(TrayDrop::restored({a, c}, {{b, x.id}})), "ACB");
    EXPECT_EQ(names(TrayDrop::restored({a, c}, {{b, std::nullopt}})), "ACB");
    // An equal item still on the shelf is replaced where it stands.
    EXPECT_EQ(names(TrayDrop::restored({a, b, c}, {{b, a.id}})), "ABC");
}

TEST_F(TrayDropTest, UnknownIdsAndAnEmptyShelfChangeNothing)
{
    TestShelf shelf(scheduler);
    QSignalSpy items(&*shelf, &TrayDrop::itemsChanged);
    QSignalSpy deleted(&*shelf, &TrayDrop::deletedCountChanged);

    shelf->removeAll();
    shelf->deleteItem(QUuid::createUuid());
    shelf->deleteItem(QStringLiteral("not an id"));
    EXPECT_EQ(items.count(), 0);
    EXPECT_EQ(deleted.count(), 0);
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // Undo with nothing to undo still announces the shelf and the count.
    shelf->restore();
    EXPECT_EQ(items.count(), 1);
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_EQ(shelf->deletedCount(), 0);
}

TEST_F(TrayDropTest, RemovalsBecomeFinalEightSecondsAfterTheLastOne)
{
    TestShelf shelf(scheduler);
    const Item a = ShelfTesting::makeItem(home.path(), "a.txt", scheduler.now());
    const Item b = ShelfTesting::makeItem(home.path(), "b.txt", scheduler.now());
    shelf->setItems({a, b});

    shelf->deleteItem(a.id);
    scheduler.advance(5);
    shelf->deleteItem(b.id);
    EXPECT_EQ(shelf->deletedCount(), 2);
    scheduler.advance(7.9);
    EXPECT_EQ(shelf->deletedCount(), 2);
    EXPECT_TRUE(QFileInfo::exists(a.storageURL()));

    scheduler.advance(0.1);
    EXPECT_EQ(shelf->deletedCount(), 0);
    EXPECT_FALSE(shelf->isDeletionPending());
    EXPECT_FALSE(QFileInfo::exists(a.folder()));
    EXPECT_FALSE(QFileInfo::exists(b.folder()));
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_TRUE(shelf->items().isEmpty());
}

TEST_F(TrayDropTest, ClearShelfThenUndoWithinTheWindowKeepsEverything)
{
    TestShelf shelf(scheduler);
    const Item a = ShelfTesting::makeItem(home.path(), "a.txt", scheduler.now());
    const Item b = ShelfTesting::makeItem(home.path(), "b.txt", scheduler.now());
    shelf->setItems({a, b});
    shelf->removeAll();
    EXPECT_EQ(shelf->deletedCount(), 2);
    scheduler.advance(7);
    shelf->restore();
    scheduler.advance(60);
    EXPECT_EQ(shelf->items(), (QList<Item>{a, b}));
    EXPECT_TRUE(QFileInfo::exists(a.storageURL()));
    EXPECT_TRUE(QFileInfo::exists(b.storageURL()));
}

TEST_F(TrayDropTest, TheUndoWindowFollowsTheWallClockAcrossASuspend)
{
    ManualClock wall(scheduler.now());
    TestShelf shelf(scheduler, &wall);
    const Item a = ShelfTesting::makeItem(home.path(), "a.txt", wall.now());
    shelf->setItems({a});
    shelf->deleteItem(a.id);
    scheduler.advance(2);
    wall.advance(2);

    // The computer sleeps for an hour: timers stand still, the wall clock moves on.
    wall.advance(3600);
    scheduler.advance(TrayDrop::wallClockCheckInterval);
    EXPECT_EQ(shelf->deletedCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(a.storageURL()));

    // Without a suspend, a wall clock set back does not stretch the window.
    const Item b = ShelfTesting::makeItem(home.path(), "b.txt", wall.now());
    shelf->setItems({b});
    shelf->deleteItem(b.id);
    wall.advance(-86400);
    scheduler.advance(TrayDrop::deletionDelay);
    EXPECT_EQ(shelf->deletedCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(b.storageURL()));
}

TEST_F(TrayDropTest, QuittingInsideTheUndoWindowDeletesTheCopy)
{
    ASSERT_TRUE(ScratchFolder::prepare());
    const Item a = ShelfTesting::makeItem(home.path(), "a.txt", scheduler.now());
    {
        TrayDrop::Parts parts;
        parts.scheduler = &scheduler;
        parts.clock = &scheduler;
        parts.cleanupQueue = WorkQueue::serial(QStringLiteral("test.shelfCleanup"));
        parts.log = [](const QString&) {};
        TrayDrop shelf(std::move(parts));
        shelf.setItems({a});
        shelf.deleteItem(a.id);
        scheduler.advance(3);
        // What the delegate does at quit.
        shelf.purgeDeleted();
        shelf.waitForCleanup();
        EXPECT_FALSE(QFileInfo::exists(a.storageURL()));
    }
    PersistWriter::shared().flush();
    TestShelf next(scheduler);
    next->cleanExpired();
    EXPECT_TRUE(next->items().isEmpty());
}

TEST_F(TrayDropTest, DroppingThreeFilesPutsTheirCopiesInFrontInReverseOrder)
{
    ASSERT_TRUE(ScratchFolder::prepare());
    TestShelf shelf(scheduler);
    const Item x = ShelfTesting::makeItem(home.path() + "/old", "x.txt", scheduler.now());
    shelf->setItems({x});
    const QString a = put(home.path() + "/drop/a.txt", "A");
    const QString b = put(home.path() + "/drop/b.png", ShelfTesting::png(8, 8, Qt::green));
    const QString c = put(home.path() + "/drop/c.pdf", "%PDF-1.4");

    // Every announcement of the import, with what the shelf showed and how many events the
    // main thread had delivered by then.
    struct Seen {
        QString signal;
        int loading;
        QString shelf;
        int events;
    };
    QList<Seen> seen;
    int events = 0;
    struct Counter : QObject {
        int* events;
        bool eventFilter(QObject*, QEvent*) override
        {
            ++*events;
            return false;
        }
    } counter;
    counter.events = &events;
    QCoreApplication::instance()->installEventFilter(&counter);
    const auto record = [&](const char* signal) { seen.append({signal, shelf->isLoading(), names(shelf->items()), events}); };
    QObject::connect(&*shelf, &TrayDrop::itemsChanged, [&] { record("items"); });
    QObject::connect(&*shelf, &TrayDrop::isLoadingChanged, [&] { record("loading"); });

    ShelfTesting::importFiles(*shelf, {a, b, c});
    QCoreApplication::instance()->removeEventFilter(&counter);

    EXPECT_EQ(names(shelf->items()), "cbax");
    EXPECT_EQ(shelf->isLoading(), 0);
    // One announcement (and one save) for the whole drop: one per item made a drop of thousands
    // of files announce and save the growing shelf thousands of times.
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0].signal, "loading");
    EXPECT_EQ(seen[0].loading, 1);
    EXPECT_EQ(seen[0].shelf, "x"); // counted before any copying
    EXPECT_EQ(seen[1].signal, "items");
    EXPECT_EQ(seen[1].shelf, "cbax");
    EXPECT_EQ(seen[1].loading, 1);
    EXPECT_EQ(seen[2].signal, "loading");
    EXPECT_EQ(seen[2].loading, 0);
    // The new tiles and the lowered count arrive in one turn of the main thread.
    EXPECT_EQ(seen[2].events, seen[1].events);

    for (const Item& item : shelf->items()) {
        EXPECT_EQ(TestFiles::mode(item.storageURL()), 0600) << item.fileName.toStdString();
        EXPECT_TRUE(item.storageURL().startsWith(TrayDrop::DropItem::copiedItemsDirectory() + "/"));
    }
    EXPECT_EQ(TestFiles::read(shelf->items()[2].storageURL()), "A");

    // The shelf survives a restart.
    PersistWriter::shared().flush();
    TestShelf restarted(scheduler);
    restarted->cleanExpired();
    EXPECT_EQ(restarted->items(), shelf->items());
}

TEST_F(TrayDropTest, AFileThatCannotBeCopiedAbortsTheWholeDrop)
{
    TestShelf shelf(scheduler);
    const Item x = ShelfTesting::makeItem(home.path() + "/old", "x.txt", scheduler.now());
    shelf->setItems({x});
    const QString a = put(home.path() + "/drop/a.txt", "A");
    const QString gone = home.path() + "/drop/gone.txt";
    // The second file vanishes between the drop and the shelf's copy.
    shelf.record->resolve = [&](const TrayDrop::Providers&) { return QStringList{a, gone}; };

    QSignalSpy items(&*shelf, &TrayDrop::itemsChanged);
    ShelfTesting::importProviders(*shelf, {std::make_shared<FakeDropItem>(a), std::make_shared<FakeDropItem>(gone)});
    QCoreApplication::processEvents();

    EXPECT_EQ(items.count(), 0);
    EXPECT_EQ(names(shelf->items()), "x");
    EXPECT_EQ(shelf->isLoading(), 0);
    ASSERT_EQ(shelf.record->alerts.size(), 1);
    EXPECT_TRUE(shelf.record->alerts[0].contains("gone.txt")) << shelf.record->alerts[0].toStdString();
    // The copy already made for a.txt went with the failed drop; x keeps its copy and preview.
    PersistWriter::shared().flush();
    QStringList left = allFiles(TrayDrop::DropItem::copiedItemsDirectory());
    QStringList kept{x.folder(), x.storageURL()};
    if (!x.workspacePreviewImageData.isEmpty())
        kept << x.previewFile();
    EXPECT_EQ(left, kept);
}

TEST_F(TrayDropTest, ADropWhoseItemsDoNotAllResolveImportsNothing)
{
    ASSERT_TRUE(ScratchFolder::prepare());
    TestShelf shelf(scheduler);
    const QString a = put(home.path() + "/drop/a.txt", "A");
    QSignalSpy loading(&*shelf, &TrayDrop::isLoadingChanged);
    ShelfTesting::importProviders(*shelf, {std::make_shared<FakeDropItem>(a), std::make_shared<FakeDropItem>(std::nullopt)});
    EXPECT_EQ(shelf.record->resolveFailures, 1);
    EXPECT_TRUE(shelf.record->alerts.isEmpty()); // "One or more files failed to load" is the resolver's
    EXPECT_TRUE(shelf->items().isEmpty());
    EXPECT_EQ(loading.count(), 2);
    EXPECT_EQ(shelf->isLoading(), 0);
    EXPECT_FALSE(QFileInfo::exists(TrayDrop::DropItem::copiedItemsDirectory()));
}

// An import runs on a thread of its own and never waits for the main thread: after the quit's
// event loop has ended (the main thread waiting for the import), one that did never ended.
TEST_F(TrayDropTest, AnImportNeverWaitsForTheMainThread)
{
    ASSERT_TRUE(ScratchFolder::prepare());
    TestShelf shelf(scheduler);
    const QString a = put(home.path() + "/drop/a.txt", "A");
    for (const bool resolves : {false, true}) {
        SCOPED_TRACE(resolves);
        const TrayDrop::Providers providers{
            std::make_shared<FakeDropItem>(resolves ? std::optional<QString>(a) : std::nullopt)};
        auto import = std::async(std::launch::async, [&] { shelf->add(providers); });
        const bool returned = import.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        while (import.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
            QCoreApplication::processEvents(); // lets an import that waits go on
        EXPECT_TRUE(returned) << "the import waited for the main thread";
        QCoreApplication::processEvents();
        EXPECT_EQ(shelf->isLoading(), 0);
    }
    EXPECT_EQ(shelf->items().size(), 1);
}

// The scratch folder is memory on most systems: the copies a drop was resolved to there go once
// the shelf has made its own copies or failed to, and only those. A copy someone else holds there
// (the share tile's, say) stays, and so do files the drop was resolved to elsewhere.
TEST_F(TrayDropTest, AnImportDeletesTheScratchCopiesOfItsDropOnly)
{
    ASSERT_TRUE(ScratchFolder::prepare());
    const QString a = put(home.path() + "/drop/a.txt", "A");
    const QString folder = QFileInfo(put(home.path() + "/drop/Folder/inner.txt", "I")).absolutePath();
    const auto shared = App::copyToTemporaryDrop(put(home.path() + "/shared.txt", "S"));
    ASSERT_TRUE(shared);
    const QString scratch = App::appTemporaryDirectory() + "/TemporaryDrop";
    const QStringList sharedOnly{QFileInfo(*shared).absolutePath(), *shared};
    const QString copiedItems = TrayDrop::DropItem::copiedItemsDirectory();

    struct Case {
        const char* name;
        TrayDrop::Providers providers;
        bool shelfCopyFails; // something lies where the shelf's copies go
        std::optional<QStringList> resolvedTo; // the drop's files as given, instead of scratch copies
        int shelved;
        int alerts;
        int resolveFailures;
    };
    const auto dropped = [](std::optional<QString> file) { return std::make_shared<FakeDropItem>(std::move(file)); };
    const Case cases[] = {
        {"a drop that is shelved", {dropped(a), dropped(folder)}, false, std::nullopt, 2, 0, 0},
        {"a drop the shelf cannot copy", {dropped(a), dropped(folder)}, true, std::nullopt, 0, 1, 0},
        {"a drop whose items do not all resolve", {dropped(a), dropped(std::nullopt)}, false, std::nullopt, 0, 0, 1},
        {"a drop resolved to files outside the scratch folder", {dropped(a)}, false, QStringList{a}, 1, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TestShelf shelf(scheduler);
        if (test.shelfCopyFails)
            put(copiedItems, "in the way");
        QStringList resolved;
        shelf.record->resolve = [&](const TrayDrop::Providers& providers) {
            std::optional<QStringList> files =
                test.resolvedTo ? test.resolvedTo : App::fileURLs(providers, [&] { ++shelf.record->resolveFailures; });
            resolved = files.value_or(QStringList());
            for (const QString& file : resolved)
                EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
            return files;
        };
        ShelfTesting::importProviders(*shelf, test.providers);

        EXPECT_EQ(shelf->items().size(), test.shelved);
        EXPECT_EQ(shelf.record->alerts.size(), test.alerts);
        EXPECT_EQ(shelf.record->resolveFailures, test.resolveFailures);
        EXPECT_EQ(allFiles(scratch), sharedOnly);
        for (const QString& file : resolved)
            EXPECT_EQ(QFileInfo::exists(file), !file.startsWith(scratch + "/")) << file.toStdString();
        for (const Item& item : shelf->items())
            EXPECT_TRUE(QFileInfo::exists(item.storageURL())) << item.fileName.toStdString();
        EXPECT_EQ(TestFiles::read(a), "A");
        EXPECT_EQ(TestFiles::read(folder + "/inner.txt"), "I");
        shelf->setItems({});
        PersistWriter::shared().flush();
        FileCopy::removeItem(copiedItems);
    }
    EXPECT_EQ(TestFiles::read(*shared), "S");
}

// A dropped folder reaches the shelf whole or not at all. Qt reads a name that is no UTF-8 text
// (here Latin-1) with a replacement character, under which nothing can be copied: the drop fails
// where it would have shelved the folder without that file. Pipes are left out as ever.
TEST_F(TrayDropTest, AFolderIsShelvedWithEveryFileOrNotAtAll)
{
    ASSERT_TRUE(ScratchFolder::prepare());
    struct Case {
        const char* name;
        QByteArray entry; // the raw name of the second entry in the folder
        bool pipe;        // a named pipe; else a file
        QStringList copied; // the copy's entries; none when the drop fails
    };
    const Case cases[] = {
        {"a file whose name is not UTF-8", "na\xefve.txt", false, {}},
        {"a pipe", "pipe", true, {"ok.txt"}},
        {"a file", "naive.txt", false, {"naive.txt", "ok.txt"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QString folder = home.path() + "/" + test.name;
        put(folder + "/ok.txt", "ok");
        const QByteArray entry = QFile::encodeName(folder) + "/" + test.entry;
        if (test.pipe) {
            ASSERT_EQ(::mkfifo(entry.constData(), 0600), 0);
        } else {
            const int file = ::open(entry.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            ASSERT_GE(file, 0);
            ASSERT_EQ(::write(file, "second", 6), 6);
            ::close(file);
        }
        TestShelf shelf(scheduler);
        ShelfTesting::importFiles(*shelf, {folder});

        if (test.copied.isEmpty()) {
            EXPECT_TRUE(shelf->items().isEmpty());
            EXPECT_EQ(shelf.record->resolveFailures, 1); // "One or more files failed to load"
            // The copy's own failure names the file and why.
            QString error;
            EXPECT_FALSE(FileCopy::copyItem(folder, home.path() + "/copy", &error));
            EXPECT_TRUE(error.contains("ve.txt") && error.contains("UTF-8")) << error.toStdString();
        } else if (shelf->items().size() != 1) {
            ADD_FAILURE() << shelf->items().size() << " items shelved";
        } else {
            const QString copy = shelf->items()[0].storageURL();
            EXPECT_EQ(QDir(copy).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                      test.copied);
            EXPECT_EQ(TestFiles::read(copy + "/ok.txt"), "ok");
        }
        shelf->setItems({});
        PersistWriter::shared().flush();
        ::unlink(entry.constData()); // Qt could not remove it with the home
    }
}

TEST_F(TrayDropTest, AnImportStartedOnTheMainThreadIsRefused)
{
    TestShelf shelf(scheduler);
    const QString a = put(home.path() + "/drop/a.txt", "A");
    QSignalSpy loading(&*shelf, &TrayDrop::isLoadingChanged);
    shelf->add({std::make_shared<FakeDropItem>(a)}); // would wait for itself for ever
    EXPECT_EQ(loading.count(), 0);
    EXPECT_TRUE(shelf->items().isEmpty());
    EXPECT_TRUE(shelf.record->log.last().startsWith("[!] ")) << shelf.record->log.last().toStdString();
}

TEST_F(TrayDropTest, LaunchDropsExpiredItemsAndDeletesTheirCopies)
{
    const Date launch = scheduler.now();
    const Item fresh = ShelfTesting::makeItem(home.path(), "fresh.txt", launch - 60);
    const Item old = ShelfTesting::makeItem(home.path(), "old.txt", launch - 7200);
    const Item vanished = ShelfTesting::makeItem(home.path(), "vanished.txt", launch - 60);
    QFile::remove(vanished.storageURL());
    {
        TestShelf shelf(scheduler);
        shelf->setItems({fresh, old, vanished});
        shelf->setSelectedFileStorageTime(Choice::oneHour);
    }
    PersistWriter::shared().flush();

    TestShelf shelf(scheduler);
    EXPECT_EQ(shelf->keepInterval(), 3600); // the loaded settings' interval, before the pass
    shelf->cleanExpired();
    EXPECT_EQ(shelf->items(), QList<Item>{fresh});
    EXPECT_FALSE(QFileInfo::exists(old.folder()));
    EXPECT_FALSE(QFileInfo::exists(vanished.folder()));
    EXPECT_TRUE(QFileInfo::exists(fresh.storageURL()));

    // "Forever" keeps even ancient items, also across a restart.
    shelf->setSelectedFileStorageTime(Choice::never);
    const Item ancient = ShelfTesting::makeItem(home.path(), "ancient.txt", launch - 1e9);
    shelf->setItems({ancient});
    QCoreApplication::processEvents(); // the interval lands on the main thread
    EXPECT_EQ(shelf->keepInterval(), std::numeric_limits<double>::infinity());
    PersistWriter::shared().flush();
    TestShelf restarted(scheduler);
    restarted->cleanExpired();
    EXPECT_EQ(restarted->items(), QList<Item>{ancient});
}

// A file whose name begins with U+FEFF (a byte-order mark, left there by a program that exported
// it) is shelved under that name: after a restart the item still names its copy and stays.
TEST_F(TrayDropTest, AnItemWhoseNameBeginsWithAByteOrderMarkIsKeptAcrossARestart)
{
    const Item exported = ShelfTesting::makeItem(home.path(), QChar(0xFEFF) + QStringLiteral("report.csv"),
                                                 scheduler.now() - 60);
    {
        TestShelf shelf(scheduler);
        shelf->setItems({exported});
    }
    PersistWriter::shared().flush();

    TestShelf restarted(scheduler);
    restarted->cleanExpired();
    PersistWriter::shared().flush();
    EXPECT_EQ(restarted->items(), QList<Item>{exported});
    EXPECT_TRUE(QFileInfo::exists(exported.storageURL()));
}

// A copy that cannot be looked at now (the shelf's folder locked for a while by a backup tool) is
// not gone: its item stays on the shelf, and the copy is kept.
TEST_F(TrayDropTest, ACopyThatCannotBeLookedAtNowKeepsItsItem)
{
    const Item screenshot = ShelfTesting::makeItem(home.path(), "screenshot.png", scheduler.now() - 60);
    {
        TestShelf shelf(scheduler);
        shelf->setItems({screenshot});
    }
    PersistWriter::shared().flush();

    TestShelf shelf(scheduler);
    {
        const LockedFolder locked(home.path(), Item::copiedItemsDirectory());
        if (!locked.holds())
            GTEST_SKIP() << "the shelf's folder cannot be locked here";
        shelf->cleanExpired();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(shelf->items(), QList<Item>{screenshot});
    shelf->cleanExpired();
    PersistWriter::shared().flush();
    EXPECT_EQ(shelf->items(), QList<Item>{screenshot});
    EXPECT_TRUE(QFileInfo::exists(screenshot.storageURL()));
}

TEST_F(TrayDropTest, RetentionSettingsPersistAndEveryChangeRecomputesTheInterval)
{
    {
        TestShelf shelf(scheduler);
        EXPECT_EQ(shelf->selectedFileStorageTime(), Choice::oneDay);
        EXPECT_EQ(shelf->customStorageTime(), 1);
        EXPECT_EQ(shelf->customStorageTimeUnit(), Unit::days);
        EXPECT_EQ(shelf->keepInterval(), 86400);
        EXPECT_EQ(shelf.record->log, QStringList{"[*] using interval 86400.0 to keep files"}) << "said once at start";

        QSignalSpy hint(&*shelf, &TrayDrop::retentionChanged);
        shelf->setSelectedFileStorageTime(Choice::custom);
        shelf->setCustomStorageTime(3);
        shelf->setCustomStorageTimeUnit(Unit::weeks);
        shelf->setCustomStorageTimeUnit(Unit::weeks); // announced, but the interval is the same
        EXPECT_EQ(hint.count(), 4);
        QCoreApplication::processEvents();
        EXPECT_EQ(shelf->keepInterval(), 1814400);
        EXPECT_EQ(shelf.record->log.last(), "[*] using interval 1814400.0 to keep files");
        EXPECT_EQ(shelf.record->log.size(), 4);
        EXPECT_EQ(shelf->emptyHint(), "Drag files here to keep them for 3 weeks");
    }
    PersistWriter::shared().flush();
    EXPECT_EQ(TestFiles::read(trayConfigFile("selectedFileStorageTime")), "\"Custom\"");
    EXPECT_EQ(TestFiles::read(trayConfigFile("customStorageTime")), "3");
    EXPECT_EQ(TestFiles::read(trayConfigFile("customStorageTimeUnit")), "\"Weeks\"");
    EXPECT_EQ(TestFiles::read(trayConfigFile("keepInterval")), "1814400.0");

    TestShelf again(scheduler);
    EXPECT_EQ(again->selectedFileStorageTime(), Choice::custom);
    EXPECT_EQ(again->customStorageTime(), 3);
    EXPECT_EQ(again->customStorageTimeUnit(), Unit::weeks);
    EXPECT_EQ(again->keepInterval(), 1814400);

    // The infinite interval cannot be written: the file keeps the last number.
    again->setSelectedFileStorageTime(Choice::never);
    QCoreApplication::processEvents();
    PersistWriter::shared().flush();
    EXPECT_EQ(TestFiles::read(trayConfigFile("keepInterval")), "1814400.0");
}

// A custom count of 0 or less keeps nothing: every item expires at the next launch, the count stays
// as set, and a count of 1 keeps an item of a minute again.
TEST_F(TrayDropTest, ACustomCountOfZeroOrLessExpiresEveryItemAtTheNextLaunch)
{
    for (const qint64 count : {0LL, -5LL, 1LL}) {
        SCOPED_TRACE(count);
        const Item item = ShelfTesting::makeItem(home.path(), "a.txt", scheduler.now() - 60);
        {
            TestShelf shelf(scheduler);
            shelf->setItems({item});
            shelf->setSelectedFileStorageTime(Choice::custom);
            shelf->setCustomStorageTime(count);
            shelf->setCustomStorageTimeUnit(Unit::days);
        }
        PersistWriter::shared().flush();
        EXPECT_EQ(TestFiles::read(trayConfigFile("customStorageTime")), QByteArray::number(count));

        TestShelf restarted(scheduler);
        EXPECT_EQ(restarted->customStorageTime(), count);
        EXPECT_EQ(restarted->keepInterval(), count * 86400.0);
        restarted->cleanExpired();
        PersistWriter::shared().flush();
        EXPECT_EQ(restarted->items().isEmpty(), count < 1);
        EXPECT_EQ(QFileInfo::exists(item.storageURL()), count >= 1);
        restarted->setItems({});
        PersistWriter::shared().flush();
    }
}

TEST_F(TrayDropTest, UnreadableSettingsStartFromTheirDefaults)
{
    put(trayConfigFile("selectedFileStorageTime"), "\"2 Weeks\"");
    put(trayConfigFile("customStorageTimeUnit"), "\"days\"");
    put(trayConfigFile("keepInterval"), "\"long\"");
    TestShelf shelf(scheduler);
    EXPECT_EQ(shelf->selectedFileStorageTime(), Choice::oneDay);
    EXPECT_EQ(shelf->customStorageTimeUnit(), Unit::days);
    EXPECT_EQ(shelf->keepInterval(), 86400);
}

TEST_F(TrayDropTest, AShelfListThatDoesNotDecodeIsSetAsideWithItsCopiesKept)
{
    const Item item = ShelfTesting::makeItem(home.path(), "a.txt", scheduler.now());
    QByteArray list = JSONCoding::encodeDocument(TrayDropItemList{{item}});
    list.replace("\"size\"", "\"bytes\"");
    put(trayConfigFile("TrayDropItems"), list);

    TestShelf shelf(scheduler);
    shelf->cleanExpired();
    EXPECT_TRUE(shelf->items().isEmpty());
    EXPECT_EQ(TestFiles::read(trayConfigFile("TrayDropItems.corrupt")), list);
    EXPECT_TRUE(QFileInfo::exists(item.storageURL()));
    PersistWriter::shared().flush();
    EXPECT_EQ(TestFiles::read(trayConfigFile("TrayDropItems")), "[]");
}

TEST_F(TrayDropTest, AHandEditedListNamingParentFoldersDeletesNothingOutside)
{
    ASSERT_TRUE(ScratchFolder::prepare());
    // Everything a crafted list could aim at: the support folder, the user's home, their documents.
    const QString precious = put(home.path() + "/home/Documents/thesis.tex", "years of work");
    const QString setting = put(trayConfigFile("hoverDelay"), "0.15");
    const Item real = ShelfTesting::makeItem(home.path(), "real.txt", scheduler.now() - 1e6);
    QDir().mkpath(TrayDrop::DropItem::copiedItemsDirectory());
    const QStringList before = allFiles(home.path());

    for (const char* name : {"../..", "..", "../../..", "../../../../home/Documents"}) {
        JSONCoding::Json entry = real.toJson();
        entry["fileName"] = name;
        put(trayConfigFile("TrayDropItems"), JSONCoding::serialize(JSONCoding::Json::array({entry})));
        TestShelf shelf(scheduler);
        shelf->setSelectedFileStorageTime(Choice::oneHour);
        QCoreApplication::processEvents();
        shelf->cleanExpired();
        shelf->removeAll();
        shelf->purgeDeleted();
        shelf->setItems({});
        PersistWriter::shared().flush();
        EXPECT_EQ(TestFiles::read(precious), "years of work") << name;
        EXPECT_EQ(TestFiles::read(setting), "0.15") << name;
        EXPECT_TRUE(QFileInfo::exists(real.storageURL())) << name;
    }
    // Nothing that existed before is gone (new files: settings and the set-aside lists).
    const QStringList after = allFiles(home.path());
    for (const QString& path : before)
        EXPECT_TRUE(after.contains(path)) << path.toStdString();
}
