#pragma once

#include "tools/planning/DebouncedTextFile.hpp"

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
//
// A stored note that cannot be read (not UTF-8, over the store's cap, no file) is moved aside
// before anything can overwrite it, the note starts empty, and `notice` says once where it was
// kept: it goes when the note holds text again.
class NotesService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // What the page tells the user about the note's file; "" when there is nothing to say.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    // What the service is built from; anything left empty is the production default: the main
    // scheduler and a writer thread of its own.
    struct Setup {
        Scheduler* scheduler = nullptr;
        WorkQueue* writer = nullptr;
    };

    explicit NotesService(QObject* parent = nullptr);
    explicit NotesService(Setup setup, QObject* parent = nullptr);
    ~NotesService() override;

    const QString& text() const { return m_text; }
    // A different text is announced and saved after the delay; an equal one is stored silently.
    void setText(const QString& text);

    const QString& url() const { return m_file.url(); }
    const QString& notice() const { return m_notice; }

    // Writes the current text now when a save was scheduled since the last flush; otherwise
    // does nothing. Never waits for the disk.
    virtual void flush();
    // Waits until every save handed to the writer has landed (at quit).
    void waitForSaves();

signals:
    void textChanged();
    void noticeChanged();

private:
    void setNotice(const QString& notice);

    std::unique_ptr<WorkQueue> m_ownWriter;
    WorkQueue& m_writer;
    DebouncedTextFile m_file;
    QString m_text;
    QString m_notice;
};
