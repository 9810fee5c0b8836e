#include "storage/FileCopy.hpp"

#include "Bidi.hpp"
#include "storage/AtomicFile.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace FileCopy {
namespace {

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Writes all of `bytes` to `fd`; false with errno telling why. Written here rather than through
// QFile, which takes a write the disk cut short (a full disk, a file size limit) for a partial
// success and keeps no reason for it: the user would read "Unknown error".
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* next = bytes.constData();
    size_t left = static_cast<size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        next += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

bool copyLink(const QString& source, const QString& destination, QString* error)
{
    const QByteArray from = QFile::encodeName(source);
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink(from.constData(), target.data(), static_cast<size_t>(target.size()));
    if (length < 0 || length >= target.size()) {
        if (error)
            *error = failure(source, systemReason());
        return false;
    }
    target.truncate(length);
    if (::symlink(target.constData(), QFile::encodeName(destination).constData()) != 0) {
        if (error)
            *error = failure(source, systemReason());
        return false;
    }
    return true;
}

// Whether a file holds fewer blocks than its size needs: a sparse file (a disk image, say), whose
// holes take no room and must not be written out as zeros (a 100 GB image with little in it would
// fill the disk).
bool isSparse(int from)
{
    struct stat status {};
    return ::fstat(from, &status) == 0 && S_ISREG(status.st_mode) && qint64(status.st_blocks) * 512 < status.st_size;
}

// Copies the data of a sparse file and leaves its holes holes: only the parts the file system
// says hold data are written, then the copy takes the file's size. Whether it all went.
bool copyData(int from, int to)
{
    struct stat status {};
    if (::fstat(from, &status) != 0)
        return false;
    const off_t size = status.st_size;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    off_t offset = 0;
    while (offset < size) {
        off_t data = ::lseek(from, offset, SEEK_DATA);
        if (data < 0) {
            if (errno == ENXIO)
                break; // a hole up to the end
            if (errno != EINVAL)
                return false;
            data = offset; // the file system cannot tell: all data
        }
        off_t hole = ::lseek(from, data, SEEK_HOLE);
        if (hole < 0 || hole > size)
            hole = size;
        if (::lseek(to, data, SEEK_SET) < 0)
            return false;
        for (off_t at = data; at < hole;) {
            const ssize_t got = ::pread(from, chunk.data(), size_t(std::min<off_t>(chunk.size(), hole - at)), at);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return false;
            if (got == 0) {
                hole = at; // shortened meanwhile
                break;
            }
            if (!writeAll(to, QByteArray::fromRawData(chunk.constData(), got)))
                return false;
            at += got;
        }
        offset = hole;
    }
    return ::ftruncate(to, size) == 0;
}

bool copyFile(const QFileInfo& source, const QString& destination, QString* error)
{
    QFile from(source.filePath());
    if (!from.open(QIODevice::ReadOnly)) {
        if (error)
            *error = failure(source.filePath(), from.errorString());
        return false;
    }
    QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (source.permissions() & QFileDevice::ExeOwner)
        mode |= QFileDevice::ExeOwner;
    QFile to(destination);
    // NewOnly: an existing file or link at the destination fails the copy instead of being written through.
    if (!to.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered, mode)) {
        if (error)
            *error = failure(source.filePath(), to.errorString());
        return false;
    }
    // A failed copy leaves nothing behind.
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = failure(source.filePath(), reason);
        to.close();
        to.remove();
        return false;
    };
    if (isSparse(from.handle())) {
        if (!copyData(from.handle(), to.handle()))
            return fail(systemReason());
    } else {
        QByteArray chunk;
        for (;;) {
            chunk = from.read(1 << 20);
            if (chunk.isEmpty())
                break;
            if (!writeAll(to.handle(), chunk))
                return fail(systemReason());
        }
        if (from.error() != QFileDevice::NoError)
            return fail(from.errorString());
    }
    // The umask may have taken bits away; the mode is the one asked for either way.
    to.setPermissions(mode);
    return true;
}

