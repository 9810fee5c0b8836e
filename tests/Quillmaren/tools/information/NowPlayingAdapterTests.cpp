// The now-playing adapter program against media players of the test's own, on a bus of the
// test's own: what its stream reports is read back through the application's stream state.
#include "FakeMprisPlayer.hpp"
#include "MprisPlayer.hpp"
#include "NowPlayingStreamState.hpp"
#include "PrivateBus.hpp"
#include "StuckDBusService.hpp"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString adapter = QStringLiteral(QUILLMAREN_NOWPLAYING_ADAPTER);
constexpr int adapterPatience = 10000;

// The adapter in stream mode; every line it prints is applied to `state` as the service does.
class StreamRun {
public:
    explicit StreamRun(const PrivateBus& bus)
    {
        m_process.setProcessEnvironment(bus.environment());
        m_process.setStandardInputFile(QProcess::nullDevice());
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
            m_pending += m_process.readAllStandardOutput();
            for (int end; (end = m_pending.indexOf('\n')) >= 0;) {
                const QByteArray line = m_pending.left(end);
                m_pending.remove(0, end + 1);
                lines << line;
                state.apply(line);
            }
        });
        m_process.start(adapter, {QStringLiteral("stream"), QStringLiteral("--micros")});
    }
    ~StreamRun()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    template <typename Predicate>
    bool waitFor(Predicate predicate)
    {
        return QTest::qWaitFor([&] { return predicate(state); }, adapterPatience);
    }
    bool hasExited() { return QTest::qWaitFor([&] { return m_process.state() == QProcess::NotRunning; }, adapterPatience); }
    // How often its main thread has woken from a sleep so far.
    qint64 wakeUps() const
    {
        const qint64 pid = m_process.processId();
        QFile status(QStringLiteral("/proc/%1/task/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        return -1;
    }

    NowPlayingStreamState state;
    QList<QByteArray> lines;

private:
    QProcess m_process;
    QByteArray m_pending;
};

// Runs a one-shot mode to its end (the players answer meanwhile) and gives its exit status.
int runOnce(const PrivateBus& bus, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(bus.environment());
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(adapter, arguments);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, adapterPatience))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool hasTitle(const NowPlayingStreamState& state, const QString& title)
{
    return state.track && state.track->title == title;
}

class NowPlayingAdapterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!bus.isRunning())
            GTEST_SKIP() << "dbus-daemon could not be started";
    }

    std::unique_ptr<FakeMprisPlayer> player(const QString& name, const QString& desktopEntry = {})
    {
        auto made = std::make_unique<FakeMprisPlayer>(bus.connect(), name, desktopEntry);
        EXPECT_TRUE(made->isRegistered());
        return made;
    }

    // A player with one track, titled and 100 s long, whose identifier is "/" and its name.
    std::unique_ptr<FakeMprisPlayer> playerWith(const QString& name, const QString& title, const QString& status)
    {
        auto made = player(name);
        made->setMetadata(FakeMprisPlayer::track(QLatin1Char('/') + name, title, {}, {}, 100'000'000));
        made->setStatus(status);
        return made;
    }

    // A player that answers no call until the test lets it.
    std::unique_ptr<StuckDBusService> stuckPlayer(const QString& name)
    {
        auto made = std::make_unique<StuckDBusService>(bus.connect(), QLatin1String(Mpris::namePrefix) + name,
                                                       QLatin1String(Mpris::objectPath));
        EXPECT_TRUE(made->isRegistered());
        return made;
    }

    QString coverFile(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("cover %1.png").arg(++covers));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QUrl::fromLocalFile(path).toString();
    }

    PrivateBus bus;
    QTemporaryDir folder;
    int covers = 0;
};

} // namespace

