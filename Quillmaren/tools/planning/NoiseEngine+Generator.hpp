#pragma once

#include "tools/planning/FocusSound.hpp"
#include "tools/planning/NoiseEngine.hpp"

#include <cstddef>
#include <cstdint>

// The sample generator behind one started focus sound: Marsaglia's 32-bit xorshift (13, 17, 5)
// read as a signed white value in -1 ... 1, then shaped by one fixed filter (white as it is,
// brown as a leaky integrator, pink by Paul Kellet's refined seven-state filter). All arithmetic
// is single precision, evaluated exactly as written and summed from left to right; the file that
// defines it is compiled without floating-point contraction, so a seed gives the same samples,
// bit for bit, on every processor.
//
// Used on the audio thread only, once handed over; it allocates nothing and takes no locks.
class NoiseEngine::Generator {
public:
    // `seed` must not be 0 (the fixed point of xorshift).
    Generator(FocusSound kind, std::uint32_t seed) : kind(kind), seed(seed) {}

    // A fresh seed from the system's random source, uniform over 1 ... 4,294,967,295.
    static std::uint32_t randomSeed();

    // One sample; advances the state.
    float nextSample() noexcept;
    // `frames` frames of `channels` interleaved samples, each frame one sample on every channel.
    void render(float* interleaved, std::size_t frames, int channels) noexcept;

    // The white value of a state: the state read as a signed 32-bit integer, times 2^-31.
    static float white(std::uint32_t state) noexcept;

    const FocusSound kind;
    std::uint32_t seed;
    float b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0; // pink-filter states
    float brown = 0;                                               // brown-filter state
};
