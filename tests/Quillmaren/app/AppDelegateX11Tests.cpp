#include "app/AppDelegate.hpp"
#include "app/AppServices.hpp"
#include "FakePlatform.hpp"
#include "FakeServices.hpp"
#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "notch/NotchViewModel.hpp"
#include "notch/NotchWindowController.hpp"
#include "platform/linux/X11GlobalHotKeys.hpp"
#include "platform/linux/X11PanelWindowSystem.hpp"
#include "settings/NotchSettingsModel.hpp"
#include "shelf/CaptureService.hpp"
#include "ShelfTesting.hpp"
#include "shell/HotKeys.hpp"
#include "shell/ToolSettings.hpp"
#include "shell/ToolSettingsStore.hpp"
#include "shell/UpdaterService.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "TwoMonitors.hpp"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QProcess>
#include <QQuickWindow>
#include <QCursor>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {
class AppDelegateX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(App::supportDirectory());
        QDir().mkpath(App::appTemporaryDirectory());
        // Private, as the program entry leaves it: captures refuse a scratch folder others can enter.
        QFile::setPermissions(App::appTemporaryDirectory(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        writeIdentifierFile(QString::number(QCoreApplication::applicationPid()).toUtf8());
        // Earlier tests on this X server may have left the pointer resting on the notch, which
        // would open the panel by hover; start from the bottom-left corner instead.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCursor::setPos(screen.left() + 5, screen.bottom() - 5);
    }

    std::unique_ptr<AppDelegate> make(QStringList arguments = {"quillmaren"},
                                      std::unique_ptr<GlobalHotKeys> backend = nullptr)
    {
        platform.hotKeyBackend = std::move(backend);
        hotKeys = &platform.hotKeys;
        AppServices::Parts services;
        services.scheduler = &scheduler;
        services.clock = &scheduler;
        services.defaults = &UserDefaults::standard();
        services.toolStore = std::make_unique<MemoryToolSettingsStore>();
        services.clipboard = clipboard = new FakeClipboardService;
        CaptureService::Options capturing;
        capturing.shelf = shelf.shelf.get();
        capturing.queue = std::make_unique<InlineWorkQueue>();
        services.capture = capture = new CaptureService(
            {platform.grabber, platform.recognizer, platform.clipboard, platform.sounds}, std::move(capturing));
        services.updater = new UpdaterService(nullptr); // no update checks from tests
        AppDelegate::Parts parts;
        parts.platform = &platform;
        parts.services = new AppServices(platform, std::move(services));
        parts.scheduler = &scheduler;
        parts.defaults = &UserDefaults::standard();
        parts.arguments = std::move(arguments);
        parts.quit = [this] { ++quits; };
        return std::make_unique<AppDelegate>(std::move(parts));
    }

    static void writeIdentifierFile(const QByteArray& content)
    {
        QFile file(App::processIdentifierFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    static NotchViewModel* vm(AppDelegate& delegate)
    {
        return delegate.mainWindowController() ? delegate.mainWindowController()->vm() : nullptr;
    }

    TemporaryHome home;
    FakePlatform platform;
    ManualScheduler scheduler;
    FakeGlobalHotKeys* hotKeys = nullptr;
    FakeClipboardService* clipboard = nullptr;
    TestShelf shelf{scheduler};
    CaptureService* capture = nullptr;
    int quits = 0;
};
} // namespace

TEST_F(AppDelegateX11, FirstLaunchOpensThePanelOnceAndLoginLaunchesStayClosed)
{
    auto delegate = make();
    delegate->applicationDidFinishLaunching();
    ASSERT_TRUE(vm(*delegate));
    EXPECT_TRUE(delegate->services()->isStarted());
    EXPECT_TRUE(clipboard->isPolling());
    EXPECT_EQ(delegate->mainWindowController()->screen(), QGuiApplication::primaryScreen());
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::closed);
    scheduler.advance(0.1);
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::opened);
    EXPECT_EQ(vm(*delegate)->openReason(), NotchViewModel::OpenReason::boot);

    // A display change rebuilds the panel, which stays closed.
    delegate->rebuildApplicationWindows();
    scheduler.advance(1);
    ASSERT_TRUE(vm(*delegate));
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::closed);

    auto atLogin = make({"quillmaren", "--login"});
    atLogin->applicationDidFinishLaunching();
    EXPECT_TRUE(atLogin->isLaunchedAtLogin());
    scheduler.advance(1);
    EXPECT_EQ(vm(*atLogin)->status(), NotchViewModel::Status::closed);
}

