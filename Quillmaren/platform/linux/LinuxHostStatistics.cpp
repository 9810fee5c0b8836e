#include "platform/linux/LinuxHostStatistics.hpp"

#include "Saturating.hpp"

#include <QDir>
#include <QFile>

#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstring>

namespace {

// The kernel's files are small; anything larger is not one of them.
constexpr qint64 maximumFileSize = 1 << 20;

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Files of /proc report no size: read to the end.
    return file.read(maximumFileSize);
}

std::optional<std::uint64_t> number(QByteArrayView text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    return ok ? std::optional<std::uint64_t>(value) : std::nullopt;
}

QList<QByteArrayView> fields(QByteArrayView line)
{
    QList<QByteArrayView> result;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const bool space = i == line.size() || line[i] == ' ' || line[i] == '\t';
        if (space && start >= 0) {
            result << line.sliced(start, i - start);
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return result;
}

QList<QByteArrayView> lines(QByteArrayView text)
{
    QList<QByteArrayView> result;
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf('\n');
        result << (end < 0 ? text : text.first(end));
        text = end < 0 ? QByteArrayView() : text.sliced(end + 1);
    }
    return result;
}

// The flags of an interface of the network namespace `socket` belongs to; nothing when it has no
// interface of that name.
std::optional<uint> kernelInterfaceFlags(int socket, const QString& interface)
{
    const QByteArray name = interface.toUtf8();
    ifreq request{};
    if (socket < 0 || name.isEmpty() || name.size() >= IFNAMSIZ)
        return std::nullopt;
    std::memcpy(request.ifr_name, name.constData(), static_cast<std::size_t>(name.size()));
    if (::ioctl(socket, SIOCGIFFLAGS, &request) != 0)
        return std::nullopt;
    return uint(static_cast<unsigned short>(request.ifr_flags));
}

} // namespace

LinuxHostStatistics::LinuxHostStatistics() : LinuxHostStatistics(Options{}) {}

LinuxHostStatistics::LinuxHostStatistics(Options options) : m_options(std::move(options))
{
    if (m_options.diskPath.isEmpty())
        m_options.diskPath = QDir::homePath();
}

QString LinuxHostStatistics::path(const char* relative) const
{
    return QDir(m_options.root).filePath(QString::fromLatin1(relative));
}

std::optional<CPUTicks> LinuxHostStatistics::parseStat(QByteArrayView text)
{
    for (QByteArrayView line : lines(text)) {
        const QList<QByteArrayView> parts = fields(line);
        if (parts.isEmpty() || parts[0] != "cpu")
            continue;
        // user nice system idle [iowait irq softirq steal ...]
        if (parts.size() < 5)
            return std::nullopt;
        std::uint64_t values[8] = {};
        for (qsizetype i = 1; i < parts.size() && i <= 8; ++i) {
            const auto value = number(parts[i]);
            if (!value)
                return std::nullopt;
            values[i - 1] = *value;
        }
        using Saturating::add;
        return CPUTicks{values[0], add(add(add(values[2], values[5]), values[6]), values[7]), add(values[3], values[4]),
                        values[1]};
    }
    return std::nullopt;
}

std::optional<MemoryUsage> LinuxHostStatistics::parseMeminfo(QByteArrayView text)
{
    std::optional<std::uint64_t> total, available, free, buffers, cached;
    for (QByteArrayView line : lines(text)) {
        const QList<QByteArrayView> parts = fields(line);
        if (parts.size() < 2)
            continue;
        const auto value = number(parts[1]);
        if (parts[0] == "MemTotal:")
            total = value;
        else if (parts[0] == "MemAvailable:")
            available = value;
        else if (parts[0] == "MemFree:")
            free = value;
        else if (parts[0] == "Buffers:")
            buffers = value;
        else if (parts[0] == "Cached:")
            cached = value;
    }
    if (!total || *total == 0)
        return std::nullopt;
    using Saturating::add;
    if (!available) {
        if (!free)
            return std::nullopt;
        available = add(add(*free, buffers.value_or(0)), cached.value_or(0));
    }
    const std::uint64_t totalBytes = Saturating::multiply(*total, std::uint64_t(1024));
    const std::uint64_t availableBytes = std::min(Saturating::multiply(*available, std::uint64_t(1024)), totalBytes);
    return MemoryUsage{totalBytes - availableBytes, totalBytes};
}

