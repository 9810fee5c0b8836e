#pragma once

#include <QObject>

// The user's desktop session as the program needs it: whether its screen is locked (nothing of
// the panel may run unseen behind the lock screen; the camera above all), and the moment the
// machine wakes from sleep (the main loop's timers stood still meanwhile, so what was due during
// the sleep is taken up then). Without word from the desktop the screen counts as unlocked.
class DesktopSession : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isLocked() const = 0;

signals:
    void lockedChanged();
    void resumed();
};
