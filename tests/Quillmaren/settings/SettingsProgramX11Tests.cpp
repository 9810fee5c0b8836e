// The settings and the first run in the real program, run as its own process against a temporary
// home and driven with synthetic input on the X server: the autostart entry it writes starts it,
// a recorded chord works at once, the accent tints the panel, and the first-run flow ends in its
// flag. Pictures are kept in the build folder's gallery (x11-settings-*.png).
#include "platform/linux/DesktopEntry.hpp"
#include "ProgramPanel.hpp"
#include "ProgramUnderTest.hpp"
#include "ScreenPictures.hpp"
#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "XTestDriver.hpp"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int settingsPatience = ProgramPanel::patience; // ms; for a loaded machine, never a timing assertion

QString settingsDefaultsFile()
{
    return App::configDirectory() + QStringLiteral("/Quillmaren.conf");
}

QString storedDefault(const QString& key)
{
    return UserDefaults(settingsDefaultsFile()).stringValue(key);
}

void keepSettingsPicture(const QString& name)
{
    ScreenPictures::keep(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("settings-") + name, settingsPatience);
}

// The settings' General page, through the header's menu and its Settings tile.
void openSettings(XTestDriver& driver, AccessibleTree& tree)
{
    ASSERT_TRUE(ProgramPanel::chooseOnTheMenu(driver, tree, QStringLiteral("Settings")));
    ASSERT_TRUE(ProgramPanel::waitForItem(tree, AccessibleTree::named(QStringLiteral("Launch at Login")),
                                          QStringLiteral("the General page's \"Launch at Login\" switch")));
}

// The header's buttons are on screen while the panel is open.
bool panelOpen(const AccessibleTree::Items& items)
{
    return std::any_of(items.begin(), items.end(), AccessibleTree::named(QStringLiteral("Menu")));
}

// Pixels of the system blue (the "Blue" accent) in an area of the screen.
int bluePixels(const QRect& area)
{
    const QImage part = ScreenPictures::screen().copy(area);
    int count = 0;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            const QColor c = part.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 60 && c.green() > 100 && c.green() < 170)
                ++count;
        }
    }
    return count;
}

QByteArray runningInstance()
{
    return TestFiles::read(App::processIdentifierFile());
}

} // namespace

TEST(SettingsProgramX11, LaunchAtLoginWritesAnEntryThatStartsThisProgramWithLogin)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    ProgramPanel::prepareHome();
    driver.moveTo(ProgramPanel::topCentre().x(), ProgramPanel::topCentre().y() + 200);
    const QString entry = home.configHome() + QStringLiteral("/autostart/org.quillmaren.Quillmaren.desktop");

    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    openSettings(driver, program.tree());
    ASSERT_FALSE(QFile::exists(entry));
    ASSERT_TRUE(ProgramPanel::clickItem(driver, program.tree(), AccessibleTree::named(QStringLiteral("Launch at Login")),
                                        QStringLiteral("the \"Launch at Login\" switch")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(entry); }, settingsPatience));
    keepSettingsPicture(QStringLiteral("launch-at-login"));

    // Read as the desktop reads it.
    const auto desktop = DesktopEntry::parse(TestFiles::read(entry));
    ASSERT_TRUE(desktop);
    const auto exec = desktop->string(QString::fromLatin1(DesktopEntry::mainGroup), QStringLiteral("Exec"));
    ASSERT_TRUE(exec);
    const QStringList command = DesktopEntry::execArguments(*exec, {}).value_or(QStringList());
    ASSERT_EQ(command.size(), 2) << exec->toStdString();
    EXPECT_NE(desktop->boolean(QString::fromLatin1(DesktopEntry::mainGroup), QStringLiteral("Hidden")), true);
    EXPECT_EQ(QFileInfo(command.at(0)).canonicalFilePath(),
              QFileInfo(QStringLiteral(QUILLMAREN_EXECUTABLE)).canonicalFilePath());
    EXPECT_EQ(command.at(1), QStringLiteral("--login"));

    // The desktop's login start: the command as written starts the program, which takes over.
    QProcess login;
    login.setProcessChannelMode(QProcess::MergedChannels);
    login.start(command.at(0), command.mid(1));
    ASSERT_TRUE(login.waitForStarted(settingsPatience));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return runningInstance() == QByteArray::number(login.processId()); }, settingsPatience));
    // Running once it says so; only then does it take a quit request.
    ASSERT_TRUE(QTest::qWaitFor([&] { return login.canReadLine() && login.readAll().contains("is running"); },
                                settingsPatience));
    login.terminate();
    EXPECT_TRUE(login.waitForFinished(settingsPatience));
    EXPECT_EQ(login.exitCode(), 0);
}

