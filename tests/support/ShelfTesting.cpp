#include "ShelfTesting.hpp"

#include "FakeDropItem.hpp"
#include "shell/TemporaryDrop.hpp"
#include "storage/AtomicFile.hpp"

#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QImage>

#include <sys/stat.h>

#include <thread>

TestShelf::TestShelf(ManualScheduler& scheduler, const Clock* clock)
{
    TrayDrop::Parts parts;
    parts.scheduler = &scheduler;
    parts.clock = clock ? clock : &scheduler;
    auto queue = std::make_unique<InlineWorkQueue>();
    cleanup = queue.get();
    parts.cleanupQueue = std::move(queue);
    parts.showError = [record = record](const QString& message) { record->alerts.append(message); };
    parts.log = [record = record](const QString& line) { record->log.append(line); };
    parts.resolve = [record = record](const TrayDrop::Providers& providers) {
        if (record->resolve)
            return record->resolve(providers);
        return App::fileURLs(providers, [record] { ++record->resolveFailures; });
    };
    shelf = std::make_unique<TrayDrop>(std::move(parts));
}

namespace ShelfTesting {

QString put(const QString& path, const QByteArray& bytes)
{
    AtomicFile::write(path, bytes);
    return path;
}

QByteArray png(int width, int height, Qt::GlobalColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void importProviders(TrayDrop& shelf, const TrayDrop::Providers& providers)
{
    QEventLoop loop;
    std::thread worker([&] {
        shelf.add(providers);
        // Queued after the import's own result, so the loop ends once that has landed.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
}

void importFiles(TrayDrop& shelf, const QStringList& files)
{
    TrayDrop::Providers providers;
    for (const QString& file : files)
        providers.push_back(std::make_shared<FakeDropItem>(file));
    importProviders(shelf, providers);
}

TrayDrop::DropItem makeItem(const QString& folder, const QString& name, Date now, const QByteArray& bytes)
{
    auto item = TrayDrop::DropItem::create(put(folder + QLatin1Char('/') + name, bytes), now);
    if (!item)
        return {};
    item->addTypeIcon(); // as the shelf does when it publishes an import
    return *item;
}

} // namespace ShelfTesting
