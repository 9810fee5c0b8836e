#include "shell/EventMonitors.hpp"

#include "platform/GlobalInput.hpp"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QWindow>

EventMonitors::EventMonitors(GlobalInput* input, QObject* parent) : QObject(parent), m_input(input)
{
    if (m_input) {
        connect(m_input, &GlobalInput::pointerMoved, this, [this] {
            m_mouseLocation = m_input->pointerLocation();
            emit mouseLocationChanged(m_mouseLocation);
        });
        connect(m_input, &GlobalInput::leftButtonPressed, this, &EventMonitors::mouseDown);
        connect(m_input, &GlobalInput::leftButtonDragged, this, &EventMonitors::mouseDraggingFile);
        connect(m_input, &GlobalInput::modifiersChanged, this, [this](bool held) {
            m_optionKeyPress = held;
            emit optionKeyPressChanged(held);
        });
    }
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

EventMonitors::~EventMonitors()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

namespace {
EventMonitors* sharedInstance = nullptr;
} // namespace

EventMonitors& EventMonitors::start(GlobalInput* input)
{
    if (!sharedInstance)
        sharedInstance = new EventMonitors(input, QCoreApplication::instance());
    return *sharedInstance;
}

EventMonitors& EventMonitors::shared()
{
    return start(nullptr);
}

bool EventMonitors::eventFilter(QObject* watched, QEvent* event)
{
    // Our own windows' pointer events count as moves too: a pointer warped onto or off a panel
    // (xdotool, a window manager's keyboard move) makes no raw motion, but it enters or leaves.
    // A window that changed its shape under a still pointer (the panel grown shorter as it moved
    // to another page) makes it enter or leave too, but nothing moved: that is no move.
    // Moves with the button held are drags, not moves, also where Qt saw no press (a press outside
    // our windows that no other program took: the pointer then enters ours with the button down).
    if (watched->isWindowType() && !(m_input && m_input->leftButtonHeld())) {
        switch (event->type()) {
        case QEvent::MouseMove:
            if (static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton)
                break;
            m_mouseLocation = QCursor::pos();
            emit mouseLocationChanged(m_mouseLocation);
            break;
        case QEvent::Enter:
        case QEvent::Leave:
            if (const QPointF at = QCursor::pos(); at != m_mouseLocation) {
                m_mouseLocation = at;
                emit mouseLocationChanged(m_mouseLocation);
            }
            break;
        default:
            break;
        }
    }
    // A key press reaches its window first and then the focused item; the window's turn is the
    // one that counts, so each press is seen once.
    if (event->type() == QEvent::KeyPress && watched->isWindowType()
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        return handleEscape(watched);
    return false;
}

bool EventMonitors::handleEscape(QObject* window)
{
    const EscapeHandling handling = m_escapeFilter ? m_escapeFilter(window) : EscapeHandling::publish;
    if (handling == EscapeHandling::consume)
        return true;
    if (handling == EscapeHandling::publish)
        emit escapeKey();
    return false;
}
