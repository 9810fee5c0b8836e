#include "FakeSoftwareUpdater.hpp"
#include "shell/UpdaterService.hpp"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

namespace {

struct UpdaterServiceFixture {
    FakeSoftwareUpdater* updater;
    std::unique_ptr<UpdaterService> service;

    explicit UpdaterServiceFixture(bool automatic = true, bool canCheck = true)
    {
        auto owned = std::make_unique<FakeSoftwareUpdater>();
        owned->automatic = automatic;
        owned->canCheck = canCheck;
        updater = owned.get();
        service = std::make_unique<UpdaterService>(std::move(owned));
    }
};

const AvailableUpdate update{"2.0.0", "2.0", QUrl("https://example.org/2.0")};

} // namespace

TEST(UpdaterService, MirrorsTheUpdaterOnTheMainThread)
{
    UpdaterServiceFixture f(false, true);
    EXPECT_EQ(f.updater->starts, 1);
    EXPECT_EQ(f.updater->delegate != nullptr, true);
    EXPECT_FALSE(f.service->automaticallyChecks());
    EXPECT_EQ(f.updater->automaticWrites, (QList<bool>{false})) << "the value read is written back";
    EXPECT_FALSE(f.service->canCheckForUpdates()) << "false until the main thread copied the value";
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.service->canCheckForUpdates());

    // A report from another thread lands on the main thread.
    QSignalSpy canCheck(f.service.get(), &UpdaterService::canCheckForUpdatesChanged);
    std::unique_ptr<QThread> thread(QThread::create([&] { f.updater->setCanCheck(false); }));
    thread->start();
    thread->wait();
    EXPECT_TRUE(f.service->canCheckForUpdates());
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.service->canCheckForUpdates());
    EXPECT_EQ(canCheck.count(), 1);
}

TEST(UpdaterService, AutomaticChecksAlwaysWriteThrough)
{
    UpdaterServiceFixture f;
    QSignalSpy changed(f.service.get(), &UpdaterService::automaticallyChecksChanged);
    f.service->setAutomaticallyChecks(false);
    EXPECT_FALSE(f.updater->automatic);
    f.service->setAutomaticallyChecks(false);
    EXPECT_EQ(f.updater->automaticWrites, (QList<bool>{true, false, false}));
    EXPECT_EQ(changed.count(), 1);
}

TEST(UpdaterService, KeepsAScheduledUpdateFoundOutOfFocusAsAReminder)
{
    UpdaterServiceFixture f;
    QSignalSpy changed(f.service.get(), &UpdaterService::availableVersionChanged);

    EXPECT_TRUE(f.updater->findUpdate(update, false, true)) << "in focus the framework shows it";
    EXPECT_TRUE(f.updater->findUpdate(update, true, false)) << "a check the user asked for is shown";
    QCoreApplication::processEvents();
    EXPECT_EQ(f.service->availableVersion(), std::nullopt);

    EXPECT_FALSE(f.updater->findUpdate(update, false, false));
    EXPECT_EQ(f.service->availableVersion(), std::nullopt) << "set by a main-thread task";
    QCoreApplication::processEvents();
    EXPECT_EQ(f.service->availableVersion(), QString("2.0"));
    EXPECT_EQ(f.service->availableVersionValue().toString(), "2.0");
    EXPECT_EQ(changed.count(), 1);

    f.updater->delegate->didReceiveUserAttention(update);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.service->availableVersion(), std::nullopt);
    EXPECT_FALSE(f.service->availableVersionValue().isValid());

    f.updater->findUpdate(update, false, false);
    f.updater->delegate->willFinishUpdateSession();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.service->availableVersion(), std::nullopt);
}

TEST(UpdaterService, WithoutAControllerStaysInert)
{
    UpdaterService service(nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(service.controller(), nullptr);
    EXPECT_FALSE(service.canCheckForUpdates());
    service.setAutomaticallyChecks(false);
    EXPECT_FALSE(service.automaticallyChecks());
}
