#pragma once

#include "CPUTicks.hpp"
#include "Date.hpp"
#include "MemoryUsage.hpp"
#include "NetworkCounters.hpp"
#include "Scheduler.hpp"
#include "platform/PowerSupply.hpp"

#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

class Clock;
class HostStatistics;

// The system sampler: the load of all processors, the memory in use, the capacity of the disk
// that holds the user's files, the network throughput and the internal battery, measured while
// somebody looks at them.
//
// Each system page on screen calls `start` when it appears and `stop` when it goes; while at least
// one is on screen the service samples once at once and then every second. Disk and battery are
// read at most every 30 s. The newest 60 processor loads and download rates are kept for the
// graphs. Stopping drops the baselines (the first pass after a start only records new ones) and
// keeps the readings and histories. Intervals are measured on a clock that never goes back, so a
// wall clock that is set back stops neither the slow readings nor the rates.
//
// Every observed value announces a change only when the new value differs. A reading that fails
// leaves its values as they were (a failed disk reading reads as empty). Main thread only.
class SystemService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(double cpu READ cpu NOTIFY cpuChanged)
    Q_PROPERTY(QList<double> cpuHistory READ cpuHistory NOTIFY cpuHistoryChanged)
    Q_PROPERTY(double memoryUsedBytes READ memoryUsedBytes NOTIFY memoryChanged)
    Q_PROPERTY(double memoryTotalBytes READ memoryTotalBytes NOTIFY memoryChanged)
    Q_PROPERTY(double diskUsedBytes READ diskUsedBytesValue NOTIFY diskChanged)
    Q_PROPERTY(double diskTotalBytes READ diskTotalBytesValue NOTIFY diskChanged)
    Q_PROPERTY(double downRate READ downRate NOTIFY downRateChanged)
    Q_PROPERTY(double upRate READ upRate NOTIFY upRateChanged)
    Q_PROPERTY(QList<double> downHistory READ downHistory NOTIFY downHistoryChanged)
    // A SystemService::Battery, or undefined on a machine without one.
    Q_PROPERTY(QVariant battery READ batteryValue NOTIFY batteryChanged)

public:
    using Battery = BatteryReading;

    static constexpr double sampleInterval = 1.0;
    static constexpr double sampleTolerance = 0.1;
    static constexpr double slowSampleInterval = 30.0; // disk and battery
    static constexpr int historyLength = 60;

    // `host` and `power` outlive the service. Production samples on the main-thread scheduler and
    // measures on the monotonic clock.
    SystemService(HostStatistics& host, PowerSupply& power, QObject* parent = nullptr);
    SystemService(HostStatistics& host, PowerSupply& power, Scheduler& scheduler, const Clock& monotonic,
                  QObject* parent = nullptr);
    ~SystemService() override;

    double cpu() const { return m_cpu; }
    const QList<double>& cpuHistory() const { return m_cpuHistory; }
    const MemoryUsage& memory() const { return m_memory; }
    std::uint64_t diskUsedBytes() const { return m_diskUsedBytes; }
    std::uint64_t diskTotalBytes() const { return m_diskTotalBytes; }
    double downRate() const { return m_downRate; }
    double upRate() const { return m_upRate; }
    const QList<double>& downHistory() const { return m_downHistory; }
    const std::optional<Battery>& battery() const { return m_battery; }
    int visibleCount() const { return m_visibleCount; }
    bool isSampling() const { return m_timer.isPending(); }

    // A page came on screen: counts it and starts sampling (one pass at once) when it is not running.
    Q_INVOKABLE void start();
    // A page left the screen: uncounts it (never below 0) and stops sampling at 0.
    Q_INVOKABLE void stop();

    // The internal battery now, or nothing on a machine without one; also read by the activity
    // refresh of the services container.
    virtual std::optional<Battery> readBattery() const;

    // One sampling pass.
    void sample();

    // `history` with `value` appended, keeping only the newest `historyLength` values.
    static QList<double> appendCapped(QList<double> history, double value);

signals:
    void cpuChanged();
    void cpuHistoryChanged();
    void memoryChanged();
    void diskChanged();
    void downRateChanged();
    void upRateChanged();
    void downHistoryChanged();
    void batteryChanged();

private:
    double memoryUsedBytes() const { return double(m_memory.usedBytes); }
    double memoryTotalBytes() const { return double(m_memory.totalBytes); }
    double diskUsedBytesValue() const { return double(m_diskUsedBytes); }
    double diskTotalBytesValue() const { return double(m_diskTotalBytes); }
    QVariant batteryValue() const;

    void setCpu(double value);
    void setCpuHistory(const QList<double>& history);
    void setMemory(const MemoryUsage& memory);
    void setDisk(std::uint64_t used, std::uint64_t total);
    void setRates(double down, double up);
    void setDownHistory(const QList<double>& history);
    void setBattery(const std::optional<Battery>& battery);

    HostStatistics& m_host;
    PowerSupply& m_power;
    Scheduler& m_scheduler;
    const Clock& m_clock;

    double m_cpu = 0;
    QList<double> m_cpuHistory;
    MemoryUsage m_memory;
    std::uint64_t m_diskUsedBytes = 0;
    std::uint64_t m_diskTotalBytes = 0;
    double m_downRate = 0;
    double m_upRate = 0;
    QList<double> m_downHistory;
    std::optional<Battery> m_battery;

    ScheduledWork m_timer;
    std::optional<CPUTicks> m_previousCPU;
    struct NetworkSample {
        NetworkCounters counters;
        Date date;
    };
    std::optional<NetworkSample> m_previousNet;
    int m_visibleCount = 0;
    std::optional<Date> m_lastSlowSample; // none: never (the distant past)
};
