#include "storage/AtomicFile.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Sets the process's umask for the lifetime of the object.
struct Umask {
    explicit Umask(mode_t mask) : previous(::umask(mask)) {}
    ~Umask() { ::umask(previous); }
    mode_t previous;
};

} // namespace

TEST(AtomicFile, ReadsOnlyRegularFilesUpToTheirCap)
{
    QTemporaryDir dir;
    const QString regular = dir.filePath("regular");
    writeFile(regular, "abc");
    writeFile(dir.filePath("large"), QByteArray(101, 'x'));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(regular, dir.filePath("linkToRegular")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath("linkToZero")));
    QDir().mkpath(dir.filePath("folder"));

    using State = AtomicFile::Document::State;
    const struct {
        const char* name;
        State state;
        QByteArray bytes;
    } cases[] = {
        {"regular", State::read, "abc"},
        {"linkToRegular", State::read, "abc"}, // settings kept in the user's dotfiles
        {"missing", State::missing, {}},
        {"pipe", State::unusable, {}},         // would wait for a writer for ever
        {"linkToZero", State::unusable, {}},   // would grow without end
        {"large", State::unusable, {}},        // over the cap of 100
        {"folder", State::unusable, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AtomicFile::Document document = AtomicFile::read(dir.filePath(c.name), 100);
        EXPECT_EQ(document.state, c.state);
        EXPECT_EQ(document.bytes, c.bytes);
        EXPECT_EQ(document.reason.isEmpty(), c.state != State::unusable);
    }
    EXPECT_EQ(AtomicFile::read(dir.filePath("large"), 101).state, State::read) << "exactly the cap is fine";
}

