#pragma once

#include <QObject>

#include <optional>

// Whether the desktop asks programs to keep motion down (its animations turned off), followed
// while the program runs. Without word from the desktop, motion is not reduced.
class MotionPreference : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool reducesMotion() const = 0;

    // The desktop's settings as they read: GNOME's "enable-animations" and KDE's animation speed
    // factor (0: no animations). Either one turned off reduces motion.
    static bool reducesMotion(std::optional<bool> animationsEnabled, std::optional<double> animationSpeedFactor)
    {
        return (animationsEnabled && !*animationsEnabled) || (animationSpeedFactor && *animationSpeedFactor <= 0);
    }

signals:
    void reducesMotionChanged();
};
