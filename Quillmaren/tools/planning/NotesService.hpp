#pragma once

#include "tools/planning/DebouncedTextFile.hpp"
#include "tools/planning/TextFileNotice.hpp"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Scheduler;
class WorkQueue;

// The quick note: one free text, kept in "Notes/quicknote.txt" below the support folder.
//
// The text is read once, when the service is made; afterwards memory is the truth and the file
// follows it. A change is saved 0.6 seconds after the last edit, off the main thread; flush()
// writes a pending change at once and is called when the panel closes and when the application
// quits (which then waits for the write with waitForSaves). A save that fails prints
// "[!] failed to save note: <error>" and leaves the text as it is; the next change tries again.
// A note over its cap (DebouncedTextFile::editedLimit) is not saved (the file keeps the last one that fit: a larger one
// could not be read back).
//
// `notice` tells the page what the user must know about the file: why the last save failed (the
// note is too large, or the disk's error), until a save succeeds; else, once, where a stored note
// that could not be read (not UTF-8, over the cap, no file) was kept: it was moved aside before
// anything could overwrite it, the note started empty, and the word goes when the note holds
// text again.
//
// The service also lends its page a queue of its own for counting a long note off the main
// thread (counting(); see NoteCounts).
class NotesService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // What the page tells the user about the note's file; "" when there is nothing to say.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    // What the service is built from; anything left empty is the production default: the main
    // scheduler, and a writer thread and a counting thread of its own.
    struct Setup {
        Scheduler* scheduler = nullptr;
        WorkQueue* writer = nullptr;
        WorkQueue* counter = nullptr;
        // The note's cap, on reading as on writing.
        qint64 maximumBytes = DebouncedTextFile::editedLimit;
    };

    explicit NotesService(QObject* parent = nullptr);
    explicit NotesService(Setup setup, QObject* parent = nullptr);
    ~NotesService() override;

    const QString& text() const { return m_text; }
    // A different text is announced and saved after the delay; an equal one is stored silently.
    void setText(const QString& text);

    const QString& url() const { return m_file.url(); }
    const QString& notice() const { return m_notice.text(); }

    // Writes the current text now when a save was scheduled since the last flush; otherwise
    // does nothing. Never waits for the disk.
    virtual void flush();
    // Waits until every save handed to the writer has landed (at quit).
    void waitForSaves();

    // Where the page counts a long note: a queue apart from the writer's, so that a count never
    // delays a save.
    WorkQueue& counting() { return m_counter; }

signals:
    void textChanged();
    void noticeChanged();

private:
    void saved(const DebouncedTextFile::Outcome& outcome);

    std::unique_ptr<WorkQueue> m_ownWriter;
    WorkQueue& m_writer;
    std::unique_ptr<WorkQueue> m_ownCounter;
    WorkQueue& m_counter;
    DebouncedTextFile m_file;
    QString m_text;
    TextFileNotice m_notice;
};
