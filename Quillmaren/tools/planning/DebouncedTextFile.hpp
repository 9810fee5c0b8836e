#pragma once

#include "BoundedDebounce.hpp"
#include "storage/AtomicFile.hpp"

#include <QString>

#include <functional>
#include <memory>

class QObject;
class WorkQueue;

// A plain UTF-8 text file that follows a text edited in memory, such as the quick note or the
// teleprompter's script. Each change is written a short delay after the last one (a burst of
// keystrokes gives one write), and at the latest `longestWait` after the first change not yet
// written (typing without a pause does not keep the text off the disk); flush() writes a pending
// change at once.
//
// Every write goes through one serial writer, so a newer text always lands after an older one,
// and none of them blocks the main thread. A write creates the folders (0700) and replaces the
// file atomically with mode 0600. The file holds the text's UTF-8 bytes and nothing else. A text
// over the file's cap is not written (it could not be read back): the file keeps the last text
// that fits. The owner may hear how each write ended (Options::written).
//
// Reading (load) takes the whole file as UTF-8. A file that exists but is not valid UTF-8 (or no
// regular file, or larger than the cap) is moved aside (its name + ".corrupt", with one "[!]"
// line) before the caller's first save can replace it.
class DebouncedTextFile {
public:
    static constexpr double saveDelay = 0.6;
    static constexpr double longestWait = 5;

    // How a write ended: the text is in the file; it was refused for being over the cap; or the
    // disk failed. `error` describes the last two.
    struct Outcome {
        enum class Kind { written, tooLarge, failed };
        Kind kind = Kind::written;
        QString error;
    };

    // The cap of a text typed in one of the panel's editors (the quick note, the teleprompter's
    // script): an editor lays its whole text out on the panel's thread each time it shows (a
    // second a megabyte here, and more than linearly beyond), so a larger text would freeze the
    // panel, and a note of some megabytes hang it at every start. Half a megabyte is a short book.
    static constexpr qint64 editedLimit = qint64(512) << 10;

    struct Options {
        // The most bytes the file holds, on reading as on writing.
        qint64 maximumBytes = editedLimit;
        // Hears how every write ended, on the main thread, while `context` lives.
        QObject* context = nullptr;
        std::function<void(const Outcome&)> written;
    };

    // `scheduler` and `writer` outlive the file.
    DebouncedTextFile(QString url, Scheduler& scheduler, WorkQueue& writer);
    DebouncedTextFile(QString url, Scheduler& scheduler, WorkQueue& writer, Options options);

    const QString& url() const { return m_url; }
    qint64 maximumBytes() const { return m_options.maximumBytes; }

    // The file's text; empty when it is missing or unreadable. A file that is not UTF-8 is moved
    // aside and reads as empty; `setAside`, when given, then receives the copy's file name.
    QString load(QString* setAside = nullptr) const;

    // Replaces any pending save by one of `text`, due `saveDelay` from now (or sooner, when the
    // first pending change is `longestWait` old by then).
    void schedule(const QString& text);
    // An edit of the text the file follows: when `text` differs from `held`, stores it there,
    // schedules its save and returns true (the owner then announces the change); an equal text
    // changes nothing.
    bool edit(QString& held, const QString& text);
    // When a save was scheduled since the last flush: cancels its delay and writes `text` now
    // (through the writer, after everything handed to it before). Otherwise nothing.
    void flush(const QString& text);
    // A save was scheduled since the last flush.
    bool hasPendingFlush() const { return m_scheduled; }

    // Writes one text to one file, atomically with mode 0600, unless its UTF-8 bytes are over
    // `maximumBytes`.
    static Outcome write(const QString& text, const QString& url, qint64 maximumBytes = editedLimit);

private:
    void hand(const QString& text);

    QString m_url;
    WorkQueue& m_writer;
    Options m_options;
    BoundedDebounce m_save;
    bool m_scheduled = false;
};
