#include "storage/PersistWriter.hpp"

#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"

#include <QFileInfo>
#include <QHash>

#include <cstdio>
#include <mutex>
#include <utility>

namespace PersistWriter {

WorkQueue& shared()
{
    // Never destroyed: settings may be assigned until the very end of the process, and the quit
    // sequence flushes the queue before the process ends.
    static WorkQueue* queue = WorkQueue::serial(QLatin1String(App::bundleIdentifier) + QStringLiteral(".settings")).release();
    return *queue;
}

WorkQueue& documents()
{
    // Never destroyed, as the settings' queue.
    static WorkQueue* queue =
        WorkQueue::serial(QLatin1String(App::bundleIdentifier) + QStringLiteral(".documents")).release();
    return *queue;
}

void flush()
{
    documents().flush();
    shared().flush();
}

void reportFailedSave(const QString& name, const QString& reason)
{
    const QByteArray line = QStringLiteral("[!] failed to save %1: %2\n").arg(name, reason).toUtf8();
    std::fputs(line.constData(), stdout);
    std::fflush(stdout);
}

namespace {
// Touched on the writer queues, one file on one queue: the document of each file whose last write
// failed.
std::mutex failedMutex;
QHash<QString, QByteArray>& failedWrites()
{
    static QHash<QString, QByteArray> failed;
    return failed;
}
} // namespace

void noteWrite(const QString& path, const QByteArray& document, bool landed, const QString& error)
{
    const std::lock_guard lock(failedMutex);
    if (landed) {
        failedWrites().remove(path);
        return;
    }
    if (!failedWrites().contains(path))
        reportFailedSave(QFileInfo(path).fileName(), error);
    failedWrites().insert(path, document);
}

std::optional<QByteArray> unlandedWrite(const QString& path)
{
    const std::lock_guard lock(failedMutex);
    const auto found = failedWrites().constFind(path);
    return found == failedWrites().cend() ? std::nullopt : std::optional<QByteArray>(*found);
}

namespace {
std::mutex pendingMutex;
QHash<QString, int>& pendingWrites()
{
    static QHash<QString, int> pending;
    return pending;
}
} // namespace

void writeQueued(const QString& path)
{
    const std::lock_guard lock(pendingMutex);
    ++pendingWrites()[path];
}

void writeDone(const QString& path)
{
    const std::lock_guard lock(pendingMutex);
    const auto found = pendingWrites().find(path);
    if (found != pendingWrites().end() && --*found <= 0)
        pendingWrites().erase(found);
}

bool writePending(const QString& path)
{
    const std::lock_guard lock(pendingMutex);
    return pendingWrites().contains(path);
}

void flushRetryingFailedWrites()
{
    // The documents' queue is idle meanwhile (this waits on the main thread, which queues them).
    documents().flush();
    shared().run([] {
        QHash<QString, QByteArray> failed;
        {
            const std::lock_guard lock(failedMutex);
            failed = std::exchange(failedWrites(), {});
        }
        for (auto it = failed.cbegin(); it != failed.cend(); ++it) {
            QString error;
            noteWrite(it.key(), it.value(), AtomicFile::write(it.key(), it.value(), &error), error);
        }
    });
    shared().flush();
}

} // namespace PersistWriter
