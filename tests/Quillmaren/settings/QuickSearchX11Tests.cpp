// Quick search in the real program, driven with synthetic keys on the X server: the panel's
// Ctrl+K, a typed query and Return. Pictures of the steps are kept in the build folder's gallery
// (x11-quicksearch-*.png), to be looked at.
#include "ProgramPanel.hpp"
#include "ProgramUnderTest.hpp"
#include "ScreenPictures.hpp"
#include "SearchTesting.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "XTestDriver.hpp"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

constexpr int searchPatience = 15000; // ms; for a loaded machine, never a timing assertion
constexpr std::uint32_t returnKey = 0xff0d;

QByteArray selectedTool()
{
    QFile file(App::supportDirectory() + QStringLiteral("/Config/selectedTool"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fixture applications as the desktop would have them installed: their entries and their
// icons in the user's data folder.
void installApplications(const TemporaryHome& home)
{
    const QString from = SearchSamples::folder();
    const QString applications = home.dataHome() + QStringLiteral("/applications");
    const QString icons = home.dataHome() + QStringLiteral("/icons/hicolor/64x64/apps");
    ASSERT_TRUE(QDir().mkpath(applications));
    ASSERT_TRUE(QDir().mkpath(icons));
    for (const QString& name : QDir(from + QStringLiteral("/applications")).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from + QStringLiteral("/applications/") + name, applications + u'/' + name));
    for (const QString& name : QDir(from + QStringLiteral("/icons")).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from + QStringLiteral("/icons/") + name, icons + u'/' + name));
}

void keepSearchPicture(const QString& name)
{
    ScreenPictures::keep(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("quicksearch-") + name, searchPatience);
}

void type(XTestDriver& keys, const char* text)
{
    for (const char* c = text; *c; ++c)
        keys.tap({static_cast<std::uint32_t>(*c)});
}

} // namespace

TEST(QuickSearchX11, CtrlKTypingAndReturnOpenTheTimersPage)
{
    XTestDriver keys;
    ASSERT_TRUE(keys.isAvailable());
    TemporaryHome home;
    UserDefaults defaults(App::configDirectory() + QStringLiteral("/Quillmaren.conf"));
    defaults.setValue(QStringLiteral("hasCompletedOnboarding"), true);
    defaults.sync();
    QString error;
    ASSERT_TRUE(AtomicFile::write(App::supportDirectory() + QStringLiteral("/Config/selectedTool"), "\"system\"", &error))
        << error.toStdString();
    installApplications(home);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    keys.moveTo(screen.center().x(), 150); // where the panel opens
    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    AccessibleTree& tree = program.tree();
    // The first start opens the panel at the top of the screen; a click into its page gives it the
    // keyboard.
    ASSERT_TRUE(ProgramPanel::clickItem(keys, tree, AccessibleTree::named(QStringLiteral("CPU")),
                                        QStringLiteral("the system page's CPU card")));
    ASSERT_TRUE(ProgramPanel::waitForItem(
        tree, [](const AccessibleItem& item) { return item.role == QLatin1String("frame") && item.has(AccessibleItem::active); },
        QStringLiteral("the panel's window with the keyboard")));

    keys.tap({XTestDriver::controlL, 'k'});
    const AccessibleTree::Match field = AccessibleTree::named(QStringLiteral("Search tools, actions and apps"));
    ASSERT_TRUE(ProgramPanel::waitForItem(
        tree, [&](const AccessibleItem& item) { return field(item) && item.has(AccessibleItem::focused); },
        QStringLiteral("the quick search field with the keyboard")));
    type(keys, "tim");
    ASSERT_TRUE(ProgramPanel::waitForItem(
        tree, [](const AccessibleItem& item) { return item.name == QLatin1String("Timers") && item.has(AccessibleItem::selected); },
        QStringLiteral("the Timers result, selected")));
    keepSearchPicture(QStringLiteral("tim"));
    EXPECT_EQ(selectedTool(), "\"system\"") << "nothing chosen yet";

    keys.tap({returnKey});
    EXPECT_TRUE(QTest::qWaitFor([] { return selectedTool() == "\"timers\""; }, searchPatience)) << selectedTool().toStdString();
    keepSearchPicture(QStringLiteral("timers"));
    EXPECT_TRUE(program.isRunning());
    EXPECT_TRUE(program.quit());
}

// With the keyboard in the panel (the hot key opened it), what the user types lands in the field
// of the page that comes up: the page the panel opens on, or the one quick search runs to.
TEST(QuickSearchX11, TypingGoesToTheFieldOfThePageThatComesUpWithTheKeyboard)
{
    XTestDriver keys;
    ASSERT_TRUE(keys.isAvailable());
    TemporaryHome home;
    ProgramPanel::prepareHome(QStringLiteral("emoji"));
    keys.moveTo(5, 900); // away from the notch: only the hot key opens the panel
    ProgramUnderTest program({QStringLiteral("--login")});
    ASSERT_TRUE(program.started());
    AccessibleTree& tree = program.tree();

    struct Case {
        const char* search; // what quick search is asked for; none: the page the panel opens on
        const char* field;  // the page's field, by its accessible name
    };
    const Case cases[] = {
        {nullptr, "Search emoji"},
        {"weather", "Search for a city"},
    };
    for (const Case& each : cases) {
        const QString field = QString::fromLatin1(each.field);
        SCOPED_TRACE(field.toStdString());
        const AccessibleTree::Match named = AccessibleTree::named(field, QStringLiteral("text"));
        const AccessibleTree::Match focused = [&](const AccessibleItem& item) {
            return named(item) && item.has(AccessibleItem::focused);
        };
        keys.tap({XTestDriver::controlL, XTestDriver::altL, 'n'});
        if (each.search) {
            ASSERT_TRUE(ProgramPanel::waitForItem(tree, AccessibleTree::named(QStringLiteral("Menu")),
                                                  QStringLiteral("the open panel")));
            keys.tap({XTestDriver::controlL, 'k'});
            const AccessibleTree::Match searchField = AccessibleTree::named(QStringLiteral("Search tools, actions and apps"));
            ASSERT_TRUE(ProgramPanel::waitForItem(
                tree, [&](const AccessibleItem& item) { return searchField(item) && item.has(AccessibleItem::focused); },
                QStringLiteral("the quick search field with the keyboard")));
            keys.tap({XTestDriver::controlL, 'a'}); // the query of the search before
            type(keys, each.search);
            keys.tap({returnKey});
        }
        const std::optional<AccessibleItem> found
            = ProgramPanel::waitForItem(tree, focused, QStringLiteral("the page's field with the keyboard"));
        ASSERT_TRUE(found);
        type(keys, "buy milk");
        EXPECT_TRUE(QTest::qWaitFor([&] { return tree.text(*found) == QLatin1String("buy milk"); }, searchPatience))
            << tree.text(*found).toStdString();
        keepSearchPicture(QStringLiteral("typed-") + field.section(u' ', -1).toLower());
        keys.tap({XTestDriver::escape});
        ASSERT_TRUE(tree.waitUntil(
            [](const AccessibleTree::Items& items) {
                return std::none_of(items.begin(), items.end(), AccessibleTree::named(QStringLiteral("Menu")));
            },
            searchPatience))
            << "Escape closes the panel";
    }
    EXPECT_TRUE(program.quit());
}
