// Compiled with -ffp-contract=off (see Quillmaren/CMakeLists.txt): no fused multiply-add may
// change a sample.
#include "tools/planning/NoiseEngine+Generator.hpp"

#include <QRandomGenerator>

std::uint32_t NoiseEngine::Generator::randomSeed()
{
    // bounded() draws from 0 ... 4,294,967,294; 0 must never be a seed.
    return QRandomGenerator::system()->bounded(std::uint32_t{0xFFFFFFFFu}) + 1u;
}

float NoiseEngine::Generator::white(std::uint32_t state) noexcept
{
    return static_cast<float>(static_cast<std::int32_t>(state)) * 0x1p-31f;
}

float NoiseEngine::Generator::nextSample() noexcept
{
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    const float w = white(seed);

    switch (kind) {
    case FocusSound::off:
    case FocusSound::white:
        return w * 0.35f;
    case FocusSound::brown:
        brown = (brown + 0.02f * w) / 1.02f;
        return brown * 3.5f;
    case FocusSound::pink: {
        b0 = 0.99886f * b0 + 0.0555179f * w;
        b1 = 0.99332f * b1 + 0.0750759f * w;
        b2 = 0.969f * b2 + 0.153852f * w;
        b3 = 0.8665f * b3 + 0.3104856f * w;
        b4 = 0.55f * b4 + 0.5329522f * w;
        b5 = -0.7616f * b5 - 0.016898f * w;
        const float pink = (b0 + b1 + b2 + b3 + b4 + b5 + b6 + 0.5362f * w) * 0.11f;
        b6 = 0.115926f * w;
        return pink;
    }
    }
    return 0;
}

void NoiseEngine::Generator::render(float* interleaved, std::size_t frames, int channels) noexcept
{
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float sample = nextSample();
        for (int channel = 0; channel < channels; ++channel)
            *interleaved++ = sample;
    }
}
