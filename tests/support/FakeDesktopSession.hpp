#pragma once

#include "platform/DesktopSession.hpp"

// The desktop session as the test sets it: the screen locked or not, and a wake-up from sleep.
class FakeDesktopSession final : public DesktopSession {
public:
    bool isLocked() const override { return m_locked; }
    void setLocked(bool locked)
    {
        if (m_locked == locked)
            return;
        m_locked = locked;
        emit lockedChanged();
    }
    void wakeUp() { emit resumed(); }

private:
    bool m_locked = false;
};
