// Real sound through the test session's audio server (a PulseAudio null sink that `quill test`
// starts). Where the session has no audio output these tests skip.
#include "MonitorRecorder.hpp"
#include "PrivateSoundServer.hpp"
#include "platform/linux/ChimeSystemSounds.hpp"
#include "platform/linux/PulseAudioOutput.hpp"
#include "platform/linux/PulseConnection.hpp"
#include "tools/planning/NoiseEngine.hpp"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr const char* noServer =
    "this session has no audio output (quill test starts a PulseAudio null sink; it could not start here)";

bool hasAudioOutput()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

// The events a ChimeSystemSounds reports, as they come from its thread.
class ChimeEvents {
public:
    explicit ChimeEvents(ChimeSystemSounds& sounds) : m_sounds(sounds)
    {
        sounds.setObserver([this](const QString& event) {
            QMutexLocker lock(&m_mutex);
            m_events << event;
        });
    }
    ~ChimeEvents() { m_sounds.setObserver({}); }

    QStringList seen() const
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }
    // Waits until an event starts with `prefix`; true when one did.
    bool waitFor(const QString& prefix, int patience = 30000) const
    {
        return QTest::qWaitFor(
            [&] {
                const QStringList events = seen();
                return std::any_of(events.begin(), events.end(), [&](const QString& event) { return event.startsWith(prefix); });
            },
            patience);
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_events.clear();
    }

private:
    ChimeSystemSounds& m_sounds;
    mutable QMutex m_mutex;
    QStringList m_events;
};

// The noise and the chimes playing into a sound server of its own, not the session's that other
// tests play into. (Not started yet.)
struct OwnServerSounds {
    PrivateSoundServer server;
    PulseConnection connection{server.address()};
    PulseAudioOutput output{connection};
    NoiseEngine noise{output};
    QSignalSpy failed{&output, &AudioOutput::failed};
    ChimeSystemSounds sounds{connection};
    ChimeEvents events{sounds};
};

class AudioPlaybackOwnServer : public ::testing::Test, protected OwnServerSounds {
protected:
    void SetUp() override
    {
        if (!server.available())
            GTEST_SKIP() << "this machine has no pulseaudio to run a sound server of the test's own";
        if (!server.start())
            GTEST_SKIP() << "pulseaudio did not start here:\n" << server.log().toStdString();
    }
};

} // namespace

TEST(AudioPlayback, ASecondOfBrownNoiseReachesTheSessionsSink)
{
    if (!hasAudioOutput())
        GTEST_SKIP() << noServer;
    PulseConnection connection;
    PulseAudioOutput output(connection);
    NoiseEngine engine(output);
    QSignalSpy failed(&output, &AudioOutput::failed);

    MonitorRecorder monitor;
    if (monitor.available()) {
        ASSERT_TRUE(monitor.start());
    }
    engine.play(FocusSound::brown, 0.5f);
    // Waits for the sound server, not for a delay: done once a second of samples went out.
    const bool played = QTest::qWaitFor(
        [&] {
            return !failed.isEmpty()
                || (output.pulledFrames() >= AudioOutput::sampleRate
                    && (!monitor.available() || monitor.frames() >= AudioOutput::sampleRate));
        },
        30000);
    engine.stop();
    if (monitor.available())
        monitor.stop();

    ASSERT_TRUE(failed.isEmpty()) << failed.first().first().toString().toStdString();
    EXPECT_TRUE(played) << "pulled " << output.pulledFrames() << " frames";
    EXPECT_EQ(engine.playing(), FocusSound::off);
    if (monitor.available()) {
        EXPECT_GT(monitor.rms(), 0.005) << "the sink's monitor heard " << monitor.frames() << " frames";
    }
}