TEST(SettingsProgramX11, AChordRecordedForThePanelTogglesItAtOnce)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    ProgramPanel::prepareHome();
    driver.moveTo(ProgramPanel::topCentre().x(), ProgramPanel::topCentre().y() + 200);

    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    AccessibleTree& tree = program.tree();
    openSettings(driver, tree);
    // The panel's recorder, named by the chord it holds; it records once the click has given it the
    // keyboard.
    const AccessibleTree::Match recorder = AccessibleTree::named(QStringLiteral("Ctrl+Alt+N"));
    ASSERT_TRUE(ProgramPanel::clickItem(driver, tree, recorder, QStringLiteral("the panel's shortcut recorder")));
    ASSERT_TRUE(ProgramPanel::waitForItem(
        tree, [&](const AccessibleItem& item) { return recorder(item) && item.has(AccessibleItem::focused); },
        QStringLiteral("the recorder with the keyboard")));
    driver.tap({XTestDriver::controlL, XTestDriver::altL, 'j'});
    const QString chordKey = QStringLiteral("KeyboardShortcuts_toggleNotch");
    ASSERT_TRUE(QTest::qWaitFor([&] { return storedDefault(chordKey) == "Ctrl+Alt+J"; }, settingsPatience))
        << storedDefault(chordKey).toStdString();

    // From anywhere: the new chord closes the open panel and opens it again.
    driver.moveTo(5, ProgramPanel::topCentre().y() + 900);
    const QRect page(ProgramPanel::pageOrigin(), QSize(600, 150));
    driver.tap({XTestDriver::controlL, XTestDriver::altL, 'j'});
    EXPECT_TRUE(tree.waitUntil([](const AccessibleTree::Items& items) { return !panelOpen(items); }, settingsPatience))
        << "closed by the chord; on screen:\n" << tree.lastRead().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ProgramPanel::showsSomething(page); }, settingsPatience))
        << "the page's area is bare once the panel has closed";
    driver.tap({XTestDriver::controlL, XTestDriver::altL, 'j'});
    EXPECT_TRUE(tree.waitUntil(panelOpen, settingsPatience))
        << "opened by the chord; on screen:\n" << tree.lastRead().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ProgramPanel::showsSomething(page); }, settingsPatience))
        << "the page is drawn once the panel has opened";
    keepSettingsPicture(QStringLiteral("opened-by-recorded-chord"));
    EXPECT_TRUE(program.quit());
}

