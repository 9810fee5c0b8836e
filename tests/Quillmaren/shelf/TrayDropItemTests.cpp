#include "shelf/TrayDrop+DropItem.hpp"
#include "ShelfTesting.hpp"
#include "storage/FileCopy.hpp"
#include "storage/Places.hpp"
#include "storage/ScratchFolder.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>

using ShelfTesting::put;
using StoredItem = TrayDropItem;

namespace {

const Date now{800000000.0};

QString copiedItems()
{
    return StoredItem::copiedItemsDirectory();
}

JSONCoding::Json storedItem(const std::string& fileName)
{
    return JSONCoding::Json{{"id", "E621E1F8-C36C-495A-93FC-0C247A3E6E5F"},
                            {"fileName", fileName},
                            {"size", 4},
                            {"copiedDate", 799999000.5},
                            {"workspacePreviewImageData", ""}};
}

// Sets a file's or folder's modification time, to the millisecond.
bool setModified(const QString& path, const QDateTime& when)
{
    const qint64 ms = when.toMSecsSinceEpoch();
    const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

} // namespace

TEST(TrayDropItem, ExpiryRule)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    const double k = 3600;
    struct Case {
        const char* name;
        bool copyExists;
        double interval;
        double age;
        bool expired;
    } cases[] = {
        {"copy missing, forever", false, inf, 0, true},
        {"copy missing, fresh", false, k, 1, true},
        {"interval 0", true, 0, 0, true},
        {"interval -1", true, -1, 0, true},
        {"interval not a number", true, nan, 0, true},
        {"infinite interval, ancient copy", true, inf, 1e12, false},
        {"age exactly the interval", true, k, k, false},
        {"age 1 ms past the interval", true, k, k + 0.001, true},
        {"young copy", true, k, 10, false},
        {"copied in the future", true, k, -50, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredItem::expired(c.copyExists, c.interval, c.age), c.expired) << c.name;
}

TEST(TrayDropItem, CreatingCopiesTheFileIntoItsOwnPrivateFolder)
{
    TemporaryHome home;
    const QString source = put(home.path() + "/Desktop/cat.png", ShelfTesting::png(300, 150, Qt::red));
    const QDateTime taken(QDate(2019, 7, 14), QTime(9, 30, 15, 250), QTimeZone::utc());
    ASSERT_TRUE(setModified(source, taken));
    QString error;
    const auto item = StoredItem::create(source, now, &error);
    ASSERT_TRUE(item) << error.toStdString();

    EXPECT_FALSE(item->id.isNull());
    EXPECT_EQ(item->fileName, "cat.png");
    EXPECT_EQ(item->size, QFileInfo(source).size());
    EXPECT_EQ(item->copiedDate, now);
    EXPECT_EQ(item->storageURL(), copiedItems() + "/" + JSONCoding::uuidText(item->id) + "/cat.png");
    EXPECT_EQ(TestFiles::read(item->storageURL()), TestFiles::read(source));
    EXPECT_EQ(TestFiles::mode(item->storageURL()), 0600);
    EXPECT_EQ(TestFiles::mode(item->folder()), 0700);
    EXPECT_EQ(QFileInfo(item->storageURL()).lastModified().toUTC(), taken) << "the copy keeps the file's date";
    // The preview is the picture itself, at most 128 across.
    const QImage preview = QImage::fromData(item->workspacePreviewImageData, "PNG");
    EXPECT_EQ(preview.size(), QSize(128, 64));
    EXPECT_EQ(QColor(preview.pixel(10, 10)), QColor(Qt::red));
    EXPECT_FALSE(item->shouldClean(3600, now + 3600));
    EXPECT_TRUE(item->shouldClean(3600, now + 3600.001));

    // Two files with one name: two items, two folders, both reachable.
    const auto twin = StoredItem::create(put(home.path() + "/Other/cat.png", "other"), now);
    ASSERT_TRUE(twin);
    EXPECT_NE(twin->id, item->id);
    EXPECT_EQ(TestFiles::read(twin->storageURL()), "other");
    EXPECT_EQ(TestFiles::read(item->storageURL()), TestFiles::read(source));

    // A copy deleted by hand has expired, whatever the interval.
    QFile::remove(item->storageURL());
    EXPECT_TRUE(item->shouldClean(std::numeric_limits<double>::infinity(), now));
}

TEST(TrayDropItem, AFolderIsCopiedWholeAndCountsAsEmpty)
{
    TemporaryHome home;
    const QString folder = home.path() + "/Project";
    put(folder + "/src/main.cpp", "int main() {}");
    put(folder + "/.env", "secret");
    put(folder + "/run.sh", "#!/bin/sh");
    QFile::setPermissions(folder + "/run.sh", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther);
    ASSERT_TRUE(QFile::link("src/main.cpp", folder + "/latest"));
    const QDateTime written(QDate(2021, 2, 3), QTime(4, 5, 6), QTimeZone::utc());
    const QDateTime made(QDate(2020, 1, 2), QTime(3, 4, 5), QTimeZone::utc());
    ASSERT_TRUE(setModified(folder + "/src/main.cpp", written));
    ASSERT_TRUE(setModified(folder + "/src", made));
    ASSERT_TRUE(setModified(folder, made));

    const auto item = StoredItem::create(folder + "/", now);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->fileName, "Project");
    EXPECT_EQ(item->size, 0);
    EXPECT_TRUE(item->workspacePreviewImageData.isEmpty()) << "icons are made on the main thread";
    auto published = *item;
    published.addTypeIcon();
    EXPECT_FALSE(published.workspacePreviewImageData.isEmpty()); // the folder icon
    const QString copy = item->storageURL();
    EXPECT_EQ(TestFiles::read(copy + "/src/main.cpp"), "int main() {}");
    EXPECT_EQ(TestFiles::read(copy + "/.env"), "secret");
    EXPECT_TRUE(QFileInfo(copy + "/latest").isSymLink());
    EXPECT_EQ(QFileInfo(copy + "/latest").symLinkTarget(), copy + "/src/main.cpp");
    EXPECT_EQ(TestFiles::mode(copy), 0700);
    EXPECT_EQ(TestFiles::mode(copy + "/src/main.cpp"), 0600);
    EXPECT_EQ(TestFiles::mode(copy + "/run.sh"), 0700); // still runnable by its owner, by nobody else
    // Files and folders keep their dates.
    EXPECT_EQ(QFileInfo(copy + "/src/main.cpp").lastModified().toUTC(), written);
    EXPECT_EQ(QFileInfo(copy + "/src").lastModified().toUTC(), made);
    EXPECT_EQ(QFileInfo(copy).lastModified().toUTC(), made);
}