TEST(AudioPlayback, ChimesPlayToTheEndAndUnknownNamesPlayNothing)
{
    if (!hasAudioOutput())
        GTEST_SKIP() << noServer;
    PulseConnection connection;
    ChimeSystemSounds sounds(connection);
    ChimeEvents events(sounds);
    EXPECT_FALSE(sounds.play(QStringLiteral("Sosumi")));
    EXPECT_TRUE(sounds.play(QStringLiteral("Glass")));
    sounds.beep();
    EXPECT_TRUE(QTest::qWaitFor([&] { return events.seen().filter(QStringLiteral("ended")).size() == 2; }, 30000))
        << events.seen().join(QStringLiteral(", ")).toStdString();
    const QStringList all = events.seen();
    EXPECT_TRUE(all.contains(QStringLiteral("started Glass")));
    EXPECT_TRUE(all.contains(QStringLiteral("ended Glass")));
    EXPECT_TRUE(all.contains(QStringLiteral("ended beep")));
    EXPECT_TRUE(all.filter(QStringLiteral("failed")).isEmpty());
    EXPECT_TRUE(all.filter(QStringLiteral("Sosumi")).isEmpty());
}

// The desktop's sound server goes away and comes back (restarted, or crashed and respawned).
// What tries to play while it is gone fails; once it is back the next sound plays again, however
// long it stayed away: here long enough for a connection that tries again only once, a few
// seconds after it lost the server, to find it still gone. The server is one of the test's own,
// not the session's that other tests play into.
TEST_F(AudioPlaybackOwnServer, SoundPlaysAgainOnceTheSoundServerIsBack)
{
    const qint64 halfASecond = AudioOutput::sampleRate / 2;

    noise.play(FocusSound::brown, 0.5f);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty() || output.pulledFrames() >= halfASecond; }, 30000));
    ASSERT_TRUE(failed.isEmpty()) << "before the server went away: " << failed.first().first().toString().toStdString();
    noise.stop();

    server.stop();
    noise.play(FocusSound::brown, 0.5f);
    EXPECT_TRUE(failed.wait(30000)) << "a start while the server is gone fails";
    EXPECT_EQ(noise.playing(), FocusSound::off);
    sounds.play(QStringLiteral("Glass"));
    EXPECT_TRUE(events.waitFor(QStringLiteral("failed Glass"))) << events.seen().join(QStringLiteral(", ")).toStdString();
    QTest::qWait(4000);

    ASSERT_TRUE(server.start()) << server.log().toStdString();
    failed.clear();
    events.clear();
    MonitorRecorder monitor(server.address(), PrivateSoundServer::sinkName);
    ASSERT_TRUE(monitor.available()) << "parec is missing";
    ASSERT_TRUE(monitor.start());
    noise.play(FocusSound::brown, 0.5f);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !failed.isEmpty() || (monitor.frames() >= halfASecond && monitor.rms() > 0.005); }, 30000))
        << "the sink's monitor heard " << monitor.frames() << " frames at RMS " << monitor.rms();
    EXPECT_TRUE(failed.isEmpty()) << "after the server came back: " << failed.first().first().toString().toStdString();
    EXPECT_EQ(noise.playing(), FocusSound::brown);
    noise.stop();
    sounds.play(QStringLiteral("Glass"));
    EXPECT_TRUE(events.waitFor(QStringLiteral("ended Glass"))) << events.seen().join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(events.seen().filter(QStringLiteral("failed")).isEmpty()) << events.seen().join(QStringLiteral(", ")).toStdString();
}

namespace {

// Which of the two sounds started while the server hangs asked for its stream first, and so is
// the first whose request runs out of time.
enum class FirstToTimeOut { focusSound, chime };

// A server of its own with a focus sound that plays before the hang, and the focus sound and
// chime that start during it.
struct HungServerRun : OwnServerSounds {
    explicit HungServerRun(FirstToTimeOut first) : first(first) {}

    std::string name() const { return first == FirstToTimeOut::chime ? "the chime first" : "the focus sound first"; }
    std::string seen() const { return name() + ": " + events.seen().join(QStringLiteral(", ")).toStdString(); }

