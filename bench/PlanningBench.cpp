// The planning tools' per-keystroke and per-listing work. Targets: the quick note's counts of a
// note as long as the page counts at once on every edit (NoteCounts::countedAtOnce) in well under
// 2 ms; of a note of 1 000 000 characters, counted off the main thread, in well under a tenth of a
// second (how long the counts lag behind typing); sorting a listing of 1 000 shortcut names and
// filtering it as the user types well under 1 ms each.

#include "ShortcutList.hpp"
#include "TextCounts.hpp"
#include "tools/planning/QuickNotePage.hpp"

#include <benchmark/benchmark.h>

namespace {
QString longNote(qsizetype characters)
{
    QString note;
    const QString line = QStringLiteral("Buy oat milk, call Jo about the venue, résumé draft 👍🏽 before six.\n");
    while (note.size() < characters)
        note += line;
    note.truncate(characters);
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
    const QString note = longNote(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextCounts::words(note));
        benchmark::DoNotOptimize(TextCounts::characters(note));
    }
}
BENCHMARK(BM_NoteCounts)->Arg(NoteCounts::countedAtOnce)->Arg(1000000)->Unit(benchmark::kMillisecond);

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
