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
// What is known of each file's writes, under one mutex: the document of each file whose last write
// failed (touched on the writer queues, one file on one queue), and how many writes of each file
// are queued and not yet done.
struct Writes {
    std::mutex mutex;
    QHash<QString, QByteArray> failed;
    QHash<QString, int> pending;
};
Writes& writes()
{
    // Never destroyed, as the queues that use it: a write still under way while the process ends
    // (its statics destroyed) would otherwise note itself in freed memory.
    static Writes* const known = new Writes;
    return *known;
}
} // namespace

void noteWrite(const QString& path, const QByteArray& document, bool landed, const QString& error)
{
    const std::lock_guard lock(writes().mutex);
    if (landed) {
        writes().failed.remove(path);
        return;
    }
    if (!writes().failed.contains(path))
        reportFailedSave(QFileInfo(path).fileName(), error);
    writes().failed.insert(path, document);
}

std::optional<QByteArray> unlandedWrite(const QString& path)
{
    const std::lock_guard lock(writes().mutex);
    const auto found = writes().failed.constFind(path);
    return found == writes().failed.cend() ? std::nullopt : std::optional<QByteArray>(*found);
}

void writeQueued(const QString& path)
{
    const std::lock_guard lock(writes().mutex);
    ++writes().pending[path];
}

void writeDone(const QString& path)
{
    const std::lock_guard lock(writes().mutex);
    const auto found = writes().pending.find(path);
    if (found != writes().pending.end() && --*found <= 0)
        writes().pending.erase(found);
}

bool writePending(const QString& path)
{
    const std::lock_guard lock(writes().mutex);
    return writes().pending.contains(path);
}

void flushRetryingFailedWrites()
{
    // The documents' queue is idle meanwhile (this waits on the main thread, which queues them).
    documents().flush();
    shared().run([] {
        QHash<QString, QByteArray> failed;
        {
            const std::lock_guard lock(writes().mutex);
            failed = std::exchange(writes().failed, {});
        }
        for (auto it = failed.cbegin(); it != failed.cend(); ++it) {
            QString error;
            noteWrite(it.key(), it.value(), AtomicFile::write(it.key(), it.value(), &error), error);
        }
    });
    shared().flush();
}

} // namespace PersistWriter