TEST_F(AppDelegateX11, DisplayChangesRebuildThePanelOnceTheyAreAllIn)
{
    auto delegate = make();
    delegate->applicationDidFinishLaunching();
    scheduler.advance(0.1);
    QPointer<NotchWindowController> first = delegate->mainWindowController();
    ASSERT_TRUE(first);
    QScreen* screen = QGuiApplication::primaryScreen();
    emit screen->geometryChanged(screen->geometry());
    emit qGuiApp->primaryScreenChanged(screen);
    EXPECT_TRUE(first) << "not while the change is still arriving";

    // The rebuild and the old controller's deletion arrive through the event loop; under load the
    // window system's own events may come first, so wait for them rather than count passes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first && delegate->mainWindowController(); }, 5000));
    QPointer<NotchWindowController> second = delegate->mainWindowController();
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(second) << "one rebuild for the whole change";
    scheduler.advance(1);
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::closed);
}

TEST_F(AppDelegateX11, AfterAChangeOfMonitorsThePanelSitsCentredOnTheChosenDisplaysNewFrame)
{
    // Qt keeps the screen of a monitor that was replaced by one of the same name and changes it in
    // place, where its geometry stays the old one and nothing announces the change (all of the
    // layout below; the first also moves the primary screen, which Qt does announce).
    struct Case {
        const char* change;
        std::function<QList<QStringList>(const TwoMonitors&)> calls;
        std::function<QRect(const TwoMonitors&)> frame; // of the primary monitor afterwards
    };
    const Case cases[] = {
        {"the right monitor replaced by a smaller one that becomes the primary",
         [](const TwoMonitors& m) {
             return QList<QStringList>{
                 {"--delmonitor", "LEFT"},
                 {"--delmonitor", "RIGHT"},
                 {"--setmonitor", "LEFT", TwoMonitors::geometry({0, 0, m.half(), m.height()}), "none"},
                 {"--setmonitor", "*RIGHT", TwoMonitors::geometry({m.half(), 0, m.half() * 2 / 3, m.height() * 2 / 3}), "none"}};
         },
         [](const TwoMonitors& m) { return QRect(m.half(), 0, m.half() * 2 / 3, m.height() * 2 / 3); }},
        {"the primary monitor replaced by a smaller one",
         [](const TwoMonitors& m) {
             return QList<QStringList>{
                 {"--delmonitor", "LEFT"},
                 {"--setmonitor", "*LEFT", TwoMonitors::geometry({0, 0, m.half() - 160, m.height() / 2}), "none"}};
         },
         [](const TwoMonitors& m) { return QRect(0, 0, m.half() - 160, m.height() / 2); }},
        {"the two monitors trading places",
         [](const TwoMonitors& m) {
             return QList<QStringList>{
                 {"--delmonitor", "LEFT"},
                 {"--delmonitor", "RIGHT"},
                 {"--setmonitor", "*LEFT", TwoMonitors::geometry({m.half(), 0, m.half(), m.height()}), "none"},
                 {"--setmonitor", "RIGHT", TwoMonitors::geometry({0, 0, m.half(), m.height()}), "none"}};
         },
         [](const TwoMonitors& m) { return QRect(m.half(), 0, m.half(), m.height()); }},
    };
    platform.windowSystemBackend = std::make_unique<X11PanelWindowSystem>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        TwoMonitors monitors;
        if (!monitors.ready())
            GTEST_SKIP() << "no xrandr, or no RandR monitors on this X server";
        auto delegate = make({"quillmaren", "--login"});
        delegate->applicationDidFinishLaunching();
        scheduler.advance(0.1);

        // Where the panel is: its window, the display's frame it opens in and the notch it hovers on.
        struct Placement {
            QRect window;
            QRectF display;
            QRectF notch;
        };
        const auto placement = [&] {
            NotchWindowController* controller = delegate->mainWindowController();
            if (!controller || !controller->window() || !controller->vm())
                return Placement{};
            return Placement{controller->window()->geometry(), controller->vm()->screenRect(),
                             controller->vm()->deviceNotchRect()};
        };
        const auto placedOn = [&](const QRect& frame) {
            const Placement now = placement();
            return now.window == AppDelegate::panelFrame(frame) && now.display == QRectF(frame)
                && now.notch.center().x() == frame.left() + frame.width() / 2.0 && now.notch.top() == frame.top();
        };
        ASSERT_TRUE(placedOn({0, 0, monitors.half(), monitors.height()})) << "on the left monitor at first";

        for (const QStringList& call : c.calls(monitors))
            ASSERT_TRUE(TwoMonitors::xrandr(call)) << qPrintable(call.join(' '));
        const QRect frame = c.frame(monitors);
        const bool placed = QTest::qWaitFor([&] { return placedOn(frame); }, 5000);
        EXPECT_TRUE(placed) << "window " << qPrintable(QDebug::toString(placement().window)) << ", display "
                            << qPrintable(QDebug::toString(placement().display)) << ", notch "
                            << qPrintable(QDebug::toString(placement().notch)) << "; the monitor is "
                            << qPrintable(QDebug::toString(frame));
        // The step a tenth of a second after the build reads the display's frame again.
        scheduler.advance(0.1);
        EXPECT_TRUE(placedOn(frame)) << "still there once the panel settled";
    }
}