    FirstToTimeOut first;
    PulseAudioOutput earlierOutput{connection};
    NoiseEngine earlierNoise{earlierOutput};
    QSignalSpy earlierFailed{&earlierOutput, &AudioOutput::failed};
};

} // namespace

// A server that hangs (stopped for a while, as under a debugger or a frozen session) while sounds
// start and end: the focus sound ended while the server had not made its stream yet, and a chime
// still waiting for its stream. The first of them to fail because the server did not answer
// within libpulse's 30 s ends the connection, and the other with it. Once the server goes on,
// neither stream may stay on it (silent, keeping the sink running until the program quits), and
// sound plays again. A sound that played before the hang reports its end (it went with the
// connection), so that its player knows it is silent. Both orders run side by side, each with a
// server of its own, so that their 30 s pass together.
TEST(AudioPlaybackHungServer, SoundsEndedWhileTheServerHangsLeaveNoStreamOnIt)
{
    if (!PrivateSoundServer::canCountStreams())
        GTEST_SKIP() << "pactl is missing";
    std::array<std::unique_ptr<HungServerRun>, 2> runs{std::make_unique<HungServerRun>(FirstToTimeOut::focusSound),
                                                       std::make_unique<HungServerRun>(FirstToTimeOut::chime)};
    for (auto& run : runs) {
        if (!run->server.available())
            GTEST_SKIP() << "this machine has no pulseaudio to run a sound server of the test's own";
        ASSERT_TRUE(run->server.start()) << run->server.log().toStdString();
        QString why;
        ASSERT_EQ(run->server.streams(&why), 0) << "pactl could not ask the server: " << why.toStdString() << "\n"
                                                << run->server.log().toStdString();
    }
    for (auto& run : runs) {
        SCOPED_TRACE(run->name());
        run->noise.play(FocusSound::brown, 0.5f);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !run->failed.isEmpty() || run->output.pulledFrames() > 0; }, 30000));
        ASSERT_TRUE(run->failed.isEmpty());
        run->noise.stop();
        ASSERT_TRUE(QTest::qWaitFor([&] { return run->server.streams() == 0; }, 10000));
        run->earlierNoise.play(FocusSound::pink, 0.5f);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !run->earlierFailed.isEmpty() || run->earlierOutput.pulledFrames() > 0; }, 30000));
        ASSERT_TRUE(run->earlierFailed.isEmpty());
    }

    for (auto& run : runs) {
        run->server.freeze();
        if (run->first == FirstToTimeOut::chime) {
            run->sounds.play(QStringLiteral("Glass"));
            ASSERT_TRUE(run->events.waitFor(QStringLiteral("started Glass"))) << run->seen();
        }
        run->noise.play(FocusSound::brown, 0.5f);
    }
    QTest::qWait(500);
    for (auto& run : runs) {
        run->noise.stop();
        if (run->first == FirstToTimeOut::focusSound)
            run->sounds.play(QStringLiteral("Glass"));
    }
    for (auto& run : runs) {
        SCOPED_TRACE(run->name());
        EXPECT_TRUE(run->events.waitFor(QStringLiteral("failed Glass"), 45000)) << run->seen();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !run->earlierFailed.isEmpty(); }, 5000));
        EXPECT_EQ(run->earlierNoise.playing(), FocusSound::off);
    }

    for (auto& run : runs) {
        run->server.thaw();
        run->events.clear();
        run->sounds.play(QStringLiteral("Glass"));
    }
    for (auto& run : runs) {
        SCOPED_TRACE(run->name());
        EXPECT_TRUE(run->events.waitFor(QStringLiteral("ended Glass"))) << run->seen();
        EXPECT_TRUE(QTest::qWaitFor([&] { return run->server.streams() == 0; }, 10000))
            << run->server.streams() << " streams stay on the server";
    }
}
