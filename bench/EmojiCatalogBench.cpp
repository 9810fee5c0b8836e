// The emoji catalogue: building it (once per process in the app) and searching it as the user
// types. Target: a keyword search over the whole catalogue well under 1 ms.

#include "EmojiCatalog.hpp"

#include <benchmark/benchmark.h>

static void BM_EmojiCatalogBuild(benchmark::State& state)
{
    for (auto _ : state) {
        auto catalog = EmojiCatalog::build();
        benchmark::DoNotOptimize(catalog);
    }
}
BENCHMARK(BM_EmojiCatalogBuild)->Unit(benchmark::kMillisecond);

static void BM_EmojiCatalogSearch(benchmark::State& state, const char* query)
{
    const auto& all = EmojiCatalog::all();
    const QString text = QString::fromUtf8(query);
    for (auto _ : state) {
        auto matches = EmojiCatalog::search(text, all);
        benchmark::DoNotOptimize(matches);
    }
}
BENCHMARK_CAPTURE(BM_EmojiCatalogSearch, oneWord, "heart")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EmojiCatalogSearch, twoWords, "flag ger")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EmojiCatalogSearch, noMatch, "zzzzq xyzzy")->Unit(benchmark::kMicrosecond);
