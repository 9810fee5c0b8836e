#pragma once

#include <QLocale>
#include <QString>
#include <QStringMatcher>
#include <QStringView>

// Case-insensitive containment of one query in many texts, under a locale, with diacritics
// significant: "Résumé" finds "rÉsum", "resume" does not find "résumé". Asked to ignore
// diacritics, both sides lose their accents first and "resume" finds "Résumé" too.
//
// Both sides are case-folded with ICU's full folding (so "STRASSE" contains "straße"), using the
// Turkic rules for dotted and dotless i under a Turkish or Azerbaijani locale, and brought to
// Unicode normal form C, so a letter written with a combining accent equals its precomposed form.
// The query is prepared once; texts that are plain ASCII take a fast path.
//
// Without a locale given, the system's decides: the user writes in the language of their own
// locale whatever language the interface shows (an English interface on a Turkish system still
// folds "İSTANBUL" to "istanbul"), and the interface's default locale need not be that one.
//
// The accents dropped when diacritics are ignored are the marks on letters of the scripts that
// write accents and vowel points with them (Latin, Greek, Cyrillic, Arabic, Hebrew). Elsewhere a
// non-spacing mark is a letter's vowel or tone (Devanagari's "कु", Thai's "กั") and stays, as does
// a mark with no letter before it: a query of marks alone is no empty query.
class TextSearch {
public:
    enum class Diacritics { significant, ignored };

    explicit TextSearch(QStringView query, const QLocale& locale = QLocale::system(),
                        Diacritics diacritics = Diacritics::significant);

    // An empty query is found in every text.
    bool isEmpty() const { return m_needle.isEmpty(); }
    bool isFoundIn(QStringView text) const;

    // The folded, normalised form in which texts are compared.
    static QString folded(QStringView text, const QLocale& locale = QLocale::system());
    // The same with every accent dropped: the marks that combine with a letter in the
    // decomposed text ("Café" → "cafe"), as above. Spacing marks stay: they are letters of their
    // scripts.
    static QString foldedWithoutDiacritics(QStringView text, const QLocale& locale = QLocale::system());

private:
    QString m_needle;
    // Boyer-Moore over the folded query: case-sensitive for folded texts, case-insensitive for
    // plain ASCII texts (where simple and full case folding agree).
    QStringMatcher m_folded;
    QStringMatcher m_ascii;
    bool m_needleIsAscii = true;
    bool m_turkic = false;
    bool m_ignoresDiacritics = false;
};