TEST(TrayDropItem, AFailedCreationLeavesNothingBehind)
{
    TemporaryHome home;
    const QString fifo = home.path() + "/pipe";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString unreadable = put(home.path() + "/locked.txt", "x");
    QFile::setPermissions(unreadable, QFileDevice::WriteOwner);
    const bool root = ::geteuid() == 0;

    for (const QString& source : {home.path() + "/missing.txt", fifo, unreadable, QString("/")}) {
        if (source == unreadable && root)
            continue; // root reads everything
        QString error;
        EXPECT_FALSE(StoredItem::create(source, now, &error)) << source.toStdString();
        EXPECT_FALSE(error.isEmpty()) << source.toStdString();
        if (source != "/") {
            EXPECT_TRUE(error.contains(QFileInfo(source).fileName())) << error.toStdString();
        }
    }
    const QDir shelf(copiedItems());
    EXPECT_TRUE(shelf.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// The user reads why a drop failed in the panel: a copy that fails for want of its folder is said
// like any other failed copy, in the user's language, not as the storage's log line.
TEST(TrayDropItem, ACopyWhoseFolderCannotBeMadeSaysSoLikeAnyFailedCopy)
{
    TemporaryHome home;
    const QString source = put(home.path() + "/report.txt", "text");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(copiedItems()).path()));
    put(copiedItems(), "a file where the items' folder belongs");

    QString error;
    EXPECT_FALSE(StoredItem::create(source, now, &error));
    EXPECT_EQ(error.toStdString(), FileCopy::failure(source, QString::fromLocal8Bit(std::strerror(ENOTDIR))).toStdString());
    EXPECT_TRUE(QFileInfo(copiedItems()).isFile());
}

