#include "platform/DigitKeys.hpp"

#include <QKeySequence>

QVariantList DigitKeys::shortcuts() const
{
    QVariantList all;
    for (int digit = 1; digit <= 9; ++digit)
        all << QVariant(sequences(digit, unshifted(digit)));
    return all;
}

QStringList DigitKeys::sequences(int digit, const QString& unshifted)
{
    QStringList result{QStringLiteral("Ctrl+%1").arg(digit)};
    if (unshifted.size() != 1)
        return result;
    const QChar symbol = unshifted.front();
    if (symbol.isDigit() || (symbol.unicode() < 0x80 && symbol.isLetter()) || symbol.isSpace() || !symbol.isPrint())
        return result;
    // Key events name a character by its capital (é arrives as Key_Eacute).
    const auto key = Qt::Key(symbol.toUpper().unicode());
    result << QKeySequence(QKeyCombination(Qt::ControlModifier, key)).toString(QKeySequence::PortableText);
    return result;
}
