#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The keys that type the digits 1 to 9, for the Ctrl+1..9 shortcuts of the panel's lists. On a
// layout whose digit row types the digits only with Shift (French and Belgian AZERTY type & é " '
// ( - è _ ç unshifted), people press such a shortcut as Ctrl with the digit's key unshifted, and
// the key event then carries the unshifted symbol ("Ctrl+&"), which a "Ctrl+1" shortcut does not
// match. So each digit is asked for by Ctrl+digit and by Ctrl+whatever its key types unshifted in
// the keyboard's current layout, followed as the user switches layouts.
//
// A symbol that is a digit (the key of another digit on some layout) or an ASCII letter is left
// out, so that no other Ctrl+letter shortcut of the program is shadowed.
class DigitKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the platform")
    // For each of 1 to 9 (index 0 to 8), the list of key sequences that ask for it (`sequences`).
    Q_PROPERTY(QVariantList shortcuts READ shortcuts NOTIFY layoutChanged)

public:
    using QObject::QObject;

    // What the key that types `digit` (1..9) types with no modifier held in the keyboard's current
    // layout: the digit itself on a layout whose digit row types digits, "" when no key types it.
    virtual QString unshifted(int digit) const = 0;

    QVariantList shortcuts() const;

    // The key sequences (portable text) for `digit`: "Ctrl+<digit>", then Ctrl with `unshifted`
    // where that is one character and neither a digit nor an ASCII letter.
    static QStringList sequences(int digit, const QString& unshifted);

signals:
    // The keyboard's layout changed: `unshifted` may answer otherwise.
    void layoutChanged();
};