TEST(SettingsProgramX11, ChoosingBlueTintsThePanelAtOnce)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    ProgramPanel::prepareHome();
    driver.moveTo(ProgramPanel::topCentre().x(), ProgramPanel::topCentre().y() + 200);

    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    AccessibleTree& tree = program.tree();
    openSettings(driver, tree);
    ASSERT_TRUE(ProgramPanel::clickItem(driver, tree, AccessibleTree::named(QStringLiteral("Panel")),
                                        QStringLiteral("\"Panel\" in the page picker")));
    const AccessibleTree::Match blue = AccessibleTree::named(QStringLiteral("Blue"));
    const auto swatch = tree.waitForStill(blue, settingsPatience);
    ASSERT_TRUE(swatch) << "the Blue swatch never stood still; on screen:\n" << tree.lastRead().toStdString();
    ASSERT_FALSE(swatch->has(AccessibleItem::selected)) << "blue is not the accent yet";
    EXPECT_TRUE(tree.waitFor(
        [](const AccessibleItem& item) {
            return item.name == QStringLiteral("Mint") && item.has(AccessibleItem::selected);
        },
        settingsPatience))
        << "the accent in use, mint, is the selected swatch; on screen:\n" << tree.lastRead().toStdString();
    // Off the swatches: no hover scale.
    driver.moveTo(ProgramPanel::topCentre().x(), ProgramPanel::topCentre().y() + 300);
    ScreenPictures::settled(settingsPatience);
    const int before = bluePixels(ProgramPanel::openArea());
    keepSettingsPicture(QStringLiteral("accent-before"));

    ProgramPanel::click(driver, swatch->centre());
    EXPECT_TRUE(
        QTest::qWaitFor([] { return storedDefault(QStringLiteral("accentColor")) == "blue"; }, settingsPatience));
    EXPECT_TRUE(tree.waitFor([&](const AccessibleItem& item) { return blue(item) && item.has(AccessibleItem::selected); },
                             settingsPatience))
        << "the Blue swatch is the chosen one; on screen:\n" << tree.lastRead().toStdString();
    EXPECT_TRUE(tree.waitUntil(
        [](const AccessibleTree::Items& items) {
            return std::none_of(items.begin(), items.end(), [](const AccessibleItem& item) {
                return item.name == QStringLiteral("Mint") && item.has(AccessibleItem::selected);
            });
        },
        settingsPatience))
        << "mint is no longer selected; on screen:\n" << tree.lastRead().toStdString();
    driver.moveTo(ProgramPanel::topCentre().x(), ProgramPanel::topCentre().y() + 300);
    // The picture is what this checks: the panel's accented parts (the selected swatch's ring, the
    // switch that is on) are drawn in blue at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bluePixels(ProgramPanel::openArea()) > before + 150; }, settingsPatience))
        << "the panel is not drawn in the new accent: blue pixels " << before << " before the choice, "
        << bluePixels(ProgramPanel::openArea()) << " after it (at least 150 more expected)";
    keepSettingsPicture(QStringLiteral("accent-blue"));
    EXPECT_TRUE(program.quit());
}

TEST(SettingsProgramX11, TheFirstStartShowsTheFirstRunFlowAndGetStartedStoresItsFlag)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home; // fresh folders: nothing written before the start
    driver.moveTo(ProgramPanel::topCentre().x(), ProgramPanel::topCentre().y() + 200);

    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    AccessibleTree& tree = program.tree();
    ASSERT_TRUE(ProgramPanel::waitForItem(tree, AccessibleTree::named(QStringLiteral("Make the notch yours")),
                                          QStringLiteral("the first step's title")));
    keepSettingsPicture(QStringLiteral("first-run"));
    EXPECT_FALSE(UserDefaults(settingsDefaultsFile()).boolValue(QStringLiteral("hasCompletedOnboarding"), false));

    // "Continue", then "Get Started".
    ASSERT_TRUE(ProgramPanel::clickItem(driver, tree, AccessibleTree::named(QStringLiteral("Continue"), QStringLiteral("push button")),
                                        QStringLiteral("the flow's \"Continue\" button")));
    ASSERT_TRUE(ProgramPanel::waitForItem(tree, AccessibleTree::named(QStringLiteral("Getting around")),
                                          QStringLiteral("the second step's title")));
    ASSERT_TRUE(ProgramPanel::clickItem(driver, tree, AccessibleTree::named(QStringLiteral("Get Started"), QStringLiteral("push button")),
                                        QStringLiteral("the flow's \"Get Started\" button")));
    const auto completed = [] {
        return UserDefaults(settingsDefaultsFile()).boolValue(QStringLiteral("hasCompletedOnboarding"), false);
    };
    EXPECT_TRUE(QTest::qWaitFor(completed, settingsPatience)) << TestFiles::read(settingsDefaultsFile()).toStdString();
    EXPECT_TRUE(program.quit());
    EXPECT_TRUE(completed());
}
