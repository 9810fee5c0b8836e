#pragma once

#include "platform/HostStatistics.hpp"

#include <QByteArrayView>
#include <QString>

#include <functional>

// The counters on Linux, from the kernel's files: /proc/stat (processor ticks), /proc/meminfo
// (memory), /proc/net/dev with each interface's flags (network bytes of interfaces that are up and
// not loopback), and statvfs of the home folder (disk). All paths hang below a root folder, so
// tests hand in a folder of fixture files. Below the root "/" the flags come from the kernel for
// the process's own network namespace; below any other root from sys/class/net/<interface>/flags.
class LinuxHostStatistics final : public HostStatistics {
public:
    struct Options {
        QString root = QStringLiteral("/");
        QString diskPath; // empty: the home folder
    };

    LinuxHostStatistics();
    explicit LinuxHostStatistics(Options options);

    std::optional<CPUTicks> cpuTicks() const override;
    std::optional<MemoryUsage> memory() const override;
    DiskCapacity disk() const override;
    std::optional<NetworkCounters> networkCounters() const override;
    std::uint64_t physicalMemory() const override;

    // The parsers of the kernel's files, given their text.
    // "cpu user nice system idle iowait irq softirq steal ...": interrupts and stolen time count
    // as system time, waiting for input as idle time.
    static std::optional<CPUTicks> parseStat(QByteArrayView text);
    // MemTotal and MemAvailable (else MemFree + Buffers + Cached), in kB.
    static std::optional<MemoryUsage> parseMeminfo(QByteArrayView text);
    // The received and sent bytes of each interface that `counts` accepts. A name listed twice
    // keeps its last line.
    static std::optional<NetworkCounters> parseNetDev(QByteArrayView text,
                                                      const std::function<bool(const QString&)>& counts);

private:
    QString path(const char* relative) const;
    bool isUpAndNotLoopback(const QString& interface) const;

    Options m_options;
};
