// Which key sequences ask for a digit's entry, from what the digit's key types unshifted.
#include "platform/DigitKeys.hpp"

#include "FakeDigitKeys.hpp"

#include <QKeySequence>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(DigitKeys, SequencesForTheSymbolTheDigitsKeyTypes)
{
    struct Case {
        const char* name;
        int digit;
        QString unshifted;
        QStringList expected;
    };
    const Case cases[] = {
        {"a digit row of digits", 1, "1", {"Ctrl+1"}},
        {"French 1", 1, "&", {"Ctrl+1", "Ctrl+&"}},
        {"French 2, a Latin-1 letter", 2, "é", {"Ctrl+2", "Ctrl+É"}},
        {"French 3", 3, "\"", {"Ctrl+3", "Ctrl+\""}},
        {"French 6", 6, "-", {"Ctrl+6", "Ctrl+-"}},
        {"French 8", 8, "_", {"Ctrl+8", "Ctrl+_"}},
        {"Belgian 6", 6, "§", {"Ctrl+6", "Ctrl+§"}},
        // Never another shortcut of the program: a letter, or another digit.
        {"an ASCII letter", 4, "q", {"Ctrl+4"}},
        {"another digit", 5, "7", {"Ctrl+5"}},
        {"no key types it", 7, "", {"Ctrl+7"}},
        {"more than one character", 7, "ab", {"Ctrl+7"}},
        {"a space", 7, " ", {"Ctrl+7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList sequences = DigitKeys::sequences(c.digit, c.unshifted);
        EXPECT_EQ(sequences, c.expected);
        // The texts read back as the key events name the keys (é arrives as Key_Eacute).
        if (c.expected.size() == 2) {
            const QChar symbol = c.unshifted.front().toUpper();
            EXPECT_EQ(QKeySequence::fromString(sequences.at(1), QKeySequence::PortableText),
                      QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(symbol.unicode()))));
        }
    }
}

TEST(DigitKeys, TheShortcutsFollowTheLayout)
{
    FakeDigitKeys keys;
    QSignalSpy changed(&keys, &DigitKeys::layoutChanged);
    EXPECT_EQ(keys.shortcuts().value(0).toStringList(), QStringList{"Ctrl+1"});
    keys.setUnshifted({"&", "é", "\"", "'", "(", "-", "è", "_", "ç"});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(keys.shortcuts().size(), 9);
    EXPECT_EQ(keys.shortcuts().value(0).toStringList(), (QStringList{"Ctrl+1", "Ctrl+&"}));
    EXPECT_EQ(keys.shortcuts().value(8).toStringList(), (QStringList{"Ctrl+9", "Ctrl+Ç"}));
}
