// The shelf on real files.
//   ImportManyFiles/N: N small files dropped at once, from the drop until the shelf and its
//     page's list hold them all (the copies are made on the import's thread); the counter
//     "longestTurnMs" is the longest the main thread went without turning its event loop
//     meanwhile, which is what the panel's user feels. Expect the longest turn to stay in tens of
//     milliseconds for 5,000 files: the items land in one assignment, the list inserts them as
//     one run, and each file type's icon is drawn once.
#include "BenchDesktop.hpp"
#include "platform/linux/MimeDropItems.hpp"
#include "shelf/DropItemListModel.hpp"
#include "shelf/TrayDrop.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/Places.hpp"
#include "storage/ScratchFolder.hpp"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

namespace {

void ImportManyFiles(benchmark::State& state)
{
    BenchHome home;
    ScratchFolder::prepare();
    const int count = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    QList<QUrl> urls;
    for (int i = 0; i < count; ++i) {
        const QString path = folder.filePath(QStringLiteral("f%1.txt").arg(i, 5, 10, QLatin1Char('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("ten bytes.") != 10) {
            state.SkipWithError("could not write the files to drop");
            return;
        }
        urls.append(QUrl::fromLocalFile(path));
    }
    TrayDrop& shelf = TrayDrop::shared();
    DropItemListModel list;
    list.setShelf(&shelf);
    double longestTurn = 0;
    for (auto _ : state) {
        shelf.setItems({});
        const MimeDropItems::Providers providers = MimeDropItems::fromUrls(urls);
        QElapsedTimer clock;
        clock.start();
        std::thread import([&shelf, providers] { shelf.add(providers); });
        qint64 lastTurn = 0;
        QTimer turns;
        QObject::connect(&turns, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longestTurn = std::max(longestTurn, double(now - lastTurn));
            lastTurn = now;
        });
        turns.start(1);
        const bool landed = runEventsUntil([&] { return list.rowCount() == count && shelf.isLoading() == 0; });
        import.join();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!landed) {
            state.SkipWithError("the import did not land within ten seconds");
            return;
        }
    }
    shelf.setItems({});
    PersistWriter::flush(); // the shelf's list and its previews are written there
    state.counters["longestTurnMs"] = longestTurn;
    // The shelf's copies are read-only, as the files they copy: the home can go once they are not.
    QDirIterator copies(App::supportDirectory(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
    while (copies.hasNext())
        QFile::setPermissions(copies.next(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

BENCHMARK(ImportManyFiles)->Arg(500)->Arg(5000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
