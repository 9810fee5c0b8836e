#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class NotesService;

// What the quick note page shows of a note: whether it is blank, and its word and character
// counts as one line ("12 words · 64 characters" in the user's language).
namespace QuickNotePage {

QString countsText(qsizetype words, qsizetype characters);
// The counts line of a note.
QString countsText(const QString& note);

// Puts the whole note, unchanged, on the clipboard as plain text.
void copy(const QString& note);

} // namespace QuickNotePage

// The same for QML: `QuickNotePage.copy(notes.text)`.
class QuickNotePageRules : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(QuickNotePage)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static void copy(const QString& note) { QuickNotePage::copy(note); }
};

// The footer's figures for the note as it stands, following every edit: whether it is blank
// (nothing but white space and line breaks: no counts, and the footer's buttons are off), and
// its counts line.
//
// Blankness is known at once: it looks no further than the first character that is not white
// space. A note of up to `countedAtOnce` UTF-16 units is counted at once too. A longer one is
// counted off the main thread, on the note service's counting queue, from a copy of its text;
// while a count runs, an edit only leaves its text waiting, and the newest waiting text is
// counted next. So a burst of keystrokes in a long note costs the main thread no counting, the
// line shows the counts of a text of moments ago meanwhile, and it ends with those of the last
// edit. A count that ends after a newer one was shown is dropped.
//
//     NoteCounts { id: counts; notes: page.notes }
//     Text { visible: !counts.blank; text: counts.text }
class NoteCounts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotesService* notes READ notes WRITE setNotes NOTIFY notesChanged REQUIRED)
    Q_PROPERTY(bool blank READ isBlank NOTIFY blankChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    // About a millisecond of counting.
    static constexpr qsizetype countedAtOnce = 20000;

    explicit NoteCounts(QObject* parent = nullptr);

    NotesService* notes() const;
    void setNotes(NotesService* notes);

    bool isBlank() const { return m_blank; }
    // "12 words · 64 characters"; empty until the first count of a long note has ended.
    const QString& text() const { return m_text; }

signals:
    void notesChanged();
    void blankChanged();
    void textChanged();

private:
    void follow();
    void countWaiting();
    void show(qsizetype words, qsizetype characters, quint64 edit);

    QPointer<NotesService> m_notes;
    bool m_blank = true;
    QString m_text;
    // The last edit followed, and the edit whose counts the line shows.
    quint64 m_edit = 0;
    quint64 m_shownEdit = 0;
    // A long note's text waiting for the count under way to end (only a long note waits, so
    // empty means none).
    QString m_waiting;
    bool m_counting = false;
};
