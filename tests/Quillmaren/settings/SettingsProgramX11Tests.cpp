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
void openSettings(XTestDriver& driver)
{
    ScreenPictures::settled(settingsPatience);
    ProgramPanel::click(driver, ProgramPanel::topCentre() + QPoint(320 - 16 - 14, 16 + 12));
    ScreenPictures::settled(settingsPatience); // the menu page has slid in
    ProgramPanel::click(driver, ProgramPanel::topCentre() + QPoint(-280 + 66, 56 + 70));
    ASSERT_TRUE(ProgramPanel::waitForText(ProgramPanel::pageArea(), QStringLiteral("Launch at Login")));
}

// The General page's rows: 32 high, the first centred 47 below the page's top; two columns.
QPoint generalRow(int row, int x)
{
    return {ProgramPanel::topCentre().x() + x, ProgramPanel::pageOrigin().y() + 47 + 32 * row};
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
    openSettings(driver);
    ASSERT_FALSE(QFile::exists(entry));
    ProgramPanel::click(driver, generalRow(3, 290)); // Launch at Login's switch, at the right column's end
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
    openSettings(driver);
    ProgramPanel::click(driver, generalRow(2, -90)); // the Shortcut recorder, in the left column
    driver.tap({XTestDriver::controlL, XTestDriver::altL, 'j'});
    const QString chordKey = QStringLiteral("KeyboardShortcuts_toggleNotch");
    ASSERT_TRUE(QTest::qWaitFor([&] { return storedDefault(chordKey) == "Ctrl+Alt+J"; }, settingsPatience))
        << storedDefault(chordKey).toStdString();

    // From anywhere: the new chord closes the open panel and opens it again.
    driver.moveTo(5, ProgramPanel::topCentre().y() + 900);
    const QRect page(ProgramPanel::pageOrigin(), QSize(600, 150));
    driver.tap({XTestDriver::controlL, XTestDriver::altL, 'j'});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ProgramPanel::showsSomething(page); }, settingsPatience))
        << "closed by the chord";
    driver.tap({XTestDriver::controlL, XTestDriver::altL, 'j'});
    EXPECT_TRUE(QTest::qWaitFor([&] { return ProgramPanel::showsSomething(page); }, settingsPatience))
        << "opened by the chord";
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
    openSettings(driver);
    ProgramPanel::click(driver, ProgramPanel::topCentre() + QPoint(-50, 56 + 12)); // "Panel" in the page picker
    ASSERT_TRUE(ProgramPanel::waitForText(ProgramPanel::pageArea(), QStringLiteral("Accent Color")));
    // Off the swatches: no hover scale.
    driver.moveTo(ProgramPanel::topCentre().x(), ProgramPanel::topCentre().y() + 300);
    ScreenPictures::settled(settingsPatience);
    const int before = bluePixels(ProgramPanel::openArea());
    keepSettingsPicture(QStringLiteral("accent-before"));

    ProgramPanel::click(driver, ProgramPanel::topCentre() + QPoint(2, 56 + 144)); // the Blue swatch, third of the row
    EXPECT_TRUE(
        QTest::qWaitFor([] { return storedDefault(QStringLiteral("accentColor")) == "blue"; }, settingsPatience));
    driver.moveTo(ProgramPanel::topCentre().x(), ProgramPanel::topCentre().y() + 300);
    // The panel's accented parts (the selected swatch's ring, the switch that is on) turn blue.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bluePixels(ProgramPanel::openArea()) > before + 150; }, settingsPatience))
        << before << " -> " << bluePixels(ProgramPanel::openArea());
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
    ASSERT_TRUE(ProgramPanel::waitForText(ProgramPanel::openArea(), QStringLiteral("Make the notch yours")));
    keepSettingsPicture(QStringLiteral("first-run"));
    EXPECT_FALSE(UserDefaults(settingsDefaultsFile()).boolValue(QStringLiteral("hasCompletedOnboarding"), false));

    // "Continue", then "Get Started", at the same place: the flow's trailing button, at the
    // bottom of its 380-high body.
    const QPoint trailingButton = ProgramPanel::topCentre() + QPoint(260, 380 - 27);
    ProgramPanel::click(driver, trailingButton);
    ASSERT_TRUE(ProgramPanel::waitForText(ProgramPanel::openArea(), QStringLiteral("Getting around")));
    ProgramPanel::click(driver, trailingButton);
    const auto completed = [] {
        return UserDefaults(settingsDefaultsFile()).boolValue(QStringLiteral("hasCompletedOnboarding"), false);
    };
    EXPECT_TRUE(QTest::qWaitFor(completed, settingsPatience)) << TestFiles::read(settingsDefaultsFile()).toStdString();
    EXPECT_TRUE(program.quit());
    EXPECT_TRUE(completed());
}
