#include "storage/AtomicFile.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {
namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

const QString partialMarker = QStringLiteral(".partial-");

// The temporary name beside `fileName` without its six random letters. A file name may take 255
// bytes; the marks around it must still fit, so a long name is stood in for by "copy".
QString partialStem(const QString& fileName)
{
    const QString name = QFile::encodeName(fileName).size() > 200 ? QStringLiteral("copy") : fileName;
    return QLatin1String(".") + name + partialMarker;
}

std::atomic<bool> stopped = false;

// The documents nothing writes over, though their owners could not read them.
enum class Hold {
    untilSetAside, // neither read nor moved aside (a failing disk, a network home gone for a moment)
    forTheRun,     // the process could not open it at all (out of descriptors)
};
std::mutex heldMutex;
QHash<QString, Hold> held; // by absolute path

std::optional<Hold> holdOf(const QString& path)
{
    const std::lock_guard lock(heldMutex);
    if (held.isEmpty())
        return std::nullopt;
    const auto found = held.constFind(QFileInfo(path).absoluteFilePath());
    return found == held.cend() ? std::nullopt : std::optional<Hold>(*found);
}

void setHold(const QString& path, std::optional<Hold> hold)
{
    const std::lock_guard lock(heldMutex);
    if (hold)
        held.insert(QFileInfo(path).absoluteFilePath(), *hold);
    else
        held.remove(QFileInfo(path).absoluteFilePath());
}

// Closes a descriptor and removes a temporary file unless the write went through.
struct PartialFile {
    int descriptor = -1;
    QByteArray path;
    bool committed = false;

    ~PartialFile()
    {
        if (descriptor >= 0)
            ::close(descriptor);
        if (!committed && !path.isEmpty())
            ::unlink(path.constData());
    }
};

bool writeAll(int descriptor, const QByteArray& bytes)
{
    const char* next = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// Where a write of `path` lands. A link (a note kept in a synced folder and linked here) is
// written through, so it stays a link and the file it names gets the text; but only a link in a
// folder of the user's that no one else may write to (in /tmp another user could have put it
// there), or, in a folder of the user's that the group may write to (made under the umask 002 of
// systems with a group per user, as tools like stow make them), a link the user owns: no one else
// can have made it. Not round a loop either: then the link itself is replaced.
QString writtenPath(const QString& path)
{
    const QString given = QFileInfo(path).absoluteFilePath();
    QString current = given;
    for (int hop = 0; hop < 16; ++hop) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        struct stat folder {};
        if (::stat(QFile::encodeName(info.absolutePath()).constData(), &folder) != 0 || folder.st_uid != ::geteuid()
            || (folder.st_mode & S_IWOTH) != 0)
            return current;
        struct stat link {};
        if ((folder.st_mode & S_IWGRP) != 0
            && (::lstat(QFile::encodeName(current).constData(), &link) != 0 || link.st_uid != ::geteuid()))
            return current;
        const QString target = info.symLinkTarget();
        if (target.isEmpty())
            return given;
        current = target;
    }
    return given;
}

} // namespace

bool makeDirectory(const QString& path, QString* error)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(clean).isDir())
        return true;
    // Walk down from the first missing folder so that every folder we create is 0700.
    QStringList missing;
    QString current = clean;
    while (!current.isEmpty() && !QFileInfo::exists(current)) {
        missing.prepend(current);
        const QString parent = QFileInfo(current).path();
        if (parent == current)
            break;
        current = parent;
    }
    for (const QString& folder : missing) {
        const QByteArray native = QFile::encodeName(folder);
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
            const int reason = errno;
            setError(error, QStringLiteral("cannot create folder %1: %2").arg(folder, systemError()));
            errno = reason;
            return false;
        }
        // The mode asked of mkdir passes through the umask; say it again, whatever the umask.
        ::chmod(native.constData(), 0700);
    }
    if (!QFileInfo(clean).isDir()) {
        setError(error, QStringLiteral("%1 is not a folder").arg(clean));
        errno = ENOTDIR;
        return false;
    }
    return true;
}

bool fitsLimit(qint64 size, qint64 maximumBytes, QString* error)
{
    if (size <= maximumBytes)
        return true;
    setError(error, QStringLiteral("larger than %1 bytes").arg(maximumBytes));
    return false;
}

QString partialPath(const QString& path)
{
    const QFileInfo info(path);
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += letters.at(int(QRandomGenerator::global()->bounded(letters.size())));
    return info.absolutePath() + QLatin1Char('/') + partialStem(info.fileName()) + suffix;
}

bool isPartialName(const QString& fileName)
{
    static const QRegularExpression ours(QStringLiteral("^\\..+\\.partial-[A-Za-z0-9]{6}$"));
    return ours.match(fileName).hasMatch();
}

void stopWrites()
{
    stopped = true;
}

bool writesStopped()
{
    return stopped;
}

