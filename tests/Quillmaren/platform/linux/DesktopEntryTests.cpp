#include "platform/linux/DesktopEntry.hpp"

#include <gtest/gtest.h>

namespace {
const QString main = DesktopEntry::mainGroup;
}

TEST(DesktopEntry, ReadsGroupsKeysLocalesAndEscapes)
{
    const QByteArray file = "# A comment before any group\n"
                            "\n"
                            "[Desktop Entry]\r\n"
                            "Type=Application\n"
                            "Name = Paint  Studio\n"
                            "Name[de]=Malstudio\n"
                            "Name[sr@latin]=Slikarski studio\n"
                            "Name[pt_BR]=Estúdio\n"
                            "  # an indented comment\n"
                            "Comment=Line one\\nLine two\\tTabbed\\sspace\\\\back\\;semi\n"
                            "Categories=Graphics;2DGraphics;With\\;Semicolon;Back\\\\;\n"
                            "Keywords=single\n"
                            "NoDisplay=false\n"
                            "Terminal=True\n"
                            "Exec=paint %F\n"
                            "\n"
                            "[Desktop Action new-window]\n"
                            "Name=New Window\n"
                            "Exec=paint --new\n";
    DesktopEntry::Error error;
    const auto entry = DesktopEntry::parse(file, &error);
    ASSERT_TRUE(entry) << error.line << ": " << error.message.toStdString();

    EXPECT_TRUE(entry->hasGroup(main));
    EXPECT_TRUE(entry->hasGroup("Desktop Action new-window"));
    EXPECT_EQ(entry->string(main, "Name"), QString("Paint  Studio"));
    EXPECT_EQ(entry->string("Desktop Action new-window", "Name"), QString("New Window"));
    EXPECT_EQ(entry->string(main, "Comment"), QString("Line one\nLine two\tTabbed space\\back\\;semi"));
    EXPECT_EQ(entry->rawValue(main, "Exec"), QString("paint %F"));
    EXPECT_EQ(entry->string(main, "Missing"), std::nullopt);
    EXPECT_EQ(entry->string("No Group", "Name"), std::nullopt);

    EXPECT_EQ(entry->stringList(main, "Categories"),
              (QStringList{"Graphics", "2DGraphics", "With;Semicolon", "Back\\"}));
    EXPECT_EQ(entry->stringList(main, "Keywords"), (QStringList{"single"}));
    EXPECT_TRUE(entry->stringList(main, "Missing").isEmpty());

    EXPECT_EQ(entry->boolean(main, "NoDisplay"), false);
    EXPECT_EQ(entry->boolean(main, "Terminal"), std::nullopt) << "booleans are lower-case words";

    const struct {
        const char* locale;
        const char* name;
    } locales[] = {
        {"de_DE.UTF-8", "Malstudio"},          {"de", "Malstudio"},
        {"sr_RS@latin", "Slikarski studio"},   {"sr_RS.UTF-8@latin", "Slikarski studio"},
        {"sr_RS", "Paint  Studio"},            {"pt_BR.UTF-8", "Estúdio"},
        {"pt_PT", "Paint  Studio"},            {"C.UTF-8", "Paint  Studio"},
        {"", "Paint  Studio"},
    };
    for (const auto& l : locales)
        EXPECT_EQ(entry->localeString(main, "Name", l.locale), QString(l.name)) << l.locale;
}

TEST(DesktopEntry, RefusesFilesThatBreakTheFormat)
{
    const struct {
        const char* why;
        QByteArray bytes;
        int line;
    } cases[] = {
        {"key before any group", "Name=x\n[Desktop Entry]\n", 1},
        {"group given twice", "[Desktop Entry]\nName=x\n[Desktop Entry]\n", 3},
        {"key given twice", "[Desktop Entry]\nName=x\nName=y\n", 3},
        {"locale key given twice", "[Desktop Entry]\nName[de]=x\nName[de] = y\n", 3},
        {"bad key", "[Desktop Entry]\nNa_me=x\n", 2},
        {"empty key", "[Desktop Entry]\n=x\n", 2},
        {"bad locale", "[Desktop Entry]\nName[]=x\n", 2},
        {"bad locale characters", "[Desktop Entry]\nName[d e]=x\n", 2},
        {"line without =", "[Desktop Entry]\nName x\n", 2},
        {"unclosed group", "[Desktop Entry\nName=x\n", 1},
        {"empty group name", "[]\n", 1},
        {"bracket in group name", "[Desktop [Entry]]\n", 1},
        {"not UTF-8", "[Desktop Entry]\nName=caf\xe9\n", 0},
    };
    for (const auto& c : cases) {
        DesktopEntry::Error error;
        EXPECT_FALSE(DesktopEntry::parse(c.bytes, &error)) << c.why;
        EXPECT_EQ(error.line, c.line) << c.why;
        EXPECT_FALSE(error.message.isEmpty()) << c.why;
    }
    EXPECT_TRUE(DesktopEntry::parse(""));
    EXPECT_TRUE(DesktopEntry::parse("[Desktop Entry]\nName[sr_RS.UTF-8@latin]=x\nX-Vendor-Key=1\n"));
}

