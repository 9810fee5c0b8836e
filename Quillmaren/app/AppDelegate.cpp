#include "app/AppDelegate.hpp"
#include "shell/QtScheduler.hpp"

#include "app/AppNotchServices.hpp"
#include "app/AppServices.hpp"
#include "app/Relaunch.hpp"
#include "app/SingleInstance.hpp"
#include "app/SingleInstanceWatch.hpp"
#include "design/FontWarmUp.hpp"
#include "notch/NotchViewModel.hpp"
#include "notch/NotchWindow.hpp"
#include "notch/NotchWindowController.hpp"
#include "platform/DesktopSession.hpp"
#include "platform/Displays.hpp"
#include "platform/PanelWindowSystem.hpp"
#include "platform/Platform.hpp"
#include "platform/RegionGrabber.hpp"
#include "shelf/CaptureService.hpp"
#include "shelf/TrayDrop.hpp"
#include "shell/EventMonitors.hpp"
#include "shell/FieldPaste.hpp"
#include "shell/HotKeys.hpp"
#include "shell/ToolSettings.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"

#include <QApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>

#include <cstdio>

AppDelegate::AppDelegate(Parts parts, QObject* parent)
    : QObject(parent),
      m_platform(*parts.platform),
      m_scheduler(parts.scheduler ? *parts.scheduler : QtScheduler::main()),
      m_defaults(parts.defaults ? *parts.defaults : UserDefaults::standard()),
      m_arguments(parts.arguments ? *parts.arguments : QCoreApplication::arguments()),
      m_quit(parts.quit ? parts.quit : [] { App::endProgram(); })
{
    Q_ASSERT(QThread::currentThread() == qApp->thread());
    m_services = parts.services ? parts.services : new AppServices(m_platform);
    m_services->setParent(this);
    m_hotKeys = m_services->hotKeys();
    // The settings page asks for a new panel window (another display, the full-screen choice).
    m_services->setWindowRebuilder([this] { rebuildApplicationWindows(); });
}

std::unique_ptr<AppDelegate> AppDelegate::createForLaunch(Platform& platform)
{
    Parts parts;
    parts.platform = &platform;
    auto delegate = std::make_unique<AppDelegate>(std::move(parts));
    QMetaObject::invokeMethod(delegate.get(), &AppDelegate::applicationDidFinishLaunching, Qt::QueuedConnection);
    return delegate;
}

AppDelegate::~AppDelegate()
{
    m_services->setWindowRebuilder({});
    m_mainWindowController.reset();
}

void AppDelegate::applicationDidFinishLaunching()
{
    // Displays attached, detached, rearranged or resized rebuild the panel.
    for (QScreen* screen : QGuiApplication::screens())
        observeScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        observeScreen(screen);
        displaysChanged();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &AppDelegate::displaysChanged);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &AppDelegate::displaysChanged);
    // Qt changes a screen it keeps across a change of monitors in place, silently: the window
    // system tells of that change too.
    m_platform.panelWindowSystem().watchDisplays(this, [this] { displaysChanged(); });

    // An accessory: no window closing ends it; the panel keeps itself off the taskbar.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &AppDelegate::applicationWillTerminate);

    m_hotKeys->onKeyUp(HotKeys::toggleNotch, this, [this] { onToggleNotch(); });
    m_hotKeys->onKeyUp(HotKeys::grabText, this, [this] { onGrabText(); });
    m_hotKeys->onKeyUp(HotKeys::screenshot, this, [this] { onScreenshot(); });
    announceStart();

    QPointer<AppDelegate> self(this);
    m_services->capture()->onTextCopied = [self] {
        if (self)
            self->openTool(Tool::clipboard);
    };
    m_services->capture()->onScreenshotSaved = [self] {
        if (self)
            self->openTool(Tool::shelf);
    };
    // A capture asked for as the panel closes (its hot keys, quick search) freezes the screen
    // only once the panel is drawn closed: the picture never holds the panel's pages.
    m_services->capture()->beforeFreeze = [self](std::function<void()> ready) {
        if (self && self->m_mainWindowController)
            self->m_mainWindowController->whenShapeSettled(std::move(ready));
        else
            ready();
    };

    // Behind the lock screen the panel closes and stays closed: no page runs (films, samples) unseen.
    connect(&m_platform.desktopSession(), &DesktopSession::lockedChanged, this, &AppDelegate::followScreenLock);

    m_isLaunchedAtLogin = launchedAtLogin(m_arguments);
    EventMonitors::start(m_platform.globalInput()).setEscapeFilter(&NotchWindowController::handleEscape);
    // The fields' paste keys read another program's copy off the main thread.
    new FieldPaste(m_platform.pasteboard(), this);
    m_services->start();
    // A newer instance replaces "ProcessIdentifier", a cleanup removes it: either ends this one
    // at once. Only where the folder cannot be watched is the file read every second.
    m_instanceWatch = new SingleInstanceWatch(App::processIdentifierFile(), this);
    connect(m_instanceWatch, &SingleInstanceWatch::changed, this, &AppDelegate::checkSingleInstance);
    if (!m_instanceWatch->isWatching()) {
        m_timer = m_scheduler.every(1.0, [self] {
            if (self)
                self->checkSingleInstance();
        });
    }
    // A change between the start's write and the watch is seen too.
    checkSingleInstance();
    rebuildApplicationWindows();
}

