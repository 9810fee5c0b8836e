#include "app/SingleInstance.hpp"

#include "platform/RunningApplications.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "storage/ScratchFolder.hpp"

#include <QFile>

#include <csignal>
#include <cerrno>
#include <thread>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SingleInstance {
namespace {
// The identifier file's few bytes; nothing for anything that cannot be one (a pipe, a device, a
// file of more than a line).
std::optional<QByteArray> readFile(const QString& path)
{
    AtomicFile::Document document = AtomicFile::read(path, 64);
    if (document.state != AtomicFile::Document::State::read)
        return std::nullopt;
    return std::move(document.bytes);
}

// The file this process wrote, by the folder entry and the file behind it. Each write makes a new
// file, so a newer instance's file is another one even when it holds the same number (an instance
// in another process namespace, as in a sandbox, can have the same identifier). The file is held
// open for as long as the process runs: a file system gives a removed file's number to the next
// file made once nothing holds the removed one, and the newer instance removes ours before it
// writes its own.
struct WrittenFile {
    QString path;
    dev_t device = 0;
    ino_t inode = 0;
    int held = -1;
};
std::optional<WrittenFile> writtenFile;

void hold(const QString& path)
{
    if (writtenFile && writtenFile->held >= 0)
        ::close(writtenFile->held);
    writtenFile.reset();
    const int held = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    struct stat status {};
    if (held < 0 || ::fstat(held, &status) != 0) {
        if (held >= 0)
            ::close(held);
        return;
    }
    writtenFile = WrittenFile{path, status.st_dev, status.st_ino, held};
}

// Whether the file at `path` may be the one this process wrote: it is, or this process wrote none there.
bool mayBeOwnFile(const QString& path)
{
    if (!writtenFile || writtenFile->path != path)
        return true;
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && status.st_dev == writtenFile->device
           && status.st_ino == writtenFile->inode;
}
} // namespace

std::optional<qint32> parseProcessIdentifier(QByteArrayView text)
{
    qsizetype index = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        index = 1;
    }
    if (index == text.size())
        return std::nullopt;
    // Accumulated as a negative number so that the lowest value fits too.
    qint64 value = 0;
    for (; index < text.size(); ++index) {
        const char c = text[index];
        if (c < '0' || c > '9')
            return std::nullopt;
        if (value < (std::numeric_limits<qint64>::min() + (c - '0')) / 10)
            return std::nullopt; // does not fit 64 bits
        value = value * 10 - (c - '0');
    }
    if (!negative) {
        if (value == std::numeric_limits<qint64>::min())
            return std::nullopt;
        value = -value;
    }
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

Lock::Lock()
{
    // A file only this user can open: anyone who can read a folder can open it and lock it, and
    // another user's lock on the support folder (often 0755, made by the user) would hold every
    // start and quit for as long as they liked.
    const QByteArray file = QFile::encodeName(App::processIdentifierFile() + QStringLiteral(".lock"));
    m_handle = ::open(file.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (m_handle < 0)
        return;
    struct stat status {};
    if (::fstat(m_handle, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::getuid()
        || ::flock(m_handle, LOCK_EX) != 0) {
        ::close(m_handle);
        m_handle = -1;
        return;
    }
    ::fchmod(m_handle, 0600);
}

Lock::~Lock()
{
    release();
}

void Lock::release()
{
    if (m_handle >= 0) {
        ::flock(m_handle, LOCK_UN);
        ::close(m_handle);
        m_handle = -1;
    }
}

std::optional<qint32> handOver(RunningApplications& applications)
{
    const std::optional<QByteArray> text = readFile(App::processIdentifierFile());
    if (!text)
        return std::nullopt;
    const std::optional<qint32> pid = parseProcessIdentifier(*text);
    if (!pid)
        return std::nullopt;
    if (!applications.terminate(*pid))
        return std::nullopt;
    return pid;
}

bool waitForExit(const RunningApplications& applications, qint32 pid, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (applications.hasEnded(pid))
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool writeOwnIdentifier(QString* error)
{
    const QString path = App::processIdentifierFile();
    QFile::remove(path);
    if (!AtomicFile::write(path, QByteArray::number(static_cast<qint64>(::getpid())), error))
        return false;
    hold(path);
    return true;
}

bool namesThisProcess()
{
    const QString path = App::processIdentifierFile();
    const std::optional<QByteArray> text = readFile(path);
    if (!text)
        return false;
    return text->trimmed().toLower() == QByteArray::number(static_cast<qint64>(::getpid())) && mayBeOwnFile(path);
}

bool namesAnotherProcess()
{
    const QString path = App::processIdentifierFile();
    const std::optional<QByteArray> text = readFile(path);
    if (!text)
        return false;
    const std::optional<qint32> named = parseProcessIdentifier(text->trimmed());
    return named && (*named != ::getpid() || !mayBeOwnFile(path));
}

void releaseIfOwned()
{
    Lock lock;
    if (!namesThisProcess())
        return;
    ScratchFolder::remove();
    QFile::remove(App::processIdentifierFile());
}

} // namespace SingleInstance