std::optional<NetworkCounters> LinuxHostStatistics::parseNetDev(QByteArrayView text,
                                                                const std::function<bool(const QString&)>& counts)
{
    NetworkCounters counters;
    bool anyInterface = false;
    for (QByteArrayView line : lines(text)) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue; // the two heading lines
        const QString name = QString::fromUtf8(line.first(colon)).trimmed();
        const QList<QByteArrayView> parts = fields(line.sliced(colon + 1));
        // Received: bytes packets errs drop fifo frame compressed multicast; then sent: bytes ...
        if (name.isEmpty() || parts.size() < 9)
            return std::nullopt;
        const auto received = number(parts[0]);
        const auto sent = number(parts[8]);
        if (!received || !sent)
            return std::nullopt;
        anyInterface = true;
        if (!counts(name))
            continue;
        counters.interfaces[name.toStdString()] = {*received, *sent};
    }
    return anyInterface ? std::optional(counters) : std::nullopt;
}

std::optional<CPUTicks> LinuxHostStatistics::cpuTicks() const
{
    return parseStat(readFile(path("proc/stat")));
}

std::optional<MemoryUsage> LinuxHostStatistics::memory() const
{
    return parseMeminfo(readFile(path("proc/meminfo")));
}

std::uint64_t LinuxHostStatistics::physicalMemory() const
{
    const auto usage = memory();
    return usage ? usage->totalBytes : 0;
}

HostStatistics::DiskCapacity LinuxHostStatistics::disk() const
{
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(m_options.diskPath).constData(), &info) != 0)
        return {};
    const std::uint64_t total = Saturating::multiply(std::uint64_t(info.f_blocks), std::uint64_t(info.f_frsize));
    const std::uint64_t available =
        std::min(Saturating::multiply(std::uint64_t(info.f_bavail), std::uint64_t(info.f_frsize)), total);
    return DiskCapacity{total - available, total};
}

bool LinuxHostStatistics::isUpAndNotLoopback(const QString& interface) const
{
    if (interface.contains(u'/') || interface.startsWith(u'.'))
        return false;
    const QByteArray text = readFile(QDir(m_options.root).filePath(QStringLiteral("sys/class/net/") + interface
                                                                    + QStringLiteral("/flags")))
                                .trimmed();
    bool ok = false;
    const uint flags = QString::fromLatin1(text).toUInt(&ok, 0); // "0x1003"
    return ok && (flags & IFF_UP) && !(flags & IFF_LOOPBACK);
}

std::optional<NetworkCounters> LinuxHostStatistics::networkCounters() const
{
    const QByteArray netDev = readFile(path("proc/net/dev"));
    if (QDir::cleanPath(m_options.root) != QStringLiteral("/"))
        return parseNetDev(netDev, [this](const QString& interface) { return isUpAndNotLoopback(interface); });
    // /proc/net/dev lists the interfaces of this process's network namespace, but /sys/class/net
    // those of the namespace that mounted /sys, which need not be the same one (a program started
    // with "unshare -n"): the kernel gives the flags of the process's own interfaces.
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    auto counters = parseNetDev(netDev, [socket](const QString& interface) {
        const auto flags = kernelInterfaceFlags(socket, interface);
        return flags && (*flags & IFF_UP) && !(*flags & IFF_LOOPBACK);
    });
    if (socket >= 0)
        ::close(socket);
    return counters;
}
