#include "storage/PersistWriter.hpp"

#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"

#include <QFileInfo>
#include <QHash>

#include <cstdio>
#include <utility>

namespace PersistWriter {

WorkQueue& shared()
{
    // Never destroyed: settings may be assigned until the very end of the process, and the quit
    // sequence flushes the queue before the process ends.
    static WorkQueue* queue = WorkQueue::serial(QLatin1String(App::bundleIdentifier) + QStringLiteral(".settings")).release();
    return *queue;
}

void reportFailedSave(const QString& name, const QString& reason)
{
    const QByteArray line = QStringLiteral("[!] failed to save %1: %2\n").arg(name, reason).toUtf8();
    std::fputs(line.constData(), stdout);
    std::fflush(stdout);
}

namespace {
// Touched only on the writer queue: the document of each file whose last write failed.
QHash<QString, QByteArray>& failedWrites()
{
    static QHash<QString, QByteArray> failed;
    return failed;
}
} // namespace

void noteWrite(const QString& path, const QByteArray& document, bool landed, const QString& error)
{
    if (landed) {
        failedWrites().remove(path);
        return;
    }
    if (!failedWrites().contains(path))
        reportFailedSave(QFileInfo(path).fileName(), error);
    failedWrites().insert(path, document);
}

void flushRetryingFailedWrites()
{
    shared().run([] {
        const QHash<QString, QByteArray> failed = std::exchange(failedWrites(), {});
        for (auto it = failed.cbegin(); it != failed.cend(); ++it) {
            QString error;
            noteWrite(it.key(), it.value(), AtomicFile::write(it.key(), it.value(), &error), error);
        }
    });
    shared().flush();
}

} // namespace PersistWriter
