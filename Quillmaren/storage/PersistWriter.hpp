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
// The queue on which the tools' own documents (JSONStore::writeInBackground: the todos, the
// snippets, the timer's settings) are written: one of their own, so that a change is not kept
// waiting behind the settings every start writes back (seconds each on a slow disk).
WorkQueue& documents();
// Waits for everything queued on both so far.
void flush();

// Prints "[!] failed to save <name>: <reason>" for a value that is not written (too large, or a
// write that failed).
void reportFailedSave(const QString& name, const QString& reason);

// On a writer queue: the last write of `path` failed with `document` (a full or read-only disk)
// for `error`, or landed (nothing to try again). A file's first failure in a row prints
// "[!] failed to save <file name>: <error>".
void noteWrite(const QString& path, const QByteArray& document, bool landed, const QString& error = {});
// Writes again, on the settings' queue, each file whose last write failed (on either queue), and
// waits for everything queued on both so far: the quit and the relaunch call it, so that a value
// assigned while the disk was full is not lost for want of a later change. A file that still
// cannot be written prints its line again: its value is lost with the program.
void flushRetryingFailedWrites();

} // namespace PersistWriter