// Every name in the folder but "." and "..", read from the folder itself: Qt's listing leaves out
// whatever it cannot reach under the name it reads, and an unreadable folder lists as empty, so a
// copy made from it could be partial without a sign. Nothing when the folder cannot be read or a
// name is no UTF-8 text (it would read back with a replacement character, naming no file).
std::optional<QStringList> entryNames(const QString& folder, QString* error)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(QFile::encodeName(folder).constData()), ::closedir);
    if (!listing) {
        if (error)
            *error = failure(folder, systemReason());
        return std::nullopt;
    }
    QStringList names;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(listing.get());
        if (!entry)
            break;
        const QByteArray raw(entry->d_name);
        if (raw == "." || raw == "..")
            continue;
        const QString name = QFile::decodeName(raw);
        if (QFile::encodeName(name) != raw) {
            if (error)
                *error = failure(folder + QLatin1Char('/') + name,
                                 QCoreApplication::translate("FileCopy", "The name is not valid UTF-8."));
            return std::nullopt;
        }
        names.append(name);
    }
    if (errno != 0) {
        if (error)
            *error = failure(folder, systemReason());
        return std::nullopt;
    }
    return names;
}

bool copyEntry(const QString& source, const QString& destination, QString* error);

// The copy keeps the original's modification time, as a file manager's copy does (a photo keeps
// its date). A time that cannot be set leaves the copy as it is: it is whole either way.
void keepModificationTime(const QString& source, const QString& destination)
{
    struct stat original {};
    if (::stat(QFile::encodeName(source).constData(), &original) != 0)
        return;
    const timespec times[2] = {{0, UTIME_OMIT}, original.st_mtim};
    ::utimensat(AT_FDCWD, QFile::encodeName(destination).constData(), times, AT_SYMLINK_NOFOLLOW);
}

// Moves the finished copy to its name, which must still be free: a file or link planted there
// meanwhile is never replaced.
bool publish(const QString& partial, const QString& destination, const QString& source, QString* error)
{
    const QByteArray from = QFile::encodeName(partial);
    const QByteArray to = QFile::encodeName(destination);
    int status = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    if (status != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without the no-replace rename: the check and the rename are two steps.
        struct stat existing {};
        if (::lstat(to.constData(), &existing) == 0)
            errno = EEXIST;
        else
            status = ::rename(from.constData(), to.constData());
    }
    if (status == 0)
        return true;
    if (error)
        *error = failure(source, systemReason());
    return false;
}

} // namespace

bool copyItem(const QString& source, const QString& destination, QString* error)
{
    // Made under a temporary name beside its place and renamed when complete: nobody (and no
    // crash) ever sees a half-made copy under its real name. Stale temporary copies go at the
    // next start.
    const QString partial = AtomicFile::partialPath(destination);
    if (!copyEntry(source, partial, error)) {
        removeItem(partial);
        return false;
    }
    if (!publish(partial, destination, source, error)) {
        removeItem(partial);
        return false;
    }
    return true;
}

namespace {

bool copyEntry(const QString& source, const QString& destination, QString* error)
{
    const QFileInfo info(source);
    if (info.isFile()) {
        if (!copyFile(info, destination, error))
            return false;
        keepModificationTime(source, destination);
        return true;
    }
    if (!info.isDir()) {
        if (error)
            *error = failure(source, info.exists() || info.isSymLink()
                                         ? notAFileOrFolder()
                                         : QCoreApplication::translate("FileCopy", "The file does not exist."));
        return false;
    }
    if (::mkdir(QFile::encodeName(destination).constData(), 0700) != 0) {
        if (error)
            *error = failure(source, systemReason());
        return false;
    }
    const std::optional<QStringList> names = entryNames(source, error);
    if (!names)
        return false;
    for (const QString& name : *names) {
        const QFileInfo entry(source + QLatin1Char('/') + name);
        const QString to = destination + QLatin1Char('/') + name;
        if (entry.isSymLink()) {
            if (!copyLink(entry.filePath(), to, error))
                return false;
        } else if (entry.isFile() || entry.isDir() || !entry.exists()) {
            // An entry gone since the listing fails the copy as a missing file does.
            if (!copyEntry(entry.filePath(), to, error))
                return false;
        }
    }
    // Set last: every entry made inside moved the folder's own time.
    keepModificationTime(source, destination);
    return true;
}

} // namespace

QString lastComponent(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

bool isMissing(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return false;
    return errno == ENOENT || errno == ENOTDIR || errno == ELOOP;
}

QString failure(const QString& path, const QString& reason)
{
    const QString name = lastComponent(path);
    return QCoreApplication::translate("FileCopy", "\u201c%1\u201d could not be copied: %2").arg(Bidi::isolated(name), reason);
}

QString notAFileOrFolder()
{
    return QCoreApplication::translate("FileCopy", "Not a file or folder.");
}

bool removeItem(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        return QFile::remove(path);
    if (!info.exists())
        return true;
    // removeRecursively deletes links inside as links; the folder itself is no link (checked above).
    return QDir(path).removeRecursively();
}

} // namespace FileCopy
