#include "tools/information/SystemService.hpp"

#include "Clock.hpp"
#include "platform/HostStatistics.hpp"
#include "shell/QtScheduler.hpp"

#include <QPointer>

SystemService::SystemService(HostStatistics& host, PowerSupply& power, QObject* parent)
    : SystemService(host, power, QtScheduler::main(), Clock::monotonic(), parent)
{
}

SystemService::SystemService(HostStatistics& host, PowerSupply& power, Scheduler& scheduler, const Clock& monotonic,
                             QObject* parent)
    : QObject(parent), m_host(host), m_power(power), m_scheduler(scheduler), m_clock(monotonic)
{
    m_memory.totalBytes = m_host.physicalMemory();
}

SystemService::~SystemService() = default;

void SystemService::start()
{
    ++m_visibleCount;
    if (m_timer.isPending())
        return;
    sample();
    QPointer<SystemService> self(this);
    m_timer = m_scheduler.every(
        sampleInterval,
        [self] {
            if (self)
                self->sample();
        },
        sampleTolerance);
}

void SystemService::stop()
{
    m_visibleCount = std::max(0, m_visibleCount - 1);
    if (m_visibleCount > 0)
        return;
    m_timer.cancel();
    m_previousCPU.reset();
    m_previousNet.reset();
}

std::optional<SystemService::Battery> SystemService::readBattery() const
{
    return m_power.internalBattery();
}

void SystemService::sample()
{
    if (const auto ticks = m_host.cpuTicks()) {
        if (m_previousCPU) {
            if (const auto usage = CPUTicks::usage(*m_previousCPU, *ticks)) {
                setCpu(*usage);
                setCpuHistory(appendCapped(m_cpuHistory, *usage));
            }
        }
        m_previousCPU = *ticks;
    }

    if (const auto memory = m_host.memory())
        setMemory(*memory);

    if (!m_lastSlowSample || m_clock.now() - *m_lastSlowSample >= slowSampleInterval) {
        m_lastSlowSample = m_clock.now();
        const HostStatistics::DiskCapacity disk = m_host.disk();
        setDisk(disk.usedBytes, disk.totalBytes);
        setBattery(readBattery());
    }

    if (const auto counters = m_host.networkCounters()) {
        const Date now = m_clock.now();
        if (m_previousNet) {
            if (const auto rates = NetworkCounters::rates(m_previousNet->counters, *counters, now - m_previousNet->date)) {
                setRates(rates->down, rates->up);
                setDownHistory(appendCapped(m_downHistory, rates->down));
            }
        }
        m_previousNet = NetworkSample{*counters, now};
    }
}

QList<double> SystemService::appendCapped(QList<double> history, double value)
{
    history.append(value);
    if (history.size() > historyLength)
        history.remove(0, history.size() - historyLength);
    return history;
}

QVariant SystemService::batteryValue() const
{
    return m_battery ? QVariant::fromValue(*m_battery) : QVariant();
}

void SystemService::setCpu(double value)
{
    if (m_cpu == value)
        return;
    m_cpu = value;
    emit cpuChanged();
}

void SystemService::setCpuHistory(const QList<double>& history)
{
    if (m_cpuHistory == history)
        return;
    m_cpuHistory = history;
    emit cpuHistoryChanged();
}

void SystemService::setMemory(const MemoryUsage& memory)
{
    if (m_memory == memory)
        return;
    m_memory = memory;
    emit memoryChanged();
}

void SystemService::setDisk(std::uint64_t used, std::uint64_t total)
{
    if (m_diskUsedBytes == used && m_diskTotalBytes == total)
        return;
    m_diskUsedBytes = used;
    m_diskTotalBytes = total;
    emit diskChanged();
}

void SystemService::setRates(double down, double up)
{
    if (m_downRate != down) {
        m_downRate = down;
        emit downRateChanged();
    }
    if (m_upRate != up) {
        m_upRate = up;
        emit upRateChanged();
    }
}

void SystemService::setDownHistory(const QList<double>& history)
{
    if (m_downHistory == history)
        return;
    m_downHistory = history;
    emit downHistoryChanged();
}

void SystemService::setBattery(const std::optional<Battery>& battery)
{
    if (m_battery == battery)
        return;
    m_battery = battery;
    emit batteryChanged();
}
