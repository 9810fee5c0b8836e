#include "tools/planning/NoiseEngine.hpp"

#include "platform/AudioOutput.hpp"
#include "tools/planning/NoiseEngine+Generator.hpp"

#include <cmath>
#include <cstdio>

namespace {
// Feeds one generator to the output; owned by the stream once started.
class NoiseSource final : public PcmSource {
public:
    explicit NoiseSource(NoiseEngine::Generator generator) : m_generator(generator) {}
    void render(float* interleaved, std::size_t frames) noexcept override
    {
        m_generator.render(interleaved, frames, AudioOutput::channelCount);
    }

private:
    NoiseEngine::Generator m_generator;
};
} // namespace

NoiseEngine::NoiseEngine(AudioOutput& output, SeedSource seeds, QObject* parent)
    : QObject(parent), m_output(output), m_seeds(seeds ? std::move(seeds) : SeedSource(&Generator::randomSeed))
{
    connect(&m_output, &AudioOutput::failed, this, [this](const QString& description) {
        m_playing = FocusSound::off;
        const QByteArray line = QStringLiteral("[!] focus sound failed: %1\n").arg(description).toUtf8();
        std::fputs(line.constData(), stdout);
        std::fflush(stdout);
    });
}

float NoiseEngine::clampedVolume(float volume)
{
    if (std::isnan(volume) || volume < 0)
        return 0;
    return volume > 1 ? 1 : volume;
}

void NoiseEngine::play(FocusSound sound, float volume)
{
    if (sound == FocusSound::off) {
        stop();
        return;
    }
    if (sound != m_playing)
        stop();
    setVolume(volume);
    if (sound != m_playing)
        startStream(sound);
}

void NoiseEngine::startStream(FocusSound sound)
{
    // Until the output says otherwise the sound counts as playing; a failure reported later
    // makes the player silent again.
    m_playing = sound;
    m_output.start(std::make_shared<NoiseSource>(Generator(sound, m_seeds())), m_volume);
}

void NoiseEngine::stop()
{
    m_output.stop();
    m_playing = FocusSound::off;
}

void NoiseEngine::setVolume(float volume)
{
    m_volume = clampedVolume(volume);
    m_output.setVolume(m_volume);
}
