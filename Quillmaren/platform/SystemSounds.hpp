#pragma once

#include <QString>

// The desktop's short alert sounds, each played once and asynchronously, over whatever else
// plays: the named sounds "Glass" (a focus phase is over) and "Hero" (a break is over), and the
// beep that tells a capture failed. Called on the main thread.
class SystemSounds {
public:
    virtual ~SystemSounds() = default;

    // Plays the sound of that name; false, and nothing plays, for a name the desktop does not have.
    virtual bool play(const QString& name) = 0;
    // The short alert beep.
    virtual void beep() = 0;
};