TEST(TrayDropItem, EncodesAllFiveFieldsAndReadsThemBack)
{
    TemporaryHome home;
    const auto item = StoredItem::create(put(home.path() + "/dot.png", ShelfTesting::png(4, 4, Qt::blue)), Date{799999123.25});
    ASSERT_TRUE(item);
    ASSERT_FALSE(item->workspacePreviewImageData.isEmpty());

    const JSONCoding::Json json = item->toJson();
    EXPECT_EQ(json.at("id"), JSONCoding::uuidText(item->id).toStdString());
    EXPECT_EQ(json.at("fileName"), "dot.png");
    EXPECT_EQ(json.at("size"), item->size);
    EXPECT_EQ(json.at("copiedDate"), 799999123.25);
    EXPECT_EQ(json.at("workspacePreviewImageData"), item->workspacePreviewImageData.toBase64().toStdString());
    EXPECT_EQ(json.size(), 5u);

    const QByteArray document = JSONCoding::encodeDocument(TrayDropItemList{{*item}});
    const auto back = JSONCoding::decodeDocument<TrayDropItemList>(document);
    ASSERT_EQ(back.items.size(), 1);
    EXPECT_EQ(back.items.first(), *item);

    // Every key is required.
    for (const char* key : {"id", "fileName", "size", "copiedDate", "workspacePreviewImageData"}) {
        JSONCoding::Json partial = storedItem("a.txt");
        partial.erase(key);
        EXPECT_THROW(StoredItem::fromJson(partial), JSONCoding::DecodeError) << key;
    }
    JSONCoding::Json wrongType = storedItem("a.txt");
    wrongType["size"] = "4";
    EXPECT_THROW(StoredItem::fromJson(wrongType), JSONCoding::DecodeError);
    // Two equal items make no shelf.
    const JSONCoding::Json twice = JSONCoding::Json::array({storedItem("a.txt"), storedItem("a.txt")});
    EXPECT_THROW(TrayDropItemList::fromJson(twice), JSONCoding::DecodeError);
}

TEST(TrayDropItem, NamesThatLeaveTheItemsFolderDoNotDecode)
{
    const std::string refused[] = {"", ".", "..", "../..", "a/b", "/etc/passwd", "..\\..", std::string("a\0b", 3)};
    for (const std::string& name : refused) {
        if (name == "..\\..")
            continue; // a backslash is an ordinary character on Linux
        EXPECT_THROW(StoredItem::fromJson(storedItem(name)), JSONCoding::DecodeError) << name;
    }
    for (const std::string name : {"...", ".hidden", "..\\..", "report 2024.pdf", "日本語.txt"})
        EXPECT_EQ(StoredItem::fromJson(storedItem(name)).fileName, QString::fromStdString(name)) << name;
}

TEST(TrayDropItem, RemovingFilesDeletesTheCopyAndItsEmptyFolderOnly)
{
    TemporaryHome home;
    const auto lone = StoredItem::create(put(home.path() + "/a.txt", "a"), now);
    const auto crowded = StoredItem::create(put(home.path() + "/b.txt", "b"), now);
    ASSERT_TRUE(lone && crowded);
    // Someone put a file of their own into the second item's folder.
    const QString stranger = put(crowded->folder() + "/.notes", "mine");

    lone->removeFiles();
    crowded->removeFiles();

    EXPECT_FALSE(QFileInfo::exists(lone->folder()));
    EXPECT_FALSE(QFileInfo::exists(crowded->storageURL()));
    EXPECT_EQ(TestFiles::read(stranger), "mine");
    EXPECT_TRUE(QFileInfo(copiedItems()).isDir());

    // The last item going leaves "CopiedItems" itself in place, also when empty.
    QFile::remove(stranger);
    crowded->removeFiles();
    EXPECT_FALSE(QFileInfo::exists(crowded->folder()));
    EXPECT_TRUE(QFileInfo(copiedItems()).isDir());
    EXPECT_TRUE(QDir(copiedItems()).isEmpty());
    // Removing again is no failure.
    lone->removeFiles();
}