TEST_F(NowPlayingAdapterTest, ReportsThePlayingTrackAndFollowsItsChanges)
{
    const QByteArray cover = "\x89PNG not really, but bytes all the same";
    auto vlc = player(QStringLiteral("vlc"), QStringLiteral("vlc"));
    vlc->setMetadata(FakeMprisPlayer::track(QStringLiteral("/track/1"), QStringLiteral("Blue in Green"),
                                            {QStringLiteral("Miles Davis"), QStringLiteral("Bill Evans")},
                                            QStringLiteral("Kind of Blue"), 337'000'000, coverFile(cover)));
    vlc->setPosition(12'000'000);
    vlc->setStatus(QStringLiteral("Playing"));

    StreamRun stream(bus);
    ASSERT_TRUE(stream.waitFor([](const auto& state) { return hasTitle(state, "Blue in Green"); }));
    const NowPlayingTrack first = *stream.state.track;
    EXPECT_EQ(first.bundleIdentifier, "vlc");
    EXPECT_EQ(first.artist, QString("Miles Davis, Bill Evans"));
    EXPECT_EQ(first.album, QString("Kind of Blue"));
    EXPECT_TRUE(first.isPlaying);
    EXPECT_EQ(first.playbackRate, 1.0);
    EXPECT_EQ(first.duration, 337.0);
    EXPECT_EQ(first.elapsed, 12.0);
    EXPECT_EQ(first.artworkData, cover);
    EXPECT_NEAR(first.timestamp.secondsSince(Clock::system().now()), 0, 60) << "stamped when the position was read";
    EXPECT_TRUE(stream.lines.first().contains("\"diff\":false"));

    // A new track: a diff that changes what changed.
    vlc->setMetadata(FakeMprisPlayer::track(QStringLiteral("/track/2"), QStringLiteral("So What"),
                                            {QStringLiteral("Miles Davis")}, QStringLiteral("Kind of Blue"),
                                            562'000'000));
    vlc->setPosition(0);
    ASSERT_TRUE(stream.waitFor([](const auto& state) { return hasTitle(state, "So What"); }));
    EXPECT_EQ(stream.state.track->duration, 562.0);
    EXPECT_EQ(stream.state.track->artist, QString("Miles Davis"));
    EXPECT_EQ(stream.state.track->artworkData, std::nullopt) << "the new track names no cover";
    EXPECT_TRUE(stream.lines.last().contains("\"diff\":true"));

    // Paused: the pause shows at once, and the position is read again after it.
    vlc->setPosition(95'500'000);
    vlc->setStatus(QStringLiteral("Paused"));
    ASSERT_TRUE(stream.waitFor([](const auto& state) { return state.track && state.track->elapsed == 95.5; }));
    EXPECT_FALSE(stream.state.track->isPlaying);
    EXPECT_EQ(stream.state.track->playbackRate, 0.0);

    // A seek announces its position.
    vlc->jumpTo(200'000'000);
    ASSERT_TRUE(stream.waitFor([](const auto& state) { return state.track && state.track->elapsed == 200.0; }));

    // The player quits: nothing is playing any more.
    vlc->leave();
    ASSERT_TRUE(stream.waitFor([](const auto& state) { return !state.track; }));
    EXPECT_TRUE(stream.state.fields.empty());
}

TEST_F(NowPlayingAdapterTest, ArtworkComesOnlyFromSmallLocalFiles)
{
    const QString big = folder.filePath(QStringLiteral("huge.jpg"));
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(9 * 1024 * 1024));
    }
    struct Case {
        const char* name;
        QString artUrl;
        bool hasArtwork;
    };
    const Case cases[] = {
        {"local file", coverFile("cover"), true},
        {"remote address", QStringLiteral("https://covers.example.com/a.jpg"), false},
        {"missing file", QUrl::fromLocalFile(folder.filePath(QStringLiteral("gone.png"))).toString(), false},
        {"a folder", QUrl::fromLocalFile(folder.path()).toString(), false},
        {"too large", QUrl::fromLocalFile(big).toString(), false},
        {"not a URL", QStringLiteral("/etc/hostname"), false},
    };
    auto mpv = player(QStringLiteral("mpv"));
    mpv->setStatus(QStringLiteral("Playing"));
    StreamRun stream(bus);
    int track = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString title = QString::fromLatin1(c.name);
        mpv->setMetadata(FakeMprisPlayer::track(QStringLiteral("/t/%1").arg(++track), title, {}, {}, 1'000'000, c.artUrl));
        ASSERT_TRUE(stream.waitFor([&](const auto& state) { return hasTitle(state, title); }));
        EXPECT_EQ(stream.state.track->artworkData.has_value(), c.hasArtwork);
        // Without a desktop entry the player is named by its bus name.
        EXPECT_EQ(stream.state.track->bundleIdentifier, "mpv");
    }
}

