#include "platform/linux/DesktopEntryIndex.hpp"
#include "platform/linux/DesktopEntryWatch.hpp"
#include "platform/linux/X11Pasteboard.hpp"
#include "platform/linux/TesseractTextRecognizer.hpp"
#include "platform/linux/XdgApplicationDirectory.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include <sys/stat.h>

namespace {

XdgApplications::Options fixtureFolders(const QString& locale = QStringLiteral("de_DE.UTF-8"))
{
    XdgApplications::Options options;
    options.dataDirectories = {QStringLiteral(QUILLMAREN_TEST_DATA "/xdg/home"), QStringLiteral(QUILLMAREN_TEST_DATA "/xdg/system")};
    options.locale = locale;
    return options;
}

constexpr std::chrono::seconds scanLimit{10};

void writeEntry(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// A scan that lasts until the test lets it land, as on a stalled network share. Should the code
// under test wait for it, a watchdog lands it after a while, so that a wrong answer shows as a
// failure instead of a hang.
class HeldScan {
public:
    explicit HeldScan(QList<DesktopEntryIndex::Entry> entries)
        : m_entries(std::move(entries)), m_releasedFuture(m_released.get_future().share())
    {
    }
    ~HeldScan()
    {
        release();
        if (m_watchdog.joinable())
            m_watchdog.join();
    }

    DesktopEntryIndex::Scanner scanner()
    {
        return [this, released = m_releasedFuture](const std::atomic_bool& stop) {
            ++m_started;
            while (released.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
                if (stop) {
                    m_stopped = true;
                    return QList<DesktopEntryIndex::Entry>();
                }
            }
            return m_entries;
        };
    }
    void startWatchdog()
    {
        m_watchdog = std::thread([this] {
            m_releasedFuture.wait_for(std::chrono::seconds(5));
            release();
        });
    }
    void release()
    {
        std::call_once(m_once, [this] { m_released.set_value(); });
    }

    std::atomic_int m_started = 0;
    std::atomic_bool m_stopped = false;

private:
    QList<DesktopEntryIndex::Entry> m_entries;
    std::promise<void> m_released;
    std::shared_future<void> m_releasedFuture;
    std::once_flag m_once;
    std::thread m_watchdog;
};

} // namespace

TEST(DesktopEntryIndex, ListsApplicationEntriesByIdWithTheUsersCopyFirst)
{
    const DesktopEntryIndex index(fixtureFolders());
    ASSERT_TRUE(index.waitUntilScanned(scanLimit));
    const auto editor = index.find(QStringLiteral("editor"));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->name, QStringLiteral("Texteditor")) << "the user's entry, in the user's language";
    EXPECT_EQ(editor->executable, QStringLiteral("editor"));
    const auto viewer = index.find(QStringLiteral("vendor-viewer"));
    ASSERT_TRUE(viewer) << "entries in subfolders are named with a dash";
    EXPECT_EQ(viewer->name, QStringLiteral("Bildbetrachter"));
    EXPECT_EQ(index.find(QStringLiteral("paint"))->executable, QStringLiteral("paint"));
    EXPECT_FALSE(index.find(QStringLiteral("hidden-by-user"))) << "the user removed it";
    EXPECT_FALSE(index.find(QStringLiteral("link"))) << "not an application";
    EXPECT_FALSE(index.find(QStringLiteral("broken")));
    EXPECT_TRUE(index.find(QStringLiteral("nodisplay"))) << "still an application with windows";
}

