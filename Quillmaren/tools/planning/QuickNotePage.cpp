#include "tools/planning/QuickNotePage.hpp"

#include "TextCounts.hpp"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <climits>

namespace QuickNotePage {

QString countsText(qsizetype words, qsizetype characters)
{
    const int wordCount = static_cast<int>(std::min<qsizetype>(words, INT_MAX));
    const int characterCount = static_cast<int>(std::min<qsizetype>(characters, INT_MAX));
    //: The quick note's counts: "12 words · 64 characters". %1 is the word count, %2 the
    //: character count, each already in its own plural form.
    return QCoreApplication::translate("QuickNotePage", "%1 · %2")
        .arg(QCoreApplication::translate("QuickNotePage", "%n words", nullptr, wordCount),
             QCoreApplication::translate("QuickNotePage", "%n characters", nullptr, characterCount));
}

QString countsText(const QString& note)
{
    return countsText(TextCounts::words(note), TextCounts::characters(note));
}

void copy(const QString& note)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(note, QClipboard::Clipboard);
}

} // namespace QuickNotePage

bool QuickNotePageRules::isBlank(const QString& note)
{
    return TextCounts::isBlank(note);
}
