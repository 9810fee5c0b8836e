#include "TextSearch.hpp"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale turkish(QLocale::Turkish, QLocale::Turkey);

struct Case {
    const char16_t* query;
    const char16_t* text;
    const QLocale& locale;
    bool found;
};

void expectFound(std::initializer_list<Case> cases, TextSearch::Diacritics diacritics)
{
    for (const Case& c : cases) {
        const QString query = QString::fromUtf16(c.query);
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(TextSearch(query, c.locale, diacritics).isFoundIn(text), c.found)
            << query.toStdString() << " in " << text.toStdString() << " (" << c.locale.name().toStdString() << ")";
    }
}

} // namespace

TEST(TextSearch, CaseInsensitiveWithDiacriticsSignificant)
{
    expectFound({
        {u"", u"anything", english, true},
        {u"", u"", english, true},
        {u"hello", u"Say HELLO there", english, true},
        {u"HeLLo", u"say hello", english, true},
        {u"hello!", u"say hello", english, false},
        {u"straße", u"STRASSE 5", english, true},
        {u"STRASSE", u"Straße", english, true},
        {u"résumé", u"RÉSUMÉ.pdf", english, true},
        {u"resume", u"résumé", english, false},
        {u"résumé", u"resume", english, false},
        {u"résumé", u"re\u0301sume\u0301", english, true},   // decomposed text
        {u"re\u0301sume\u0301", u"RÉSUMÉ", english, true},   // decomposed query
        {u"cafe", u"cafe\u0301", english, false},
        {u"σοφία", u"ΣΟΦΊΑ", english, true},
        {u"\u212a", u"k", english, true},                    // Kelvin sign folds to k
        {u"ü", u"plain ascii", english, false},
        {u"isp", u"ISPARTA", english, true},
        {u"isp", u"ISPARTA", turkish, false},
        {u"ısp", u"ISPARTA", turkish, true},
        {u"ist", u"İSTANBUL", turkish, true},
        {u"IST", u"istanbul", turkish, false},
        {u"İST", u"istanbul", turkish, true},
    }, TextSearch::Diacritics::significant);

    // Folding may make a text much longer: each ligature below becomes three letters.
    const QString ligatures = QString(100, QChar(0xfb03)) + QStringLiteral("ÉTÉ");
    EXPECT_TRUE(TextSearch(QStringLiteral("ffiffiffi"), english).isFoundIn(ligatures));
    EXPECT_TRUE(TextSearch(QStringLiteral("ffiété"), english).isFoundIn(ligatures));
    EXPECT_FALSE(TextSearch(QStringLiteral("ffiete"), english).isFoundIn(ligatures));
    EXPECT_EQ(TextSearch::folded(QStringLiteral("Straße \u212b"), english), QStringLiteral("strasse \u00e5"));
}

TEST(TextSearch, IgnoringDiacritics)
{
    expectFound({
        {u"resume", u"Résumé", english, true},
        {u"RÉSUMÉ", u"resume.pdf", english, true},
        {u"ÉMOJI", u"Emoji emoji", english, true},
        {u"cafe", u"cafe\u0301", english, true},             // decomposed text
        {u"cafe\u0301", u"CAFE", english, true},             // decomposed query
        {u"straße", u"STRASSE", english, true},
        {u"istanbul", u"İSTANBUL", english, true},           // the dot that folding adds goes too
        {u"ø", u"o", english, false},                        // a letter of its own, not an accent
        {u"한국", u"한국어", english, true},                    // syllables compare whole
        {u"한", u"하", english, false},
        {u"नमस्ते", u"नमस्ते", english, true},
        {u"isp", u"ISPARTA", turkish, false},
        {u"ısp", u"ISPARTA", turkish, true},
        {u"note", u"Quick Note", english, true},
        {u"notes", u"Quick Note", english, false},
    }, TextSearch::Diacritics::ignored);
    EXPECT_EQ(TextSearch::foldedWithoutDiacritics(QStringLiteral("Crème BRÛLÉE"), english), QStringLiteral("creme brulee"));
}
