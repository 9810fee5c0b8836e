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
// (its mode is left alone). On failure returns false with errno telling why and, when given,
// fills `error` with a description for the log.
bool makeDirectory(const QString& path, QString* error = nullptr);

// Writes `bytes` to `path` atomically with mode 0600, creating the containing folder (0700).
// A link at `path` in a folder of the user's own is written through: the file it names is
// replaced and the link stays. On failure the previous file is untouched; returns false and,
// when given, fills `error`.
bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// For a process that a newer instance of the program has replaced: what it holds of the documents
// is stale, and the newer instance writes them now. From stopWrites() on, every write() of any
// thread fails and leaves the file as it is, also the writes still queued and those of the quit.
void stopWrites();
bool writesStopped();
// Undoes stopWrites() and forgets the documents held unread (see readOrSetAside, moveAside); tests only.
void resumeWrites();

// What reading a document found.
struct Document {
    enum class State {
        missing,  // nothing there: the owner's default applies
        read,     // `bytes` holds the document
        unusable, // something is there but cannot be a document of ours (`reason` says why)
        notNow,   // the process cannot open it now (out of descriptors or memory): no fault of the document
    };
    State state = State::missing;
    QByteArray bytes;
    QString reason;
};

// The caps of the documents: a setting, and a store of a tool unless its owner says otherwise.
// A store checks its cap when it writes as when it reads, so it never writes what it would refuse
// to read back; content that can outgrow a cap changes shape (files of its own beside the store).
inline constexpr qint64 settingLimit = 1 << 20;
inline constexpr qint64 storeLimit = 16 << 20;

// Whether a document of `size` bytes may be written under `maximumBytes`; when not, fills `error`
// with the same reason a read would give.
bool fitsLimit(qint64 size, qint64 maximumBytes, QString* error = nullptr);

// Reads the regular file at `path` (following links) if it holds at most `maximumBytes`. Never
// blocks on a pipe or device.
Document read(const QString& path, qint64 maximumBytes);

// The document's bytes; nothing when it is missing, or when it is unusable (then moved aside, and
// `setAside`, when given, receives the name of the copy), or when it cannot be opened now: then it
// is kept as it is, and every write() to it fails for the rest of the run (the owner starts from
// its default, and what it saves meanwhile is not written over the document it could not read).
// Prints "[!] could not open <name> now (<reason>); left it as it was" for that.
std::optional<QByteArray> readOrSetAside(const QString& path, qint64 maximumBytes, QString* setAside = nullptr);

// Moves an unusable document out of the way so that the next save cannot destroy what the user
// may still want to recover: to its name + ".corrupt", or ".corrupt-2", "-3", ... when earlier
// copies are there (they are kept). Prints "[!] could not read <name>; kept it as <copy>".
// `setAside`, when given, receives the copy's file name. When the document cannot be moved (a
// failing disk), it is held where it is for the rest of the run: every write() to it first tries
// the move again and fails, leaving the document as it was, until the move succeeds; a SetAside
// of it spares every name. Prints "[!] could not read <name> nor keep it aside (<reason>); left it
// as it was" once, and returns false.
bool moveAside(const QString& path, QString* setAside = nullptr);
// The same for a readable document that must stay where it is (the settings file, which other
// parts of the program hold open): a copy is kept under the ".corrupt" name, and
// "[!] could not read all of <name>; kept a copy as <copy>" is printed.
// When the copy cannot be written (a full disk), the document is left where it is, untouched,
// "[!] could not keep a copy of <name> (<reason>); left it as it was" is printed and the result
// is false: the owner must then change nothing in it. A document that cannot be read at all is
// moved aside as by moveAside().
bool copyAside(const QString& path, QString* setAside = nullptr);

// What was set aside for `path` (a JSON document), to spare the files it refers to: an owner that
// sweeps files no document names keeps those a set-aside copy may still name, so the copy can be
// recovered whole. A copy that is not one whole JSON document (cut short, empty, garbled, over
// `maximumBytes`, unreadable, or not a file at all) may name anything: while one is there,
// nothing is swept; nor while the document itself is held, unread, where it was (see moveAside).
class SetAside {
public:
    explicit SetAside(const QString& path, qint64 maximumBytes = 256 << 20);
    // Whether any copy mentions `name`, or may.
    bool mentions(const QString& name) const;

private:
    QList<QByteArray> m_contents;
    bool m_mayNameAnything = false;
};

// The temporary name a write or a copy uses beside `path` until it is complete:
// ".<name>.partial-XXXXXX" (six random letters and digits), or ".copy.partial-XXXXXX" for a name
// too long to carry along.
QString partialPath(const QString& path);
// Whether a file name is such a temporary name.
bool isPartialName(const QString& fileName);

// Removes the temporary files that interrupted writes left below `folder` (only our own naming,
// and only those untouched for `minimumAgeSeconds`: a write in progress in another process keeps
// its file), without entering the subfolders named in `skipped` (the user's own files). Returns
// how many were removed.
int removeStalePartialFiles(const QString& folder, const QStringList& skipped = {}, int minimumAgeSeconds = 60);
// The same for a folder of copies, one folder per copy (the shelf's "CopiedItems"): only the
// temporary names directly in `folder` are removed (the copies' pictures cut short). The copies'
// folders are never looked into: what lies there is the user's, whose files may have any name,
// also one like ours; a copy cut short goes with its whole folder, which no shelf list names.
int removeStaleCopies(const QString& folder, int minimumAgeSeconds = 60);

} // namespace AtomicFile
