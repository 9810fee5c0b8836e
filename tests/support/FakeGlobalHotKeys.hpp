#pragma once

#include "platform/GlobalHotKeys.hpp"

#include <QMap>

// Hot keys a test presses by name; chords in `taken` are held by "another program".
class FakeGlobalHotKeys final : public GlobalHotKeys {
public:
    QMap<QString, KeyChord> grabs;
    QList<KeyChord> taken;

    GrabResult grab(const QString& name, const KeyChord& chord) override
    {
        if (taken.contains(chord))
            return GrabResult::heldByAnotherProgram;
        grabs.insert(name, chord);
        return GrabResult::grabbed;
    }
    void ungrab(const QString& name) override { grabs.remove(name); }
    // The user released the chord of `name`.
    void release(const QString& name)
    {
        if (grabs.contains(name))
            emit released(name);
    }
};
