// How the panel's state follows the pointer, the left button, Alt and Escape over time.
#include "notch/NotchViewModel.hpp"

#include "Clock.hpp"
#include "notch/NotchServices.hpp"
#include "platform/PointerState.hpp"
#include "shell/EventMonitors.hpp"

#include <QScopedValueRollback>

void NotchViewModel::setupEvents()
{
    // 1-4: the event monitors. Locations are read from the system when handled, not taken from
    // the event.
    m_cancellables << connect(&m_monitors, &EventMonitors::mouseDown, this, [this] { handleMouseDown(); });
    m_cancellables << connect(&m_monitors, &EventMonitors::optionKeyPressChanged, this,
                              [this](bool held) { setOptionKeyPressed(held); });
    m_cancellables << connect(&m_monitors, &EventMonitors::mouseLocationChanged, this,
                              [this] { handleMouseMove(m_pointer.location()); });
    m_cancellables << connect(&m_monitors, &EventMonitors::escapeKey, this, [this] { handleEscape(); });

    // 5: any status but closed shows the notch at once.
    m_cancellables << connect(this, &NotchViewModel::statusChanged, this, [this] {
        if (m_status != Status::closed)
            setNotchVisible(true);
    });

    // 6: popping ticks, at most once per half-second and never while a button is held (a drag
    // passing over the notch).
    m_cancellables << connect(this, &NotchViewModel::statusChanged, this, [this] {
        if (m_status != Status::popping)
            return;
        const Date now = m_clock.now();
        if (m_lastPopTick && now - *m_lastPopTick < hapticInterval)
            return;
        m_lastPopTick = now;
        if (!m_pointer.anyButtonPressed())
            sendHaptic();
    });

    // 8: once the status has stayed unassigned for half a second with the panel closed, the
    // notch dims.
    m_cancellables << connect(this, &NotchViewModel::statusChanged, this, [this] {
        m_idleWork = m_scheduler.after(idleDelay, [this] {
            if (m_status == Status::closed)
                setNotchVisible(false);
        });
    });

    // 9: a new language closes the panel and is applied.
    m_cancellables << connect(this, &NotchViewModel::selectedLanguageChanged, this, [this] {
        notchClose();
        m_env.services->applyLanguage(selectedLanguage());
    });
}

void NotchViewModel::requestHaptic()
{
    sendHaptic();
}

// 7: every request, from popping or from a drag, is throttled once more before it plays.
void NotchViewModel::sendHaptic()
{
    const Date now = m_clock.now();
    if (m_lastHaptic && now - *m_lastHaptic < hapticInterval)
        return;
    m_lastHaptic = now;
    if (hapticFeedback())
        emit hapticPerformed();
}

PanelHold NotchViewModel::pageHold() const
{
    if (m_contentType != ContentType::normal)
        return PanelHold::none;
    return m_env.services->holdsPanel(selectedTool());
}

void NotchViewModel::handleMouseMove(QPointF point)
{
    const bool inHotRect = notchHotRect().contains(point);
    switch (m_status) {
    case Status::closed:
        if (inHotRect) {
            setOpenReason(OpenReason::unknown);
            setStatus(Status::popping);
            scheduleHoverOpen();
        }
        break;
    case Status::popping:
        // Still on the notch: the pending hover open keeps its time.
        if (!inHotRect)
            notchClose();
        break;
    case Status::opened:
        if (openedPanelRect().contains(point)) {
            m_hoverCloseWork = ScheduledWork();
            m_pointerVisitedOpenedPanel = true;
        } else if (shouldAutoClose()) {
            // Timed from the first move outside; later moves do not push it back.
            if (!m_hoverCloseWork.isPending())
                m_hoverCloseWork = m_scheduler.after(autoCloseDelay(), [this] { runAutoClose(); });
        } else {
            m_hoverCloseWork = ScheduledWork();
        }
        break;
    }
}

void NotchViewModel::runAutoClose()
{
    if (shouldAutoClose() && !openedPanelRect().contains(m_pointer.location()))
        notchClose();
}

void NotchViewModel::scheduleHoverOpen()
{
    if (openMode() == OpenMode::click)
        return;
    m_hoverOpenWork = m_scheduler.after(hoverDelay(), [this] {
        if (m_status == Status::popping)
            notchOpen(OpenReason::hover);
    });
}

bool NotchViewModel::shouldAutoClose() const
{
    return m_status == Status::opened && !m_isPinned && openMode() == OpenMode::hover && autoCloseDelay() > 0
        && m_pointerVisitedOpenedPanel && m_openReason != OpenReason::drag && m_contentType != ContentType::settings
        && !m_pointer.anyButtonPressed() && !m_env.isEditingText() && !onboardingPresented()
        && pageHold() == PanelHold::none;
}

void NotchViewModel::handleMouseDown()
{
    const QPointF point = m_pointer.location();
    switch (m_status) {
    case Status::opened:
        if (openedPanelRect().contains(point)) {
            if (openMode() == OpenMode::click && notchHotRect().contains(point))
                notchClose();
        } else if (!m_isPinned && pageHold() != PanelHold::againstLeavingAndClicksOutside
                   // A press on the input method's list while a word is being composed picks from it.
                   && !(m_env.isComposingText() && m_env.isPointerOnPopUp && m_env.isPointerOnPopUp())) {
            const QScopedValueRollback pressOutside(m_closingForPressOutside, true);
            notchClose();
        }
        break;
    case Status::closed:
    case Status::popping:
        if (notchHotRect().contains(point))
            notchOpen(OpenReason::click);
        break;
    }
}

void NotchViewModel::handleEscape()
{
    if (m_status != Status::opened)
        return;
    if (m_contentType != ContentType::settings || m_isPinned)
        notchClose();
}
