#pragma once

#include <QString>

// Private copies of the user's files and folders, for the shelf and the dropped-file scratch area.
// Safe to call from any thread; blocking: never call it on the main thread.
namespace FileCopy {

// Copies a regular file, or a folder with everything in it, to `destination`, which must not
// exist yet. Links inside a folder stay links (never followed); pipes, sockets and devices inside
// a folder are left out, and on their own they fail (reading a pipe could block for ever). Any
// other entry that cannot be copied fails the whole copy, and so does a folder that cannot be
// read or an entry whose name is no UTF-8 text: never a partial copy reported as whole.
// A sparse file's holes stay holes (a disk image of 100 GB with little in it takes little room).
// Copies are this user's only: files 0600 (0700 when the original was executable by its owner),
// folders 0700; files and folders keep their modification times. The copy is made under a temporary name beside `destination`
// (AtomicFile::partialPath) and renamed when complete, so it never shows under its name half
// made. A planted file or link at `destination` is never written through nor replaced. On failure
// returns false and, when given, fills `error` with a description naming the file.
bool copyItem(const QString& source, const QString& destination, QString* error = nullptr);

// Deletes what lies at `path`: a file, a link (never its target) or a folder with its contents.
// False when something stayed.
bool removeItem(const QString& path);

// Whether nothing lies at `path` for certain: the file system answers that it (or a folder on the
// way) does not exist. What cannot be looked at now (a folder on the way that may not be read,
// an input or output error) is not known to be missing: it may well be there, and come back.
// Links are followed: a link to nothing is missing.
bool isMissing(const QString& path);

// The last path component the way a file location names it: trailing slashes do not count
// ("/a/b/" → "b"; "/" → "").
QString lastComponent(QString path);

// The description of a failed copy of `path`: "“name” could not be copied: " and the reason.
QString failure(const QString& path, const QString& reason);
// The reason given for something that is no file or folder.
QString notAFileOrFolder();

} // namespace FileCopy
