#include "notch/NotchWindow.hpp"

#include "notch/NotchServices.hpp"
#include "notch/NotchShape.hpp"
#include "notch/NotchViewModel.hpp"
#include "notch/NotchWindowController.hpp"
#include "platform/PanelWindowSystem.hpp"

#include <QCursor>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSurfaceFormat>

NotchWindow::NotchWindow(QScreen* screen, const QRect& frame, PanelWindowSystem& windowSystem)
    : QQuickView(static_cast<QWindow*>(nullptr)), m_windowSystem(windowSystem)
{
    setObjectName(QStringLiteral("NotchWindow"));
    if (screen)
        setScreen(screen);
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    // Eight bits of each colour with the alpha: asked for alpha alone, a screen of 16 or 30 bits
    // gives its own colour sizes, no window of the server matches them with an alpha, and the
    // panel draws on the screen's opaque visual: black wherever it should be see-through.
    QSurfaceFormat surface = format();
    surface.setRedBufferSize(8);
    surface.setGreenBufferSize(8);
    surface.setBlueBufferSize(8);
    surface.setAlphaBufferSize(8);
    setFormat(surface);
    setColor(Qt::transparent);
    setResizeMode(QQuickView::SizeRootObjectToView);
    setGeometry(frame);
    create();
    m_windowSystem.preparePanel(this);
    // A compositing manager that starts blends what the window draws beside its outline (the
    // panel's shadow); one that stops leaves it black unless the window is cut to the outline.
    m_windowSystem.watchBlending(this, [this] {
        if (m_inputRegion.isEmpty() && m_outline.isEmpty() && m_extent.isEmpty())
            return;
        m_windowSystem.setShape(this, m_inputRegion, m_outline, m_extent);
        emit reshaped();
    });
}

NotchWindow::~NotchWindow()
{
    m_windowSystem.watchBlending(this, {});
}

NotchWindowController* NotchWindow::controller() const
{
    return m_controller;
}

void NotchWindow::setController(NotchWindowController* controller)
{
    m_controller = controller;
}

void NotchWindow::orderFront()
{
    show();
    m_windowSystem.bringToFront(this);
    m_windowSystem.preparePanel(this);
}

void NotchWindow::makeKey()
{
    // Right after the panel handed the keyboard back the toolkit may not have heard of it yet and
    // still counts the panel active: a reopening then (the hot key pressed twice quickly) asks again.
    if (isActive() && !flags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return;
    m_windowSystem.rememberActiveWindow(this);
    setFlag(Qt::WindowDoesNotAcceptFocus, false);
    // Asked before the window is on screen, the toolkit would activate it whenever it comes up,
    // whatever the panel wants by then: it is asked once the window shows, if still wanted.
    m_keyWhenShown = !isExposed();
    if (m_keyWhenShown)
        return;
    requestActivate();
    m_windowSystem.takeFocus(this);
}

void NotchWindow::dropKeyRequest()
{
    m_keyWhenShown = false;
    setFlag(Qt::WindowDoesNotAcceptFocus, true);
}

void NotchWindow::resignKey()
{
    dropKeyRequest();
    m_windowSystem.restoreActiveWindow(this);
}

void NotchWindow::resignKeyToPress()
{
    dropKeyRequest();
    m_windowSystem.leaveFocusToPress(this);
}

void NotchWindow::setShape(const QRegion& input, const QRegion& outline, const QRegion& extent)
{
    if (input == m_inputRegion && outline == m_outline && extent == m_extent)
        return;
    m_inputRegion = input;
    m_outline = outline;
    m_extent = extent;
    m_windowSystem.setShape(this, input, outline, extent);
}

bool NotchWindow::isCutToShape() const
{
    return m_windowSystem.cutsToDrawnShape();
}

NotchWindowController* NotchWindow::controllerOf(const QObject* object)
{
    const auto* window = qobject_cast<const NotchWindow*>(object);
    return window ? window->controller() : nullptr;
}

namespace {
// The focused item of the first panel window; none without one.
const QQuickItem* panelFocusItem()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (const auto* panel = qobject_cast<const NotchWindow*>(window))
            return panel->activeFocusItem();
    }
    return nullptr;
}
} // namespace

bool NotchWindow::panelIsEditingText()
{
    const QQuickItem* focus = panelFocusItem();
    return focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"));
}

bool NotchWindow::panelIsComposingText()
{
    const QQuickItem* focus = panelFocusItem();
    return focus && focus->property("inputMethodComposing").toBool();
}

namespace {
// The pop-up (a menu, a picker's list, a dialog) whose own item `item` is; null for any other
// item. A pop-up draws in an item of its own, of which it is the owner.
QObject* popUpOf(const QQuickItem* item)
{
    return item->inherits("QQuickPopupItem") ? item->parent() : nullptr;
}
} // namespace