void resumeWrites()
{
    stopped = false;
    const std::lock_guard lock(heldMutex);
    held.clear();
}

bool write(const QString& path, const QByteArray& bytes, QString* error)
{
    if (stopped) {
        setError(error, QStringLiteral("a newer instance of the program keeps the files now"));
        return false;
    }
    if (const std::optional<Hold> hold = holdOf(path)) {
        if (*hold == Hold::forTheRun) {
            setError(error, QStringLiteral("it could not be opened at the start, and is left as it was"));
            return false;
        }
        // A document its owner could not read is written over only once it is out of the way.
        if (!moveAside(path)) {
            setError(error, QStringLiteral("it could not be read nor kept aside, and is left as it was"));
            return false;
        }
    }
    const QFileInfo info(writtenPath(path));
    if (!makeDirectory(info.absolutePath(), error))
        return false;
    PartialFile partial;
    partial.path = QFile::encodeName(info.absolutePath() + QLatin1Char('/') + partialStem(info.fileName())
                                     + QStringLiteral("XXXXXX"));
    // mkstemp creates the file with mode 0600 and a name nobody else could have chosen.
    partial.descriptor = ::mkostemp(partial.path.data(), O_CLOEXEC);
    if (partial.descriptor < 0) {
        partial.path.clear();
        setError(error, systemError());
        return false;
    }
    if (::fchmod(partial.descriptor, 0600) != 0 || !writeAll(partial.descriptor, bytes)
        || ::fsync(partial.descriptor) != 0) {
        setError(error, systemError());
        return false;
    }
    const int closed = ::close(partial.descriptor);
    partial.descriptor = -1;
    if (closed != 0) {
        setError(error, systemError());
        return false;
    }
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    if (::rename(partial.path.constData(), target.constData()) != 0) {
        setError(error, systemError());
        return false;
    }
    partial.committed = true;
    return true;
}

Document read(const QString& path, qint64 maximumBytes)
{
    Document document;
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking, so that opening a pipe never waits for a writer.
    const int descriptor = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        if (errno == EMFILE || errno == ENFILE || errno == ENOMEM) {
            document.state = Document::State::notNow;
            document.reason = systemError();
        } else if (errno != ENOENT && errno != ENOTDIR) {
            document.state = Document::State::unusable;
            document.reason = systemError();
        }
        return document;
    }
    PartialFile closer; // closes the descriptor, removes nothing
    closer.descriptor = descriptor;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        document.state = Document::State::unusable;
        document.reason = systemError();
        return document;
    }
    if (!S_ISREG(status.st_mode)) {
        document.state = Document::State::unusable;
        document.reason = QStringLiteral("not a regular file");
        return document;
    }
    if (status.st_size > maximumBytes) {
        document.state = Document::State::unusable;
        document.reason = QStringLiteral("larger than %1 bytes").arg(maximumBytes);
        return document;
    }
    // The file may still grow while it is read: never take more than the cap.
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(std::min<qint64>(status.st_size, maximumBytes) + 1));
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > maximumBytes)
                break;
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(total * 2, maximumBytes + 1)));
        }
        const ssize_t got = ::read(descriptor, bytes.data() + total, static_cast<size_t>(bytes.size() - total));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            document.state = Document::State::unusable;
            document.reason = systemError();
            return document;
        }
        if (got == 0)
            break;
        total += got;
    }
    if (total > maximumBytes) {
        document.state = Document::State::unusable;
        document.reason = QStringLiteral("larger than %1 bytes").arg(maximumBytes);
        return document;
    }
    bytes.truncate(static_cast<qsizetype>(total));
    document.state = Document::State::read;
    document.bytes = std::move(bytes);
    return document;
}

std::optional<QByteArray> readOrSetAside(const QString& path, qint64 maximumBytes, QString* setAside)
{
    Document document = read(path, maximumBytes);
    if (document.state == Document::State::unusable)
        moveAside(path, setAside);
    if (document.state == Document::State::notNow) {
        setHold(path, Hold::forTheRun);
        const QByteArray line = QStringLiteral("[!] could not open %1 now (%2); left it as it was\n")
                                    .arg(QFileInfo(path).fileName(), document.reason)
                                    .toUtf8();
        std::fputs(line.constData(), stdout);
        std::fflush(stdout);
    }
    if (document.state != Document::State::read)
        return std::nullopt;
    return std::move(document.bytes);
}

namespace {

QString freeAsideName(const QString& path)
{
    QString aside = path + QStringLiteral(".corrupt");
    for (int copy = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++copy)
        aside = path + QStringLiteral(".corrupt-%1").arg(copy);
    return aside;
}

void reportSetAside(const QString& path, const QString& aside, QString* setAside, bool copied = false)
{
    const QString text = copied ? QStringLiteral("[!] could not read all of %1; kept a copy as %2\n")
                                : QStringLiteral("[!] could not read %1; kept it as %2\n");
    const QByteArray line = text.arg(QFileInfo(path).fileName(), QFileInfo(aside).fileName()).toUtf8();
    std::fputs(line.constData(), stdout);
    std::fflush(stdout);
    if (setAside)
        *setAside = QFileInfo(aside).fileName();
}

bool isStale(const QFileInfo& entry, int minimumAgeSeconds)
{
    return entry.lastModified().secsTo(QDateTime::currentDateTime()) >= minimumAgeSeconds;
}

} // namespace

