#include "storage/PersistWriter.hpp"

#include "storage/Places.hpp"

namespace PersistWriter {

WorkQueue& shared()
{
    // Never destroyed: settings may be assigned until the very end of the process, and the quit
    // sequence flushes the queue before the process ends.
    static WorkQueue* queue = WorkQueue::serial(QLatin1String(App::bundleIdentifier) + QStringLiteral(".settings")).release();
    return *queue;
}

} // namespace PersistWriter
