#include "FakeDesktopActions.hpp"
#include "FakeDropItem.hpp"
#include "FakeSharing.hpp"
#include "shelf/DroppedItems.hpp"
#include "shelf/Share.hpp"
#include "shelf/ShelfActions.hpp"
#include "shelf/ShelfLooks.hpp"
#include "ShelfTesting.hpp"
#include "ShelfTestingTypes.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/ScratchFolder.hpp"
#include "TemporaryHome.hpp"
#include "TestPanel.hpp"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMenu>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <future>

#include <gtest/gtest.h>

using ShelfTesting::put;

namespace {

SharingService email()
{
    return {QStringLiteral("email"), QStringLiteral("Email"), false, false};
}

SharingService openWith()
{
    return {QStringLiteral("openWith"), QStringLiteral("Open With…"), false, false};
}

SharingService folderDevice()
{
    return {QStringLiteral("kdeconnect:tablet"), QStringLiteral("Tablet"), true, true};
}

struct Outcome {
    std::optional<ShareError> error;
    bool finished = false;
};

} // namespace

TEST(Share, ErrorsPerformedServicesAndThePicker)
{
    TemporaryHome home;
    const QString file = put(home.path() + "/a.txt", "a");
    const QString folder = home.path() + "/Folder";
    put(folder + "/inside.txt", "x");
    const SharingService phone = FakeSharing::device("phone", "Pixel");
    const SharingService laptop = FakeSharing::device("laptop", "ThinkPad");

    struct Case {
        const char* name;
        QList<SharingService> available;
        std::optional<QString> serviceName;
        QStringList files;
        bool keyWindow;
        std::optional<int> errorCode;
        QStringList performed;
        QStringList offered; // titles in the picker
    } cases[] = {
        {"no nearby device", {email(), openWith()}, Sharing::nearbyDevices, {file}, true, 1, {}, {}},
        {"no services at all", {}, Sharing::nearbyDevices, {file}, true, 1, {}, {}},
        {"one device", {email(), phone}, Sharing::nearbyDevices, {file}, true, std::nullopt, {"kdeconnect:phone " + file}, {}},
        {"one device, without a key window", {phone}, Sharing::nearbyDevices, {file}, false, std::nullopt,
         {"kdeconnect:phone " + file}, {}},
        {"a folder to a phone", {phone}, Sharing::nearbyDevices, {file, folder}, true, 2, {}, {}},
        {"a folder to a device that takes folders", {phone, folderDevice()}, Sharing::nearbyDevices, {folder}, true,
         std::nullopt, {"kdeconnect:tablet " + folder}, {}},
        {"a file that is gone", {phone}, Sharing::nearbyDevices, {home.path() + "/gone.txt"}, true, 2, {}, {}},
        {"no files", {phone}, Sharing::nearbyDevices, {}, true, 2, {}, {}},
        {"two devices: the user picks", {phone, laptop}, Sharing::nearbyDevices, {file}, true, std::nullopt, {},
         {"Pixel", "ThinkPad"}},
        {"by name", {email(), phone}, QStringLiteral("email"), {file}, true, std::nullopt, {"email " + file}, {}},
        {"an unknown name", {email()}, QStringLiteral("print"), {file}, true, 1, {}, {}},
        {"the picker", {email(), phone, openWith()}, std::nullopt, {file}, true, std::nullopt, {},
         {"Email", "Pixel", "Open With…"}},
        {"the picker offers only what takes a folder", {email(), folderDevice()}, std::nullopt, {folder}, true,
         std::nullopt, {}, {"Tablet"}},
        {"the picker without a key window", {email(), phone}, std::nullopt, {file}, false, std::nullopt, {}, {}},
    };
    for (const Case& c : cases) {
        FakeSharing sharing;
        sharing.available = c.available;
        QStringList offered;
        Share::Environment environment{&sharing, [&] { return c.keyWindow; },
                                       [&](const QList<SharingService>& services, auto) {
                                           for (const auto& service : services)
                                               offered << service.title;
                                       }};
        Outcome outcome;
        Share::make(c.files, c.serviceName, environment)->begin([&](std::optional<ShareError> error) {
            outcome.error = error;
            outcome.finished = true;
        });
        EXPECT_TRUE(outcome.finished) << c.name;
        EXPECT_EQ(outcome.error ? std::optional(outcome.error->code) : std::nullopt, c.errorCode) << c.name;
        EXPECT_EQ(sharing.performed, c.performed) << c.name;
        EXPECT_EQ(offered, c.offered) << c.name;
    }
}

