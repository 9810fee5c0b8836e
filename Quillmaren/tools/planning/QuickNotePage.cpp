#include "tools/planning/QuickNotePage.hpp"

#include "platform/WorkQueue.hpp"
#include "tools/planning/NotesService.hpp"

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

NoteCounts::NoteCounts(QObject* parent) : QObject(parent) {}

NotesService* NoteCounts::notes() const
{
    return m_notes;
}

void NoteCounts::setNotes(NotesService* notes)
{
    if (m_notes == notes)
        return;
    if (m_notes)
        disconnect(m_notes, nullptr, this, nullptr);
    m_notes = notes;
    if (m_notes)
        connect(m_notes, &NotesService::textChanged, this, &NoteCounts::follow);
    emit notesChanged();
    follow();
}

void NoteCounts::follow()
{
    const QString note = m_notes ? m_notes->text() : QString();
    const quint64 edit = ++m_edit;
    const bool blank = TextCounts::isBlank(note);
    if (blank != m_blank) {
        m_blank = blank;
        emit blankChanged();
    }
    if (note.size() <= countedAtOnce) {
        m_waiting.clear();
        show(TextCounts::words(note), TextCounts::characters(note), edit);
        return;
    }
    m_waiting = note;
    if (!m_counting)
        countWaiting();
}

void NoteCounts::countWaiting()
{
    if (!m_notes)
        return;
    struct Counts {
        qsizetype words;
        qsizetype characters;
    };
    m_counting = true;
    m_notes->counting().run(
        this,
        [note = std::exchange(m_waiting, QString())] {
            return Counts{TextCounts::words(note), TextCounts::characters(note)};
        },
        [this, edit = m_edit](Counts counts) {
            m_counting = false;
            show(counts.words, counts.characters, edit);
            if (!m_waiting.isEmpty())
                countWaiting();
        });
}

void NoteCounts::show(qsizetype words, qsizetype characters, quint64 edit)
{
    if (edit <= m_shownEdit)
        return;
    m_shownEdit = edit;
    const QString text = QuickNotePage::countsText(words, characters);
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}
