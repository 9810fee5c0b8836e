#pragma once

#include "ClipboardHistory.hpp"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>

// The clipboard's large texts, kept as images are: one file each beside the history,
// "Clipboard/Texts/<content hash>.txt" (UTF-8, 0600 in a 0700 folder), so that "history.json"
// stays a small document of the plain form however much the user copies.
//
// - A text over `largeTextBytes` (1 MiB of UTF-8) goes to its file when it is captured; the clip
//   keeps only its beginning (`beginningLength` characters, for its title, its row and search)
//   and the file's name ("textFileName"). Its secret check is made on the whole text first.
// - When the history is saved and its document would still pass the store's cap (many texts
//   just under 1 MiB, hundreds of favourites), the largest texts left inside are moved to their
//   files too, until it fits: the history never writes what its reader would refuse.
// - The whole text is read back from the file when the clip is copied or pasted.
// - Files are named by content, so a text copied again finds its file; files no clip names are
//   removed only after the history was read successfully (ClipboardService).
//
// Blocking file work: run it on a worker queue, never on the main thread.
namespace ClipboardTexts {

inline constexpr qint64 largeTextBytes = 1 << 20;
inline constexpr qsizetype beginningLength = 4096;

// The file a text of this content hash lives in (a bare name).
QString fileName(const QString& contentHash);

// The first `length` characters of `text`, never splitting a surrogate pair.
QString beginning(const QString& text, qsizetype length = beginningLength);

// A captured text or link as a clip: its kind and hash worked out here, off the main thread, and
// a text over `largeTextBytes` written to its file in `folder` and kept there. Nothing when
// `refuseSecrets` and the text holds a secret, or when the file cannot be written (the capture is
// dropped, as an image that cannot be stored is).
std::optional<ClipboardItem> capture(const QString& text, const QUuid& id, Date copiedAt,
                                     const std::optional<QString>& sourceApp, bool refuseSecrets,
                                     const QString& folder);

// Moves the clip's text to its file in `folder` (written unless there already) and keeps only its
// beginning in the clip. False when the file cannot be written.
bool keepInFile(ClipboardItem& clip, const QString& folder);

// The history as its document stores it: texts over `largeTextBytes` in their files, and more of
// the largest when the document would otherwise pass `maximumBytes`. The document's bytes, or
// nothing (with `error` filled in) when even that does not fit or a file cannot be written.
std::optional<QByteArray> storedDocument(const ClipboardHistory& history, const QString& folder, qint64 maximumBytes,
                                         QString* error = nullptr);

// The whole text of a clip: from its file when it has one, else its own text. Nothing when the
// file is gone or unreadable.
std::optional<QString> wholeText(const ClipboardItem& clip, const QString& folder);

// The path of the clip's text file in `folder`; "" for a name that is no plain file name.
QString path(const QString& folder, const std::optional<QString>& fileName);

// Removes the files of `folder` whose names are not in `inUse` (after a successful read only),
// sparing those written or used since `readAt` (saves and captures made after the read).
void removeUnreferenced(const QString& folder, const QSet<QString>& inUse, const QDateTime& readAt);

// The text files that the clips of `history` name.
QSet<QString> fileNames(const ClipboardHistory& history);

} // namespace ClipboardTexts
