#pragma once

#include <QByteArray>
#include <QString>

// Private, crash-safe files: folders are created 0700, documents are written to a temporary file
// that gets mode 0600 before it replaces the old document in one rename, so a reader never sees a
// half-written file and nobody else can read it. Safe to call from any thread.
namespace AtomicFile {

// Creates `path` and every missing folder above it with mode 0700. An existing folder is fine
// (its mode is left alone). On failure returns false and, when given, fills `error`.
bool makeDirectory(const QString& path, QString* error = nullptr);

// Writes `bytes` to `path` atomically with mode 0600, creating the containing folder (0700).
// On failure the previous file is untouched; returns false and, when given, fills `error`.
bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Moves an unreadable document out of the way (its name + ".corrupt", replacing an older one) so
// that the next save cannot destroy what the user may still want to recover.
bool moveAside(const QString& path);

} // namespace AtomicFile