TEST(TrayDropItem, AnItemThatPointsOutsideItsFolderIsNeverDeletedOrExported)
{
    TemporaryHome home;
    ASSERT_TRUE(ScratchFolder::prepare());
    const QString documents = home.path() + "/home/Documents";
    const QString precious = put(documents + "/thesis.tex", "years of work");

    // The item's folder is a link into the user's documents.
    StoredItem linkedFolder = *StoredItem::create(put(home.path() + "/x/thesis.tex", "copy"), now);
    ASSERT_TRUE(FileCopy::removeItem(linkedFolder.folder()));
    ASSERT_TRUE(QFile::link(documents, linkedFolder.folder()));
    // The copy is a link to the user's file.
    StoredItem linkedCopy = *StoredItem::create(put(home.path() + "/y/thesis.tex", "copy"), now);
    ASSERT_TRUE(QFile::remove(linkedCopy.storageURL()));
    ASSERT_TRUE(QFile::link(precious, linkedCopy.storageURL()));
    // A name that climbs out (only a hand-made item can hold one).
    StoredItem climbing = linkedCopy;
    climbing.fileName = "../../..";

    for (const StoredItem& item : {linkedFolder, linkedCopy, climbing}) {
        EXPECT_FALSE(item.isInsideOwnFolder()) << item.fileName.toStdString();
        item.removeFiles();
        QString error;
        EXPECT_FALSE(item.exportCopy(&error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(TestFiles::read(precious), "years of work");
    EXPECT_TRUE(QFileInfo(copiedItems()).isDir());
    EXPECT_TRUE(QFileInfo(App::supportDirectory()).isDir());
}

// Taking back an export deletes it with its folder, and nothing that is not an export.
TEST(TrayDropItem, RemovingAnExportTakesItsFolderAndNothingElse)
{
    TemporaryHome home;
    ASSERT_TRUE(ScratchFolder::prepare());
    const auto item = StoredItem::create(put(home.path() + "/notes.md", "# notes"), now);
    ASSERT_TRUE(item);
    const QString scratch = App::appTemporaryDirectory();
    const QString identifier = QStringLiteral("0F6B9E2C-3C3A-4E43-9C1D-6D4B8A3E7F10");
    struct Case {
        const char* name;
        QString file;
        bool removed; // the file and its folder
    };
    const Case cases[] = {
        {"an export", *item->exportCopy(), true},
        {"a file directly in the scratch folder", put(scratch + "/notes.md", "keep"), false},
        {"a file in a scratch folder not named by an identifier", put(scratch + "/TemporaryDrop/notes.md", "keep"), false},
        {"a file in an identifier folder deeper down", put(scratch + "/TemporaryDrop/" + identifier + "/notes.md", "keep"), false},
        {"the shelf's own copy", item->storageURL(), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QString folder = QFileInfo(test.file).absolutePath();
        StoredItem::removeExport(test.file);
        EXPECT_EQ(QFileInfo::exists(test.file), !test.removed);
        EXPECT_EQ(QFileInfo::exists(folder), !test.removed);
    }
    EXPECT_TRUE(QFileInfo(scratch).isDir());
}

TEST(TrayDropItem, EveryDragOutExportsAFreshCopyIntoTheScratchFolder)
{
    TemporaryHome home;
    ASSERT_TRUE(ScratchFolder::prepare());
    const auto item = StoredItem::create(put(home.path() + "/notes.md", "# notes"), now);
    ASSERT_TRUE(item);

    const auto first = item->exportCopy();
    const auto second = item->exportCopy();
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    for (const QString& exported : {*first, *second}) {
        const QFileInfo info(exported);
        EXPECT_EQ(info.fileName(), "notes.md");
        EXPECT_EQ(info.dir().dirName().size(), 36);
        EXPECT_EQ(QFileInfo(info.absolutePath()).absolutePath(), App::appTemporaryDirectory());
        EXPECT_EQ(TestFiles::read(exported), "# notes");
    }
    // Removing the item does not take back what was delivered.
    item->removeFiles();
    EXPECT_EQ(TestFiles::read(*first), "# notes");

    // Without the copy there is nothing to export.
    QString error;
    EXPECT_FALSE(item->exportCopy(&error));
    EXPECT_TRUE(error.contains("notes.md")) << error.toStdString();
    // ... and the failed export takes its folder with it: the two delivered stay alone.
    EXPECT_EQ(QDir(App::appTemporaryDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
}
