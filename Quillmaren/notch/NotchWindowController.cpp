#include "notch/NotchWindowController.hpp"

#include "notch/NotchServices.hpp"
#include "notch/NotchShadow.hpp"
#include "notch/NotchShape.hpp"
#include "notch/NotchWindow.hpp"
#include "platform/Displays.hpp"
#include "platform/GlobalInput.hpp"
#include "platform/PanelWindowSystem.hpp"
#include "platform/Platform.hpp"

#include <QQmlEngine>
#include <QQuickItem>

#include <cstdio>
#include <utility>

NotchWindowController::NotchWindowController(QScreen* screen, const QRect& frame,
                                             std::unique_ptr<NotchServices> services, Platform& platform,
                                             Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_screen(screen), m_ownedServices(std::move(services))
{
    NotchEnvironment environment;
    environment.services = m_ownedServices.get();
    environment.scheduler = &scheduler;
    environment.pointer = &platform.pointerState();
    build(frame, std::move(environment), platform.panelWindowSystem());
    followDrags(platform.globalInput());
}

NotchWindowController::NotchWindowController(QScreen* screen, const QRect& frame, NotchEnvironment environment,
                                             PanelWindowSystem& windowSystem, QObject* parent)
    : QObject(parent), m_screen(screen)
{
    build(frame, std::move(environment), windowSystem);
}

NotchWindowController::~NotchWindowController()
{
    destroy();
}

QRectF NotchWindowController::notchRect(QScreen* screen, const QRect& display)
{
    if (!screen)
        return QRectF(QPointF(0, 0), Displays::virtualNotchSize(0));
    QSizeF size = Displays::hardwareNotchSize(screen);
    if (size.width() == 0 && size.height() == 0)
        size = Displays::virtualNotchSize(Displays::menuBarHeight(screen));
    return {display.left() + (display.width() - size.width()) * 0.5, qreal(display.top()), size.width(),
            size.height()};
}

void NotchWindowController::build(const QRect& frame, NotchEnvironment environment, PanelWindowSystem& windowSystem)
{
    const QSizeF housing = Displays::hardwareNotchSize(m_screen);
    const bool hasHousing = !(housing.width() == 0 && housing.height() == 0);
    Scheduler& bootScheduler = environment.scheduler ? *environment.scheduler : QtScheduler::main();
    m_scheduler = &bootScheduler;
    m_windowSystem = &windowSystem;
    // Asked of the window system only as a hover, a drag or a click is about to open the panel.
    if (!environment.isNotchCovered)
        environment.isNotchCovered = [this, &windowSystem] {
            return m_window && m_vm
                && windowSystem.isCoveredAt(m_window.get(), m_vm->deviceNotchRect().toAlignedRect());
        };

    if (!environment.isPointerOnPopUp)
        environment.isPointerOnPopUp = [&windowSystem] { return windowSystem.isPointerOnPopUp(); };
    m_isNotchCovered = environment.isNotchCovered;
    m_vm = std::make_unique<NotchViewModel>(std::move(environment), hasHousing ? -4 : 0);
    QQmlEngine::setObjectOwnership(m_vm.get(), QQmlEngine::CppOwnership);
    QObject* services = m_vm->services();
    Q_ASSERT(services);
    QQmlEngine::setObjectOwnership(services, QQmlEngine::CppOwnership);

    m_window = std::make_unique<NotchWindow>(m_screen, frame, windowSystem);
    m_window->setController(this);
    // Qt 6.4 does not look for QML modules in the resources by itself.
    m_window->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_window->setInitialProperties(
        {{QStringLiteral("vm"), QVariant::fromValue(m_vm.get())}, {QStringLiteral("services"), QVariant::fromValue(services)}});
    m_window->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Quillmaren/notch/NotchRoot.qml")));
    if (m_window->status() == QQuickView::Error)
        std::fprintf(stderr, "[!] failed to build the panel's view: %s\n",
                     qPrintable(m_window->errors().isEmpty() ? QString() : m_window->errors().first().toString()));

    // The display's frame as the window system has it: Qt's record of a screen can be an old one.
    // It is given from the start: a busy start can take longer than the boot step's tenth of a
    // second to come round, and a drag or a click that opens the panel meanwhile needs the opened
    // panel's place (a click inside it would otherwise count as outside and close it).
    m_frameOrigin = frame.topLeft();
    m_display = windowSystem.displayFrame(m_screen);
    m_notch = notchRect(m_screen, m_display);
    followPlacement();
    updateInputRegion();
    m_window->orderFront();

    // Key state.
    m_keyObservers << connect(m_window.get(), &QWindow::activeChanged, m_vm.get(), [this] {
        if (!m_vm)
            return;
        const bool key = m_window && m_window->isActive();
        m_vm->setPanelKey(key);
        if (key)
            m_coverCheck = m_scheduler->after(coverCheckDelay, [this] { closeIfKeyButCovered(); });
        else
            m_coverCheck.cancel();
    });

    // Closing closes the pop-ups over the panel and hands the keyboard focus back to the
    // application that had it (also when the hot key closing it holds the keyboard for the
    // moment, and the toolkit counts the panel inactive); the panel stays. A
    // press outside the panel that closes it gives the focus to the window it lands on instead:
    // the window manager has not moved the focus yet, and handing it back would take it from there.
    m_statusObserver = connect(m_vm.get(), &NotchViewModel::statusChanged, m_window.get(),
                               [this, last = m_vm->status()]() mutable {
                                   const NotchViewModel::Status status = m_vm->status();
                                   if (status == last)
                                       return;
                                   last = status;
                                   // Opened or closed before the start's own opening came round: the
                                   // user has the panel as they want it.
                                   openAfterCreate = false;
                                   if (status != NotchViewModel::Status::closed)
                                       return;
                                   m_window->closePopUps();
                                   if (!m_windowSystem->holdsKeyboard(m_window.get())) {
                                       // Closed before the keyboard it asked for came.
                                       m_window->dropKeyRequest();
                                       return;
                                   }
                                   if (m_vm->isClosingForPressOutside())
                                       m_window->resignKeyToPress();
                                   else
                                       m_window->resignKey();
                               });

    // The input region follows the visible shape.
    for (auto signal : {&NotchViewModel::statusChanged, &NotchViewModel::layoutChanged,
                        &NotchViewModel::closedWingWidthChanged, &NotchViewModel::deviceNotchRectChanged})
        m_shapeObservers << connect(m_vm.get(), signal, m_window.get(), [this] { updateInputRegion(); });
    // The window manager may move the window (and tell it, or only move the frame it put it in).
    for (auto signal : {&QWindow::xChanged, &QWindow::yChanged})
        m_shapeObservers << connect(m_window.get(), signal, m_window.get(), [this] { followPlacement(); });
    m_shapeObservers << connect(m_window.get(), &NotchWindow::exposed, m_window.get(), [this] { followPlacement(); });
    m_shapeObservers << connect(m_vm.get(), &NotchViewModel::statusChanged, m_window.get(), [this] {
        if (m_vm->status() != NotchViewModel::Status::closed)
            followPlacement();
    });
    m_shapeObservers << connect(m_window.get(), &NotchWindow::reshaped, m_vm.get(), [this] {
        if (m_vm && m_window)
            m_vm->setWindowBlended(!m_window->isCutToShape());
    });

    m_bootWork = bootScheduler.after(bootDelay, [this] {
        if (!m_vm)
            return;
        if (m_screen) {
            m_display = m_windowSystem->displayFrame(m_screen);
            followPlacement();
        }
        if (openAfterCreate)
            m_vm->notchOpen(NotchViewModel::OpenReason::boot);
    });
}

void NotchWindowController::followDrags(GlobalInput* input)
{
    for (const QMetaObject::Connection& c : std::as_const(m_dragObservers))
        disconnect(c);
    m_dragObservers.clear();
    if (!input || !m_vm)
        return;
    const auto check = [this, input] {
        if (input->dragging())
            openForDragAt(input->pointerLocation());
    };
    m_dragObservers << connect(input, &GlobalInput::draggingChanged, m_vm.get(), check);
    m_dragObservers << connect(input, &GlobalInput::leftButtonDragged, m_vm.get(), check);
}

void NotchWindowController::openForDragAt(QPointF pointer)
{
    if (!m_vm || !NotchShape::dragEnterOpens(m_vm->status(), false))
        return;
    const QRectF notch = m_vm->deviceNotchRect();
    const QSizeF body = NotchShape::bodySize(m_vm->status(), notch.size(), m_vm->openedPanelSize(), m_vm->closedWingWidth());
    const QSizeF zone = NotchShape::dropZoneSize(body, m_vm->dropDetectorRange());
    if (!QRectF(notch.center().x() - zone.width() / 2, notch.top(), zone.width(), zone.height()).contains(pointer))
        return;
    m_vm->notchOpen(NotchViewModel::OpenReason::drag);
    m_vm->requestHaptic();
}

void NotchWindowController::followPlacement()
{
    if (!m_vm || !m_window)
        return;
    // Where a window manager keeps the window away from the top of the display (the X window
    // managers of Wayland compositors float it in the middle of the screen or frame it), the
    // notch and the opened panel go with it: drawn at its top centre, and answering the pointer
    // there, not above the window, where nothing of it could be seen and a press inside the
    // panel would count as one outside.
    const QPoint placed = m_windowSystem->placement(m_window.get());
    const QPoint shift = placed - m_frameOrigin;
    m_vm->setWindowOrigin(placed);
    m_vm->setDeviceNotchRect(m_notch.translated(shift));
    if (m_screen)
        m_vm->setScreenRect(QRectF(m_display).translated(shift));
}

void NotchWindowController::closeIfKeyButCovered()
{
    // A window manager that keeps every dock below a full-screen window (mutter) leaves the panel
    // the hot key opened out of sight: the keys typed next would go to a panel nobody sees.
    if (m_vm && m_window && m_window->isActive() && m_vm->status() == NotchViewModel::Status::opened
        && m_isNotchCovered && m_isNotchCovered())
        m_vm->notchClose();
}

QRegion NotchWindowController::visibleShape() const
{
    if (!m_vm || !m_window)
        return {};
    QRectF shape;
    if (m_vm->status() == NotchViewModel::Status::opened) {
        shape = m_vm->openedPanelRect();
    } else {
        const qreal wing = m_vm->closedWingWidth();
        shape = m_vm->deviceNotchRect().adjusted(-wing, 0, wing, 0);
    }
    return QRegion(shape.translated(-m_vm->windowOrigin()).toAlignedRect());
}

QRegion NotchWindowController::drawnShape() const
{
    if (!m_vm || !m_window)
        return {};
    const NotchViewModel::Status status = m_vm->status();
    const QRectF notch = m_vm->deviceNotchRect();
    const QSizeF body = NotchShape::bodySize(status, notch.size(), m_vm->openedPanelSize(), m_vm->closedWingWidth());
    const QPointF origin(notch.center().x() - body.width() / 2, notch.top());
    const QPainterPath path = NotchShape::outline(body, NotchShape::radius(status))
                                  .translated(origin - m_vm->windowOrigin());
    return QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
}

void NotchWindowController::prepareShadows() const
{
    if (!m_vm || !m_vm->isWindowBlended())
        return;
    using Status = NotchViewModel::Status;
    const QSizeF notch = m_vm->deviceNotchRect().size();
    const auto body = [&](Status status) {
        return NotchShape::bodySize(status, notch, m_vm->openedPanelSize(), m_vm->closedWingWidth());
    };
    // Opening by the hot key or a click grows from the closed notch, by hovering from the popped
    // one; closing shrinks to the closed notch.
    NotchShadowImage::prepare(body(Status::closed), body(Status::opened), NotchShape::radius(Status::opened));
    NotchShadowImage::prepare(body(Status::popping), body(Status::opened), NotchShape::radius(Status::opened));
    NotchShadowImage::prepare(body(Status::opened), body(Status::closed), NotchShape::radius(Status::closed));
}

QRegion NotchWindowController::drawnExtent(const QRegion& outline)
{
    const QRect bounds = outline.boundingRect();
    if (bounds.isEmpty())
        return {};
    const int reach = NotchShadowImage::reach;
    return QRegion(bounds.adjusted(-reach, -reach, reach, reach));
}

double NotchWindowController::shapeSettleDelay()
{
    return NotchLayout::springDuration(0.34, 0.8) / 1000.0 + 0.1;
}

void NotchWindowController::updateInputRegion()
{
    if (!m_window)
        return;
    const QRegion outline = drawnShape();
    const QRegion extent = drawnExtent(outline);
    // Input follows the new shape at once; the drawn area keeps what was drawn before until the
    // spring has carried the shape over.
    applyShape(m_appliedOutline.united(outline), m_appliedExtent.united(extent));
    m_shapeSettle = m_scheduler->after(shapeSettleDelay(), [this, outline, extent] { applyShape(outline, extent); });
}

void NotchWindowController::whenShapeSettled(std::function<void()> then)
{
    if (!m_shapeSettle.isPending() || !m_scheduler) {
        then();
        return;
    }
    m_waitingForSettle.append(std::move(then));
    // The settle was scheduled at most its delay ago; a frame's time more lets the content that
    // goes with the final shape reach the screen.
    constexpr double lastFrame = 0.05;
    m_settledWait = m_scheduler->after(shapeSettleDelay() + lastFrame, [this] { runWaitingForSettle(); });
}

void NotchWindowController::runWaitingForSettle()
{
    m_settledWait.cancel();
    const QList<std::function<void()>> waiting = std::exchange(m_waitingForSettle, {});
    for (const std::function<void()>& then : waiting)
        then();
}

void NotchWindowController::applyShape(const QRegion& outline, const QRegion& extent)
{
    if (!m_window)
        return;
    m_appliedOutline = outline;
    m_appliedExtent = extent;
    m_window->setShape(visibleShape(), outline, extent);
    if (m_vm)
        m_vm->setWindowBlended(!m_window->isCutToShape());
}

void NotchWindowController::destroy()
{
    m_bootWork.cancel();
    m_coverCheck.cancel();
    m_shapeSettle.cancel();
    runWaitingForSettle();
    disconnect(m_statusObserver);
    followDrags(nullptr);
    for (const QMetaObject::Connection& c : std::as_const(m_keyObservers))
        disconnect(c);
    m_keyObservers.clear();
    for (const QMetaObject::Connection& c : std::as_const(m_shapeObservers))
        disconnect(c);
    m_shapeObservers.clear();
    if (m_vm) {
        m_vm->destroy();
    }
    if (m_window) {
        m_window->closeForGood();
        m_window.reset();
    }
    m_vm.reset();
}

EventMonitors::EscapeHandling NotchWindowController::handleEscape(QObject* window)
{
    // A menu in a window of its own (a shelf tile's, the share picker's) closes itself on Escape.
    if (const auto* popUp = qobject_cast<const QWindow*>(window); popUp && popUp->type() == Qt::Popup)
        return EventMonitors::EscapeHandling::leaveToWindow;
    NotchWindowController* controller = NotchWindow::controllerOf(window);
    if (controller && controller->window() && controller->window()->popUpTakesEscape())
        return EventMonitors::EscapeHandling::leaveToWindow;
    NotchViewModel* vm = controller ? controller->vm() : nullptr;
    if (!vm || vm->contentType() != NotchViewModel::ContentType::search)
        return EventMonitors::EscapeHandling::publish;
    vm->setContentType(NotchViewModel::ContentType::normal);
    return EventMonitors::EscapeHandling::consume;
}
