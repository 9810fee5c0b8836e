// The focus-sound generator on the audio thread. Budget: 44,100 stereo frames a second, that is
// 88,200 samples a second written. "times_budget" reports how many times over the generator meets it
// on this machine (the rest of the thread's time is headroom).

#include "platform/AudioOutput.hpp"
#include "tools/planning/NoiseEngine+Generator.hpp"

#include <benchmark/benchmark.h>

#include <array>

namespace {
constexpr double budget = AudioOutput::sampleRate * AudioOutput::channelCount; // samples per second

void report(benchmark::State& state, double samples)
{
    state.SetItemsProcessed(static_cast<int64_t>(samples));
    state.counters["times_budget"] = benchmark::Counter(samples / budget, benchmark::Counter::kIsRate);
}
} // namespace

// One sample at a time, as the render loop asks for them.
static void BM_NoiseNextSample(benchmark::State& state, FocusSound kind)
{
    NoiseEngine::Generator generator(kind, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.nextSample());
    report(state, double(state.iterations()) * AudioOutput::channelCount);
}
BENCHMARK_CAPTURE(BM_NoiseNextSample, white, FocusSound::white);
BENCHMARK_CAPTURE(BM_NoiseNextSample, brown, FocusSound::brown);
BENCHMARK_CAPTURE(BM_NoiseNextSample, pink, FocusSound::pink);

// A whole pull of 512 stereo frames into an interleaved buffer, as the sound server takes them.
static void BM_NoiseRenderBuffer(benchmark::State& state, FocusSound kind)
{
    constexpr std::size_t frames = 512;
    std::array<float, frames * AudioOutput::channelCount> buffer{};
    NoiseEngine::Generator generator(kind, 1);
    for (auto _ : state) {
        generator.render(buffer.data(), frames, AudioOutput::channelCount);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    report(state, double(state.iterations()) * double(buffer.size()));
}
BENCHMARK_CAPTURE(BM_NoiseRenderBuffer, white, FocusSound::white);
BENCHMARK_CAPTURE(BM_NoiseRenderBuffer, brown, FocusSound::brown);
BENCHMARK_CAPTURE(BM_NoiseRenderBuffer, pink, FocusSound::pink);
