// Every store against what can go wrong with its file — a write past the store's old cap, an
// undecodable file, a file already set aside — and a restart after it: nothing else is lost.
#include "../../QuillmarenCore/ClipboardFixtures.hpp"
#include "ClipboardTesting.hpp"
#include "FakeAudioOutput.hpp"
#include "FakeSystemSounds.hpp"
#include "FullDisk.hpp"
#include "ManualScheduler.hpp"
#include "QtPrinters.hpp"
#include "clipboard/ClipboardTexts.hpp"
#include "ShelfTesting.hpp"
#include "clipboard/SnippetStore.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/FileCopy.hpp"
#include "storage/FileStorage.hpp"
#include "storage/JSONStore.hpp"
#include "storage/Persist.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/UserDefaults.hpp"
#include "TestFiles.hpp"
#include "tools/planning/DebouncedTextFile.hpp"
#include "tools/planning/TimerService.hpp"
#include "tools/planning/TodoService.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>

using namespace ClipboardFixtures;
using ShelfTesting::put;

namespace store_limits {

enum class Damage { pastOldLimit, undecodable, setAsideBefore };

const char* name(Damage damage)
{
    switch (damage) {
    case Damage::pastOldLimit: return "past the old limit";
    case Damage::undecodable: return "undecodable";
    case Damage::setAsideBefore: return "set aside before";
    }
    return "";
}

constexpr Damage allDamages[] = {Damage::pastOldLimit, Damage::undecodable, Damage::setAsideBefore};

QString large(qsizetype bytes, QChar fill = u'x')
{
    QString text = QStringLiteral("first line of a long text\n");
    text += QString(bytes - text.size(), fill);
    return text;
}

// Makes a file or folder look `seconds` old.
void age(const QString& path, int seconds)
{
    const timeval then{QDateTime::currentSecsSinceEpoch() - seconds, 0};
    const timeval times[2] = {then, then};
    ::utimes(QFile::encodeName(path).constData(), times);
}

QString configFile(const QString& key)
{
    return FileStorage::configDirectory() + QLatin1Char('/') + key;
}

} // namespace store_limits

using store_limits::allDamages;
using store_limits::Damage;

// The clipboard history: a 20 MB copy and two 9 MB ones are kept whole (their texts in files of
// their own) and so are the small clips and the pins; an undecodable history is set aside with
// everything it names, and the page says so; files a set-aside history names outlive later sweeps.
TEST(StoreLimits, ClipboardHistory)
{
    for (const Damage damage : allDamages) {
        SCOPED_TRACE(store_limits::name(damage));
        ClipboardTesting run;
        const QByteArray png = ClipboardTesting::image(Qt::green);
        ClipboardTesting::writeFile(ClipboardTesting::imagePath(QStringLiteral("KEPT.png")), png);
        const ClipboardItem pinned = textClip(QStringLiteral("pinned"), 10);
        ClipboardTesting::storeHistory(ClipboardHistory({imageClip(png, QStringLiteral("KEPT.png"), 12), pinned}, 100,
                                                        QSet<QString>{pinned.contentHash()}));
        const QString huge = store_limits::large(20 << 20);
        const QString twin = store_limits::large(9 << 20, u'y');
        {
            ClipboardService& clipboard = run.make();
            clipboard.start();
            for (const QString& text : {huge, twin, twin + u'z', QStringLiteral("small")}) {
                run.pasteboard.copyText(text);
                run.scheduler.advance(ClipboardService::pollInterval);
            }
            run.scheduler.advance(ClipboardService::saveDelay);
            clipboard.flushHistory();
            run.service.reset();
        }
        const QByteArray document = ClipboardTesting::readFile(ClipboardTesting::historyPath());
        ASSERT_LE(document.size(), AtomicFile::storeLimit);
        const QString texts = ClipboardTesting::support(QStringLiteral("Clipboard/Texts"));

        if (damage == Damage::undecodable) {
            QByteArray damaged = document;
            damaged[10] = '\x01';
            ClipboardTesting::writeFile(ClipboardTesting::historyPath(), damaged);
        } else if (damage == Damage::setAsideBefore) {
            // An earlier history set aside (whole, but of a shape no history has), naming an image
            // and a text file no clip names now. (A copy cut short may name anything: then
            // nothing goes.)
            ClipboardTesting::writeFile(ClipboardTesting::historyPath() + QStringLiteral(".corrupt"),
                                        "{\"items\":[{\"imageFileName\":\"ASIDE.png\",\"textFileName\":\"aside.txt\"}],\"limit\":\"x\"}");
            ClipboardTesting::writeFile(ClipboardTesting::imagePath(QStringLiteral("ASIDE.png")), png);
            ClipboardTesting::writeFile(texts + QStringLiteral("/aside.txt"), "kept for the copy");
            ClipboardTesting::writeFile(ClipboardTesting::imagePath(QStringLiteral("ORPHAN.png")), png);
            store_limits::age(texts + QStringLiteral("/aside.txt"), 60);
        }

        ClipboardService& clipboard = run.make();
        if (damage == Damage::undecodable) {
            EXPECT_TRUE(clipboard.history().items.isEmpty());
            EXPECT_EQ(clipboard.actionMessage(),
                      QStringLiteral("The clipboard history could not be read. It was kept as history.json.corrupt."));
            // Nothing the set-aside history names is gone.
            EXPECT_TRUE(QFileInfo::exists(ClipboardTesting::imagePath(QStringLiteral("KEPT.png"))));
            EXPECT_EQ(QDir(texts).entryList(QDir::Files).size(), 3);
            continue;
        }
        QStringList whole;
        for (const ClipboardItem& clip : clipboard.history().items)
            whole << (clip.kind() == ClipboardItem::Kind::image ? clip.title()
                                                                 : clipboard.wholeText(clip).value_or("<missing>").left(40));
        EXPECT_EQ(whole, (QStringList{"small", (twin + u'z').left(40), twin.left(40), huge.left(40), "Image", "pinned"}));
        EXPECT_EQ(clipboard.wholeText(clipboard.history().items[3]), huge);
        EXPECT_TRUE(clipboard.history().isPinned(clipboard.history().items.last()));
        const ClipboardItem& stored = clipboard.history().items[3];
        ASSERT_TRUE(stored.textFileName());
        EXPECT_EQ(stored.text()->size(), ClipboardTexts::beginningLength) << "only the beginning is kept in memory";
        EXPECT_EQ(stored.title(), QStringLiteral("first line of a long text"));
        EXPECT_FALSE(clipboard.actionMessage());
        if (damage == Damage::setAsideBefore) {
            EXPECT_TRUE(QFileInfo::exists(ClipboardTesting::imagePath(QStringLiteral("ASIDE.png"))));
            EXPECT_TRUE(QFileInfo::exists(texts + QStringLiteral("/aside.txt")));
            EXPECT_FALSE(QFileInfo::exists(ClipboardTesting::imagePath(QStringLiteral("ORPHAN.png"))))
                << "an orphan nothing names goes after a successful read";
        }
    }
}