TEST_F(AppDelegateX11, MonitorsSetAgainAsTheyWereLeaveTheOpenPanelAsItIs)
{
    platform.windowSystemBackend = std::make_unique<X11PanelWindowSystem>();
    TwoMonitors monitors;
    if (!monitors.ready())
        GTEST_SKIP() << "no xrandr, or no RandR monitors on this X server";
    auto delegate = make();
    delegate->applicationDidFinishLaunching();
    scheduler.advance(0.1);
    ASSERT_EQ(vm(*delegate)->status(), NotchViewModel::Status::opened);
    QPointer<NotchWindowController> panel = delegate->mainWindowController();

    // A tool that applies the layout again (the server tells of each call all the same).
    const QRect left(0, 0, monitors.half(), monitors.height());
    ASSERT_TRUE(TwoMonitors::xrandr({"--delmonitor", "LEFT"}));
    ASSERT_TRUE(TwoMonitors::xrandr({"--setmonitor", "*LEFT", TwoMonitors::geometry(left), "none"}));
    // Every event of the calls is in once the server has answered a request made after them.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_TRUE(x11);
    std::free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
    QTest::qWait(300);

    EXPECT_TRUE(panel && panel == delegate->mainWindowController()) << "the panel was built again";
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::opened);
}

TEST_F(AppDelegateX11, ToggleHotKeyOpensAndClosesThePanel)
{
    auto delegate = make({"quillmaren", "--login"});
    delegate->applicationDidFinishLaunching();
    EXPECT_EQ(hotKeys->grabs.keys(), (QList<QString>{"grabText", "screenshot", "toggleNotch"}));
    hotKeys->release(HotKeys::toggleNotch);
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::opened);
    EXPECT_EQ(vm(*delegate)->openReason(), NotchViewModel::OpenReason::hotkey);
    hotKeys->release(HotKeys::toggleNotch);
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::closed);

    EXPECT_TRUE(delegate->applicationShouldHandleReopen());
    EXPECT_EQ(vm(*delegate)->openReason(), NotchViewModel::OpenReason::click);
}

// Behind the lock screen the panel stays closed, and the hot key takes no keyboard either: it
// moved the focus to the closed panel, and what the user typed next went nowhere.
TEST_F(AppDelegateX11, TheToggleHotKeyBehindTheLockScreenLeavesTheKeyboardWhereItWas)
{
    auto delegate = make({"quillmaren", "--login"});
    delegate->applicationDidFinishLaunching();
    platform.session.setLocked(true);
    const int focused = platform.windows.focused;
    hotKeys->release(HotKeys::toggleNotch);
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::closed);
    EXPECT_EQ(platform.windows.focused, focused);

    platform.session.setLocked(false);
    hotKeys->release(HotKeys::toggleNotch);
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::opened);
    // Asked for at once, or as the window comes up when it is not on screen yet.
    EXPECT_TRUE(QTest::qWaitFor([&] { return platform.windows.focused > focused; }));
}

