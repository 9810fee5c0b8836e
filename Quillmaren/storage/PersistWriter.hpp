#pragma once

#include "platform/WorkQueue.hpp"

#include <QByteArray>
#include <QString>

#include <optional>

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
// The document of `path`'s last write, when it failed (what a full or read-only disk kept off the
// file, to be tried again at the quit).
std::optional<QByteArray> unlandedWrite(const QString& path);
// A write of `path` was queued (main thread) or is done (on its queue): while one is on its way,
// the file holds an older value than the one last assigned.
void writeQueued(const QString& path);
void writeDone(const QString& path);
bool writePending(const QString& path);
// Writes again, on the settings' queue, each file whose last write failed (on either queue), and
// waits for everything queued on both so far: the quit and the relaunch call it, so that a value
// assigned while the disk was full is not lost for want of a later change. A file that still
// cannot be written prints its line again: its value is lost with the program.
void flushRetryingFailedWrites();

} // namespace PersistWriter