// A history of many texts each just under the large-text size still fits its cap: the largest
// move to files of their own when it is saved.
TEST(StoreLimits, ClipboardHistoryOfManyMediumTextsStaysUnderItsCap)
{
    TemporaryHome home;
    ClipboardHistory history({}, 100);
    for (int i = 0; i < 40; ++i)
        history.add(textClip(store_limits::large(ClipboardTexts::largeTextBytes - 1000, QChar(u'a' + i % 26)) + QString::number(i), i));
    const QString folder = home.path() + QStringLiteral("/texts");
    QString error;
    const std::optional<QByteArray> document = ClipboardTexts::storedDocument(history, folder, AtomicFile::storeLimit, &error);
    ASSERT_TRUE(document) << error.toStdString();
    EXPECT_LE(document->size(), AtomicFile::storeLimit);
    const ClipboardHistory back = JSONCoding::decodeDocument<ClipboardHistory>(*document);
    ASSERT_EQ(back.items.size(), 40);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(ClipboardTexts::wholeText(back.items[i], folder), history.items[i].text()) << i;
}

// The shelf list: 60 photos (previews of some 26 kB each) survive a restart, their previews in
// files beside the copies; an undecodable list is set aside with every copy kept and the page
// told; copies a set-aside list names outlive the sweep of orphans.
TEST(StoreLimits, ShelfList)
{
    for (const Damage damage : allDamages) {
        SCOPED_TRACE(store_limits::name(damage));
        TemporaryHome home;
        ManualScheduler scheduler;
        QList<TrayDrop::DropItem> photos;
        QByteArray preview(26 * 1024, '\0');
        for (int i = 0; i < 60; ++i) {
            TrayDrop::DropItem item = ShelfTesting::makeItem(home.path(), QStringLiteral("IMG_%1.jpg").arg(i), scheduler.now());
            preview[0] = char(i);
            item.workspacePreviewImageData = preview;
            photos.append(item);
        }
        {
            TestShelf shelf(scheduler);
            shelf->setSelectedFileStorageTime(TrayDrop::FileStorageTime::never);
            shelf->setItems(photos);
            PersistWriter::shared().flush();
        }
        const QByteArray list = TestFiles::read(store_limits::configFile(QStringLiteral("TrayDropItems")));
        EXPECT_LT(list.size(), 60 * 1024) << "the previews are not in the list";
        EXPECT_EQ(TestFiles::read(photos[7].previewFile()), photos[7].workspacePreviewImageData);

        // An item no list names: its preview, and a copy cut short in its folder.
        const TrayDrop::DropItem orphan = ShelfTesting::makeItem(home.path(), QStringLiteral("orphan.jpg"), scheduler.now());
        QFile::remove(orphan.storageURL());
        put(AtomicFile::partialPath(orphan.storageURL()), "half a copy");
        put(orphan.previewFile(), "preview");
        store_limits::age(orphan.folder(), 120);
        store_limits::age(orphan.previewFile(), 120);
        if (damage == Damage::undecodable) {
            put(store_limits::configFile(QStringLiteral("TrayDropItems")), list.left(list.size() / 2));
        } else if (damage == Damage::setAsideBefore) {
            put(store_limits::configFile(QStringLiteral("TrayDropItems.corrupt")), "[{\"id\":\"" + JSONCoding::uuidText(orphan.id).toUtf8());
        }

        TestShelf shelf(scheduler);
        shelf->cleanExpired();
        if (damage == Damage::undecodable) {
            EXPECT_TRUE(shelf->items().isEmpty());
            EXPECT_EQ(shelf->notice(), QStringLiteral("The shelf could not be read. It was kept as TrayDropItems.corrupt."));
            for (const TrayDrop::DropItem& photo : photos) {
                EXPECT_TRUE(QFileInfo::exists(photo.storageURL()));
                EXPECT_TRUE(QFileInfo::exists(photo.previewFile()));
            }
            EXPECT_TRUE(QFileInfo::exists(orphan.previewFile())) << "nothing is swept after a failed read";
            shelf->setItems({photos.first()});
            EXPECT_TRUE(shelf->notice().isEmpty()) << "said once";
            continue;
        }
        EXPECT_EQ(shelf->items(), photos);
        EXPECT_TRUE(shelf->notice().isEmpty());
        EXPECT_EQ(QFileInfo::exists(orphan.previewFile()), damage == Damage::setAsideBefore)
            << "an unnamed item's leftovers go after a successful read, unless a set-aside list names it";
        EXPECT_EQ(QFileInfo::exists(orphan.folder()), damage == Damage::setAsideBefore);
    }
}