bool NotchWindow::popUpTakesEscape() const
{
    // A pop-up's own item holds whatever has the focus in it.
    constexpr int closeOnEscape = 0x010; // Popup.CloseOnEscape
    for (const QQuickItem* item = activeFocusItem(); item; item = item->parentItem()) {
        if (const QObject* popUp = popUpOf(item))
            return popUp->property("visible").toBool() && (popUp->property("closePolicy").toInt() & closeOnEscape) != 0;
    }
    return false;
}

void NotchWindow::closePopUps()
{
    // The pop-ups show in the window's overlay, an item of its content.
    if (!contentItem())
        return;
    for (QQuickItem* layer : contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem* item : layer->childItems()) {
            QObject* popUp = popUpOf(item);
            if (popUp && popUp->property("visible").toBool())
                QMetaObject::invokeMethod(popUp, "close");
        }
    }
}

Qt::DropAction NotchWindow::safeDropAction(Qt::DropAction chosen, Qt::DropActions possible)
{
    if (chosen != Qt::MoveAction && chosen != Qt::TargetMoveAction)
        return chosen;
    return possible.testFlag(Qt::CopyAction) ? Qt::CopyAction : Qt::IgnoreAction;
}

void NotchWindow::closeForGood()
{
    m_closing = true;
    close();
}

bool NotchWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Expose:
        if (isExposed())
            emit exposed();
        if (m_keyWhenShown && isExposed()) {
            const bool handled = QQuickView::event(event);
            m_keyWhenShown = false;
            makeKey();
            return handled;
        }
        break;
    case QEvent::Close:
        // A window manager may close any window it is asked to (mutter does for a pager's or a
        // script's close): the panel would be gone until the program is started again.
        if (!m_closing) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        // Any click into the panel makes it the key window.
        makeKey();
        break;
    case QEvent::KeyPress:
        if (handleCommandKey(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::LanguageChange:
        // The language switched while the program runs ("Later" in the restart alert): what the
        // panel keeps built shows the new language too, not only the pages built from now on.
        engine()->retranslate();
        break;
    case QEvent::DragEnter:
        // A drag of our own (a shelf tile dragged out) has a source here; other programs' none.
        m_dragFromPanel = static_cast<QDropEvent*>(event)->source() != nullptr;
        [[fallthrough]];
    case QEvent::DragMove: {
        const bool handled = QQuickView::event(event);
        restrictDropAction(event);
        return handled;
    }
    case QEvent::Drop: {
        // The drop goes to the target that took the drag's last move. A page that appeared under a
        // drag held still (the shelf's, as the drag opened the panel) never had one: the drag is
        // moved once more where it is, so the target now under it takes the drop, not the drop
        // zone behind the page, which would accept it and keep nothing.
        const auto* drop = static_cast<QDropEvent*>(event);
        QDragMoveEvent still(drop->position().toPoint(), drop->possibleActions(), drop->mimeData(), drop->buttons(),
                             drop->modifiers());
        QQuickView::event(&still);
        const bool handled = QQuickView::event(event);
        restrictDropAction(event);
        return handled;
    }
    case QEvent::DragLeave: {
        const bool handled = QQuickView::event(event);
        // A drag leaving the window leaves the panel as the drop zone's own exit does: the
        // shelf's drop targets in front of the zone may have taken it over, and the zone then
        // never sees it go.
        NotchViewModel* vm = m_controller ? m_controller->vm() : nullptr;
        if (vm && vm->status() == NotchViewModel::Status::opened
            && NotchShape::dragExitCloses(vm->isPinned(), m_dragFromPanel, QPointF(QCursor::pos()), vm->openedPanelRect(),
                                          vm->inset()))
            vm->notchClose();
        return handled;
    }
    default:
        break;
    }
    return QQuickView::event(event);
}

// The panel's own key: Ctrl+K toggles quick search while the panel is open, before any text
// field sees it. The text editing keys (Ctrl+A, C, V, X) are the text fields' own.
bool NotchWindow::handleCommandKey(QKeyEvent* event)
{
    if (event->key() != Qt::Key_K || event->modifiers() != Qt::ControlModifier)
        return false;
    // A shortcut recorder takes every key, this one too.
    if (const QQuickItem* focus = activeFocusItem(); focus && focus->property("capturesAllKeys").toBool())
        return false;
    NotchViewModel* vm = m_controller ? m_controller->vm() : nullptr;
    if (!vm || vm->status() != NotchViewModel::Status::opened || vm->notchServices().onboardingPresented())
        return false;
    vm->toggleSearch();
    event->accept();
    return true;
}

void NotchWindow::restrictDropAction(QEvent* event)
{
    auto* drop = static_cast<QDropEvent*>(event);
    if (!drop->isAccepted())
        return;
    const Qt::DropAction action = safeDropAction(drop->dropAction(), drop->possibleActions());
    if (action == drop->dropAction())
        return;
    drop->setDropAction(action);
    if (action == Qt::IgnoreAction)
        drop->ignore();
}
