// The now-playing stream with a large cover (7 MB, as a 2600 × 2600 photograph can be: 9.5 MB of
// Base64 in each line that brings it). Targets: a record that leaves the cover as it is (progress,
// a pause, several a second while seeking) folds in in well under 1 ms, the cover is not decoded
// again; a line with a new cover takes what it takes, on the record queue, never on the main thread.

#include "NowPlayingStreamState.hpp"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// A whole record with a cover of its own for each seed.
QByteArray coverLine(const char* title, unsigned seed)
{
    QByteArray cover(7 * 1024 * 1024, Qt::Uninitialized);
    std::mt19937 random(seed);
    for (char& byte : cover)
        byte = char(random());
    return R"({"type":"data","diff":false,"payload":{"bundleIdentifier":"vlc","title":")" + QByteArray(title)
           + R"(","playing":true,"artworkData":")" + cover.toBase64() + R"("}})";
}

} // namespace

static void BM_NowPlayingProgressWithALargeCover(benchmark::State& state)
{
    NowPlayingStreamState stream;
    stream.apply(coverLine("Song", 1));
    qint64 micros = 0;
    for (auto _ : state) {
        micros += 250'000;
        const QByteArray progress = R"({"type":"data","diff":true,"payload":{"elapsedTimeMicros":)"
                                    + QByteArray::number(micros) + "}}";
        benchmark::DoNotOptimize(stream.apply(progress));
    }
}
BENCHMARK(BM_NowPlayingProgressWithALargeCover)->Unit(benchmark::kMicrosecond);

static void BM_NowPlayingNewLargeCover(benchmark::State& state)
{
    const QByteArray lines[] = {coverLine("One", 1), coverLine("Two", 2)};
    NowPlayingStreamState stream;
    int next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(stream.apply(lines[next]));
        next = 1 - next;
    }
}
BENCHMARK(BM_NowPlayingNewLargeCover)->Unit(benchmark::kMillisecond);