// The sweep of what no shelf item names deletes only what the shelf made: a file the user saved by
// hand beside a copy they opened outlives the item's removal and every later launch, with its
// folder. A whole copy that no saved list came to name stays too: it cannot be told from such a
// file. Previews, copies cut short and emptied folders go.
TEST(StoreLimits, TheShelfsSweepKeepsWhatTheUserPutInAnItemsFolder)
{
    TemporaryHome home;
    ManualScheduler scheduler;
    const TrayDrop::DropItem opened = ShelfTesting::makeItem(home.path(), QStringLiteral("report.odt"), scheduler.now());
    const TrayDrop::DropItem kept = ShelfTesting::makeItem(home.path(), QStringLiteral("kept.txt"), scheduler.now());
    const TrayDrop::DropItem unsaved = ShelfTesting::makeItem(home.path(), QStringLiteral("unsaved.txt"), scheduler.now());
    const TrayDrop::DropItem emptied = ShelfTesting::makeItem(home.path(), QStringLiteral("emptied.txt"), scheduler.now());
    const QString handMade = opened.folder() + QStringLiteral("/report-final.odt");
    put(handMade, "the user's own edit");
    put(opened.previewFile(), "preview");
    opened.removeFiles(); // the item removed: its copy and preview go, the user's file keeps the folder
    ASSERT_TRUE(QFileInfo::exists(handMade));
    ASSERT_FALSE(QFileInfo::exists(opened.storageURL()));
    QFile::remove(emptied.storageURL());
    for (const QString& path : {opened.folder(), handMade, unsaved.folder(), emptied.folder(), kept.folder()})
        store_limits::age(path, 120);
    {
        TestShelf shelf(scheduler);
        shelf->setItems({kept});
    }
    PersistWriter::shared().flush();

    for (int launch = 0; launch < 2; ++launch) {
        TestShelf shelf(scheduler);
        shelf->cleanExpired();
        QCoreApplication::processEvents();
        EXPECT_EQ(TestFiles::read(handMade), "the user's own edit") << "launch " << launch;
        EXPECT_TRUE(QFileInfo::exists(unsaved.storageURL()));
        EXPECT_FALSE(QFileInfo::exists(emptied.folder()));
        EXPECT_TRUE(QFileInfo::exists(kept.storageURL()));
    }
}

