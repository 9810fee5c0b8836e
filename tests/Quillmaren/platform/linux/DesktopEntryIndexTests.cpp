#include "platform/linux/DesktopEntryIndex.hpp"
#include "platform/linux/X11Pasteboard.hpp"
#include "platform/linux/TesseractTextRecognizer.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

XdgApplications::Options fixtureFolders(const QString& locale = QStringLiteral("de_DE.UTF-8"))
{
    XdgApplications::Options options;
    options.dataDirectories = {QStringLiteral(QUILLMAREN_TEST_DATA "/xdg/home"), QStringLiteral(QUILLMAREN_TEST_DATA "/xdg/system")};
    options.locale = locale;
    return options;
}

} // namespace

TEST(DesktopEntryIndex, ListsApplicationEntriesByIdWithTheUsersCopyFirst)
{
    const DesktopEntryIndex index(fixtureFolders());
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
    const auto entry = index.find(QStringLiteral("org.example.Term"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->categories, (QStringList{"System", "TerminalEmulator"}));
    (void)index.entries();
    EXPECT_EQ(index.pasteStyle({"org.example.Term", "example-term", "Example-term", {"example-term"}}),
              AppProcess::PasteStyle::terminal);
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
