#include "settings/ShortcutCapture.hpp"

#include <QKeySequence>

namespace ShortcutCapture {

namespace {

constexpr Qt::KeyboardModifiers chordModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier;

bool isModifierKey(int key)
{
    switch (key) {
    case 0:
    case Qt::Key_unknown:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

bool isFunctionKey(int key)
{
    return key >= Qt::Key_F1 && key <= Qt::Key_F35;
}

// The keys a keypad has: pressed there, the chord is the keypad's key, not the one elsewhere on
// the keyboard that types the same (the digits above the letters).
bool isKeypadKey(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return true;
    switch (key) {
    case Qt::Key_Asterisk:
    case Qt::Key_Plus:
    case Qt::Key_Comma:
    case Qt::Key_Minus:
    case Qt::Key_Period:
    case Qt::Key_Slash:
    case Qt::Key_Enter:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Clear:
        return true;
    default:
        return false;
    }
}

} // namespace

Decision decide(int key, Qt::KeyboardModifiers modifiers)
{
    const bool onTheKeypad = (modifiers & Qt::KeypadModifier) && isKeypadKey(key);
    modifiers &= chordModifiers;
    if (isModifierKey(key))
        return {Action::ignore, std::nullopt};
    if (modifiers == Qt::NoModifier) {
        if (key == Qt::Key_Escape)
            return {Action::cancel, std::nullopt};
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
            return {Action::clear, std::nullopt};
    }
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        modifiers |= Qt::ShiftModifier;
    }
    if (isFunctionKey(key)) {
        // The X server keeps Ctrl+Alt+F-keys for switching consoles: no grab ever sees them.
        if (modifiers.testFlags(Qt::ControlModifier | Qt::AltModifier))
            return {Action::refuse, std::nullopt};
        return {Action::record, KeyChord{Qt::Key(key), modifiers}};
    }
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return {Action::refuse, std::nullopt};
    return {Action::record, KeyChord{Qt::Key(key), onTheKeypad ? modifiers | Qt::KeypadModifier : modifiers}};
}

QString heldText(Qt::KeyboardModifiers modifiers)
{
    modifiers &= chordModifiers;
    if (modifiers == Qt::NoModifier)
        return {};
    // The text of the modifiers with a placeholder key, less the key.
    const QString withKey = QKeySequence(QKeyCombination(modifiers, Qt::Key_A)).toString(QKeySequence::NativeText);
    return withKey.left(withKey.size() - 1);
}

} // namespace ShortcutCapture