TEST_F(NowPlayingAdapterTest, PrefersThePlayerThatStartedPlayingLast)
{
    auto first = player(QStringLiteral("first"));
    first->setMetadata(FakeMprisPlayer::track(QStringLiteral("/a"), QStringLiteral("A"), {}, {}, 1'000'000));
    first->setStatus(QStringLiteral("Paused"));
    StreamRun stream(bus);
    ASSERT_TRUE(stream.waitFor([](const auto& state) { return hasTitle(state, "A"); }));

    auto second = player(QStringLiteral("second"));
    second->setMetadata(FakeMprisPlayer::track(QStringLiteral("/b"), QStringLiteral("B"), {}, {}, 1'000'000));
    second->setStatus(QStringLiteral("Playing"));
    ASSERT_TRUE(stream.waitFor([](const auto& state) { return hasTitle(state, "B"); }));

    first->setStatus(QStringLiteral("Playing"));
    ASSERT_TRUE(stream.waitFor([](const auto& state) { return hasTitle(state, "A"); }));

    // The one on show pauses while another still plays: that one shows.
    first->setStatus(QStringLiteral("Paused"));
    ASSERT_TRUE(stream.waitFor([](const auto& state) { return hasTitle(state, "B"); }));

    // A player that starts playing without a title (so without a track to show) does not hide
    // the one that plays with one.
    auto untitled = player(QStringLiteral("untitled"));
    untitled->setMetadata(FakeMprisPlayer::track(QStringLiteral("/u"), QString(), {}, {}, 1'000'000));
    untitled->setStatus(QStringLiteral("Playing"));
    QTest::qWait(300);
    ASSERT_TRUE(stream.waitFor([](const auto& state) { return hasTitle(state, "B"); }));
    untitled->setStatus(QStringLiteral("Paused"));

    // Nothing plays: the player on show stays.
    second->setStatus(QStringLiteral("Paused"));
    ASSERT_TRUE(stream.waitFor([](const auto& state) { return state.track && !state.track->isPlaying; }));
    EXPECT_EQ(stream.state.track->title, "B");
}

// Two players play: the stream reports the one that started last, and the commands go to that
// one, whose track is on screen, not to the first by name; without a stream they go by name.
TEST_F(NowPlayingAdapterTest, OneShotModesCommandThePlayerTheStreamReports)
{
    auto alpha = player(QStringLiteral("alpha"));
    alpha->setMetadata(FakeMprisPlayer::track(QStringLiteral("/a"), QStringLiteral("A"), {}, {}, 100'000'000));
    alpha->setStatus(QStringLiteral("Playing"));
    {
        StreamRun stream(bus);
        ASSERT_TRUE(stream.waitFor([](const auto& state) { return hasTitle(state, "A"); }));
        auto beta = player(QStringLiteral("beta"));
        beta->setMetadata(FakeMprisPlayer::track(QStringLiteral("/b"), QStringLiteral("B"), {}, {}, 100'000'000));
        beta->setStatus(QStringLiteral("Playing"));
        ASSERT_TRUE(stream.waitFor([](const auto& state) { return hasTitle(state, "B"); }));

        EXPECT_EQ(runOnce(bus, {"send", "2"}), 0);
        EXPECT_EQ(runOnce(bus, {"seek", "5000000"}), 0);
        EXPECT_EQ(beta->calls, (QStringList{"PlayPause", "SetPosition /b 5000000"}));
        EXPECT_TRUE(alpha->calls.isEmpty()) << alpha->calls.join(u',').toStdString();
    }
    EXPECT_EQ(runOnce(bus, {"send", "4"}), 0);
    EXPECT_EQ(alpha->calls, QStringList{"Next"});
}

// A player that never answers, and keeps announcing changes as a busy one does, holds up neither
// what the stream reports of the others nor its answer to the one-shot modes: the commands go to
// the player on show, not to another one that plays.
TEST_F(NowPlayingAdapterTest, AStuckPlayerDelaysNeitherTheOthersNorTheCommands)
{
    auto alpha = playerWith(QStringLiteral("alpha"), QStringLiteral("A"), QStringLiteral("Playing"));
    StreamRun stream(bus);
    ASSERT_TRUE(stream.waitFor([](const auto& state) { return hasTitle(state, "A"); }));

    auto stuck = stuckPlayer(QStringLiteral("stuck"));
    QTimer chatter;
    QObject::connect(&chatter, &QTimer::timeout, [&] { stuck->announce({{QStringLiteral("Volume"), 0.5}}); });
    chatter.start(100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stuck->calls().size() >= 2; }, adapterPatience)) << "the stream reads it";

    auto beta = playerWith(QStringLiteral("beta"), QStringLiteral("B"), QStringLiteral("Playing"));
    ASSERT_TRUE(stream.waitFor([](const auto& state) { return hasTitle(state, "B"); }));

    EXPECT_EQ(runOnce(bus, {"send", "2"}), 0);
    EXPECT_EQ(runOnce(bus, {"seek", "5000000"}), 0);
    EXPECT_EQ(beta->calls, (QStringList{"PlayPause", "SetPosition /beta 5000000"}));
    EXPECT_TRUE(alpha->calls.isEmpty()) << alpha->calls.join(u',').toStdString();

    beta->setMetadata(FakeMprisPlayer::track(QStringLiteral("/b2"), QStringLiteral("B2"), {}, {}, 100'000'000));
    EXPECT_TRUE(stream.waitFor([](const auto& state) { return hasTitle(state, "B2"); }));
}