TEST(AtomicFile, UnusableDocumentsAreSetAsideKeepingEveryEarlierCopy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("toolOrder");
    for (const QByteArray& bad : {QByteArray("first"), QByteArray("second"), QByteArray("third")}) {
        writeFile(path, bad);
        EXPECT_TRUE(AtomicFile::moveAside(path));
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    EXPECT_EQ(TestFiles::read(path + ".corrupt"), "first");
    EXPECT_EQ(TestFiles::read(path + ".corrupt-2"), "second");
    EXPECT_EQ(TestFiles::read(path + ".corrupt-3"), "third");

    // A pipe in the document's place is moved aside without ever being opened for reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(AtomicFile::readOrSetAside(path, 100), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QFileInfo(path + ".corrupt-4").exists());
}

// A document the process cannot open now (out of descriptors: a limit set low, a leak, a system
// out of files) is no fault of the document: it stays where it is, whole, and nothing writes over
// it for the rest of the run, though its owner starts from its default meanwhile.
TEST(AtomicFile, ADocumentTheProcessCannotOpenNowIsLeftWholeForTheRun)
{
    TemporaryHome home;
    QTemporaryDir dir;
    const QString path = dir.filePath("history.json");
    writeFile(path, R"({"items":[{"imageFileName":"KEPT.png"}]})");
    std::optional<QByteArray> read = QByteArray("not read");
    {
        // No descriptor left: the lowest free one is the limit.
        const int lowestFree = ::dup(0);
        ASSERT_GE(lowestFree, 0);
        ::close(lowestFree);
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
        rlimit tight = before;
        tight.rlim_cur = rlim_t(lowestFree);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
        read = AtomicFile::readOrSetAside(path, 1000);
        ::setrlimit(RLIMIT_NOFILE, &before);
    }
    EXPECT_EQ(read, std::nullopt);
    EXPECT_EQ(TestFiles::read(path), R"({"items":[{"imageFileName":"KEPT.png"}]})");
    EXPECT_FALSE(QFileInfo::exists(path + ".corrupt")) << "a whole document is no corrupt one";
    QString error;
    EXPECT_FALSE(AtomicFile::write(path, "{}", &error));
    EXPECT_EQ(TestFiles::read(path), R"({"items":[{"imageFileName":"KEPT.png"}]})");
    EXPECT_TRUE(AtomicFile::SetAside(path).mentions(QStringLiteral("KEPT.png")));
}

// A sweep of files no document names spares what a set-aside copy names; a copy that cannot tell
// everything it names (cut short, empty, garbled, no file) spares everything.
TEST(AtomicFile, ASetAsideCopyThatIsNoWholeDocumentSparesEveryName)
{
    const QByteArray whole = R"({"items":[{"imageFileName":"KEPT.png"}]})";
    struct Case {
        const char* name;
        QList<QByteArray> copies; // the contents of history.json.corrupt, .corrupt-2, ...
        bool directoryCopy;
        bool sparesKept;
        bool sparesOther;
    };
    const Case cases[] = {
        {"no copy", {}, false, false, false},
        {"a whole copy", {whole}, false, true, false},
        {"a whole copy of other types", {R"({"items":"KEPT.png"})"}, false, true, false},
        {"cut short before the name", {whole.left(12)}, false, true, true},
        {"cut short after the name", {whole.left(whole.size() - 3)}, false, true, true},
        {"empty", {""}, false, true, true},
        {"binary", {QByteArray("\x00\x01\xff\xfe", 4)}, false, true, true},
        {"a whole copy and an empty one", {whole, ""}, false, true, true},
        {"a folder", {}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("history.json");
        for (qsizetype i = 0; i < c.copies.size(); ++i)
            writeFile(path + (i == 0 ? QStringLiteral(".corrupt") : QStringLiteral(".corrupt-%1").arg(i + 1)), c.copies[i]);
        if (c.directoryCopy) {
            ASSERT_TRUE(QDir().mkpath(path + ".corrupt"));
        }
        writeFile(dir.filePath("history.json.corrupted-by-hand"), "");
        const AtomicFile::SetAside setAside(path);
        EXPECT_EQ(setAside.mentions("KEPT.png"), c.sparesKept);
        EXPECT_EQ(setAside.mentions("OTHER.png"), c.sparesOther);
    }
}

TEST(AtomicFile, WritesArePrivateWhateverTheUmask)
{
    QTemporaryDir dir;
    Umask open(0);
    const QString path = dir.filePath("Support/Todos/todos.json");
    QString error;
    ASSERT_TRUE(AtomicFile::write(path, "[]", &error)) << error.toStdString();
    EXPECT_EQ(TestFiles::read(path), "[]");
    EXPECT_EQ(TestFiles::mode(path), 0600);
    EXPECT_EQ(TestFiles::mode(dir.filePath("Support/Todos")), 0700);
    EXPECT_EQ(TestFiles::mode(dir.filePath("Support")), 0700);
    // Nothing of the write is left beside the document.
    EXPECT_EQ(QDir(dir.filePath("Support/Todos")).entryList(QDir::Files | QDir::Hidden), QStringList{"todos.json"});
}

// A file name may take 255 bytes, and a written file's temporary name must fit beside it: a
// calendar file or a linked note named at length is written like any other.
TEST(AtomicFile, AFileOfAnyNameLengthIsWritten)
{
    QTemporaryDir dir;
    const QString cjk = QString::fromUtf16(u"\u65E5"); // three bytes
    const QString names[] = {QStringLiteral("a"), QString(200, u'n'), QString(239, u'n'), QString(240, u'n'),
                             QString(255, u'n'), QString(85, cjk.at(0))};
    for (const QString& name : names) {
        SCOPED_TRACE(QFile::encodeName(name).size());
        const QString path = dir.filePath(name);
        QString error;
        ASSERT_TRUE(AtomicFile::write(path, "contents", &error)) << error.toStdString();
        EXPECT_EQ(TestFiles::read(path), "contents");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name}) << "nothing left beside it";
        QFile::remove(path);
    }
}

