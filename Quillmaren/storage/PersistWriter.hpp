#pragma once

#include "platform/WorkQueue.hpp"

#include <QByteArray>
#include <QString>

// The one background queue on which settings are encoded and written. Work runs in the order it
// was queued, one job at a time, so the writes of one key never overlap and the last value
// assigned is the last one written. flush() waits for everything queued so far; the quit sequence
// and the relaunch call it so that no settings change is lost.
namespace PersistWriter {

WorkQueue& shared();

// Prints "[!] failed to save <key>: <reason>" for a value that is not written.
void reportTooLarge(const QString& key, const QString& reason);

// On the writer queue: the last write of `path` failed with `document` (a full or read-only disk),
// or landed (`document` empty: nothing to try again).
void noteWrite(const QString& path, const QByteArray& document, bool landed);
// Writes again, on the queue, each file whose last write failed, and waits for everything queued
// so far: the quit and the relaunch call it, so that a value assigned while the disk was full is
// not lost for want of a later change.
void flushRetryingFailedWrites();

} // namespace PersistWriter