TEST(DesktopEntryIndex, WindowsAreMatchedToTheirApplication)
{
    const QList<DesktopEntryIndex::Entry> entries{
        {"org.gnome.TextEditor", "/a", "Text Editor", "", "gnome-text-editor", {}},
        {"firefox-esr", "/b", "Firefox", "Firefox-esr", "firefox-esr", {}},
        {"org.kde.konsole", "/c", "Konsole", "", "konsole", {}},
        {"code", "/d", "Code", "Code", "code", {}},
    };
    const struct {
        const char* label;
        DesktopEntryIndex::WindowNames names;
        std::optional<QString> expected;
    } cases[] = {
        {"application id", {"org.gnome.TextEditor", "gnome-text-editor", "Gnome-text-editor", {}}, "org.gnome.TextEditor"},
        {"declared window class", {"", "Navigator", "Firefox-esr", {}}, "firefox-esr"},
        {"window class as the id, any case", {"", "konsole", "Org.kde.konsole", {}}, "org.kde.konsole"},
        {"the program", {"", "main", "Main", {"code"}}, "code"},
        {"unknown: the application id stands in", {"org.example.Tool", "tool", "Tool", {}}, "org.example.Tool"},
        {"unknown: the window class stands in", {"", "keepassxc", "KeePassXC", {"keepassxc"}}, "KeePassXC"},
        {"nothing known", {"", "", "", {}}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopEntryIndex::resolve(entries, c.names), c.expected) << c.label;
}

TEST(DesktopEntryIndex, TerminalsGetTheirOwnPasteKeys)
{
    using Style = AppProcess::PasteStyle;
    auto entry = [](QString id, QString wmClass, QString executable, QStringList categories) {
        DesktopEntryIndex::Entry e;
        e.id = std::move(id);
        e.startupWMClass = std::move(wmClass);
        e.executable = std::move(executable);
        e.categories = std::move(categories);
        return e;
    };
    const QList<DesktopEntryIndex::Entry> entries{
        entry("org.gnome.Terminal", "", "gnome-terminal", {"GNOME", "GTK", "System", "TerminalEmulator"}),
        entry("my-shell", "MyShell", "my-shell", {"System", "TerminalEmulator"}),
        entry("debian-xterm", "", "xterm", {"System", "TerminalEmulator"}),
        entry("org.gnome.TextEditor", "", "gnome-text-editor", {"Utility", "TextEditor"}),
        entry("konsole-notes", "", "konsole-notes", {"Utility"}),
    };
    const struct {
        const char* label;
        DesktopEntryIndex::WindowNames names;
        Style expected;
    } cases[] = {
        {"a terminal by its entry's category", {"org.gnome.Terminal", "gnome-terminal-server", "Gnome-terminal", {}}, Style::terminal},
        {"an unknown terminal, found through its entry", {"", "myshell", "MyShell", {"my-shell"}}, Style::terminal},
        {"xterm", {"", "xterm", "XTerm", {"xterm"}}, Style::primarySelection},
        {"uxterm", {"", "uxterm", "UXTerm", {"xterm"}}, Style::primarySelection},
        {"rxvt-unicode", {"", "urxvt", "URxvt", {"urxvt"}}, Style::primarySelection},
        {"xterm under another window class", {"", "work", "Work", {"xterm"}}, Style::primarySelection},
        {"an editor", {"org.gnome.TextEditor", "gnome-text-editor", "Gnome-text-editor", {}}, Style::standard},
        {"a well-known terminal without an entry", {"", "Alacritty", "Alacritty", {"alacritty"}}, Style::terminal},
        {"kitty without an entry", {"", "kitty", "kitty", {"kitty"}}, Style::terminal},
        {"an application named like a terminal, not one", {"", "konsole-notes", "Konsole-notes", {"konsole-notes"}}, Style::standard},
        {"Emacs", {"", "emacs", "Emacs", {"emacs-gtk", "emacs"}}, Style::shiftInsert},
        {"Emacs started as emacsclient", {"", "emacs", "Emacs", {}}, Style::shiftInsert},
        {"gvim", {"", "gvim", "Gvim", {"vim.gtk3", "gvim"}}, Style::byHand},
        {"nothing known", {"", "", "", {}}, Style::standard},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopEntryIndex::pasteStyle(entries, c.names), c.expected) << c.label;
}

TEST(DesktopEntryIndex, ReadsTheCategoriesOfAnEntry)
{
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("applications")));
    QFile file(data.path() + QStringLiteral("/applications/org.example.Term.desktop"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nName=Term\nExec=example-term\nCategories=System;TerminalEmulator;\n");
    file.close();
    XdgApplications::Options options;
    options.dataDirectories = {data.path()};
    const DesktopEntryIndex index(options);
    ASSERT_TRUE(index.waitUntilScanned(scanLimit));
    const auto entry = index.find(QStringLiteral("org.example.Term"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->categories, (QStringList{"System", "TerminalEmulator"}));
    EXPECT_EQ(index.pasteStyle({"org.example.Term", "example-term", "Example-term", {"example-term"}}),
              AppProcess::PasteStyle::terminal);
}

TEST(DesktopEntryIndex, FilesThatAreNotRegularAreSkippedWithoutWaitingOnThem)
{
    QTemporaryDir data;
    const QString folder = data.filePath(QStringLiteral("applications"));
    ASSERT_TRUE(QDir().mkpath(folder));
    writeEntry(folder + QStringLiteral("/tool.desktop"), "[Desktop Entry]\nType=Application\nName=Tool\nExec=tool\n");
    // A FIFO opened for reading waits for a writer; a folder named like an entry is no entry either.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("/zz-fifo.desktop")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/zz-folder.desktop")));
    XdgApplications::Options options;
    options.dataDirectories = {data.path()};

    const DesktopEntryIndex index(options);
    ASSERT_TRUE(index.waitUntilScanned(scanLimit)) << "the scan waits on the FIFO";
    QStringList ids;
    for (const DesktopEntryIndex::Entry& entry : index.entries())
        ids << entry.id;
    EXPECT_EQ(ids, QStringList{"tool"});
    EXPECT_FALSE(XdgApplications::readEntry(folder + QStringLiteral("/zz-fifo.desktop")));
    EXPECT_EQ(XdgApplications(options).scan().size(), 1) << "the catalogue's scan skips it too";
}

TEST(DesktopEntryIndex, LookUpsNeverWaitForAScan)
{
    DesktopEntryIndex::Entry tool;
    tool.id = QStringLiteral("org.example.Tool");
    tool.name = QStringLiteral("Tool");
    HeldScan first({tool});
    std::atomic_int landings = 0;
    {
        DesktopEntryIndex index(first.scanner());
        index.addScanObserver([&] { ++landings; });
        first.startWatchdog();
        EXPECT_FALSE(index.find(tool.id)) << "nothing is known before the scan lands";
        EXPECT_FALSE(index.isScanned());
        EXPECT_EQ(index.resolve({"", "tool", "Tool", {}}), QStringLiteral("Tool")) << "the window's own name stands in";

        first.release();
        ASSERT_TRUE(index.waitUntilScanned(scanLimit));
        EXPECT_EQ(index.find(tool.id), tool);
        EXPECT_EQ(landings, 1);
    }

    // Destroying the index, as at quit, abandons a scan still running.
    HeldScan second({tool});
    std::optional<DesktopEntryIndex> index(std::in_place, second.scanner());
    index->addScanObserver([&] { ++landings; });
    second.startWatchdog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.m_started == 1; }));
    index.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.m_stopped.load(); })) << "the scan was waited for to its end";
    EXPECT_EQ(landings, 1) << "an abandoned scan lands nowhere";
}

