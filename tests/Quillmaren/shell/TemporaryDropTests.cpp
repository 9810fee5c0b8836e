#include "FakeDropItem.hpp"
#include "platform/linux/MimeDropItems.hpp"
#include "shell/TemporaryDrop.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

#include <sys/stat.h>

namespace {

QString putFile(const QString& path, const QByteArray& bytes)
{
    EXPECT_TRUE(AtomicFile::write(path, bytes));
    return path;
}

// appTemporaryDirectory()/TemporaryDrop/<UUID>/<name>
void expectCopyPlace(const QString& copy, const QString& name)
{
    static const QRegularExpression uuid(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    const QFileInfo info(copy);
    EXPECT_EQ(info.fileName(), name);
    EXPECT_TRUE(uuid.match(info.dir().dirName()).hasMatch()) << info.dir().dirName().toStdString();
    EXPECT_EQ(QFileInfo(info.dir().absolutePath()).dir().absolutePath(),
              App::appTemporaryDirectory() + "/TemporaryDrop");
}

} // namespace

TEST(TemporaryDrop, TwoFilesWithOneNameGetTwoFolders)
{
    TemporaryHome home;
    const QString a = putFile(home.path() + "/a/report.txt", "first");
    const QString b = putFile(home.path() + "/b/report.txt", "second");
    const auto first = App::copyToTemporaryDrop(a);
    const auto second = App::copyToTemporaryDrop(b);
    ASSERT_TRUE(first && second);
    expectCopyPlace(*first, "report.txt");
    expectCopyPlace(*second, "report.txt");
    EXPECT_NE(*first, *second);
    EXPECT_EQ(TestFiles::read(*first), "first");
    EXPECT_EQ(TestFiles::read(*second), "second");
}

TEST(TemporaryDrop, AFolderIsCopiedWholeWithItsLinksKeptAsLinks)
{
    TemporaryHome home;
    const QString folder = home.path() + "/Photos";
    putFile(folder + "/2024/beach.jpg", "jpeg");
    putFile(folder + "/.hidden", "h");
    ASSERT_TRUE(QFile::link("2024/beach.jpg", folder + "/latest"));
    // Given with a trailing slash, as some drops name folders.
    const auto copy = App::copyToTemporaryDrop(folder + "/");
    ASSERT_TRUE(copy);
    expectCopyPlace(*copy, "Photos");
    EXPECT_EQ(TestFiles::read(*copy + "/2024/beach.jpg"), "jpeg");
    EXPECT_EQ(TestFiles::read(*copy + "/.hidden"), "h");
    EXPECT_TRUE(QFileInfo(*copy + "/latest").isSymLink());
    EXPECT_EQ(TestFiles::read(*copy + "/latest"), "jpeg");
}

TEST(TemporaryDrop, RefusesWhatHasNoUsableName)
{
    TemporaryHome home;
    const QString file = putFile(home.path() + "/x/a.txt", "a");
    const QString fifo = home.path() + "/x/pipe";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const std::optional<QString> refused[] = {
        std::nullopt, QStringLiteral(""), QStringLiteral("/"), home.path() + "/x/..", home.path() + "/x/.",
        home.path() + "/x/missing.txt", fifo,
    };
    for (const auto& source : refused)
        EXPECT_EQ(App::copyToTemporaryDrop(source), std::nullopt) << source.value_or("<none>").toStdString();
    // Nothing landed beside the identifier folders.
    const QDir drop(App::appTemporaryDirectory() + "/TemporaryDrop");
    for (const QFileInfo& entry : drop.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        EXPECT_TRUE(entry.isDir() && QDir(entry.filePath()).isEmpty()) << entry.filePath().toStdString();
    EXPECT_TRUE(App::copyToTemporaryDrop(file));
}

TEST(TemporaryDrop, ADropSucceedsOnlyWhenEveryItemYieldsACopy)
{
    TemporaryHome home;
    const QString a = putFile(home.path() + "/a.txt", "a");
    const QString data = putFile(home.path() + "/downloaded.png", "png");
    int failures = 0;
    const auto countFailure = [&] { ++failures; };

    EXPECT_EQ(App::fileURLs({}, countFailure), QStringList());
    EXPECT_EQ(failures, 0);

    // A web link is no file, but its data is.
    const auto copies = App::fileURLs({std::make_shared<FakeDropItem>(a),
                                       std::make_shared<FakeDropItem>(std::nullopt, data)},
                                      countFailure);
    ASSERT_TRUE(copies);
    ASSERT_EQ(copies->size(), 2);
    EXPECT_EQ(QFileInfo(copies->at(0)).fileName(), "a.txt");
    EXPECT_EQ(TestFiles::read(copies->at(1)), "png");
    EXPECT_EQ(failures, 0);

    const auto failed = App::fileURLs({std::make_shared<FakeDropItem>(a), std::make_shared<FakeDropItem>(std::nullopt),
                                       std::make_shared<FakeDropItem>(a)},
                                      countFailure);
    EXPECT_EQ(failed, std::nullopt);
    EXPECT_EQ(failures, 1);
}

// A drop of data that holds no file was taken as a copy (the source told so) and nothing was
// kept, without a word: it is an item that yields no file, so the drop fails and says so.
TEST(MimeDropItems, DataThatHoldsNoFileIsAnItemThatYieldsNone)
{
    TemporaryHome home;
    const auto mime = [](const char* type, const QByteArray& bytes) {
        auto data = std::make_unique<QMimeData>();
        data->setData(QString::fromLatin1(type), bytes);
        return data;
    };
    const std::pair<const char*, QByteArray> drops[] = {
        {"text/plain", "some words"},
        {"text/html", "<b>a page</b>"},
        {"application/x-unknown", "\x01\x02"},
        {"text/uri-list", "# nothing but a comment\r\n"},
        {"text/plain", ""}, // the source never handed its data over
    };
    for (const auto& [type, bytes] : drops) {
        SCOPED_TRACE(type);
        const auto providers = MimeDropItems::fromMimeData(*mime(type, bytes));
        ASSERT_EQ(providers.size(), 1u);
        int failures = 0;
        EXPECT_EQ(App::fileURLs(providers, [&] { ++failures; }), std::nullopt);
        EXPECT_EQ(failures, 1);
    }
    EXPECT_TRUE(MimeDropItems::fromMimeData(QMimeData()).empty());
}

TEST(MimeDropItems, LocalFilesAndADraggedImageBecomeCopies)
{
    TemporaryHome home;
    const QString a = putFile(home.path() + "/a.txt", "a");

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(a), QUrl(QStringLiteral("https://example.org/page"))});
    const auto providers = MimeDropItems::fromMimeData(files);
    ASSERT_EQ(providers.size(), 2u);
    EXPECT_TRUE(App::fileURL(*providers[0]));
    EXPECT_EQ(App::fileURL(*providers[1]), std::nullopt); // a link without data