// A setting in "Config", a JSON store and a plain text file never write what they would refuse to
// read: the value over the cap is not written, and the restart reads the last one that was.
TEST(StoreLimits, SettingsAndDocumentsRefuseWhatTheyCouldNotReadBack)
{
    TemporaryHome home;
    const QStringList small{QStringLiteral("shelf"), QStringLiteral("clipboard")};
    const QStringList tooLarge(1, QString(AtomicFile::settingLimit, u'x'));
    {
        Persist<QStringList> order(QStringLiteral("toolOrder"), small);
        order.set(tooLarge);
        PersistWriter::shared().flush();
    }
    Persist<QStringList> order(QStringLiteral("toolOrder"), {});
    EXPECT_EQ(order.value(), small);
    EXPECT_TRUE(order.setAside().isEmpty());

    // A plain text file (the quick note) likewise.
    const QString note = home.path() + QStringLiteral("/note.txt");
    using Kind = DebouncedTextFile::Outcome::Kind;
    EXPECT_EQ(DebouncedTextFile::write(QStringLiteral("kept"), note).kind, Kind::written);
    const DebouncedTextFile::Outcome refused = DebouncedTextFile::write(QString(AtomicFile::storeLimit + 1, u'n'), note);
    EXPECT_EQ(refused.kind, Kind::tooLarge);
    EXPECT_FALSE(refused.error.isEmpty());
    EXPECT_EQ(TestFiles::read(note), "kept");

    JSONStore<QStringList> recents(QStringLiteral("Emoji/recents.json"), 1024);
    EXPECT_TRUE(recents.save(small));
    EXPECT_FALSE(recents.save(QStringList(1, QString(2000, u'y'))));
    QString setAside;
    EXPECT_EQ(recents.load(&setAside), small);
    EXPECT_TRUE(setAside.isEmpty());
}

// The settings file: content that cannot be the program's settings is set aside, never silently
// replaced; keys of the wrong type go alone, the others stay.
TEST(StoreLimits, SettingsFile)
{
    struct Case {
        const char* name;
        QByteArray content;
        bool keepsOthers;
    } cases[] = {
        {"binary", QByteArray("\x00\x01\x02\xff\xfe[General]\ncalendarSources=/a\n", 33), false},
        {"not UTF-8", "[General]\ncalendarSources=\xff\xfe\n", false},
        {"unparseable", "[General]\ncalendarSources=/a\nthis is no setting\n", false},
        {"a flag holding a word", "[General]\ncalendarSources=/a\nhasCompletedOnboarding=maybe\n", true},
        {"a number holding a word", "[General]\ncalendarSources=/a\nclipboardRetentionDays=soon\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryHome home;
        const QString path = home.path() + QStringLiteral("/config/Quillmaren.conf");
        put(path, c.content);
        UserDefaults defaults(path);
        EXPECT_EQ(defaults.setAside(), QStringLiteral("Quillmaren.conf.corrupt"));
        EXPECT_EQ(TestFiles::read(path + QStringLiteral(".corrupt")), c.content);
        EXPECT_EQ(defaults.contains(QStringLiteral("calendarSources")), c.keepsOthers);
        EXPECT_FALSE(defaults.contains(QStringLiteral("hasCompletedOnboarding")));
        EXPECT_FALSE(defaults.contains(QStringLiteral("clipboardRetentionDays")));
    }
    TemporaryHome home;
    const QString path = home.path() + QStringLiteral("/config/Quillmaren.conf");
    const QByteArray fine = "[General]\nhasCompletedOnboarding=true\nclipboardRetentionDays=7\naccentColor=sky\n";
    put(path, fine);
    UserDefaults defaults(path);
    EXPECT_TRUE(defaults.setAside().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".corrupt")));
    EXPECT_EQ(defaults.integerValue(QStringLiteral("clipboardRetentionDays"), 0), 7);
}


