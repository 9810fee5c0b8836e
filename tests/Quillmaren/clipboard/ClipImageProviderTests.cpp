// The pictures of the clipboard page's rows: a file's type read where a hanging file holds nothing.
#include "clipboard/ClipImageProvider.hpp"
#include "platform/WorkQueue.hpp"

#include <QElapsedTimer>
#include <QMimeDatabase>
#include <QQuickImageResponse>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

namespace {

QString fileIconId(const QString& path)
{
    // The id the engine hands the provider: the source without "image://clipboard/".
    return ClipImageProvider::fileIconSource(path).section(u'/', 3);
}

} // namespace

// A file on a mount that no longer answers: reading its type waits as long as the mount does.
// The engine's request returns at once, and the program's end leaves the reading behind instead
// of waiting for it (the quit of a program whose clipboard page showed such a file never ended).
TEST(ClipImageProvider, AFileWhoseTypeNeverComesHoldsNeitherTheRequestNorTheEnd)
{
    const auto noEnd = qScopeGuard([] { WorkQueue::programEnds(std::nullopt); });
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto asked = std::make_shared<std::atomic<bool>>(false);
    const auto letGo = qScopeGuard([release] { *release = true; });
    auto* provider = new ClipImageProvider([release, asked](const QString&) {
        *asked = true;
        while (!*release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain"));
    });

    // The engine asks on its image thread.
    auto request = std::async(std::launch::async, [provider] {
        return provider->requestImageResponse(fileIconId(QStringLiteral("/mnt/gone/report.txt")), QSize());
    });
    if (request.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
        *release = true;
        FAIL() << "the engine's image thread waits for the file";
    }
    QQuickImageResponse* response = request.get();
    QSignalSpy finished(response, &QQuickImageResponse::finished);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked->load(); }, 5000));

    WorkQueue::programEnds(std::chrono::steady_clock::now() + std::chrono::milliseconds(200));
    QElapsedTimer ending;
    ending.start();
    delete provider;
    EXPECT_LT(ending.elapsed(), 2000);
    EXPECT_TRUE(WorkQueue::workLeftRunning());
    EXPECT_EQ(finished.count(), 0);

    // Should the mount answer before the process is gone, the row gets its icon after all.
    *release = true;
    EXPECT_TRUE(finished.wait(5000));
    delete response;
}

// Types that come at once: each request finishes, in any order of asking.
TEST(ClipImageProvider, EveryFileIconRequestFinishes)
{
    ClipImageProvider provider([](const QString& path) {
        return QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    });
    std::vector<std::unique_ptr<QQuickImageResponse>> responses;
    std::vector<std::unique_ptr<QSignalSpy>> finished;
    for (const QString& path : {QStringLiteral("/tmp/a.txt"), QStringLiteral("/tmp/b.png"), QStringLiteral("/tmp/c")}) {
        responses.emplace_back(provider.requestImageResponse(fileIconId(path), QSize(34, 34)));
        finished.push_back(std::make_unique<QSignalSpy>(responses.back().get(), &QQuickImageResponse::finished));
    }
    for (size_t i = 0; i < responses.size(); ++i) {
        EXPECT_TRUE(finished[i]->count() > 0 || finished[i]->wait(5000)) << i;
        EXPECT_EQ(responses[i]->errorString(), QString());
    }
}