void AppDelegate::announceStart()
{
    // A newcomer starting the program from a terminal learns how to reach the panel.
    QString line = QStringLiteral("[*] Quillmaren is running: hover the top centre of the screen");
    if (const auto chord = m_hotKeys->shortcut(HotKeys::toggleNotch))
        line += QStringLiteral(" or press ") + chord->toString();
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

void AppDelegate::observeScreen(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &AppDelegate::displaysChanged, Qt::UniqueConnection);
}

void AppDelegate::displaysChanged()
{
    // One change of the displays arrives as several signals, some while a removed screen still
    // exists: rebuild once, when they are all in.
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_rebuildPending = false;
            rebuildApplicationWindows();
        },
        Qt::QueuedConnection);
}

bool AppDelegate::launchedAtLogin(const QStringList& arguments)
{
    return arguments.mid(1).contains(loginArgument);
}

QRect AppDelegate::panelFrame(const QRect& screenGeometry)
{
    const int height = std::min(screenGeometry.height(), maximumPanelHeight);
    return QRect(screenGeometry.x(), screenGeometry.y(), screenGeometry.width(), height);
}

QScreen* AppDelegate::screenForPanel() const
{
    // "main": the first screen of the list (the one the desktop lists first); otherwise the screen
    // with a camera housing, which no Linux screen has, so the primary screen.
    if (m_defaults.stringValue(QStringLiteral("panelDisplay")) == QLatin1String("main")
        && !QGuiApplication::screens().isEmpty())
        return QGuiApplication::screens().constFirst();
    if (QScreen* builtIn = Displays::builtInScreen()) {
        const QSizeF notch = Displays::hardwareNotchSize(builtIn);
        if (notch.width() != 0 || notch.height() != 0)
            return builtIn;
    }
    return QGuiApplication::primaryScreen();
}

void AppDelegate::rebuildApplicationWindows()
{
    if (m_mainWindowController) {
        m_mainWindowController->destroy();
        m_mainWindowController.reset();
    }
    if (QScreen* screen = screenForPanel()) {
        m_mainWindowController = std::make_unique<NotchWindowController>(
            screen, panelFrame(m_platform.panelWindowSystem().displayFrame(screen)),
            std::make_unique<AppNotchServices>(*m_services), m_platform,
            m_scheduler);
        if (m_isFirstOpen && !m_isLaunchedAtLogin)
            m_mainWindowController->openAfterCreate = true;
        if (NotchViewModel* vm = m_mainWindowController->vm())
            connect(vm, &NotchViewModel::statusChanged, this, &AppDelegate::followPanelStatus);
        // The fonts and the shadow's pictures the first opening would make are made once the
        // closed notch is on screen, in the idle time after the start.
        if (NotchWindow* window = m_mainWindowController->window()) {
            connect(
                window, &QQuickWindow::frameSwapped, this,
                [this, window = QPointer<QQuickWindow>(window),
                 controller = QPointer<NotchWindowController>(m_mainWindowController.get())] {
                    m_fontWarmUp = m_scheduler.after(0, [window, controller] {
                        FontWarmUp::run(window);
                        if (controller)
                            controller->prepareShadows();
                    });
                },
                Qt::SingleShotConnection);
        }
    }
    m_isFirstOpen = false;
    followScreenLock();
    followPanelStatus();
}