// A note linked from where the program keeps it to a folder of the user's (a synced one): a write
// goes to the linked file and the link stays. A link round a loop, or one in a folder others may
// write to, is replaced instead of followed.
TEST(AtomicFile, ALinkInAFolderOfOurOwnIsWrittenThrough)
{
    QTemporaryDir dir;
    const QString synced = dir.filePath("Synced/note.txt");
    writeFile(synced, "old");
    const QString kept = dir.filePath("Notes/quicknote.txt");
    ASSERT_TRUE(AtomicFile::makeDirectory(dir.filePath("Notes")));
    ASSERT_TRUE(QFile::link(synced, kept));
    ASSERT_TRUE(AtomicFile::write(kept, "new"));
    EXPECT_TRUE(QFileInfo(kept).isSymLink());
    EXPECT_EQ(TestFiles::read(synced), "new");
    EXPECT_EQ(QDir(dir.filePath("Synced")).entryList(QDir::Files | QDir::Hidden), QStringList{"note.txt"});

    // A link to a file not made yet makes it.
    const QString later = dir.filePath("Notes/later.txt");
    ASSERT_TRUE(QFile::link(dir.filePath("Synced/later.txt"), later));
    ASSERT_TRUE(AtomicFile::write(later, "first"));
    EXPECT_TRUE(QFileInfo(later).isSymLink());
    EXPECT_EQ(TestFiles::read(dir.filePath("Synced/later.txt")), "first");

    // A loop.
    const QString loop = dir.filePath("Notes/loop.txt");
    ASSERT_TRUE(QFile::link(loop, loop));
    ASSERT_TRUE(AtomicFile::write(loop, "plain"));
    EXPECT_FALSE(QFileInfo(loop).isSymLink());
    EXPECT_EQ(TestFiles::read(loop), "plain");

    // A folder of ours that our group may write to (made under the umask 002, as tools that link
    // dotfiles into place make it): our own link there is ours to follow. A folder anyone may
    // write to: another user could have put the link there.
    const struct {
        const char* folder;
        mode_t mode;
        bool followed;
    } folders[] = {{"Grouped", 0775, true}, {"Shared", 01777, false}};
    for (const auto& c : folders) {
        SCOPED_TRACE(c.folder);
        writeFile(synced, "before");
        const QString folder = dir.filePath(c.folder);
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.mode), 0);
        const QString linked = folder + "/store.json";
        ASSERT_TRUE(QFile::link(synced, linked));
        ASSERT_TRUE(AtomicFile::write(linked, "{}"));
        EXPECT_EQ(QFileInfo(linked).isSymLink(), c.followed);
        EXPECT_EQ(TestFiles::read(synced), c.followed ? "{}" : "before");
    }
}

TEST(AtomicFile, StalePartialFilesOfOurNamingAreRemovedAndNothingElse)
{
    QTemporaryDir dir;
    const QStringList stale{"Config/.toolOrder.partial-Ab12Cd", "Todos/.todos.json.partial-x9Y8z7"};
    const QStringList kept{"Config/toolOrder", "Todos/todos.json.partial-Ab12Cd", "Todos/.todos.json.partial-abc",
                           "CopiedItems/ID/.notes.partial-Ab12Cd"};
    for (const QString& file : stale + kept)
        writeFile(dir.filePath(file), "x");
    // Left by writes cut short long ago; a write going on right now keeps its file.
    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString& file : stale + kept) {
        QFile touched(dir.filePath(file));
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        ASSERT_TRUE(touched.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    writeFile(dir.filePath("Config/.selectedTool.partial-Zz99Yy"), "being written");
    QTemporaryDir outside;
    writeFile(outside.filePath(".elsewhere.partial-Ab12Cd"), "x");
    ASSERT_TRUE(QFile::link(outside.path(), dir.filePath("linked")));

    EXPECT_EQ(AtomicFile::removeStalePartialFiles(dir.path(), {QStringLiteral("CopiedItems")}), 2);
    for (const QString& file : stale)
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(file))) << file.toStdString();
    for (const QString& file : kept)
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(file))) << file.toStdString();
    EXPECT_TRUE(QFileInfo::exists(outside.filePath(".elsewhere.partial-Ab12Cd"))) << "a link is never followed";
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("Config/.selectedTool.partial-Zz99Yy"))) << "a write going on";
}
