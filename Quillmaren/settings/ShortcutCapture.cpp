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

} // namespace

Decision decide(int key, Qt::KeyboardModifiers modifiers)
{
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
    return {Action::record, KeyChord{Qt::Key(key), modifiers}};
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
