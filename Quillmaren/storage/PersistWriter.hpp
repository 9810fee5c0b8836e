#pragma once

#include "platform/WorkQueue.hpp"

// The one background queue on which settings are encoded and written. Work runs in the order it
// was queued, one job at a time, so the writes of one key never overlap and the last value
// assigned is the last one written. flush() waits for everything queued so far; the quit sequence
// and the relaunch call it so that no settings change is lost.
namespace PersistWriter {

WorkQueue& shared();

// Prints "[!] failed to save <key>: <reason>" for a value that is not written.
void reportTooLarge(const QString& key, const QString& reason);

} // namespace PersistWriter
