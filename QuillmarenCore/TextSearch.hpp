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
class TextSearch {
public:
    enum class Diacritics { significant, ignored };

    explicit TextSearch(QStringView query, const QLocale& locale = QLocale(),
                        Diacritics diacritics = Diacritics::significant);

    // An empty query is found in every text.
    bool isEmpty() const { return m_needle.isEmpty(); }
    bool isFoundIn(QStringView text) const;

    // The folded, normalised form in which texts are compared.
    static QString folded(QStringView text, const QLocale& locale = QLocale());
    // The same with every accent dropped: the marks that combine with a letter in the
    // decomposed text ("Café" → "cafe"). Spacing marks stay: they are letters of their scripts.
    static QString foldedWithoutDiacritics(QStringView text, const QLocale& locale = QLocale());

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
