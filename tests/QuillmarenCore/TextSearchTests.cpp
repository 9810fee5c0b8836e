#include "TextSearch.hpp"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

const QLocale usEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale turkish(QLocale::Turkish, QLocale::Turkey);

struct SearchCase {
    const char16_t* query;
    const char16_t* text;
    const QLocale& locale;
    bool found;
};

void expectFound(std::initializer_list<SearchCase> cases, TextSearch::Diacritics diacritics)
{
    for (const SearchCase& c : cases) {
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
        {u"", u"anything", usEnglish, true},
        {u"", u"", usEnglish, true},
        {u"hello", u"Say HELLO there", usEnglish, true},
        {u"HeLLo", u"say hello", usEnglish, true},
        {u"hello!", u"say hello", usEnglish, false},
        {u"straße", u"STRASSE 5", usEnglish, true},
        {u"STRASSE", u"Straße", usEnglish, true},
        {u"résumé", u"RÉSUMÉ.pdf", usEnglish, true},
        {u"resume", u"résumé", usEnglish, false},
        {u"résumé", u"resume", usEnglish, false},
        {u"résumé", u"re\u0301sume\u0301", usEnglish, true},   // decomposed text
        {u"re\u0301sume\u0301", u"RÉSUMÉ", usEnglish, true},   // decomposed query
        {u"cafe", u"cafe\u0301", usEnglish, false},
        {u"σοφία", u"ΣΟΦΊΑ", usEnglish, true},
        {u"\u212a", u"k", usEnglish, true},                    // Kelvin sign folds to k
        {u"ü", u"plain ascii", usEnglish, false},
        {u"isp", u"ISPARTA", usEnglish, true},
        {u"isp", u"ISPARTA", turkish, false},
        {u"ısp", u"ISPARTA", turkish, true},
        {u"ist", u"İSTANBUL", turkish, true},
        {u"IST", u"istanbul", turkish, false},
        {u"İST", u"istanbul", turkish, true},
    }, TextSearch::Diacritics::significant);

    // Folding may make a text much longer: each ligature below becomes three letters.
    const QString ligatures = QString(100, QChar(0xfb03)) + QStringLiteral("ÉTÉ");
    EXPECT_TRUE(TextSearch(QStringLiteral("ffiffiffi"), usEnglish).isFoundIn(ligatures));
    EXPECT_TRUE(TextSearch(QStringLiteral("ffiété"), usEnglish).isFoundIn(ligatures));
    EXPECT_FALSE(TextSearch(QStringLiteral("ffiete"), usEnglish).isFoundIn(ligatures));
    EXPECT_EQ(TextSearch::folded(QStringLiteral("Straße \u212b"), usEnglish), QStringLiteral("strasse \u00e5"));
}

TEST(TextSearch, IgnoringDiacritics)
{
    expectFound({
        {u"resume", u"Résumé", usEnglish, true},
        {u"RÉSUMÉ", u"resume.pdf", usEnglish, true},
        {u"ÉMOJI", u"Emoji emoji", usEnglish, true},
        {u"cafe", u"cafe\u0301", usEnglish, true},             // decomposed text
        {u"cafe\u0301", u"CAFE", usEnglish, true},             // decomposed query
        {u"straße", u"STRASSE", usEnglish, true},
        {u"istanbul", u"İSTANBUL", usEnglish, true},           // the dot that folding adds goes too
        {u"ø", u"o", usEnglish, false},                        // a letter of its own, not an accent
        {u"한국", u"한국어", usEnglish, true},                    // syllables compare whole
        {u"한", u"하", usEnglish, false},
        {u"नमस्ते", u"नमस्ते", usEnglish, true},
        {u"isp", u"ISPARTA", turkish, false},
        {u"ısp", u"ISPARTA", turkish, true},
        {u"note", u"Quick Note", usEnglish, true},
        {u"notes", u"Quick Note", usEnglish, false},
        // Vowel points are dropped with the accents; a vowel sign of a script that writes its
        // vowels so is a letter; a mark with no letter before it is no empty query.
        {u"\u0643\u062a\u0628", u"\u0643\u064e\u062a\u064e\u0628\u064e", usEnglish, true}, // Arabic with fatha
        {u"\u05e9\u05dc\u05d5\u05dd", u"\u05e9\u05c1\u05b8\u05dc\u05d5\u05b9\u05dd", usEnglish, true}, // Hebrew niqqud
        {u"\u0915\u0941", u"\u0915", usEnglish, false},        // Devanagari "ku" is not "ka"
        {u"\u0915", u"\u0915\u0941", usEnglish, true},
        {u"\u0e31", u"\u0e01\u0e31", usEnglish, true},         // Thai vowel sign alone
        {u"\u0e31", u"Caf\u00e9 Racer", usEnglish, false},
        {u"\u064e", u"Caf\u00e9 Racer", usEnglish, false},      // a fatha alone
        {u"\u0301", u"Caf\u00e9", usEnglish, false},            // an acute alone
    }, TextSearch::Diacritics::ignored);
    EXPECT_EQ(TextSearch::foldedWithoutDiacritics(QStringLiteral("Crème BRÛLÉE"), usEnglish), QStringLiteral("creme brulee"));
}
