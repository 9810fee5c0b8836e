// The real program and its now-playing adapter against a media player of the test's own on the
// session bus: the music badge comes up beside the closed notch and goes when the player quits,
// the page shows the track, and the adapter program streams it and passes commands on.
#include "ChildProcess.hpp"
#include "FakeMprisPlayer.hpp"
#include "ProgramPanel.hpp"
#include "ProgramUnderTest.hpp"
#include "ScreenPictures.hpp"
#include "TemporaryHome.hpp"
#include "XTestDriver.hpp"

#include <QDBusConnection>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int playerPatience = ChildProcess::patience;

QString adapterProgram()
{
    return QFileInfo(QStringLiteral(QUILLMAREN_EXECUTABLE)).dir().filePath(QStringLiteral("quillmaren-nowplaying-adapter"));
}

// Lit pixels beside the closed notch (180 wide, 24 high, at the top centre), clear of its
// shoulders, where the badge draws its artwork or note on the left and its equalizer on the right.
int litBesideTheNotch()
{
    const QImage screen = ScreenPictures::screen();
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    const int centre = display.center().x();
    int lit = 0;
    for (int y = display.y(); y < display.y() + 24; ++y) {
        for (int offset = 104; offset < 170; ++offset) {
            for (const int x : {centre - offset, centre + offset}) {
                const QColor colour = screen.pixelColor(x, y);
                if (std::max({colour.red(), colour.green(), colour.blue()}) > 80)
                    ++lit;
            }
        }
    }
    return lit;
}

bool badgeShown()
{
    return litBesideTheNotch() > 20;
}

} // namespace

TEST(NowPlayingX11, AMediaPlayerOnTheBusBringsUpTheMusicBadgeAndItsTrack)
{
    XTestDriver keys;
    ASSERT_TRUE(keys.isAvailable());
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake player"));
    ASSERT_TRUE(bus.isConnected()) << "no session bus";
    TemporaryHome home;
    ASSERT_TRUE(ProgramUnderTest::prepareProfile(QStringLiteral("nowPlaying")));
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    keys.moveTo(display.x() + 5, display.bottom() - 5); // away from the notch
    // Started as at login: the panel stays closed.
    ProgramUnderTest program({QStringLiteral("--login")});
    ASSERT_TRUE(program.started());
    EXPECT_FALSE(badgeShown()) << "nothing is playing yet";

    {
        FakeMprisPlayer player(bus, QStringLiteral("testplayer"));
        ASSERT_TRUE(player.isRegistered());
        player.setMetadata(FakeMprisPlayer::track(QStringLiteral("/track/7"), QStringLiteral("Harbour Lights"),
                                                  {QStringLiteral("The Testers")}, QStringLiteral("Quay Side"),
                                                  215'000'000));
        player.setPosition(30'000'000);
        player.setStatus(QStringLiteral("Playing"));

        const AccessibleTree::Match badge = AccessibleTree::named(QStringLiteral("Playing: Harbour Lights"));
        EXPECT_TRUE(ProgramPanel::waitForItem(program.tree(), badge, QStringLiteral("the music badge")));
        // The badge is drawn: its artwork or note and its equalizer light the screen beside the notch.
        EXPECT_TRUE(QTest::qWaitFor(badgeShown, playerPatience)) << litBesideTheNotch() << " lit pixels beside the notch";
        ScreenPictures::keepAsIs(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("nowplaying-badge"));

        // The adapter, as the program runs it, streams the player's track ...
        {
            ChildProcess stream(adapterProgram(), {QStringLiteral("stream"), QStringLiteral("--micros")});
            EXPECT_TRUE(stream.waitForLineWhere([](const QByteArray& line) { return line.contains("\"Harbour Lights\""); }))
                << stream.output().toStdString();
        }
        // ... and passes a command on: 4 is Next.
        {
            ChildProcess send(adapterProgram(), {QStringLiteral("send"), QStringLiteral("4")});
            EXPECT_TRUE(send.waitForFinished());
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return player.calls.contains(QStringLiteral("Next")); }, playerPatience))
            << player.calls.join(u',').toStdString();

        // The hot key opens the panel on the now-playing page, with the track as the player names it.
        keys.tap({XTestDriver::controlL, XTestDriver::altL, 'n'});
        AccessibleTree& tree = program.tree();
        EXPECT_TRUE(tree.waitUntil(
            [](const AccessibleTree::Items& items) {
                return std::any_of(items.begin(), items.end(), AccessibleTree::named(QStringLiteral("Harbour Lights"), QStringLiteral("label")))
                    && std::any_of(items.begin(), items.end(), AccessibleTree::named(QStringLiteral("The Testers"), QStringLiteral("label")));
            },
            playerPatience))
            << "the track's title and artist on the page; on screen:\n" << tree.lastRead().toStdString();
        EXPECT_TRUE(ProgramPanel::waitForPageDrawn()) << "the now-playing page drawn below the header";
        ScreenPictures::keepAsIs(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("nowplaying-page"));
        keys.tap({XTestDriver::controlL, XTestDriver::altL, 'n'});

        // The player quits: the badge goes with it.
        player.leave();
        EXPECT_TRUE(program.tree().waitUntil(
            [&](const AccessibleTree::Items& items) { return std::none_of(items.begin(), items.end(), badge); },
            playerPatience))
            << "on screen:\n" << program.tree().lastRead().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([] { return !badgeShown(); }, playerPatience)) << litBesideTheNotch();
    }
    EXPECT_TRUE(program.isRunning());
    EXPECT_TRUE(program.quit());
}
