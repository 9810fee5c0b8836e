#pragma once

#include "platform/GlobalHotKeys.hpp"

#include <QMap>

// Hot keys a test presses by name; chords in `taken` are held by "another program", keys in
// `untypeable` are on no key of the keyboard. Names may share a chord, as on a real display: its
// release reaches each of them.
class FakeGlobalHotKeys final : public GlobalHotKeys {
public:
    QMap<QString, KeyChord> grabs;
    QList<KeyChord> taken;
    QList<Qt::Key> untypeable;

    GrabResult grab(const QString& name, const KeyChord& chord) override
    {
        if (untypeable.contains(chord.key)) {
            // As the display's: what the name held is let go.
            grabs.remove(name);
            return GrabResult::unsupportedKey;
        }
        if (taken.contains(chord))
            return GrabResult::heldByAnotherProgram;
        grabs.insert(name, chord);
        if (!m_order.contains(name))
            m_order << name;
        return GrabResult::grabbed;
    }
    void ungrab(const QString& name) override { grabs.remove(name); }
    // The user released the chord of `name`: announced for every name that has that chord, in the
    // order the names were first grabbed.
    void release(const QString& name)
    {
        if (!grabs.contains(name))
            return;
        const KeyChord chord = grabs.value(name);
        for (const QString& holder : QStringList(m_order))
            if (grabs.contains(holder) && grabs.value(holder) == chord)
                emit released(holder);
    }

private:
    QStringList m_order;
};