// The picker's entries show a device's own name as it is, and keep the menu within the screen.
TEST(Share, PickerEntriesShowADevicesNameAsItIs)
{
    const QFont font;
    const QFontMetrics metrics(font);
    EXPECT_EQ(ShelfActions::menuEntryText(QStringLiteral("Pixel 8"), metrics), QStringLiteral("Pixel 8"));
    EXPECT_EQ(ShelfActions::menuEntryText(QStringLiteral("Tom & Jerry's tablet"), metrics), QStringLiteral("Tom && Jerry's tablet"));
    const QString huge = QStringLiteral("Phone ") + QString(300, u'x') + QStringLiteral(" end");
    const QString entry = ShelfActions::menuEntryText(huge, metrics);
    EXPECT_TRUE(entry.startsWith(QStringLiteral("Phone ")) && entry.endsWith(QStringLiteral(" end"))) << entry.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(entry), 40 * metrics.averageCharWidth());
}

TEST(Share, TheErrorsOfTheShareService)
{
    EXPECT_EQ(ShareError::notAvailable(),
              (ShareError{"ShareService", 1, "Selected sharing service not available"}));
    EXPECT_EQ(ShareError::cannotPerform(),
              (ShareError{"ShareService", 2, "Sharing service cannot perform with given files"}));
}

TEST(Share, AChoiceInThePickerSendsTheFilesThere)
{
    TemporaryHome home;
    const QString file = put(home.path() + "/a.txt", "a");
    FakeSharing sharing;
    sharing.available = {FakeSharing::device("phone", "Pixel"), FakeSharing::device("laptop", "ThinkPad")};
    std::function<void(const SharingService&)> choose;
    Share::Environment environment{&sharing, [] { return true; },
                                   [&](const QList<SharingService>&, auto chosen) { choose = chosen; }};
    // The share is let go at once: the picker keeps it alive.
    Share::make({file}, Sharing::nearbyDevices, environment)->begin([](auto) {});
    ASSERT_TRUE(choose);
    choose(sharing.available[1]);
    EXPECT_EQ(sharing.performed, QStringList{"kdeconnect:laptop " + file});
}

TEST(Share, AnAnswerThatComesLaterStillReachesTheShare)
{
    TemporaryHome home;
    const QString file = put(home.path() + "/a.txt", "a");
    FakeSharing sharing;
    sharing.held = true;
    std::optional<ShareError> error;
    bool finished = false;
    Share::make({file}, Sharing::nearbyDevices, {&sharing, {}, {}})->begin([&](auto result) {
        error = result;
        finished = true;
    });
    EXPECT_FALSE(finished);
    sharing.answer();
    EXPECT_TRUE(finished);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "Selected sharing service not available");
}