// The settings file on a full disk: a readable file with a key of the wrong type stays whole where
// it is when no copy of it can be kept (nothing is dropped from it), and the first start with
// room keeps the copy and drops the key; a file that cannot be read is moved aside all the same.
TEST(StoreLimits, SettingsFileOnAFullDisk)
{
    const QByteArray others = "hasCompletedOnboarding=true\nshowBatteryStatus=false\nAppleLanguages=de\n";
    const struct Case {
        const char* name;
        QByteArray content;
        bool readable;
    } cases[] = {
        {"a number holding a word", "[General]\nclipboardRetentionDays=banana\n" + others, true},
        {"a flag holding a word", "[General]\ncompactActivity=maybe\n" + others, true},
        {"unparseable", "[General]\nthis is no setting\n" + others, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryHome home;
        const QString path = home.path() + QStringLiteral("/config/Quillmaren.conf");
        put(path, c.content);
        {
            FullDisk full;
            UserDefaults defaults(path);
            defaults.sync();
            EXPECT_FALSE(defaults.boolValue(QStringLiteral("compactActivity"), false));
            EXPECT_EQ(defaults.integerValue(QStringLiteral("clipboardRetentionDays"), 30), 30);
            if (c.readable) {
                EXPECT_TRUE(defaults.setAside().isEmpty());
                EXPECT_TRUE(defaults.boolValue(QStringLiteral("hasCompletedOnboarding"), false));
                EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".corrupt")));
            } else {
                EXPECT_EQ(defaults.setAside(), QStringLiteral("Quillmaren.conf.corrupt"));
                EXPECT_EQ(TestFiles::read(path + QStringLiteral(".corrupt")), c.content);
            }
        }
        if (!c.readable)
            continue;
        EXPECT_EQ(TestFiles::read(path), c.content) << "left where it was, as it was";
        // With room again, the copy is kept and the key goes; the others stay.
        {
            UserDefaults defaults(path);
            EXPECT_EQ(defaults.setAside(), QStringLiteral("Quillmaren.conf.corrupt"));
        }
        EXPECT_EQ(TestFiles::read(path + QStringLiteral(".corrupt")), c.content);
        UserDefaults again(path);
        EXPECT_TRUE(again.setAside().isEmpty());
        EXPECT_FALSE(again.contains(QStringLiteral("clipboardRetentionDays")));
        EXPECT_FALSE(again.contains(QStringLiteral("compactActivity")));
        EXPECT_TRUE(again.boolValue(QStringLiteral("hasCompletedOnboarding"), false));
        EXPECT_FALSE(again.boolValue(QStringLiteral("showBatteryStatus"), true));
        EXPECT_EQ(again.stringValue(QStringLiteral("AppleLanguages")), QStringLiteral("de"));
    }
}

// A copy is never visible under its final name before it is complete; one cut short leaves only
// a temporary name.
TEST(StoreLimits, CopiesAppearOnlyWhole)
{
    TemporaryHome home;
    const QString source = put(home.path() + QStringLiteral("/big.bin"), QByteArray(48 << 20, 'b'));
    const QString folder = put(home.path() + QStringLiteral("/folder/inner/a.txt"), QByteArray(8 << 20, 'a'));
    const QString copies = home.path() + QStringLiteral("/CopiedItems/ID");
    QDir().mkpath(copies);
    const struct {
        QString from;
        QString to;
        qint64 size; // of the file checked inside
        QString inside;
    } cases[] = {
        {source, copies + QStringLiteral("/big.bin"), 48 << 20, QString()},
        {QFileInfo(folder).absolutePath() + QStringLiteral("/.."), copies + QStringLiteral("/folder"), 8 << 20,
         QStringLiteral("/inner/a.txt")},
    };
    for (const auto& c : cases) {
        std::atomic<bool> done = false;
        bool copied = false;
        QThread* copier = QThread::create([&] {
            copied = FileCopy::copyItem(c.from, c.to);
            done = true;
        });
        copier->start();
        int seen = 0;
        while (!done) {
            const QFileInfo file(c.to + c.inside);
            if (QFileInfo::exists(c.to)) {
                EXPECT_EQ(file.size(), c.size) << c.to.toStdString();
                ++seen;
            }
        }
        copier->wait();
        delete copier;
        EXPECT_TRUE(copied);
        EXPECT_EQ(QFileInfo(c.to + c.inside).size(), c.size);
    }
    const QStringList whole = QDir(copies).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(whole, (QStringList{"big.bin", "folder"})) << "no temporary name is left";

    // A picture cut short beside the copies' folders goes at the next start. Inside a copy's folder
    // nothing is touched: a file the user put on the shelf may be called like a temporary one (a
    // copy cut short goes with its whole folder, which no shelf list names).
    const QString all = home.path() + QStringLiteral("/CopiedItems");
    put(all + QStringLiteral("/.ID.png.partial-Ab12Cd"), "half a picture");
    const QStringList users{"/.notes.partial-backup", "/.folder.partial-Xy34Zw/inner/a.txt", "/folder/.notes.partial-Qq11Qq"};
    for (const QString& name : users)
        put(copies + name, "the user's own");
    EXPECT_EQ(AtomicFile::removeStaleCopies(all, 0), 1);
    EXPECT_FALSE(QFileInfo::exists(all + QStringLiteral("/.ID.png.partial-Ab12Cd")));
    for (const QString& name : users)
        EXPECT_EQ(TestFiles::read(copies + name), "the user's own") << name.toStdString();
}

