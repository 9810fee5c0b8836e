#pragma once

#include <QObject>

// Word that the wall clock was set: stepped by time synchronisation, changed by hand, or moved on
// when a virtual machine was restored. The main loop's timers count the time that passes, not the
// clock's readings, so work waiting for a moment of the wall clock (the end of a timer phase)
// would otherwise run as far off that moment as the clock was moved. Watching costs nothing while
// the clock runs on by itself; where the system cannot tell, nothing is ever announced.
class WallClockWatch : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // The wall clock was set, forwards or backwards; announced on the main thread after the
    // setting, once for each.
    void clockSet();
};
