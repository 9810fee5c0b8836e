#pragma once

#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "shelf/TrayDrop.hpp"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A shelf for tests over the current places (point them at a TemporaryHome first): virtual time,
// an inline cleanup queue, and records of its alerts and log lines instead of windows and output.
struct TestShelf {
    explicit TestShelf(ManualScheduler& scheduler, const Clock* clock = nullptr);

    TrayDrop& operator*() { return *shelf; }
    TrayDrop* operator->() { return shelf.get(); }

    // What the shelf records instead of showing or printing it.
    struct Record {
        QStringList alerts;
        QStringList log;
        int resolveFailures = 0; // drops whose items did not all resolve to files
        // Replaces the resolution of dropped items (App::fileURLs) when set.
        std::function<std::optional<QStringList>(const TrayDrop::Providers&)> resolve;
    };

    InlineWorkQueue* cleanup = nullptr; // owned by the shelf
    std::shared_ptr<Record> record = std::make_shared<Record>();
    std::unique_ptr<TrayDrop> shelf;
};

namespace ShelfTesting {

// Writes a file (and its folders); returns its path.
QString put(const QString& path, const QByteArray& bytes);
// A small PNG of one colour.
QByteArray png(int width, int height, Qt::GlobalColor color);

// Runs `shelf.add` for these files on a thread of its own, as the page's drop does, while the
// main thread keeps delivering; returns once the import's result is on the main thread.
void importFiles(TrayDrop& shelf, const QStringList& files);
void importProviders(TrayDrop& shelf, const TrayDrop::Providers& providers);

// An item made the real way (a copy below CopiedItems) from a new file named `name`.
TrayDrop::DropItem makeItem(const QString& folder, const QString& name, Date now, const QByteArray& bytes = "data");

} // namespace ShelfTesting