TEST(ShelfLooks, TheTilesLooks)
{
    using ShelfLook::ShareType;
    EXPECT_EQ(ShelfLook::shareType("airdrop"), ShareType::airdrop);
    EXPECT_EQ(ShelfLook::shareType("generic"), ShareType::generic);
    EXPECT_EQ(ShelfLook::shareType("AirDrop"), ShareType::generic);

    struct Colours {
        ShareType type;
        bool targeting;
        QStringList colors;
    } sets[] = {
        {ShareType::airdrop, false, {"#00d1ac", "#009696", "#044c70", "#172645"}},
        {ShareType::airdrop, true, {"#16044a", "#f036f8", "#4fd8f8", "#4a00d9"}},
        {ShareType::generic, false, {"#ba8fb5", "#e79daf", "#f8b5a9", "#fee3a9"}},
        {ShareType::generic, true, {"#e9811c", "#f4ac56", "#a91f2b", "#d03f1d"}},
    };
    for (const Colours& set : sets) {
        QStringList names;
        for (const QColor& color : ShelfLook::shareColors(set.type, set.targeting))
            names << color.name();
        EXPECT_EQ(names, set.colors);
    }
    EXPECT_EQ(ShelfLook::shareSpeed(false), 0);
    EXPECT_EQ(ShelfLook::shareSpeed(true), 1.5);
    EXPECT_EQ(ShelfLook::shareTitle(ShareType::airdrop), "Nearby Devices");
    EXPECT_EQ(ShelfLook::shareTitle(ShareType::generic), "Share");
    EXPECT_EQ(ShelfLook::shareSymbol(ShareType::airdrop), "airplayaudio");
    EXPECT_EQ(ShelfLook::shareSymbol(ShareType::generic), "square.and.arrow.up");

    struct Button {
        bool hover, option, shown;
        bool hovering, destructive;
        QColor fill;
    } buttons[] = {
        {false, false, false, false, false, QColor::fromRgbF(0.3f, 0.3f, 0.3f)},
        {true, false, true, false, false, QColor::fromRgbF(0.3f, 0.3f, 0.3f)},
        {false, true, true, false, true, Qt::red},
        {true, false, true, true, false, Qt::red},
    };
    for (const Button& b : buttons) {
        EXPECT_EQ(ShelfLook::showsRemoveButton(b.hover, b.option), b.shown);
        EXPECT_EQ(ShelfLook::removeButtonFill(b.hovering, b.destructive), b.fill);
    }
    EXPECT_EQ(ShelfLook::removeButtonScale(true), 0.9);
    EXPECT_EQ(ShelfLook::removeButtonScale(false), 1.0);
    EXPECT_EQ(ShelfLook::itemsBottomInset(0), 8);
    EXPECT_EQ(ShelfLook::itemsBottomInset(1), 32);
    EXPECT_EQ(ShelfLook::itemsBottomInset(5), 32);
    EXPECT_EQ(ShelfLooks::removedText(1), "1 removed");
    EXPECT_EQ(ShelfLooks::removedText(3), "3 removed");
    EXPECT_EQ(ShelfLooks::removeButtonName("cat.png"), "Remove cat.png from Shelf");
}

namespace {

// The shelf's actions over fakes, in virtual time; background work runs at once.
class ShelfActionsTest : public ::testing::Test {
public:
    ShelfActionsTest()
    {
        panel.setSelected("shelf");
        panel.setOpened(true);
        ShelfActions::Parts parts;
        parts.desktop = &desktop;
        parts.sharing = &sharing;
        parts.scheduler = &panel.scheduler;
        parts.runInBackground = [](std::function<void()> job) { job(); };
        parts.chooseFiles = [this](std::function<void(const QStringList&)> chosen) {
            ++choosers;
            choose = chosen;
        };
        parts.showError = [this](const QString& message) { alerts << message; };
        parts.hasKeyWindow = [] { return true; };
        parts.resolve = [this](const ShelfActions::Providers& providers) -> std::optional<QStringList> {
            QStringList files;
            for (const auto& provider : providers) {
                std::optional<QString> location;
                provider->loadFileLocation([&](const std::optional<QString>& l) { location = l; });
                if (!location)
                    return std::nullopt;
                files << *location;
            }
            return files;
        };
        actions = std::make_unique<ShelfActions>(std::move(parts));
    }
    ~ShelfActionsTest() override { PersistWriter::shared().flush(); }

    bool panelOpen() const { return panel.vm()->status() == NotchViewModel::Status::opened; }

    TemporaryHome home;
    TestPanel panel;
    FakeDesktopActions desktop;
    FakeSharing sharing;
    TestShelf shelf{panel.scheduler};
    std::unique_ptr<ShelfActions> actions;
    QStringList alerts;
    int choosers = 0;
    std::function<void(const QStringList&)> choose;
};

} // namespace

