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
#include <cmath>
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

// The noise and the chimes playing into a sound server of the test's own, not the session's that
// other tests play into.
class AudioPlaybackOwnServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!server.available())
            GTEST_SKIP() << "this machine has no pulseaudio to run a sound server of the test's own";
        if (!server.start())
            GTEST_SKIP() << "pulseaudio did not start here:\n" << server.log().toStdString();
    }

    PrivateSoundServer server;
    PulseConnection connection{server.address()};
    PulseAudioOutput output{connection};
    NoiseEngine noise{output};
    QSignalSpy failed{&output, &AudioOutput::failed};
    ChimeSystemSounds sounds{connection};
    ChimeEvents events{sounds};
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

// Which of the two sounds started while the server hangs asked for its stream first, and so is
// the first whose request runs out of time.
enum class FirstToTimeOut { focusSound, chime };

class AudioPlaybackHungServer : public AudioPlaybackOwnServer, public ::testing::WithParamInterface<FirstToTimeOut> {};

// A server that hangs (stopped for a while, as under a debugger or a frozen session) while sounds
// start and end: the focus sound ended while the server had not made its stream yet, and a chime
// still waiting for its stream. The first of them to fail because the server did not answer
// within libpulse's 30 s ends the connection, and the other with it. Once the server goes on,
// neither stream may stay on it (silent, keeping the sink running until the program quits), and
// sound plays again. A sound that played before the hang reports its end (it went with the
// connection), so that its player knows it is silent.
TEST_P(AudioPlaybackHungServer, SoundsEndedWhileTheServerHangsLeaveNoStreamOnIt)
{
    if (!PrivateSoundServer::canCountStreams())
        GTEST_SKIP() << "pactl is missing";
    QString why;
    ASSERT_EQ(server.streams(&why), 0) << "pactl could not ask the server: " << why.toStdString() << "\n"
                                       << server.log().toStdString();
    PulseAudioOutput earlierOutput(connection);
    NoiseEngine earlierNoise(earlierOutput);
    QSignalSpy earlierFailed(&earlierOutput, &AudioOutput::failed);

    noise.play(FocusSound::brown, 0.5f);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty() || output.pulledFrames() > 0; }, 30000));
    ASSERT_TRUE(failed.isEmpty());
    noise.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.streams() == 0; }, 10000));
    earlierNoise.play(FocusSound::pink, 0.5f);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !earlierFailed.isEmpty() || earlierOutput.pulledFrames() > 0; }, 30000));
    ASSERT_TRUE(earlierFailed.isEmpty());

    server.freeze();
    if (GetParam() == FirstToTimeOut::chime) {
        sounds.play(QStringLiteral("Glass"));
        ASSERT_TRUE(events.waitFor(QStringLiteral("started Glass"))) << events.seen().join(QStringLiteral(", ")).toStdString();
    }
    noise.play(FocusSound::brown, 0.5f);
    QTest::qWait(500);
    noise.stop();
    if (GetParam() == FirstToTimeOut::focusSound)
        sounds.play(QStringLiteral("Glass"));
    EXPECT_TRUE(events.waitFor(QStringLiteral("failed Glass"), 45000)) << events.seen().join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !earlierFailed.isEmpty(); }, 5000));
    EXPECT_EQ(earlierNoise.playing(), FocusSound::off);
    server.thaw();

    events.clear();
    sounds.play(QStringLiteral("Glass"));
    EXPECT_TRUE(events.waitFor(QStringLiteral("ended Glass"))) << events.seen().join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.streams() == 0; }, 10000))
        << server.streams() << " streams stay on the server";
}

INSTANTIATE_TEST_SUITE_P(, AudioPlaybackHungServer, ::testing::Values(FirstToTimeOut::focusSound, FirstToTimeOut::chime),
                         [](const ::testing::TestParamInfo<FirstToTimeOut>& info) {
                             return info.param == FirstToTimeOut::chime ? std::string("ChimeFirst") : std::string("FocusSoundFirst");
                         });
