// The system page of the real program shows this machine's figures as they change: the CPU and
// memory figures on the page (read from its accessibility tree, as a screen reader reads them) move
// while busy processes and a large allocation run beside it.
#include "ChildProcess.hpp"
#include "ProgramPanel.hpp"
#include "ProgramUnderTest.hpp"
#include "ScreenPictures.hpp"
#include "TemporaryHome.hpp"

#include <QThread>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <vector>

#include <sys/mman.h>

namespace {

// The figure of the page's card `title` ("CPU", "Memory"): the label inside the named card, as
// "13%". Empty while the page does not show it.
QString figure(const AccessibleTree::Items& items, const QString& title)
{
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].name == title && items[i].role != QLatin1String("push button")) {
            const auto labels = AccessibleTree::below(items, i, [](const AccessibleItem& item) {
                return item.role == QLatin1String("label") && item.name.endsWith(u'%');
            });
            if (!labels.isEmpty())
                return labels.first().name;
        }
    }
    return {};
}

struct Figures {
    QString cpu;
    QString memory;
    bool shown() const { return !cpu.isEmpty() && !memory.isEmpty(); }
};

Figures figures(const AccessibleTree::Items& items)
{
    return {figure(items, QStringLiteral("CPU")), figure(items, QStringLiteral("Memory"))};
}

// Memory this process holds resident while it lives: mapped with its pages filled in at once (a
// page-by-page fill takes half a minute and more on a busy machine).
class HeldMemory {
public:
    explicit HeldMemory(std::size_t size)
        : m_size(size)
        , m_pages(::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0))
    {
    }
    ~HeldMemory()
    {
        if (held())
            ::munmap(m_pages, m_size);
    }
    HeldMemory(const HeldMemory&) = delete;
    HeldMemory& operator=(const HeldMemory&) = delete;

    bool held() const { return m_pages != MAP_FAILED; }

private:
    std::size_t m_size;
    void* m_pages;
};

} // namespace

TEST(SystemMonitorX11, TheCpuAndMemoryFiguresChangeUnderLoad)
{
    TemporaryHome home;
    ASSERT_TRUE(ProgramUnderTest::prepareProfile(QStringLiteral("system")));
    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    AccessibleTree& tree = program.tree();

    Figures first;
    ASSERT_TRUE(tree.waitUntil([&](const AccessibleTree::Items& items) { return (first = figures(items)).shown(); },
                               ChildProcess::patience))
        << "the CPU and Memory cards with their figures; on screen:\n" << tree.lastRead().toStdString();
    EXPECT_TRUE(ProgramPanel::waitForPageDrawn()) << "the system page drawn below the header";
    ScreenPictures::keepAsIs(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("system-before"));

    // Two gigabytes held by this test, and every processor kept busy with what no other process
    // wants (niced: the program and the test still get their turns), until both figures have
    // moved. A machine that other work already keeps at 100% cannot show the CPU figure rise.
    auto held = std::make_unique<HeldMemory>(std::size_t(2) << 30);
    ASSERT_TRUE(held->held()) << "two gigabytes could not be mapped";
    std::vector<std::unique_ptr<ChildProcess>> busy;
    for (int i = 0; i < QThread::idealThreadCount(); ++i) {
        busy.push_back(std::make_unique<ChildProcess>(QStringLiteral("nice"),
                                                      QStringList{"-n", "19", "sh", "-c", "while :; do :; done"}));
    }
    const bool saturated = first.cpu == QLatin1String("100%");
    Figures second;
    tree.waitUntil(
        [&](const AccessibleTree::Items& items) {
            second = figures(items);
            return second.shown() && (saturated || second.cpu != first.cpu) && second.memory != first.memory;
        },
        2 * ChildProcess::patience);
    ScreenPictures::keepAsIs(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("system-under-load"));
    busy.clear();
    held.reset();
    ASSERT_TRUE(second.shown()) << "on screen:\n" << tree.lastRead().toStdString();
    std::cout << "[ shown ] CPU " << first.cpu.toStdString() << " then " << second.cpu.toStdString() << ", memory "
              << first.memory.toStdString() << " then " << second.memory.toStdString() << " under load\n";
    EXPECT_NE(second.memory, first.memory) << "the memory figure stayed while 2 GB were taken";
    if (saturated && second.cpu == first.cpu) {
        GTEST_SKIP() << "other work keeps every processor of this machine busy: the CPU figure stays at 100% (the "
                        "memory figure moved from " << first.memory.toStdString() << " to "
                     << second.memory.toStdString() << ")";
    }
    EXPECT_NE(second.cpu, first.cpu) << "the CPU figure stayed while every processor was kept busy";
    EXPECT_TRUE(program.quit());
}