TEST_F(AppDelegateX11, CaptureHotKeysCloseThePanelAndReopenOnTheirTool)
{
    auto delegate = make();
    delegate->applicationDidFinishLaunching();
    scheduler.advance(0.1);
    ASSERT_EQ(vm(*delegate)->status(), NotchViewModel::Status::opened);
    platform.grabber.picture = QImage(40, 20, QImage::Format_RGB32);
    platform.grabber.picture.fill(Qt::darkCyan);
    platform.recognizer.text = QStringLiteral("recognised");

    // The screen is frozen for the region only once the panel is drawn closed: the picture never
    // holds the panel.
    const double drawnClosed = NotchWindowController::shapeSettleDelay() + 0.05;
    hotKeys->release(HotKeys::grabText);
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::closed);
    EXPECT_FALSE(platform.grabber.isWaiting()) << "frozen with the panel still on screen";
    scheduler.advance(drawnClosed);
    ASSERT_TRUE(platform.grabber.isWaiting());
    platform.grabber.finish(true);
    EXPECT_EQ(platform.clipboard.text(), QStringLiteral("recognised"));
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::opened);
    EXPECT_EQ(delegate->services()->tools()->selectedTool(), Tool(Tool::clipboard));

    hotKeys->release(HotKeys::screenshot);
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::closed);
    scheduler.advance(drawnClosed);
    ASSERT_TRUE(platform.grabber.isWaiting());
    platform.grabber.finish(true);
    ASSERT_EQ(shelf->itemCount(), 1);
    EXPECT_EQ(delegate->services()->tools()->selectedTool(), Tool(Tool::shelf));
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::opened);
}

// A capture's hot key pressed at once after the start, before the panel's own opening at the start
// came round: the panel stays closed, and out of the picture.
TEST_F(AppDelegateX11, ACaptureAskedForBeforeTheStartsOwnOpeningKeepsThePanelClosed)
{
    auto delegate = make();
    delegate->applicationDidFinishLaunching();
    hotKeys->release(HotKeys::screenshot);
    scheduler.advance(NotchWindowController::bootDelay);
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::closed);
    scheduler.advance(NotchWindowController::shapeSettleDelay() + 0.05);
    ASSERT_TRUE(platform.grabber.isWaiting());
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::closed) << "the panel is in the picture";
}

// The capture's overlay holds the keyboard: left up, it kept every screen locker from locking.
TEST_F(AppDelegateX11, TheScreenLockingEndsACaptureUnderWay)
{
    auto delegate = make({"quillmaren", "--login"});
    delegate->applicationDidFinishLaunching();
    hotKeys->release(HotKeys::screenshot);
    scheduler.advance(NotchWindowController::shapeSettleDelay() + 0.05);
    ASSERT_TRUE(platform.grabber.isWaiting());
    platform.session.setLocked(true);
    EXPECT_FALSE(platform.grabber.isWaiting());
    EXPECT_EQ(shelf->itemCount(), 0);
}

TEST_F(AppDelegateX11, ACaptureForADisabledToolCompletesButLeavesThePanelClosed)
{
    auto delegate = make();
    delegate->applicationDidFinishLaunching();
    scheduler.advance(0.1);
    delegate->services()->tools()->setEnabled(Tool::shelf, false);
    delegate->services()->tools()->setEnabled(Tool::clipboard, false);
    platform.grabber.picture = QImage(40, 20, QImage::Format_RGB32);
    platform.grabber.picture.fill(Qt::darkCyan);
    platform.recognizer.text = QStringLiteral("recognised");

    const double drawnClosed = NotchWindowController::shapeSettleDelay() + 0.05;
    hotKeys->release(HotKeys::screenshot);
    scheduler.advance(drawnClosed);
    ASSERT_TRUE(platform.grabber.isWaiting());
    platform.grabber.finish(true);
    EXPECT_EQ(shelf->itemCount(), 1) << "the screenshot is on the shelf all the same";
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::closed);

    hotKeys->release(HotKeys::grabText);
    scheduler.advance(drawnClosed);
    ASSERT_TRUE(platform.grabber.isWaiting());
    platform.grabber.finish(true);
    EXPECT_EQ(platform.clipboard.text(), QStringLiteral("recognised")) << "the text is copied all the same";
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::closed);
}

