#include "InlineWorkQueue.hpp"
#include "platform/WorkQueue.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QScopeGuard>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

TEST(WorkQueue, JobsRunInOrderOffTheMainThreadAndResultsComeBackOnIt)
{
    auto queue = WorkQueue::serial(QStringLiteral("org.quillmaren.Quillmaren.test"));
    QObject receiver;
    std::vector<int> ran;
    std::mutex mutex;
    std::vector<int> delivered;
    std::vector<bool> deliveredOnMain;
    const auto mainThread = std::this_thread::get_id();
    for (int i = 0; i < 20; ++i) {
        queue->run(
            &receiver,
            [&, i] {
                EXPECT_NE(std::this_thread::get_id(), mainThread);
                std::lock_guard lock(mutex);
                ran.push_back(i);
                return i * 10;
            },
            [&](int result) {
                delivered.push_back(result);
                deliveredOnMain.push_back(std::this_thread::get_id() == mainThread);
            });
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return delivered.size() == 20; }, 5000));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ran[i], i);
        EXPECT_EQ(delivered[i], i * 10);
        EXPECT_TRUE(deliveredOnMain[i]);
    }
}

TEST(WorkQueue, FlushWaitsForQueuedWorkAndDeliversItsResults)
{
    auto queue = WorkQueue::serial(QStringLiteral("org.quillmaren.Quillmaren.test"));
    QObject receiver;
    std::atomic<bool> release{false};
    std::atomic<int> finished{0};
    bool delivered = false;
    queue->run([&] {
        while (!release)
            std::this_thread::yield();
        ++finished;
    });
    queue->run(&receiver, [&] { ++finished; }, [&] { delivered = true; });
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release = true;
    });
    queue->flush();
    releaser.join();
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(delivered) << "flush delivers waiting results without another turn of the event loop";
}

TEST(WorkQueue, AResultNeverReachesADestroyedReceiver)
{
    auto queue = WorkQueue::serial(QStringLiteral("org.quillmaren.Quillmaren.test"));
    auto receiver = std::make_unique<QObject>();
    std::atomic<bool> release{false};
    int calls = 0;
    queue->run(
        receiver.get(),
        [&] {
            while (!release)
                std::this_thread::yield();
            return 1;
        },
        [&](int) { ++calls; });
    receiver.reset(); // gone while its job still runs
    release = true;
    queue->flush();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);

    // Gone after the job finished but before the result was picked up.
    auto second = std::make_unique<QObject>();
    std::atomic<bool> done{false};
    queue->run(second.get(), [&] { done = true; }, [&] { ++calls; });
    while (!done)
        std::this_thread::yield();
    second.reset();
    queue->flush();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

TEST(WorkQueue, DestroyingTheQueueRunsWhatIsStillQueued)
{
    std::atomic<int> ran{0};
    {
        auto queue = WorkQueue::serial(QStringLiteral("org.quillmaren.Quillmaren.test"));
        for (int i = 0; i < 5; ++i)
            queue->run([&] { ++ran; });
    }
    EXPECT_EQ(ran, 5);
}

