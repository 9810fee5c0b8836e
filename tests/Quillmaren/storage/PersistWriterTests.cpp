#include "storage/PersistWriter.hpp"

#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// The stages of a process that ends while its settings' queue still writes.
std::atomic<int> endStage = 0; // 1: the process's statics are being destroyed; 2: the write is done

bool waitForStage(int stage)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (endStage < stage) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Registered before the writer's bookkeeping exists, so it runs after whatever the process destroys
// of that at its end: it lets the write under way finish there, and ends the process with 0 when the
// write saw its own bookkeeping.
void letTheWriteFinishAfterTheStatics()
{
    endStage = 1;
    std::_Exit(waitForStage(2) && endStage == 2 ? 0 : 1);
}

[[noreturn]] void endWhileAWriteIsUnderWay()
{
    std::atexit(letTheWriteFinishAfterTheStatics);
    const QString path = QStringLiteral("/nonexistent/quillmaren-test-setting");
    PersistWriter::writeQueued(path);
    PersistWriter::shared().run([path] {
        waitForStage(1);
        // What a write does on its queue once it is done, and what the next one asks.
        PersistWriter::writeDone(path);
        PersistWriter::writeQueued(path);
        const bool pending = PersistWriter::writePending(path);
        PersistWriter::writeDone(path);
        endStage = pending ? 2 : 3;
    });
    std::exit(0);
}

} // namespace

// The settings' queue is never stopped: a value assigned late (a test's last step, a page closed
// as the program quits) may still be written while the process ends. Its bookkeeping must outlive
// the process's statics: once it was destroyed under the write, the heap broke and the exit
// crashed, now and then.
TEST(PersistWriter, AWriteUnderWayAsTheProcessEndsLetsItEndCleanly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(endWhileAWriteIsUnderWay(), ::testing::ExitedWithCode(0), "");
}