TEST_F(AppDelegateX11, QuitsOnceTheFileNamesAnotherProcess)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> content; // nothing: no file
        bool quits;
    };
    const QByteArray own = QString::number(QCoreApplication::applicationPid()).toUtf8();
    const Case cases[] = {
        {"own identifier", own, false},
        {"own identifier and a line end", own + "\n", false},
        {"another identifier", "1", true},
        {"empty", "", true},
        {"missing", std::nullopt, true},
    };
    auto delegate = make({"quillmaren", "--login"});
    delegate->applicationDidFinishLaunching();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quits = 0;
        if (c.content)
            writeIdentifierFile(*c.content);
        else
            QFile::remove(App::processIdentifierFile());
        delegate->checkSingleInstance();
        EXPECT_EQ(quits > 0, c.quits);
        writeIdentifierFile(own);
    }

    // Changed after the start wrote it but before the watch began: seen when the launch completes.
    quits = 0;
    auto late = make({"quillmaren", "--login"});
    writeIdentifierFile("1");
    late->applicationDidFinishLaunching();
    EXPECT_GT(quits, 0);
    writeIdentifierFile(own);
}

TEST_F(AppDelegateX11, TheFileChangingWakesTheCheckAndNothingRunsOnAClockWhileClosed)
{
    const QByteArray own = QString::number(QCoreApplication::applicationPid()).toUtf8();
    auto delegate = make({"quillmaren", "--login"});
    delegate->applicationDidFinishLaunching();
    scheduler.advance(1);
    EXPECT_FALSE(delegate->keepsPanelInFront());

    // A newer instance replaces the file (a rename into the folder), a cleanup removes it, an
    // editor rewrites it in place: each ends this instance without any clock moving.
    const std::function<void()> changes[] = {
        [] { ASSERT_TRUE(AtomicFile::write(App::processIdentifierFile(), "1")); },
        [] { QFile::remove(App::processIdentifierFile()); },
        [] { writeIdentifierFile("2"); },
    };
    for (const auto& change : changes) {
        writeIdentifierFile(own);
        QCoreApplication::processEvents();
        quits = 0;
        change();
        EXPECT_TRUE(QTest::qWaitFor([&] { return quits > 0; }, 5000));
    }

    // Kept in front once a second only while the panel is open.
    writeIdentifierFile(own);
    hotKeys->release(HotKeys::toggleNotch);
    ASSERT_EQ(vm(*delegate)->status(), NotchViewModel::Status::opened);
    EXPECT_TRUE(delegate->keepsPanelInFront());
    hotKeys->release(HotKeys::toggleNotch);
    EXPECT_FALSE(delegate->keepsPanelInFront());
}

TEST_F(AppDelegateX11, QuitStopsTheServicesAndReleasesOnlyWhatIsStillOurs)
{
    {
        auto delegate = make();
        delegate->applicationDidFinishLaunching();
        clipboard->calls.clear();
        delegate->applicationWillTerminate();
        EXPECT_EQ(clipboard->calls, (QStringList{"finalizeDeletion", "flushHistory", "stop"}));
        EXPECT_FALSE(QFile::exists(App::processIdentifierFile()));
        EXPECT_FALSE(QDir(App::appTemporaryDirectory()).exists());
    }
    // After a hand-over the newer instance's file and scratch folder stay.
    QDir().mkpath(App::appTemporaryDirectory());
    writeIdentifierFile("1");
    auto delegate = make();
    delegate->applicationDidFinishLaunching();
    delegate->applicationWillTerminate();
    EXPECT_TRUE(QFile::exists(App::processIdentifierFile()));
    EXPECT_TRUE(QDir(App::appTemporaryDirectory()).exists());
}