void AppDelegate::followScreenLock()
{
    // A capture's overlay holds the keyboard, which no screen locker could take: the capture ends
    // as the screen locks.
    if (m_platform.desktopSession().isLocked())
        m_platform.regionGrabber().cancel();
    if (m_mainWindowController && m_mainWindowController->vm())
        m_mainWindowController->vm()->setScreenLocked(m_platform.desktopSession().isLocked());
}

void AppDelegate::followPanelStatus()
{
    // Other applications' windows may come up over the opened panel: once a second, while it is
    // open, it is brought to the front again.
    NotchWindowController* controller = m_mainWindowController.get();
    const bool opened = controller && controller->vm() && controller->vm()->status() == NotchViewModel::Status::opened;
    if (!opened) {
        m_frontTimer.cancel();
        return;
    }
    if (m_frontTimer.isPending())
        return;
    QPointer<AppDelegate> self(this);
    m_frontTimer = m_scheduler.every(1.0, [self] {
        if (self)
            self->bringPanelToFront();
    });
}

bool AppDelegate::applicationShouldHandleReopen()
{
    if (m_mainWindowController && m_mainWindowController->vm())
        m_mainWindowController->vm()->notchOpen(NotchViewModel::OpenReason::click);
    return true;
}

void AppDelegate::checkSingleInstance()
{
    // The quit sequence removes the file itself.
    if (m_terminated)
        return;
    if (SingleInstance::namesThisProcess())
        return;
    stopWritesIfReplaced();
    m_quit();
}

void AppDelegate::stopWritesIfReplaced()
{
    // A newer instance has read the stores and writes them now; what this one holds is stale.
    if (SingleInstance::namesAnotherProcess())
        AtomicFile::stopWrites();
}

void AppDelegate::bringPanelToFront()
{
    NotchWindowController* controller = m_mainWindowController.get();
    if (controller && controller->window() && controller->vm()
        && controller->vm()->status() == NotchViewModel::Status::opened)
        m_platform.panelWindowSystem().bringToFront(controller->window());
}

void AppDelegate::closePanel()
{
    if (!m_mainWindowController)
        return;
    // A capture asked for before the start's own opening came round: that opening would put the
    // panel into the picture.
    m_mainWindowController->openAfterCreate = false;
    if (NotchViewModel* vm = m_mainWindowController->vm())
        vm->notchClose();
}

void AppDelegate::onToggleNotch()
{
    NotchWindowController* controller = m_mainWindowController.get();
    if (!controller || !controller->vm())
        return;
    NotchViewModel* vm = controller->vm();
    if (vm->status() == NotchViewModel::Status::opened) {
        vm->notchClose();
        return;
    }
    vm->notchOpen(NotchViewModel::OpenReason::hotkey);
    // Keyboard input goes to the panel at once; a panel that stays closed (behind the lock
    // screen) takes none.
    if (vm->status() == NotchViewModel::Status::closed)
        return;
    if (NotchWindow* window = controller->window())
        window->makeKey();
}

void AppDelegate::onGrabText()
{
    closePanel();
    m_services->capture()->grabText();
}

void AppDelegate::onScreenshot()
{
    closePanel();
    m_services->capture()->screenshot();
}

void AppDelegate::openTool(Tool tool)
{
    if (!m_services->tools()->isEnabled(tool) || !m_mainWindowController || !m_mainWindowController->vm())
        return;
    m_services->tools()->select(tool);
    m_mainWindowController->vm()->notchOpen(NotchViewModel::OpenReason::hotkey);
}

void AppDelegate::applicationWillTerminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    m_timer.cancel();
    m_frontTimer.cancel();
    // Named at a hand-over, the pending writes land; replaced while frozen, none does.
    stopWritesIfReplaced();
    // The newer instance's shelf list may still name what this one had removed.
    if (!AtomicFile::writesStopped())
        TrayDrop::shared().purgeDeleted();
    TrayDrop::shared().waitForCleanup();
    m_services->stop();
    // After a hand-over the newer instance owns the scratch folder and the file: they stay.
    SingleInstance::releaseIfOwned();
}