    // A list as some file managers write it: a comment, the host spelled out, CRLF line ends.
    const QString b = putFile(home.path() + "/b c.txt", "b");
    QMimeData listed;
    listed.setData("text/uri-list", "# dragged from the desktop\r\n" + QUrl::fromLocalFile(a).toEncoded()
                                        + "\r\nfile://localhost" + QUrl::fromLocalFile(b).toEncoded(QUrl::FullyEncoded).mid(7)
                                        + "\r\n");
    const auto listedProviders = MimeDropItems::fromMimeData(listed);
    ASSERT_EQ(listedProviders.size(), 2u);
    const auto copies = App::fileURLs(listedProviders, [] { ADD_FAILURE() << "a listed file failed to load"; });
    ASSERT_TRUE(copies);
    EXPECT_EQ(TestFiles::read(copies->at(0)), "a");
    EXPECT_EQ(TestFiles::read(copies->at(1)), "b");

    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QMimeData dragged;
    dragged.setUrls({QUrl(QStringLiteral("https://example.org/img/cat.jpg?size=2"))});
    dragged.setImageData(image);
    const auto imageProviders = MimeDropItems::fromMimeData(dragged);
    ASSERT_EQ(imageProviders.size(), 1u);
    const auto copy = App::fileURL(*imageProviders[0]);
    ASSERT_TRUE(copy);
    expectCopyPlace(*copy, "cat.png");
    EXPECT_EQ(QImage(*copy).size(), QSize(4, 3));
}

// Lists as programs write them name the files they list, and only files of this machine.
TEST(MimeDropItems, ListsAsFileManagersWriteThemNameTheirFiles)
{
    char host[256] = {};
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    struct Case {
        const char* what;
        QByteArray list;
        QStringList paths; // of the URLs that name local files
    };
    const Case cases[] = {
        {"ended by a NUL", QByteArray("file:///tmp/a.txt\r\nfile:///tmp/b%20c.txt\0", 41), {"/tmp/a.txt", "/tmp/b c.txt"}},
        {"one file, ended by a NUL", QByteArray("file:///tmp/a.txt\0", 18), {"/tmp/a.txt"}},
        {"this machine's name as the host", "file://" + QByteArray(host) + "/tmp/a.txt\n", {"/tmp/a.txt"}},
        {"another machine's", "file://elsewhere.example/tmp/a.txt\n", {}},
    };
    for (const Case& c : cases) {
        QStringList paths;
        for (const QUrl& url : MimeDropItems::uriList(c.list)) {
            if (const std::optional<QString> path = MimeDropItems::localPath(url))
                paths << *path;
        }
        EXPECT_EQ(paths, c.paths) << c.what;
    }
}
