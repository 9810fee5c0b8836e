#pragma once

#include <QString>

// Offers to restart the application after a change that takes full effect only in a new
// instance (the language). RestartAlert is the application's own; tests use a fake.
class RestartPrompt {
public:
    virtual ~RestartPrompt() = default;
    // Shows the "Need Restart" alert with `message`; "Exit" relaunches, "Later" leaves things.
    virtual void showRestartAlert(const QString& message) = 0;
};