TEST(DesktopEntryIndex, AScanStuckInAReadIsCountedUntilItEndsThoughItsIndexIsGone)
{
    // A read on a stalled mount: it sees no stop until the file system answers.
    std::promise<void> answered;
    std::shared_future<void> answer = answered.get_future().share();
    std::atomic_bool reading = false;
    std::optional<DesktopEntryIndex> index(std::in_place, [&reading, answer](const std::atomic_bool&) {
        reading = true;
        answer.wait_for(std::chrono::seconds(10));
        return QList<DesktopEntryIndex::Entry>();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reading.load(); }));
    EXPECT_TRUE(DesktopEntryIndex::scansUnderWay());
    index.reset();
    EXPECT_TRUE(DesktopEntryIndex::scansUnderWay()) << "the program's end must not tear down what it still uses";

    answered.set_value();
    EXPECT_TRUE(QTest::qWaitFor([] { return !DesktopEntryIndex::scansUnderWay(); }, 10000));
}

TEST(DesktopEntryIndex, ApplicationNamesFollowTheScan)
{
    DesktopEntryIndex::Entry tool;
    tool.id = QStringLiteral("org.example.Tool");
    tool.name = QStringLiteral("Tool");
    HeldScan scan({tool});
    DesktopEntryIndex index(scan.scanner());
    XdgApplicationDirectory directory(index, {});
    int changes = 0;
    directory.setNamesChanged([&] { ++changes; });
    scan.startWatchdog();
    EXPECT_EQ(directory.displayName(tool.id), std::nullopt) << "not known yet, and not waited for";

    scan.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes == 1; })) << "told on the main thread once the scan lands";
    EXPECT_EQ(directory.displayName(tool.id), QStringLiteral("Tool"));
}

