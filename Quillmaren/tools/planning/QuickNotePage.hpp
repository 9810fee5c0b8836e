#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the quick note page shows of a note: whether it is blank, and its word and character
// counts as one line ("12 words · 64 characters" in the user's language).
namespace QuickNotePage {

QString countsText(qsizetype words, qsizetype characters);
// The counts line of a note.
QString countsText(const QString& note);

// Puts the whole note, unchanged, on the clipboard as plain text.
void copy(const QString& note);

} // namespace QuickNotePage

// The same for QML: `QuickNotePage.isBlank(notes.text)`, `QuickNotePage.countsText(notes.text)`.
class QuickNotePageRules : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(QuickNotePage)
    QML_SINGLETON

public:
    using QObject::QObject;

    // Nothing but white space and line breaks: no counts, and the footer's buttons are off.
    Q_INVOKABLE static bool isBlank(const QString& note);
    Q_INVOKABLE static QString countsText(const QString& note) { return QuickNotePage::countsText(note); }
    Q_INVOKABLE static void copy(const QString& note) { QuickNotePage::copy(note); }
};
