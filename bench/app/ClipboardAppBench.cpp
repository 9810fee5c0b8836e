// The clipboard service on the real desktop facilities.
//   CopyToHistory: a copy by another program (xclip) until its clip is in the history; one copy
//     per repetition, 100 repetitions, median and 90th percentile. Expect about a quarter of a
//     second on average: the clipboard is read every half second.
//   Thumbnail4000x3000: the 102-pixel thumbnail of a 4000 × 3000 PNG, decoded on the image queue
//     and delivered to the main thread.
#include "BenchDesktop.hpp"
#include "clipboard/ClipboardService.hpp"
#include "platform/linux/LinuxPlatform.hpp"
#include "shell/QtScheduler.hpp"

#include "ClipboardHash.hpp"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <unistd.h>

namespace {

// A private home for the benchmarks' files, and one service over the Linux facilities.
struct Desktop {
    Desktop()
    {
        LinuxPlatform::Context context;
        context.scheduler = &QtScheduler::main();
        platform = std::make_unique<LinuxPlatform>(std::move(context));
        ClipboardService::Options options;
        service = std::make_unique<ClipboardService>(
            ClipboardService::Facilities{platform->pasteboard(), platform->frontmostApplication(),
                                         platform->syntheticInput(), platform->textRecognizer(),
                                         platform->applicationDirectory()},
            std::move(options));
        service->start();
    }

    static Desktop& shared()
    {
        static Desktop desktop;
        return desktop;
    }

    BenchHome home;
    std::unique_ptr<LinuxPlatform> platform;
    std::unique_ptr<ClipboardService> service;
};

double percentile90(const std::vector<double>& values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, size_t(double(sorted.size()) * 0.9))];
}

void CopyToHistory(benchmark::State& state)
{
    Desktop& desktop = Desktop::shared();
    static int copies = 0;
    for (auto _ : state) {
        // Copies come at any moment of the watch's half-second cycle, not right after a tick.
        const int phase = (copies * 37) % 500;
        QElapsedTimer idle;
        idle.start();
        runEventsUntil([&] { return idle.elapsed() >= phase; });
        const QString text = QStringLiteral("benchmark copy %1").arg(++copies);
        QElapsedTimer elapsed;
        elapsed.start();
        QProcess xclip;
        xclip.setStandardOutputFile(QProcess::nullDevice());
        xclip.setStandardErrorFile(QProcess::nullDevice());
        xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard"});
        xclip.write(text.toUtf8());
        xclip.closeWriteChannel();
        const bool arrived = runEventsUntil([&] {
            const auto& items = desktop.service->history().items;
            return !items.isEmpty() && items.first().text() == text;
        });
        if (!arrived) {
            state.SkipWithError("the copy never reached the history (is xclip installed and a display there?)");
            break;
        }
        state.SetIterationTime(double(elapsed.nsecsElapsed()) / 1e9);
        xclip.waitForFinished();
    }
}
BENCHMARK(CopyToHistory)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(100)
    ->ComputeStatistics("p90", percentile90)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void Thumbnail4000x3000(benchmark::State& state)
{
    Desktop& desktop = Desktop::shared();
    ClipboardService& service = *desktop.service;
    // A photograph-like picture: gradients and shapes, so the PNG does not compress to nothing.
    QImage picture(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(picture.rect(), gradient);
    for (int i = 0; i < 400; ++i)
        painter.fillRect(QRect((i * 97) % 3900, (i * 61) % 2900, 100, 100), QColor::fromHsv(i % 360, 180, 200));
    painter.end();
    QDir().mkpath(service.imagesDirectory());
    const QString original = service.imagesDirectory() + QStringLiteral("/original.png");
    picture.save(original, "png");

    int index = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new name each time, so the cache has nothing yet.
        const QString name = QStringLiteral("copy-%1.png").arg(index++);
        ::link(QFile::encodeName(original).constData(), QFile::encodeName(service.imagesDirectory() + u'/' + name).constData());
        const ClipboardItem clip(QUuid::createUuid(), ClipboardItem::Kind::image, std::nullopt, {}, name,
                                 ClipboardHash::of(name), Date{}, std::nullopt, std::nullopt);
        ClipboardHistory history = service.history();
        history.items.prepend(clip);
        service.setHistory(history);
        state.ResumeTiming();

        QSize size;
        bool done = false;
        service.thumbnail(clip, [&](QImage image) {
            size = image.size();
            done = true;
        });
        runEventsUntil([&] { return done; });
        if (size != QSize(102, 77)) {
            state.SkipWithError("no thumbnail");
            break;
        }
    }
}
BENCHMARK(Thumbnail4000x3000)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