TEST_F(ShelfActionsTest, AClickClosesThePanelAndOpensTheCopyHalfASecondLater)
{
    const auto item = ShelfTesting::makeItem(home.path(), "a.txt", panel.scheduler.now());
    shelf->setItems({item});
    const QString id = JSONCoding::uuidText(item.id);

    actions->click(&*shelf, panel.vm(), id);
    EXPECT_FALSE(panelOpen());
    EXPECT_TRUE(desktop.calls.isEmpty());
    // The tile is gone meanwhile: the open still happens, with the location of the click.
    shelf->deleteItem(item.id);
    panel.scheduler.advance(0.49);
    EXPECT_TRUE(desktop.calls.isEmpty());
    panel.scheduler.advance(0.01);
    EXPECT_EQ(desktop.calls, QStringList{"open " + item.storageURL()});
}

TEST_F(ShelfActionsTest, AnAltClickRemovesWithoutOpening)
{
    const auto item = ShelfTesting::makeItem(home.path(), "a.txt", panel.scheduler.now());
    shelf->setItems({item});
    panel.setOptionHeld(true);
    actions->click(&*shelf, panel.vm(), JSONCoding::uuidText(item.id));
    EXPECT_TRUE(shelf->items().isEmpty());
    EXPECT_EQ(shelf->deletedCount(), 1);
    EXPECT_TRUE(panelOpen());
    panel.scheduler.advance(1);
    EXPECT_TRUE(desktop.calls.isEmpty());
}

TEST_F(ShelfActionsTest, TheTilesMenu)
{
    const auto item = ShelfTesting::makeItem(home.path(), "a.txt", panel.scheduler.now());
    shelf->setItems({item});
    std::unique_ptr<QMenu> menu(actions->makeMenu(&*shelf, panel.vm(), JSONCoding::uuidText(item.id)));
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(entries, (QStringList{"Open", "Show in Files", "Copy", "-", "Remove from Shelf"}));

    menu->actions()[1]->trigger();
    EXPECT_EQ(desktop.calls, QStringList{"show " + item.storageURL()});
    EXPECT_TRUE(panelOpen());
    menu->actions()[2]->trigger();
    EXPECT_EQ(desktop.calls.last(), "copy " + item.storageURL());
    menu->actions()[0]->trigger();
    EXPECT_FALSE(panelOpen());
    panel.scheduler.advance(0.5);
    EXPECT_EQ(desktop.calls.last(), "open " + item.storageURL());
    menu->actions()[4]->trigger();
    EXPECT_TRUE(shelf->items().isEmpty());
}

TEST_F(ShelfActionsTest, NothingLeavesForAnItemOutsideItsFolder)
{
    auto item = ShelfTesting::makeItem(home.path(), "a.txt", panel.scheduler.now());
    item.fileName = "../../..";
    shelf->setItems({item});
    const QString id = JSONCoding::uuidText(item.id);
    actions->open(&*shelf, panel.vm(), id);
    actions->showInFiles(&*shelf, id);
    panel.scheduler.advance(1);
    EXPECT_TRUE(desktop.calls.isEmpty());
}