// A slow player starts playing: what it announces counts at once, without waiting for the read
// that follows, so it comes on show as the one that started playing last.
TEST_F(NowPlayingAdapterTest, WhatASlowPlayerAnnouncesCountsBeforeItAnswers)
{
    auto quick = playerWith(QStringLiteral("quick"), QStringLiteral("Quick"), QStringLiteral("Playing"));
    auto slow = stuckPlayer(QStringLiteral("slow"));
    const QVariantMap paused{{QStringLiteral("PlaybackStatus"), QStringLiteral("Paused")},
                             {QStringLiteral("Metadata"), QVariantMap{{QStringLiteral("xesam:title"), QStringLiteral("Slow")}}}};
    slow->answerAtOnce([&](const QDBusMessage&) -> std::optional<QVariantList> { return QVariantList{paused}; });
    StreamRun stream(bus);
    ASSERT_TRUE(stream.waitFor([](const auto& state) { return hasTitle(state, "Quick"); }));
    ASSERT_GE(slow->calls().size(), 2) << "both its interfaces were read before the first record";

    slow->answerAtOnce({});
    slow->announce({{QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")}});
    ASSERT_TRUE(stream.waitFor([](const auto& state) { return hasTitle(state, "Slow"); }));
    EXPECT_TRUE(stream.state.track->isPlaying);
}

// A player leaves while its answer is still on the way and comes back as a new program under the
// same name: the late answer describes the one that left and is not shown for the new one.
TEST_F(NowPlayingAdapterTest, ALateAnswerOfAPlayerThatLeftIsDropped)
{
    StreamRun stream(bus);
    ASSERT_TRUE(stream.waitFor([&](const auto&) { return !stream.lines.isEmpty(); }));
    auto before = stuckPlayer(QStringLiteral("radio"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return before->calls().size() >= 2; }, adapterPatience));
    before->leave();

    auto radio = playerWith(QStringLiteral("radio"), QStringLiteral("Evening News"), QStringLiteral("Paused"));
    ASSERT_TRUE(stream.waitFor([](const auto& state) { return hasTitle(state, "Evening News"); }));

    before->answerHeld([](const QDBusMessage&) -> std::optional<QVariantList> {
        const QVariantMap morning{{QStringLiteral("xesam:title"), QStringLiteral("Morning Show")}};
        return QVariantList{QVariantMap{{QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")},
                                        {QStringLiteral("Metadata"), morning}}};
    });
    radio->setMetadata(FakeMprisPlayer::track(QStringLiteral("/n/2"), QStringLiteral("Late News"), {}, {}, 0));
    ASSERT_TRUE(stream.waitFor([](const auto& state) { return hasTitle(state, "Late News"); }));
    for (const QByteArray& line : std::as_const(stream.lines))
        EXPECT_FALSE(line.contains("Morning Show")) << line.toStdString();
}

// A stream runs but the player it shows cannot be learnt from it: nothing is sent, rather than a
// command to the player that plays, which is not the one on screen.
TEST_F(NowPlayingAdapterTest, OneShotModesSendNothingWhenTheShownPlayerIsUnknown)
{
    auto playing = playerWith(QStringLiteral("playing"), QStringLiteral("T"), QStringLiteral("Playing"));

    const struct {
        const char* name;
        std::optional<QString> shown; // what the stream answers; nothing: it does not answer
    } cases[] = {
        {"the stream does not answer", std::nullopt},
        {"it shows no player", QString()},
        {"the player it shows has left", QStringLiteral("org.mpris.MediaPlayer2.gone")},
        {"it names no player", QStringLiteral("playing")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StuckDBusService stream(bus.connect(), QLatin1String(Mpris::adapterName), QLatin1String(Mpris::adapterPath));
        ASSERT_TRUE(stream.isRegistered());
        stream.answerAtOnce([&](const QDBusMessage&) -> std::optional<QVariantList> {
            if (!c.shown)
                return std::nullopt;
            return QVariantList{*c.shown};
        });
        EXPECT_EQ(runOnce(bus, {"send", "2"}), 1);
        EXPECT_EQ(runOnce(bus, {"seek", "5000000"}), 1);
        EXPECT_EQ(stream.calls(), (QStringList{"ShownPlayer", "ShownPlayer"}));
    }
    EXPECT_TRUE(playing->calls.isEmpty()) << playing->calls.join(u',').toStdString();
}

TEST_F(NowPlayingAdapterTest, OneShotModesCommandThePreferredPlayer)
{
    auto idle = player(QStringLiteral("idle"));
    auto playing = player(QStringLiteral("playing"));
    playing->setMetadata(FakeMprisPlayer::track(QStringLiteral("/org/example/track/7"), QStringLiteral("T"), {}, {},
                                                200'000'000));
    playing->setStatus(QStringLiteral("Playing"));
    playing->setPosition(50'000'000);

    const struct {
        QStringList arguments;
        QString call;
    } cases[] = {
        {{"send", "0"}, "Play"},
        {{"send", "1"}, "Pause"},
        {{"send", "2"}, "PlayPause"},
        {{"send", "3"}, "Stop"},
        {{"send", "4"}, "Next"},
        {{"send", "5"}, "Previous"},
        {{"seek", "150000000"}, "SetPosition /org/example/track/7 150000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        playing->calls.clear();
        EXPECT_EQ(runOnce(bus, c.arguments), 0);
        EXPECT_EQ(playing->calls, QStringList{c.call});
    }
    EXPECT_TRUE(idle->calls.isEmpty());

    // A track without an identifier is moved by the distance from where it is.
    playing->setMetadata({{QStringLiteral("xesam:title"), QStringLiteral("Radio")}});
    playing->calls.clear();
    EXPECT_EQ(runOnce(bus, {"seek", "80000000"}), 0);
    EXPECT_EQ(playing->calls, QStringList{"Seek 30000000"});

    // Wrong arguments are refused before anything is sent.
    for (const QStringList& wrong : {QStringList{"send", "6"}, QStringList{"send", "next"}, QStringList{"seek", "-1"},
                                     QStringList{"seek"}, QStringList{"rewind", "1"}, QStringList{}})
        EXPECT_EQ(runOnce(bus, wrong), 2) << wrong.join(u' ').toStdString();
    EXPECT_EQ(playing->calls, QStringList{"Seek 30000000"});
}

TEST_F(NowPlayingAdapterTest, WithoutPlayersCommandsFailAndTheStreamReportsNothing)
{
    EXPECT_EQ(runOnce(bus, {"send", "2"}), 1);
    StreamRun stream(bus);
    ASSERT_TRUE(stream.waitFor([&](const auto&) { return !stream.lines.isEmpty(); }));
    EXPECT_EQ(stream.lines.first(), R"({"diff":false,"payload":{},"type":"data"})");
    EXPECT_FALSE(stream.state.track);
}

// Nothing changes on the bus: the stream sleeps, with a player on show and without one (as it runs
// for the closed notch's badge). It learns of a lost bus from the bus itself (below).
TEST_F(NowPlayingAdapterTest, TheStreamSleepsWhileNothingChanges)
{
    for (const bool withPlayer : {true, false}) {
        SCOPED_TRACE(withPlayer ? "a paused player" : "no player");
        std::unique_ptr<FakeMprisPlayer> paused;
        if (withPlayer)
            paused = playerWith(QStringLiteral("paused"), QStringLiteral("P"), QStringLiteral("Paused"));
        StreamRun stream(bus);
        ASSERT_TRUE(stream.waitFor([&](const auto& state) { return withPlayer ? hasTitle(state, "P") : !stream.lines.isEmpty(); }));
        QTest::qWait(200); // the first record's own work settles
        const qint64 before = stream.wakeUps();
        ASSERT_GE(before, 0);
        QTest::qWait(2500);
        const qint64 wakeUps = stream.wakeUps() - before;
        EXPECT_LE(wakeUps, 1) << wakeUps << " wake-ups in 2.5 s";
    }
}

TEST_F(NowPlayingAdapterTest, StreamEndsWhenTheBusGoesAway)
{
    StreamRun stream(bus);
    ASSERT_TRUE(stream.waitFor([&](const auto&) { return !stream.lines.isEmpty(); }));
    bus.stop();
    EXPECT_TRUE(stream.hasExited());
}