// Only the instance the file names writes the stores at its quit. One that a newer instance has
// replaced (it was frozen past the newer one's wait) holds stale copies and writes none, nor
// removes what its shelf had let go; one whose file was emptied or removed is replaced by nobody,
// and its writes land.
TEST_F(AppDelegateX11, AnInstanceThatANewerOneReplacedWritesNoStore)
{
    const QByteArray own = QByteArray::number(QCoreApplication::applicationPid());
    const struct {
        const char* name;
        std::optional<QByteArray> file;
        bool writes;
    } cases[] = {
        {"named", own, true},
        {"named, with a line end", own + "\n", true},
        {"a newer instance named", QByteArray("1"), false},
        {"a newer instance named, with a line end", QByteArray("1\n"), false},
        {"emptied", QByteArray(), true},
        {"removed", std::nullopt, true},
    };
    const QString history = App::supportDirectory() + QStringLiteral("/Clipboard/history.json");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AtomicFile::resumeWrites();
        ASSERT_TRUE(AtomicFile::write(history, "as the newer instance wrote it"));
        writeIdentifierFile(own);
        auto delegate = make();
        delegate->applicationDidFinishLaunching();
        if (c.file)
            writeIdentifierFile(*c.file);
        else
            QFile::remove(App::processIdentifierFile());
        delegate->applicationWillTerminate();
        EXPECT_EQ(AtomicFile::write(history, "as this instance holds it"), c.writes);
        EXPECT_EQ(TestFiles::read(history), c.writes ? "as this instance holds it" : "as the newer instance wrote it");
    }

    // The running check that finds a newer instance named stops the writes before the quit begins.
    AtomicFile::resumeWrites();
    writeIdentifierFile(own);
    auto delegate = make();
    delegate->applicationDidFinishLaunching();
    quits = 0;
    delegate->checkSingleInstance();
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(AtomicFile::writesStopped());
    writeIdentifierFile("1");
    delegate->checkSingleInstance();
    EXPECT_GT(quits, 0);
    EXPECT_TRUE(AtomicFile::writesStopped());
    AtomicFile::resumeWrites();
}

TEST_F(AppDelegateX11, CtrlAltNFromXdotoolReachesTheToggleAction)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    auto backend = X11GlobalHotKeys::create();
    ASSERT_TRUE(backend);
    X11GlobalHotKeys* keys = backend.get();
    auto delegate = make({"quillmaren", "--login"}, std::move(backend));
    delegate->applicationDidFinishLaunching();
    ASSERT_EQ(vm(*delegate)->status(), NotchViewModel::Status::closed);

    QSignalSpy released(keys, &GlobalHotKeys::released);
    ASSERT_EQ(QProcess::execute(xdotool, {"key", "ctrl+alt+n"}), 0);
    keys->processPendingEvents();
    if (released.isEmpty())
        released.wait(5000); // xdotool's input may still be on its way through the server
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::opened);
    EXPECT_EQ(vm(*delegate)->openReason(), NotchViewModel::OpenReason::hotkey);
}

TEST_F(AppDelegateX11, TheSettingsPageRebuildsThePanelItShowsInOnlyAfterItsHandler)
{
    auto delegate = make();
    delegate->applicationDidFinishLaunching();
    scheduler.advance(0.1);
    ASSERT_EQ(vm(*delegate)->status(), NotchViewModel::Status::opened);
    vm(*delegate)->setContentType(NotchViewModel::ContentType::settings);
    QPointer<NotchWindowController> first = delegate->mainWindowController();
    NotchSettingsModel* page = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        page = first->window()->findChild<NotchSettingsModel*>();
        return page != nullptr;
    }, 5000));
    page->setPage(QStringLiteral("Panel"));

    // The page stores the choice and returns with its window still there.
    page->setPanelDisplay(QStringLiteral("main"));
    EXPECT_TRUE(first);
    EXPECT_EQ(UserDefaults::standard().stringValue(QStringLiteral("panelDisplay")), QStringLiteral("main"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first && delegate->mainWindowController(); }, 5000));
    EXPECT_EQ(delegate->mainWindowController()->screen(), QGuiApplication::screens().constFirst());
    scheduler.advance(1);
    EXPECT_EQ(vm(*delegate)->status(), NotchViewModel::Status::closed) << "the new panel comes up closed";
}
