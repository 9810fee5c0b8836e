#include "shelf/DragExport.hpp"
#include "ShelfTesting.hpp"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace {

// A copy that takes as long as the test wants: it waits for `release`, then writes its file.
struct SlowCopy {
    explicit SlowCopy(const QString& folder) : file(folder + QStringLiteral("/export/Plan.txt")) {}

    DragExport::Make make()
    {
        return [this, released = released] {
            ++made;
            released.wait();
            return std::optional<QString>(ShelfTesting::put(file, "steps"));
        };
    }
    DragExport::Discard discard()
    {
        return [this](const QString& exported) {
            ++discarded;
            QFile::remove(exported);
        };
    }
    void release() { gate.set_value(); }

    QString file;
    std::promise<void> gate;
    std::shared_future<void> released = gate.get_future().share();
    std::atomic<int> made = 0;
    std::atomic<int> discarded = 0;
};

} // namespace

// The file of a drag is made only when asked for, off the main thread, which meanwhile keeps its
// events running (the copy here waits for a timer of the main thread); it stays only when the drag
// was dropped and the answer came in time.
TEST(DragExport, TheFileIsMadeWhenAskedForAndStaysOnlyForADropThatGotIt)
{
    enum class Copy { notAsked, doneWhileTheDropWaits, doneTooLate };
    struct Case {
        const char* name;
        Copy copy;
        bool dropped;
        bool answered; // the receiver gets the file
        bool kept;     // it is still there at the end
    };
    const Case cases[] = {
        {"asked at the drop", Copy::doneWhileTheDropWaits, true, true, true},
        {"asked as the drag passed, then cancelled", Copy::doneWhileTheDropWaits, false, true, false},
        {"asked, but the copy outlasted the drop's patience", Copy::doneTooLate, true, false, false},
        {"asked, too late, then cancelled", Copy::doneTooLate, false, false, false},
        {"never asked, cancelled", Copy::notAsked, false, false, false},
        {"never asked, dropped where nothing reads it", Copy::notAsked, true, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QTemporaryDir folder;
        SlowCopy copy(folder.path());
        QThreadPool pool;
        {
            const int patience = test.copy == Copy::doneTooLate ? 100 : 10000;
            DragExport exported(copy.make(), copy.discard(), [&pool](std::function<void()> job) { pool.start(std::move(job)); },
                                patience);
            std::optional<QString> answer;
            if (test.copy != Copy::notAsked) {
                if (test.copy == Copy::doneWhileTheDropWaits)
                    QTimer::singleShot(0, [&copy] { copy.release(); });
                answer = exported.file();
                if (test.copy == Copy::doneTooLate)
                    copy.release();
                // Asked again, the answer is the same, and nothing is copied again.
                EXPECT_EQ(exported.file(), answer);
            }
            exported.dragEnded(test.dropped);
            EXPECT_EQ(answer.has_value(), test.answered);
            if (test.answered) {
                EXPECT_EQ(*answer, copy.file);
            }
            if (test.copy == Copy::notAsked)
                copy.release();
        }
        pool.waitForDone();
        EXPECT_EQ(copy.made, test.copy == Copy::notAsked ? 0 : 1);
        EXPECT_EQ(QFileInfo::exists(copy.file), test.kept);
        EXPECT_EQ(copy.discarded, test.copy != Copy::notAsked && !test.kept ? 1 : 0);
    }
}
