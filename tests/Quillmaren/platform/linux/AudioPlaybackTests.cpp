// Real sound through the test session's audio server (a PulseAudio null sink that `quill test`
// starts). Where the session has no audio output these tests skip.
#include "MonitorRecorder.hpp"
#include "platform/linux/AudioThread.hpp"
#include "platform/linux/ChimeSystemSounds.hpp"
#include "platform/linux/QtAudioOutput.hpp"
#include "tools/planning/NoiseEngine.hpp"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr const char* noServer =
    "this session has no audio output (quill test starts a PulseAudio null sink; it could not start here)";

bool hasAudioOutput()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

} // namespace

TEST(AudioPlayback, ASecondOfBrownNoiseReachesTheSessionsSink)
{
    if (!hasAudioOutput())
        GTEST_SKIP() << noServer;
    AudioThread thread;
    QtAudioOutput output(thread);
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
    AudioThread thread;
    ChimeSystemSounds sounds(thread);
    QMutex mutex;
    QStringList events;
    sounds.setObserver([&](const QString& event) {
        QMutexLocker lock(&mutex);
        events << event;
    });
    EXPECT_FALSE(sounds.play(QStringLiteral("Sosumi")));
    EXPECT_TRUE(sounds.play(QStringLiteral("Glass")));
    sounds.beep();
    const auto seen = [&] {
        QMutexLocker lock(&mutex);
        return events;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen().filter(QStringLiteral("ended")).size() == 2; }, 30000))
        << seen().join(QStringLiteral(", ")).toStdString();
    const QStringList all = seen();
    EXPECT_TRUE(all.contains(QStringLiteral("started Glass")));
    EXPECT_TRUE(all.contains(QStringLiteral("ended Glass")));
    EXPECT_TRUE(all.contains(QStringLiteral("ended beep")));
    EXPECT_TRUE(all.filter(QStringLiteral("failed")).isEmpty());
    EXPECT_TRUE(all.filter(QStringLiteral("Sosumi")).isEmpty());
    sounds.setObserver({});
}
