#include "platform/linux/LinuxHostStatistics.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/if_tun.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <map>

namespace {

// A root folder of fixture files: relative path -> content.
class Root {
public:
    void write(const std::map<QString, QByteArray>& files)
    {
        for (const auto& [relative, content] : files) {
            const QString path = m_dir.filePath(relative);
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
        }
    }
    LinuxHostStatistics statistics(const QString& diskPath = {}) const
    {
        return LinuxHostStatistics(LinuxHostStatistics::Options{m_dir.path(), diskPath.isEmpty() ? m_dir.path() : diskPath});
    }

private:
    QTemporaryDir m_dir;
};

const QByteArray netDevHeading = "Inter-|   Receive                                                |  Transmit\n"
                                 " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs drop fifo colls carrier compressed\n";

QByteArray netDevLine(const char* name, quint64 received, quint64 sent)
{
    return QByteArray(name).rightJustified(6) + ": " + QByteArray::number(received) + " 10 0 0 0 0 0 0 "
        + QByteArray::number(sent) + " 20 0 0 0 0 0 0\n";
}

} // namespace

TEST(LinuxHostStatistics, ProcessorLoadFromTwoReadingsOfProcStat)
{
    Root root;
    // user nice system idle iowait irq softirq steal guest guest_nice
    root.write({{"proc/stat", "cpu  100 10 40 800 50 5 5 0 0 0\ncpu0 50 5 20 400 25 2 3 0 0 0\nintr 12345\n"}});
    const auto first = root.statistics().cpuTicks();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (CPUTicks{100, 50, 850, 10}));

    // 75 busy ticks of 100: a load of 0.75.
    root.write({{"proc/stat", "cpu  150 20 55 820 55 5 5 0 0 0\n"}});
    const auto second = root.statistics().cpuTicks();
    ASSERT_TRUE(second);
    EXPECT_DOUBLE_EQ(CPUTicks::usage(*first, *second).value(), 0.75);
}