TEST_F(ShelfActionsTest, TheShareTilesClickClosesThePanelThenOffersFiles)
{
    const QString a = put(home.path() + "/a.txt", "a");
    sharing.available = {FakeSharing::device("phone", "Pixel")};
    actions->shareByChoosing(panel.vm(), "airdrop");
    panel.scheduler.advance(0.24);
    EXPECT_TRUE(panelOpen());
    panel.scheduler.advance(0.01);
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(choosers, 0);
    panel.scheduler.advance(0.25);
    ASSERT_EQ(choosers, 1);
    choose({});
    EXPECT_TRUE(sharing.performed.isEmpty()); // cancelled
    choose({a});
    EXPECT_EQ(sharing.performed, QStringList{"kdeconnect:phone " + a});
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(ShelfActionsTest, ADropOnTheShareTileSharesHalfASecondAfterTheFilesResolve)
{
    const QString a = put(home.path() + "/a.txt", "a");
    DroppedItems items({std::make_shared<FakeDropItem>(a)});
    actions->shareDrop(panel.vm(), "airdrop", &items);
    QCoreApplication::processEvents();
    panel.scheduler.advance(0.25);
    EXPECT_FALSE(panelOpen());
    panel.scheduler.advance(0.24);
    EXPECT_TRUE(alerts.isEmpty());
    panel.scheduler.advance(0.01);
    // Nobody in reach: the alert says so, word for word.
    EXPECT_EQ(alerts, QStringList{"Selected sharing service not available"});

    DroppedItems broken({std::make_shared<FakeDropItem>(a), std::make_shared<FakeDropItem>(std::nullopt)});
    actions->shareDrop(panel.vm(), "airdrop", &broken);
    QCoreApplication::processEvents();
    panel.scheduler.advance(2);
    EXPECT_EQ(alerts.size(), 1); // the resolver reports its own failure
    EXPECT_TRUE(sharing.performed.isEmpty());
}

TEST(ShelfActionsWork, FileWorkNeverWaitsBehindQtsGlobalPool)
{
    // With the software renderer Qt's global pool keeps one thread, which the painter's fills
    // need on every frame: the shelf's file work (copies that may take minutes) has threads of
    // its own, so neither waits for the other.
    TemporaryHome home;
    TestPanel panel;
    FakeDesktopActions desktop;
    FakeSharing sharing;
    QThreadPool* global = QThreadPool::globalInstance();
    const int threads = global->maxThreadCount();
    global->setMaxThreadCount(1);
    std::promise<void> release;
    global->start([released = release.get_future().share()] { released.wait(); });

    auto resolved = std::make_shared<std::promise<void>>();
    std::future<void> resolving = resolved->get_future();
    ShelfActions::Parts parts;
    parts.desktop = &desktop;
    parts.sharing = &sharing;
    parts.scheduler = &panel.scheduler;
    parts.resolve = [resolved](const ShelfActions::Providers&) -> std::optional<QStringList> {
        resolved->set_value();
        return std::nullopt;
    };
    ShelfActions actions(std::move(parts));
    DroppedItems items({std::make_shared<FakeDropItem>(home.path() + "/a.txt")});
    actions.shareDrop(panel.vm(), "airdrop", &items);
    const bool ran = resolving.wait_for(std::chrono::seconds(20)) == std::future_status::ready;

    release.set_value();
    global->waitForDone();
    global->setMaxThreadCount(threads);
    EXPECT_TRUE(ran);
}

// A file on a mount that stopped answering holds its job for as long as the mount hangs. The
// shelf's jobs were as many at once as the machine has processors: on one, a single hanging
// import held back every later drop and every tile dragged out (which then gave the other
// program nothing). Several run at once, however many hang.
TEST(ShelfActionsWork, JobsThatHangHoldNoOtherBack)
{
    TemporaryHome home;
    TestPanel panel;
    FakeDesktopActions desktop;
    FakeSharing sharing;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    const int hanging = std::max(QThread::idealThreadCount(), 2);
    auto asked = std::make_shared<std::atomic<int>>(0);
    auto last = std::make_shared<std::promise<void>>();
    std::future<void> lastRan = last->get_future();
    ShelfActions::Parts parts;
    parts.desktop = &desktop;
    parts.sharing = &sharing;
    parts.scheduler = &panel.scheduler;
    parts.resolve = [=](const ShelfActions::Providers&) -> std::optional<QStringList> {
        if (++*asked <= hanging)
            released.wait();
        else
            last->set_value();
        return std::nullopt;
    };
    {
        ShelfActions actions(std::move(parts));
        DroppedItems items({std::make_shared<FakeDropItem>(home.path() + "/a.txt")});
        for (int i = 0; i <= hanging; ++i)
            actions.shareDrop(panel.vm(), "airdrop", &items);
        const bool ran = lastRan.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        release.set_value();
        EXPECT_TRUE(ran);
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return !ShelfActions::jobsUnderWay(); }, 10000));
}