TEST(DesktopEntry, ExecLinesBecomeArgumentLists)
{
    DesktopEntry::LaunchContext context;
    context.iconName = "paint-icon";
    context.name = "Paint Studio";
    context.desktopFilePath = "/usr/share/applications/paint.desktop";

    DesktopEntry::LaunchContext withFiles = context;
    withFiles.files = {"/tmp/a b.png", "/tmp/c.png"};
    withFiles.urls = {QUrl("https://example.org/x y"), QUrl::fromLocalFile("/tmp/c.png")};

    const struct {
        const char* exec;
        const DesktopEntry::LaunchContext& context;
        std::optional<QStringList> arguments;
    } cases[] = {
        {"paint", context, QStringList{"paint"}},
        {"  paint   --new-window  ", context, QStringList{"paint", "--new-window"}},
        {"paint %U", context, QStringList{"paint"}},
        {"paint %f --x=%f", context, QStringList{"paint", "--x="}},
        {"\"/opt/Paint Studio/bin/paint\" --title \"a \\\"b\\\" \\$HOME \\`x\\` \\\\ c\"", context,
         QStringList{"/opt/Paint Studio/bin/paint", "--title", "a \"b\" $HOME `x` \\ c"}},
        {"paint \"\" end", context, QStringList{"paint", "", "end"}},
        {"paint %i %c %k", context,
         QStringList{"paint", "--icon", "paint-icon", "Paint Studio", "/usr/share/applications/paint.desktop"}},
        {"paint --caption=%c", context, QStringList{"paint", "--caption=Paint Studio"}},
        {"paint 100%% \"50%\"", context, QStringList{"paint", "100%", "50%"}},
        {"paint \"%f\"", context, QStringList{"paint", "%f"}},
        {"\"/opt/a b%%/paint\" \"%%f\"", context, QStringList{"/opt/a b%/paint", "%f"}},
        {"paint %d %D %n %N %v %m", context, QStringList{"paint"}},
        {"paint ; rm -rf ~ && echo $HOME > x", context,
         QStringList{"paint", ";", "rm", "-rf", "~", "&&", "echo", "$HOME", ">", "x"}},
        {"paint %F", withFiles, QStringList{"paint", "/tmp/a b.png", "/tmp/c.png"}},
        {"paint %f", withFiles, QStringList{"paint", "/tmp/a b.png"}},
        {"paint %U", withFiles, QStringList{"paint", "https://example.org/x%20y", "file:///tmp/c.png"}},
        {"paint %u", withFiles, QStringList{"paint", "https://example.org/x%20y"}},
        // Malformed lines.
        {"", context, std::nullopt},
        {"   ", context, std::nullopt},
        {"%f", context, std::nullopt},
        {"\"\" arg", context, std::nullopt},
        {"paint \"unclosed", context, std::nullopt},
        {"paint %x", context, std::nullopt},
        {"paint %", context, std::nullopt},
        {"paint --files=%F", context, std::nullopt},
        {"paint %U%u", context, std::nullopt},
        {"paint x%i", context, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopEntry::execArguments(c.exec, c.context), c.arguments) << c.exec;
}

TEST(DesktopEntry, ExecValuesAreUnescapedBeforeSplitting)
{
    // In the file a literal backslash inside quotes is written four times.
    const auto entry = DesktopEntry::parse("[Desktop Entry]\nExec=run \"C:\\\\\\\\dir\" a\\sb\n");
    ASSERT_TRUE(entry);
    const auto exec = entry->string(main, "Exec");
    ASSERT_TRUE(exec);
    EXPECT_EQ(DesktopEntry::execArguments(*exec, {}), (QStringList{"run", "C:\\dir", "a", "b"}));
}
