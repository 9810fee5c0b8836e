#pragma once

#include "platform/AudioOutput.hpp"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// The audio output of tests: nothing is played. It records every call ("start 0.4",
// "volume 0.4", "stop") and keeps the playing stream's source, so a test can pull frames from
// it as the sound server would (`pull`) or make the start fail (`failNextStart`).
class FakeAudioOutput final : public AudioOutput {
public:
    QStringList calls;
    std::shared_ptr<PcmSource> source; // the playing stream's source, or null
    std::optional<float> volume;       // the playing stream's volume
    int starts = 0;
    // Makes the next start fail with this description (announced at once).
    std::optional<QString> failNextStart;

    void start(std::shared_ptr<PcmSource> next, float startVolume) override
    {
        ++starts;
        calls << QStringLiteral("start %1").arg(startVolume);
        if (failNextStart) {
            const QString why = *std::exchange(failNextStart, std::nullopt);
            source.reset();
            volume.reset();
            emit failed(why);
            return;
        }
        source = std::move(next);
        volume = startVolume;
    }
    void setVolume(float next) override
    {
        calls << QStringLiteral("volume %1").arg(next);
        if (source)
            volume = next;
    }
    void stop() override
    {
        calls << QStringLiteral("stop");
        source.reset();
        volume.reset();
    }

    bool playing() const { return source != nullptr; }

    // `frames` interleaved frames from the playing source (empty when none plays).
    std::vector<float> pull(std::size_t frames)
    {
        std::vector<float> samples(frames * channelCount, 0.0f);
        if (source)
            source->render(samples.data(), frames);
        return samples;
    }
};