// A program installed while this one runs (its entry written into a watched folder) is known by
// its entry from then on, not by its window's own names; one removed is forgotten.
TEST(DesktopEntryIndex, ProgramsInstalledOrRemovedWhileRunningAreFollowed)
{
    QTemporaryDir data;
    const QString folder = data.filePath(QStringLiteral("applications"));
    ASSERT_TRUE(QDir().mkpath(folder));
    XdgApplications::Options options;
    options.dataDirectories = {data.path()};
    DesktopEntryIndex index(options);
    DesktopEntryWatch watch(index, options.dataDirectories, 50);
    ASSERT_TRUE(index.waitUntilScanned(scanLimit));
    const DesktopEntryIndex::WindowNames window{"", "fresh", "Fresh", {"fresh-editor"}};
    EXPECT_EQ(index.resolve(window), QStringLiteral("Fresh")) << "the window class stands in";

    writeEntry(folder + QStringLiteral("/org.example.FreshEditor.desktop"),
               "[Desktop Entry]\nType=Application\nName=Fresh\nExec=fresh-editor %F\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return index.resolve(window) == QStringLiteral("org.example.FreshEditor"); }, 5000));

    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/org.example.FreshEditor.desktop")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !index.find(QStringLiteral("org.example.FreshEditor")); }, 5000));
}

TEST(DesktopEntryIndex, TheIdOfAnEntryFileFollowsItsFolder)
{
    const QStringList folders{"/home/u/.local/share", "/usr/share"};
    EXPECT_EQ(DesktopEntryIndex::idOfFile("/usr/share/applications/org.gnome.Maps.desktop", folders), "org.gnome.Maps");
    EXPECT_EQ(DesktopEntryIndex::idOfFile("/usr/share/applications/kde4/dolphin.desktop", folders), "kde4-dolphin");
    EXPECT_EQ(DesktopEntryIndex::idOfFile("/home/u/.local/share/applications/../applications/x.desktop", folders), "x");
    EXPECT_EQ(DesktopEntryIndex::idOfFile("/tmp/elsewhere/tool.desktop", folders), "tool");
}

TEST(X11Pasteboard, FileListsNameOnlyLocalFiles)
{
    EXPECT_EQ(X11Pasteboard::localFiles("file:///tmp/a%20b.txt\r\n# comment\r\nhttps://example.com/x\r\nfile:///tmp/c\r\n", false),
              (QStringList{"/tmp/a b.txt", "/tmp/c"}));
    EXPECT_EQ(X11Pasteboard::localFiles("cut\nfile:///home/u/one\nfile:///home/u/two", true),
              (QStringList{"/home/u/one", "/home/u/two"}));
    EXPECT_EQ(X11Pasteboard::localFiles("file://otherhost/tmp/x\nnot a url at all\n\n", false), QStringList());
    EXPECT_EQ(X11Pasteboard::localFiles("copy\nfile://localhost/tmp/a\nfile://LOCALHOST/tmp/b%23c", true),
              (QStringList{"/tmp/a", "/tmp/b#c"}));
    EXPECT_EQ(X11Pasteboard::localFiles("copy", true), QStringList());
    // A name in Latin-1 is left out, not named with U+FFFD in its place; UTF-8 names stay.
    EXPECT_EQ(X11Pasteboard::localFiles("file:///tmp/caf%E9.txt\nfile:///tmp/caf%C3%A9.txt\nfile:///tmp/bad%FF%FE", false),
              (QStringList{QStringLiteral("/tmp/caf\u00e9.txt")}));
}

TEST(TesseractTextRecognizer, LanguagesAreTheInstalledOnesOfTheInterfacePlusEnglish)
{
    QTemporaryDir folder;
    for (const char* code : {"eng", "deu", "chi_tra", "jpn"}) {
        QFile file(folder.filePath(QString::fromLatin1(code) + QStringLiteral(".traineddata")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        QStringList ui;
        QStringList expected;
    } cases[] = {
        {{"de-DE"}, {"deu", "eng"}},
        {{"zh-Hant-TW", "ja-JP"}, {"chi_tra", "jpn", "eng"}},
        {{"zh-Hans-CN"}, {"eng"}}, // not installed
        {{"fr-FR", "en-GB"}, {"eng"}},
        {{"en-US"}, {"eng"}},
    };
    const QStringList installed = TesseractTextRecognizer::installedLanguages(folder.path());
    for (const auto& c : cases)
        EXPECT_EQ(TesseractTextRecognizer::languages(c.ui, installed), c.expected) << c.ui.join(u',').toStdString();
    QTemporaryDir empty;
    EXPECT_TRUE(TesseractTextRecognizer::languages({"de"}, TesseractTextRecognizer::installedLanguages(empty.path())).isEmpty());
}

TEST(TesseractTextRecognizer, TheScriptOfTheTextChoosesAmongTheInstalledLanguages)
{
    const QStringList many{"eng", "deu", "fra", "rus", "ukr", "jpn", "chi_sim", "chi_tra", "kor", "ara", "ell", "hin"};
    const struct {
        QString script;
        QStringList ui;
        QStringList installed;
        QStringList expected;
    } cases[] = {
        {"Cyrillic", {"en-US"}, many, {"rus", "ukr"}},
        {"Cyrillic", {"uk-UA", "en-US"}, many, {"ukr", "rus"}},
        {"Japanese", {"en-US"}, many, {"jpn", "chi_sim", "chi_tra"}},
        {"Han", {"zh-Hant-TW"}, many, {"chi_tra", "jpn", "chi_sim"}},
        {"Hiragana", {"de-DE"}, {"deu", "jpn"}, {"jpn"}},
        {"Hangul", {"en-US"}, many, {"kor"}},
        {"Korean", {"en-US"}, many, {"kor"}},
        {"Arabic", {"en-US"}, many, {"ara"}},
        {"Greek", {"en-US"}, many, {"ell"}},
        {"Devanagari", {"en-US"}, many, {"hin"}},
        // Latin text: the interface's Latin languages and English, whatever else is installed.
        {"Latin", {"de-DE"}, many, {"deu", "eng"}},
        {"Latin", {"ru-RU", "fr-FR"}, many, {"fra", "eng"}},
        {"Latin", {"ja-JP"}, many, {"eng"}},
        {"Fraktur", {"de-DE"}, many, {"deu", "eng"}},
        // None of the script's languages installed, or a script without a table entry: the
        // interface's languages and English.
        {"Cyrillic", {"de-DE"}, {"eng", "deu"}, {"deu", "eng"}},
        {"Thai", {"ru-RU"}, many, {"rus", "eng"}},
        {"Armenian", {"ja-JP", "en-US"}, many, {"jpn", "eng"}},
        {"", {"ja-JP"}, many, {"jpn", "eng"}},
        {"Latin", {"ru-RU"}, {"rus"}, {"rus"}},
        {"Cyrillic", {"en-US"}, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TesseractTextRecognizer::languages(c.ui, c.installed, c.script), c.expected)
            << c.script.toStdString() << " " << c.ui.join(u',').toStdString();
}
