#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace App {

// How a relaunch starts the new instance and ends this one.
struct RelaunchActions {
    // Starts `program` detached; false when it could not be started.
    std::function<bool(const QString& program)> start;
    // Ends this instance through its normal quit sequence.
    std::function<void()> quit;
    // Tells the user that the new instance could not be started (nothing is told when empty).
    std::function<void(const QString& message)> showError;
};

// Starts a fresh instance of this executable and quits. Pending settings writes land first, so the
// new instance reads the latest settings; the new instance takes over as at any start. When the
// new instance cannot be started (its program moved or deleted since this one started) this one
// keeps running and says so in the error alert.
void relaunch();
void relaunch(const RelaunchActions& actions);

// Ends the program's event loop, and so the program, through its normal quit sequence
// (aboutToQuit, pending writes landed). Unlike asking the windows to close first, an open window
// that refuses to close (a message waiting for its answer) never keeps the program running: a
// quit from the menu, a termination signal and a newer instance's takeover always end it.
void endProgram();

} // namespace App
