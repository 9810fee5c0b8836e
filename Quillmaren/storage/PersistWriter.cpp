#include "storage/PersistWriter.hpp"

#include "storage/Places.hpp"

#include <cstdio>

namespace PersistWriter {

WorkQueue& shared()
{
    // Never destroyed: settings may be assigned until the very end of the process, and the quit
    // sequence flushes the queue before the process ends.
    static WorkQueue* queue = WorkQueue::serial(QLatin1String(App::bundleIdentifier) + QStringLiteral(".settings")).release();
    return *queue;
}

void reportTooLarge(const QString& key, const QString& reason)
{
    const QByteArray line = QStringLiteral("[!] failed to save %1: %2\n").arg(key, reason).toUtf8();
    std::fputs(line.constData(), stdout);
    std::fflush(stdout);
}

} // namespace PersistWriter