TEST(LinuxHostStatistics, UnreadableFilesGiveNoReading)
{
    const struct {
        const char* name;
        std::map<QString, QByteArray> files;
    } cases[] = {
        {"no files", {}},
        {"garbage", {{"proc/stat", "cpu  a b c d\n"}, {"proc/meminfo", "MemTotal: lots\n"}, {"proc/net/dev", netDevHeading + "  eth0: x y\n"}}},
        {"too few fields", {{"proc/stat", "cpu  1 2 3\n"}, {"proc/meminfo", "MemFree: 10 kB\n"}, {"proc/net/dev", netDevHeading}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Root root;
        root.write(c.files);
        const LinuxHostStatistics statistics = root.statistics();
        EXPECT_FALSE(statistics.cpuTicks());
        EXPECT_FALSE(statistics.memory());
        EXPECT_FALSE(statistics.networkCounters());
        EXPECT_EQ(statistics.physicalMemory(), 0u);
    }
}

TEST(LinuxHostStatistics, MemoryInUseIsWhatIsNotAvailable)
{
    const struct {
        const char* name;
        QByteArray meminfo;
        MemoryUsage expected;
    } cases[] = {
        {"available reported", "MemTotal:       16000000 kB\nMemFree:  1000000 kB\nMemAvailable:   10000000 kB\n",
         {6'000'000 * 1024ull, 16'000'000 * 1024ull}},
        {"older kernels: free, buffers and cache", "MemTotal: 8000 kB\nMemFree: 1000 kB\nBuffers: 500 kB\nCached: 1500 kB\n",
         {5000 * 1024ull, 8000 * 1024ull}},
        {"more available than installed", "MemTotal: 100 kB\nMemAvailable: 200 kB\n", {0, 100 * 1024ull}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Root root;
        root.write({{"proc/meminfo", c.meminfo}});
        EXPECT_EQ(root.statistics().memory(), c.expected);
        EXPECT_EQ(root.statistics().physicalMemory(), c.expected.totalBytes);
    }
}

TEST(LinuxHostStatistics, NetworkBytesOfInterfacesThatAreUpAndNotLoopback)
{
    Root root;
    root.write({
        {"proc/net/dev", netDevHeading + netDevLine("lo", 999999, 999999) + netDevLine("eth0", 1000, 2000)
                             + netDevLine("wlan0", 5000, 6000) + netDevLine("docker0", 300, 400)
                             + netDevLine("ghost", 7, 7)},
        {"sys/class/net/lo/flags", "0x9\n"},        // up, loopback
        {"sys/class/net/eth0/flags", "0x1003\n"},   // up, broadcast, multicast
        {"sys/class/net/wlan0/flags", "0x1002\n"},  // down
        {"sys/class/net/docker0/flags", "0x1003\n"},
        // "ghost" has no flags: not counted
    });
    EXPECT_EQ(root.statistics().networkCounters(),
              (NetworkCounters{{{"eth0", {1000, 2000}}, {"docker0", {300, 400}}}}));

    // Interfaces, none of them up: a reading of nothing moving.
    root.write({{"proc/net/dev", netDevHeading + netDevLine("wlan0", 5000, 6000)}});
    EXPECT_EQ(root.statistics().networkCounters(), NetworkCounters{});
}

// In a network namespace of its own (as under "unshare -n") the process's interfaces are not the
// ones /sys/class/net shows, which belong to the namespace that mounted /sys. A child process makes
// such a namespace with an interface that receives a packet; the reading must count it.
TEST(LinuxHostStatistics, NetworkBytesOfTheProcesssOwnNetworkNamespace)
{
    enum : int { counted = 0, notCounted = 1, cannotSetUp = 77 };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::unshare(CLONE_NEWNET) != 0)
            ::_exit(cannotSetUp);
        const int tun = ::open("/dev/net/tun", O_RDWR | O_CLOEXEC);
        ifreq request{};
        std::strcpy(request.ifr_name, "qmtest0");
        request.ifr_flags = IFF_TUN | IFF_NO_PI;
        if (tun < 0 || ::ioctl(tun, TUNSETIFF, &request) != 0)
            ::_exit(cannotSetUp);
        const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (socket < 0 || ::ioctl(socket, SIOCGIFFLAGS, &request) != 0)
            ::_exit(cannotSetUp);
        request.ifr_flags |= IFF_UP;
        std::array<unsigned char, 40> packet{0x45}; // an IPv4 header's first byte
        if (::ioctl(socket, SIOCSIFFLAGS, &request) != 0 || ::write(tun, packet.data(), packet.size()) != 40)
            ::_exit(cannotSetUp);
        const auto counters = LinuxHostStatistics().networkCounters();
        const bool found = counters && counters->interfaces.count("qmtest0") > 0
                           && counters->interfaces.at("qmtest0").received == 40;
        ::_exit(found ? counted : notCounted);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == cannotSetUp)
        GTEST_SKIP() << "no permission for a network namespace with a tun interface";
    EXPECT_EQ(WEXITSTATUS(status), counted);
}

TEST(LinuxHostStatistics, DiskOfTheFolderItIsGiven)
{
    Root root;
    const auto disk = root.statistics().disk();
    EXPECT_GT(disk.totalBytes, 0u);
    EXPECT_LE(disk.usedBytes, disk.totalBytes);
    EXPECT_EQ(root.statistics(QStringLiteral("/nonexistent/folder")).disk(), (HostStatistics::DiskCapacity{0, 0}));
}

TEST(LinuxHostStatistics, ThisMachineGivesEveryReading)
{
    const LinuxHostStatistics statistics;
    EXPECT_TRUE(statistics.cpuTicks());
    ASSERT_TRUE(statistics.memory());
    EXPECT_GT(statistics.memory()->totalBytes, 0u);
    EXPECT_TRUE(statistics.networkCounters());
    EXPECT_GT(statistics.disk().totalBytes, 0u);
}
