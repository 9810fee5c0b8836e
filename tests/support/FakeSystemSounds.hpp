#pragma once

#include "platform/SystemSounds.hpp"

#include <QStringList>

// The alert sounds of tests: nothing sounds. It knows "Glass" and "Hero" (or what the test puts
// in `known`) and records each sound played, in order; a beep records "beep".
class FakeSystemSounds final : public SystemSounds {
public:
    QStringList known{QStringLiteral("Glass"), QStringLiteral("Hero")};
    QStringList played;

    bool play(const QString& name) override
    {
        if (!known.contains(name))
            return false;
        played << name;
        return true;
    }
    void beep() override { played << QStringLiteral("beep"); }
};
