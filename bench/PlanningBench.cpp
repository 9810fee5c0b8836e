// The planning tools' per-keystroke and per-listing work. Targets: the quick note's counts of a
// long note (100 000 characters) in well under one frame (16 ms), since they are recomputed on
// every edit; sorting a listing of 1 000 shortcut names and filtering it as the user types well
// under 1 ms each.

#include "ShortcutList.hpp"
#include "TextCounts.hpp"

#include <benchmark/benchmark.h>

namespace {
QString longNote()
{
    QString note;
    const QString line = QStringLiteral("Buy oat milk, call Jo about the venue, résumé draft 👍🏽 before six.\n");
    while (note.size() < 100000)
        note += line;
    return note;
}

QString listing()
{
    QString text;
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("Shortcut %1 %2\n").arg((i * 7919) % 1000).arg(i % 2 ? QStringLiteral("backup") : QStringLiteral("Sync"));
    return text;
}
} // namespace

static void BM_NoteCounts(benchmark::State& state)
{
    const QString note = longNote();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextCounts::words(note));
        benchmark::DoNotOptimize(TextCounts::characters(note));
    }
}
BENCHMARK(BM_NoteCounts)->Unit(benchmark::kMillisecond);

static void BM_ShortcutListing(benchmark::State& state)
{
    const QString text = listing();
    for (auto _ : state)
        benchmark::DoNotOptimize(ShortcutList::names(text));
}
BENCHMARK(BM_ShortcutListing)->Unit(benchmark::kMicrosecond);

static void BM_ShortcutFilter(benchmark::State& state)
{
    const QStringList names = ShortcutList::names(listing());
    for (auto _ : state)
        benchmark::DoNotOptimize(ShortcutList::filtered(names, QStringLiteral("BACK")));
}
BENCHMARK(BM_ShortcutFilter)->Unit(benchmark::kMicrosecond);