// A copy the disk cuts short says why, in the system's words, as the shelf's alert shows it
// (the disk here is "full" by the file size limit; a real one says "No space left on device").
// Nothing of it is left behind.
// A sparse file (a disk image) dropped on the shelf: its holes stay holes in the copy, which would
// otherwise take its whole size (a 100 GB image with little in it would fill the disk).
TEST(StoreLimits, ASparseFileIsCopiedWithItsHoles)
{
    QTemporaryDir dir;
    const QString image = dir.filePath("disk.img");
    constexpr qint64 size = qint64(1) << 30;
    constexpr qint64 middle = size / 2;
    {
        QFile file(image);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
        file.write("head");
        file.seek(middle);
        file.write("body");
    }
    const auto blocksOf = [](const QString& path) {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? qint64(status.st_blocks) * 512 : -1;
    };
    if (blocksOf(image) >= size)
        GTEST_SKIP() << "this file system keeps no holes";
    const QString copy = dir.filePath("copy.img");
    QString error;
    ASSERT_TRUE(FileCopy::copyItem(image, copy, &error)) << error.toStdString();
    EXPECT_EQ(QFileInfo(copy).size(), size);
    EXPECT_LT(blocksOf(copy), qint64(16) << 20);
    QFile read(copy);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.read(4), "head");
    EXPECT_EQ(read.read(4), QByteArray(4, '\0'));
    read.seek(middle);
    EXPECT_EQ(read.read(4), "body");
    read.seek(size - 4);
    EXPECT_EQ(read.read(4), QByteArray(4, '\0'));
}

