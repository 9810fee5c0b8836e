#pragma once

#include <QObject>
#include <QString>

#include <optional>

// A key together with its modifiers, for example Ctrl+Alt+N.
struct KeyChord {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;

    // Portable text such as "Ctrl+Alt+N": the form kept in the user defaults.
    QString toString() const;
    // Reads the portable text of exactly one chord; nothing for empty or unknown text.
    static std::optional<KeyChord> fromString(const QString& text);

    friend bool operator==(const KeyChord& a, const KeyChord& b)
    {
        return a.key == b.key && a.modifiers == b.modifiers;
    }
};

// System-wide hot keys: a chord grabbed under a name announces every release of its key while
// the chord is held, whichever application is active. Several names may have one chord: a release
// is then announced for each of them, and the chord stays grabbed while any of them has it.
class GlobalHotKeys : public QObject {
    Q_OBJECT

public:
    enum class GrabResult {
        grabbed,
        heldByAnotherProgram, // another client grabbed the same chord first
        unsupportedKey,       // the key cannot be typed on this keyboard
        unavailable,          // no display to grab on
    };

    using QObject::QObject;

    // Grabs `chord` for `name`, giving up what `name` held before.
    virtual GrabResult grab(const QString& name, const KeyChord& chord) = 0;
    // Gives the chord of `name` back; nothing when it holds none.
    virtual void ungrab(const QString& name) = 0;

signals:
    // The chord's key went up after it was pressed with the chord's modifiers.
    void released(const QString& name);
    // The keyboard changed and chords went to other keys: one no key typed may be typed now, one
    // may have landed on a key another program holds. Grabbing each name again tells which.
    void keysMoved();
};