SetAside::SetAside(const QString& path, qint64 maximumBytes)
{
    // A document that could not be read is still where it was, naming what it names.
    if (holdOf(path))
        m_mayNameAnything = true;
    // Every copy there is, also those after a gap in the numbering and those that are no file.
    const QFileInfo document(path);
    const QRegularExpression copyName(QStringLiteral("^") + QRegularExpression::escape(document.fileName())
                                      + QStringLiteral("\\.corrupt(-[0-9]+)?$"));
    const QFileInfoList entries = document.dir().entryInfoList(
        {document.fileName() + QStringLiteral(".corrupt*")}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!copyName.match(entry.fileName()).hasMatch())
            continue;
        Document copy = entry.isFile() ? read(entry.absoluteFilePath(), maximumBytes) : Document{};
        // Only a whole document tells everything it names.
        if (copy.state != Document::State::read
            || !nlohmann::json::accept(copy.bytes.cbegin(), copy.bytes.cend())) {
            m_mayNameAnything = true;
            continue;
        }
        m_contents.append(std::move(copy.bytes));
    }
}

bool SetAside::mentions(const QString& name) const
{
    if (m_mayNameAnything)
        return true;
    const QByteArray needle = name.toUtf8();
    return std::any_of(m_contents.cbegin(), m_contents.cend(), [&](const QByteArray& bytes) { return bytes.contains(needle); });
}

bool moveAside(const QString& path, QString* setAside)
{
    const QString aside = freeAsideName(path);
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(aside);
    if (std::rename(from.constData(), to.constData()) != 0) {
        const int failure = errno;
        // Gone meanwhile: nothing left to keep.
        if (failure == ENOENT && !QFileInfo(path).isSymLink()) {
            setHold(path, std::nullopt);
            return true;
        }
        if (!holdOf(path)) {
            const QString reason = QString::fromLocal8Bit(std::strerror(failure));
            const QByteArray line = QStringLiteral("[!] could not read %1 nor keep it aside (%2); left it as it was\n")
                                        .arg(QFileInfo(path).fileName(), reason)
                                        .toUtf8();
            std::fputs(line.constData(), stdout);
            std::fflush(stdout);
        }
        setHold(path, Hold::untilSetAside);
        return false;
    }
    setHold(path, std::nullopt);
    reportSetAside(path, aside, setAside);
    return true;
}

bool copyAside(const QString& path, QString* setAside)
{
    const Document document = read(path, storeLimit);
    // What cannot be read cannot be copied either: out of the way with it, as with any document.
    if (document.state == Document::State::unusable)
        return moveAside(path, setAside);
    if (document.state != Document::State::read)
        return false;
    const QString aside = freeAsideName(path);
    QString error;
    if (!write(aside, document.bytes, &error)) {
        // A full disk: the document is readable, and it is the only copy there is. It stays where
        // it is, as it is; the next start tries again.
        const QByteArray line = QStringLiteral("[!] could not keep a copy of %1 (%2); left it as it was\n")
                                    .arg(QFileInfo(path).fileName(), error)
                                    .toUtf8();
        std::fputs(line.constData(), stdout);
        std::fflush(stdout);
        return false;
    }
    reportSetAside(path, aside, setAside, true);
    return true;
}

namespace {
// Removes `entry`, no folder, when it is not a link and has our temporary naming, untouched for
// `minimumAgeSeconds`; true when it went.
bool removeIfStalePartial(const QFileInfo& entry, int minimumAgeSeconds)
{
    return !entry.isSymLink() && isPartialName(entry.fileName())
        && isStale(entry, minimumAgeSeconds) && QFile::remove(entry.absoluteFilePath());
}
} // namespace

int removeStaleCopies(const QString& folder, int minimumAgeSeconds)
{
    int removed = 0;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (removeIfStalePartial(entry, minimumAgeSeconds))
            ++removed;
    }
    return removed;
}

int removeStalePartialFiles(const QString& folder, const QStringList& skipped, int minimumAgeSeconds)
{
    int removed = 0;
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            continue; // never followed out of our folder
        if (entry.isDir()) {
            if (!skipped.contains(entry.fileName()))
                removed += removeStalePartialFiles(entry.absoluteFilePath(), {}, minimumAgeSeconds);
        } else if (removeIfStalePartial(entry, minimumAgeSeconds)) {
            ++removed;
        }
    }
    return removed;
}

} // namespace AtomicFile
