#pragma once

#include "platform/DigitKeys.hpp"

#include <QStringList>

// A keyboard whose digit keys type what the test says (the digits themselves at first, as on a
// US keyboard).
class FakeDigitKeys final : public DigitKeys {
public:
    QString unshifted(int digit) const override { return m_unshifted.value(digit - 1); }
    // The nine symbols typed unshifted by the keys of 1 to 9.
    void setUnshifted(const QStringList& symbols)
    {
        if (m_unshifted == symbols)
            return;
        m_unshifted = symbols;
        emit layoutChanged();
    }

private:
    QStringList m_unshifted{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
};