TEST(StoreLimits, ACopyCutShortByAFullDiskSaysWhy)
{
    TemporaryHome home;
    const QString source = put(home.path() + QStringLiteral("/three.bin"), QByteArray(3 << 20, 't'));
    const QString copies = home.path() + QStringLiteral("/CopiedItems/ID");
    QDir().mkpath(copies);
    QString error;
    bool copied = true;
    {
        FullDisk full;
        copied = FileCopy::copyItem(source, copies + QStringLiteral("/three.bin"), &error);
    }
    EXPECT_FALSE(copied);
    EXPECT_EQ(error.toStdString(), FileCopy::failure(source, QString::fromLocal8Bit(std::strerror(EFBIG))).toStdString());
    EXPECT_TRUE(QDir(copies).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A change made while the disk was full is shown but not written; the next change would write it.
// With no next change, the quit writes it once the disk has room again, so nothing the user saw
// kept is lost. A store whose last save landed writes nothing more at quit.
TEST(StoreLimits, AChangeAFullDiskKeptOffTheDiskIsWrittenAtQuit)
{
    FakeAudioOutput audio;
    FakeSystemSounds sounds;
    ManualScheduler scheduler;
    struct Store {
        std::function<void()> change;
        std::function<void()> flush; // as the quit does
    };
    const struct Case {
        const char* name;
        QString file; // below the support folder
        QByteArray written;
        std::function<Store()> make;
    } cases[] = {
        {"todos", QStringLiteral("Todos/todos.json"), "written at quit",
         [&] {
             auto todos = std::make_shared<TodoService>(TodoService::Parts{&scheduler, &scheduler});
             return Store{[todos] { todos->add(QStringLiteral("written at quit")); }, [todos] { todos->flush(); }};
         }},
        {"snippets", QString::fromLatin1(SnippetStore::fileName), "written at quit",
         [] {
             auto snippets = std::make_shared<SnippetStore>();
             return Store{[snippets] { snippets->add(QStringLiteral("written at quit"), QStringLiteral("text")); },
                          [snippets] { snippets->flush(); }};
         }},
        {"the timer's settings", QStringLiteral("Timers/settings.json"), "2400",
         [&] {
             auto timers = std::make_shared<TimerService>(audio, sounds, TimerService::Parts{&scheduler, &scheduler});
             return Store{[timers] { timers->setFocusMinutes(40); }, [timers] { timers->flush(); }};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryHome home;
        const QString path = App::supportDirectory() + u'/' + c.file;
        const Store store = c.make();
        {
            FullDisk disk;
            store.change();
            PersistWriter::flush(); // the background write meets the full disk
        }
        EXPECT_FALSE(TestFiles::read(path).contains(c.written)) << "not written on the full disk";
        store.flush();
        EXPECT_TRUE(TestFiles::read(path).contains(c.written)) << "written at quit";

        // Landed: the quit writes nothing more.
        ASSERT_TRUE(TestFiles::write(path, "as it was"));
        store.flush();
        EXPECT_EQ(TestFiles::read(path), "as it was");
    }
}

// A setting made again later in the run (the panel's model, when the panel is rebuilt for another
// display) starts from the value last assigned: one whose write is still on its way, and one a full
// disk kept off the file, which the quit then writes.
TEST(StoreLimits, ASettingMadeAgainInTheRunStartsFromTheValueLastAssigned)
{
    TemporaryHome home;
    const QString key = QStringLiteral("aSetting");
    const QString first(200, u'a'), second(200, u'b'), third(200, u'c');
    {
        Persist<QString> setting(key, first);
        PersistWriter::shared().run([] { QThread::msleep(300); }); // a slow disk ahead of the write
        setting.set(second);
        const Persist<QString> again(key, first);
        EXPECT_EQ(again.value(), second) << "a write on its way";
    }
    {
        Persist<QString> setting(key, first);
        {
            FullDisk disk;
            setting.set(third);
            PersistWriter::flush();
        }
        EXPECT_EQ(TestFiles::read(store_limits::configFile(key)), JSONCoding::encodeDocument(second));
        const Persist<QString> again(key, first);
        EXPECT_EQ(again.value(), third) << "a write the full disk kept off the file";
    }
    PersistWriter::flushRetryingFailedWrites();
    EXPECT_EQ(TestFiles::read(store_limits::configFile(key)), JSONCoding::encodeDocument(third));
}

// The todos, the snippets and the timer's settings are saved without the main thread waiting for
// the disk (a slow network home, a disk taking seconds to sync): a change returns while the write
// waits behind others, and lands after them.
TEST(StoreLimits, AChangeReturnsWhileItsSaveWaitsForTheDisk)
{
    FakeAudioOutput audio;
    FakeSystemSounds sounds;
    ManualScheduler scheduler;
    TemporaryHome home;
    TodoService todos(TodoService::Parts{&scheduler, &scheduler});
    SnippetStore snippets;
    TimerService timers(audio, sounds, TimerService::Parts{&scheduler, &scheduler});
    const struct {
        const char* name;
        QString file; // below the support folder
        QByteArray written;
        std::function<void()> change;
    } cases[] = {
        {"todos", QStringLiteral("Todos/todos.json"), "a slow disk", [&] { todos.add(QStringLiteral("a slow disk")); }},
        {"snippets", QString::fromLatin1(SnippetStore::fileName), "a slow disk",
         [&] { snippets.add(QStringLiteral("a slow disk"), QStringLiteral("text")); }},
        {"the timer's settings", QStringLiteral("Timers/settings.json"), "2400", [&] { timers.setFocusMinutes(40); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = App::supportDirectory() + u'/' + c.file;
        std::promise<void> diskFree;
        PersistWriter::documents().run([done = diskFree.get_future().share()] { done.wait(); });
        c.change();
        EXPECT_FALSE(TestFiles::read(path).contains(c.written)) << "written while the disk was still busy";
        diskFree.set_value();
        PersistWriter::flush();
        EXPECT_TRUE(TestFiles::read(path).contains(c.written));
    }
}

// The simple settings too: a change is written on the settings' writer queue, not at the next turn
// of the main thread's event loop, which a slow disk would stop for as long as the write takes.
TEST(StoreLimits, ASettingsChangeReturnsWhileItsWriteWaitsForTheDisk)
{
    TemporaryHome home;
    const QString path = home.path() + QStringLiteral("/settings/Quillmaren.conf");
    UserDefaults defaults(path);
    std::promise<void> diskFree;
    PersistWriter::shared().run([done = diskFree.get_future().share()] { done.wait(); });
    defaults.setValue(QStringLiteral("accentColor"), QStringLiteral("purple"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(TestFiles::read(path).contains("purple")) << "written while the disk was still busy";
    EXPECT_EQ(defaults.stringValue(QStringLiteral("accentColor")), QStringLiteral("purple"));
    diskFree.set_value();
    PersistWriter::flush();
    EXPECT_TRUE(TestFiles::read(path).contains("accentColor=purple"));

    // Removals and later values land in order; the store's end writes what is left at once.
    defaults.remove(QStringLiteral("accentColor"));
    QCoreApplication::processEvents();
    defaults.setValue(QStringLiteral("compactActivity"), true);
    QCoreApplication::processEvents();
    PersistWriter::flush();
    EXPECT_FALSE(TestFiles::read(path).contains("accentColor"));
    {
        UserDefaults again(path);
        EXPECT_TRUE(again.boolValue(QStringLiteral("compactActivity"), false));
        again.setValue(QStringLiteral("largePanel"), true);
    }
    EXPECT_TRUE(TestFiles::read(path).contains("largePanel=true"));
}

// Nor do they wait behind the settings, which every start writes back (seconds each on a slow
// disk): a todo added while the settings' writes are held lands all the same.
TEST(StoreLimits, AChangeDoesNotWaitBehindTheSettingsWrites)
{
    ManualScheduler scheduler;
    TemporaryHome home;
    TodoService todos(TodoService::Parts{&scheduler, &scheduler});
    std::promise<void> settingsWritten;
    PersistWriter::shared().run([done = settingsWritten.get_future().share()] { done.wait(); });
    todos.add(QStringLiteral("not kept waiting"));
    PersistWriter::documents().flush();
    const QString file = App::supportDirectory() + QStringLiteral("/Todos/todos.json");
    EXPECT_TRUE(TestFiles::read(file).contains("not kept waiting"));
    settingsWritten.set_value();
}

// A setting assigned while the disk was full keeps its value for the program but not on disk; the
// quit writes it once there is room. One whose later assignment landed since is left as it is.
// A nearly full disk takes the settings lock's few bytes but cuts the settings file short, and
// Qt puts what it wrote in place of the file all the same: the file stays as it was, byte for
// byte, the failure is told once, the program keeps the values, and the next write with room
// lands every change, a removal too.
TEST(StoreLimits, SettingsCutShortByANearlyFullDiskLeaveTheFileAsItWas)
{
    TemporaryHome home;
    const QString path = home.path() + QStringLiteral("/config/Quillmaren.conf");
    const QString longText(300, u'w');
    const QByteArray before =
        "[General]\nhasCompletedOnboarding=true\nAppleLanguages=de\nnote=" + longText.toUtf8() + "\n";
    put(path, before);
    UserDefaults defaults(path);
    {
        FullDisk nearlyFull(256);
        PipedStdout printed;
        defaults.setValue(QStringLiteral("showBatteryStatus"), false);
        defaults.remove(QStringLiteral("AppleLanguages"));
        defaults.sync();
        defaults.setValue(QStringLiteral("compactActivity"), true);
        defaults.sync();
        EXPECT_EQ(printed.finish(), "[!] failed to save Quillmaren.conf: the file or its folder cannot be written\n");
    }
    EXPECT_EQ(TestFiles::read(path), before);
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Quillmaren.conf"});
    EXPECT_FALSE(defaults.boolValue(QStringLiteral("showBatteryStatus"), true));
    EXPECT_FALSE(defaults.contains(QStringLiteral("AppleLanguages")));

    defaults.sync();
    const QByteArray after = TestFiles::read(path);
    EXPECT_TRUE(after.contains("compactActivity=true")) << after.toStdString();
    EXPECT_FALSE(after.contains("AppleLanguages")) << after.toStdString();
    UserDefaults reread(path);
    EXPECT_TRUE(reread.boolValue(QStringLiteral("hasCompletedOnboarding"), false));
    EXPECT_FALSE(reread.boolValue(QStringLiteral("showBatteryStatus"), true));
    EXPECT_TRUE(reread.boolValue(QStringLiteral("compactActivity"), false));
    EXPECT_FALSE(reread.contains(QStringLiteral("AppleLanguages")));
    EXPECT_EQ(reread.stringValue(QStringLiteral("note")), longText);
}

TEST(StoreLimits, ASettingAFullDiskKeptOffTheDiskIsWrittenAtQuit)
{
    TemporaryHome home;
    FileStorage storage;
    Persist<QString> kept(QStringLiteral("keptSetting"), QStringLiteral("a"));
    Persist<QString> later(QStringLiteral("laterSetting"), QStringLiteral("a"));
    PersistWriter::shared().flush();
    {
        FullDisk disk;
        PipedStdout printed;
        kept.set(QStringLiteral("assigned on the full disk"));
        later.set(QStringLiteral("assigned on the full disk"));
        kept.set(QStringLiteral("assigned on the full disk, again"));
        kept.set(QStringLiteral("assigned on the full disk"));
        PersistWriter::shared().flush();
        // Each setting's failure is told once, not once a write.
        EXPECT_EQ(printed.finish(),
                  "[!] failed to save keptSetting: File too large\n"
                  "[!] failed to save laterSetting: File too large\n");
    }
    EXPECT_FALSE(TestFiles::read(storage.pathForKey(QStringLiteral("keptSetting"))).contains("full disk"));
    later.set(QStringLiteral("assigned with room again"));
    PersistWriter::shared().flush();

    {
        // Still full at quit: the value is lost with the program, and that is told.
        FullDisk disk;
        PipedStdout printed;
        PersistWriter::flushRetryingFailedWrites();
        EXPECT_EQ(printed.finish(),
                  "[!] failed to save keptSetting: File too large\n");
    }
    PersistWriter::flushRetryingFailedWrites();
    EXPECT_EQ(TestFiles::read(storage.pathForKey(QStringLiteral("keptSetting"))), "\"assigned on the full disk\"");
    EXPECT_EQ(TestFiles::read(storage.pathForKey(QStringLiteral("laterSetting"))), "\"assigned with room again\"");
}
