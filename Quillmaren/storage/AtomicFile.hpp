#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Private, crash-safe files: folders are created 0700, documents are written to a temporary file
// of mode 0600 in the same folder (".<name>.partial-XXXXXX") that replaces the old document in one
// rename, so a reader never sees a half-written file and nobody else can read it. Reads take only
// regular files (a link to one is fine) up to a size cap, so a pipe, a device or a runaway file
// can neither hang the program nor fill its memory. Safe to call from any thread.
namespace AtomicFile {

// Creates `path` and every missing folder above it with mode 0700. An existing folder is fine
// (its mode is left alone). On failure returns false and, when given, fills `error`.
bool makeDirectory(const QString& path, QString* error = nullptr);

// Writes `bytes` to `path` atomically with mode 0600, creating the containing folder (0700).
// On failure the previous file is untouched; returns false and, when given, fills `error`.
bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// What reading a document found.
struct Document {
    enum class State {
        missing,  // nothing there: the owner's default applies
        read,     // `bytes` holds the document
        unusable, // something is there but cannot be a document of ours (`reason` says why)
    };
    State state = State::missing;
    QByteArray bytes;
    QString reason;
};

// The caps of the documents: a setting, and a store of a tool unless its owner says otherwise.
inline constexpr qint64 settingLimit = 1 << 20;
inline constexpr qint64 storeLimit = 16 << 20;

// Reads the regular file at `path` (following links) if it holds at most `maximumBytes`. Never
// blocks on a pipe or device.
Document read(const QString& path, qint64 maximumBytes);

// The document's bytes; nothing when it is missing, or when it is unusable (then moved aside).
std::optional<QByteArray> readOrSetAside(const QString& path, qint64 maximumBytes);

// Moves an unusable document out of the way so that the next save cannot destroy what the user
// may still want to recover: to its name + ".corrupt", or ".corrupt-2", "-3", ... when earlier
// copies are there (they are kept). Prints "[!] could not read <name>; kept it as <copy>".
bool moveAside(const QString& path);

// Removes the temporary files that interrupted writes left below `folder` (only our own naming,
// and only those untouched for a minute: a write in progress in another process keeps its file),
// without entering the subfolders named in `skipped` (the user's own files). Returns how many
// were removed.
int removeStalePartialFiles(const QString& folder, const QStringList& skipped = {});

} // namespace AtomicFile
