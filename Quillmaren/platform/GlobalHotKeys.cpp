#include "platform/GlobalHotKeys.hpp"

#include <QKeySequence>

QString KeyChord::toString() const
{
    return QKeySequence(QKeyCombination(modifiers, key)).toString(QKeySequence::PortableText);
}

std::optional<KeyChord> KeyChord::fromString(const QString& text)
{
    const QKeySequence sequence = QKeySequence::fromString(text.trimmed(), QKeySequence::PortableText);
    if (sequence.count() != 1)
        return std::nullopt;
    const QKeyCombination combination = sequence[0];
    if (combination.key() == Qt::Key_unknown || combination.key() == 0)
        return std::nullopt;
    return KeyChord{combination.key(), combination.keyboardModifiers()};
}