// A quit ends the program within a second: a queue whose work is worth nothing then is waited
// for until the deadline, and left running past it, what it had not started dropped.
TEST(WorkQueue, AtTheProgramsEndAQueueIsWaitedForOnlyUntilTheDeadline)
{
    const auto noEnd = qScopeGuard([] { WorkQueue::programEnds(std::nullopt); });
    const auto label = QStringLiteral("org.quillmaren.Quillmaren.test");

    // Before the end, leaving a queue is destroying it: everything queued runs.
    std::atomic<int> ran{0};
    {
        auto queue = WorkQueue::serial(label);
        for (int i = 0; i < 5; ++i)
            queue->run([&] { ++ran; });
        WorkQueue::leaveAtTheEnd(std::move(queue));
    }
    EXPECT_EQ(ran, 5);

    // A job that ends before the deadline is waited for; what waited behind it is dropped.
    WorkQueue::programEnds(std::chrono::steady_clock::now() + std::chrono::seconds(30));
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
    std::atomic<int> behind{0};
    auto queue = WorkQueue::serial(label);
    queue->run([&] {
        started = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        finished = true;
    });
    for (int i = 0; i < 3; ++i)
        queue->run([&] { ++behind; });
    while (!started)
        std::this_thread::yield();
    WorkQueue::leaveAtTheEnd(std::move(queue));
    EXPECT_TRUE(finished);
    EXPECT_EQ(behind, 0);
    EXPECT_FALSE(WorkQueue::workLeftRunning());

    // A job still running at the deadline is left running (it would hold this test forever were
    // it waited for), and said so; it goes on to its end, and nothing behind it runs.
    WorkQueue::programEnds(std::chrono::steady_clock::now() + std::chrono::milliseconds(200));
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto done = std::make_shared<std::atomic<bool>>(false);
    auto after = std::make_shared<std::atomic<int>>(0);
    started = false;
    queue = WorkQueue::serial(label);
    queue->run([&started, release, done] {
        started = true;
        while (!*release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        *done = true;
    });
    queue->run([after] { ++*after; });
    while (!started)
        std::this_thread::yield();
    WorkQueue::leaveAtTheEnd(std::move(queue));
    EXPECT_TRUE(WorkQueue::workLeftRunning());
    EXPECT_FALSE(*done);
    *release = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return done->load(); }, 5000));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(*after, 0);
}

TEST(InlineWorkQueue, RunsAtOnceOrHoldsJobsForTheTest)
{
    InlineWorkQueue queue;
    QObject receiver;
    QList<int> results;
    queue.run(&receiver, [] { return 1; }, [&](int r) { results << r; });
    EXPECT_EQ(results, QList<int>{1});

    queue.held = true;
    queue.run(&receiver, [] { return 2; }, [&](int r) { results << r; });
    queue.run(&receiver, [] { return 3; }, [&](int r) { results << r; });
    EXPECT_EQ(queue.waiting(), 2);
    EXPECT_TRUE(queue.runNext());
    EXPECT_EQ(results, (QList<int>{1, 2}));
    queue.flush();
    EXPECT_EQ(results, (QList<int>{1, 2, 3}));
    EXPECT_EQ(queue.jobsQueued, 3);
}

namespace {

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(::sysconf(_SC_PAGESIZE)) / (1 << 20) : 0;
}

} // namespace

// A queue for large data hands what its jobs freed back to the system once it idles, also what
// their results held and the receiver freed after it: the C library keeps a thread's freed memory
// for that thread, and a small block still held at the end (as a clip's thumbnail is) would keep
// it all resident.
TEST(WorkQueue, AnIdleQueueHandsTheMemoryItsJobsFreedBack)
{
    const std::unique_ptr<WorkQueue> queue =
        WorkQueue::serial(QStringLiteral("test.memory"), WorkQueue::IdleMemory::handedBack);
    queue->run([] {}); // the queue's thread and its memory exist before the baseline
    queue->flush();
    const double before = residentMiB();
    void* held = nullptr;
    QObject receiver;
    bool delivered = false;
    queue->run(
        &receiver,
        [&held] {
            std::vector<void*> blocks;
            for (int i = 0; i < 1024; ++i) {
                blocks.push_back(std::malloc(64 * 1024));
                std::memset(blocks.back(), 1, 64 * 1024);
            }
            held = std::malloc(4096); // beyond the small blocks the library keeps aside: from the arena's end
            return blocks;
        },
        [&delivered](std::vector<void*> blocks) {
            for (void* block : blocks)
                std::free(block);
            delivered = true;
        });
    queue->flush();
    ASSERT_TRUE(delivered);
    EXPECT_TRUE(QTest::qWaitFor([&] { return residentMiB() < before + 16; }, 5000))
        << "64 MiB freed, still resident: " << residentMiB() - before << " MiB";
    std::free(held);
}
