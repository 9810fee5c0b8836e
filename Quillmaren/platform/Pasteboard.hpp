#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QObject;

#include <functional>
#include <optional>

// What one write puts on the clipboard. Any mix of the three; nothing at all clears it.
struct PasteboardContent {
    std::optional<QString> text; // plain text
    std::optional<QByteArray> png; // an image, as PNG bytes
    QStringList filePaths;         // local files, offered as file URLs (also the way file managers copy files)

    bool isEmpty() const { return !text && !png && filePaths.isEmpty(); }
};

// The desktop's clipboard (on X11 the CLIPBOARD selection): a counter of its changes, the types
// its current content is offered as, reading that content, and writing.
//
// The counter moves once for every change made by another program, once for every `write` of
// ours, already when `write` returns, and once for every other change this program makes (a text
// field's copy, say); later notices of the same change never move it again, so a reader that
// remembers the count after writing never mistakes its own content for a new copy, while every
// other reader (the clipboard history) hears of each of our changes at once.
// Reads ask the owning program for the data: a program that does not answer costs at most the
// display's clipboard time-out once per change, after which the reads of that change find nothing.
// Main thread only.
class Pasteboard {
public:
    // Whether this program may read the clipboard in the background.
    enum class Access { allowed, needsPermission, denied };

    virtual ~Pasteboard() = default;

    virtual qint64 changeCount() const = 0;
    virtual Access access() const = 0;

    // The types (MIME types and markers such as "x-kde-passwordManagerHint") the content is offered as.
    virtual QStringList types() const = 0;
    // The local files the content names ("text/uri-list", or the file managers' own
    // "x-special/gnome-copied-files"), in order. Addresses that are not local files are left out.
    virtual QStringList filePaths() const = 0;
    // The content as plain text, or nothing when it has none.
    virtual std::optional<QString> text() const = 0;
    // The same, for a capture: a clipboard that can transfer the text off the main thread (a
    // copy may be megabytes) does so and calls `done` later on the main thread, in the order of
    // the calls, while `context` lives; the others call it at once.
    virtual void readText(QObject* context, std::function<void(std::optional<QString>)> done)
    {
        Q_UNUSED(context);
        done(text());
    }
    // The bytes of one offered type, or nothing when it is not offered.
    virtual std::optional<QByteArray> data(const QString& type) const = 0;

    // Replaces the content. Returns the change count afterwards.
    virtual qint64 write(const PasteboardContent& content) = 0;

    // Offers what the clipboard holds now also as the selection that terminals paste with
    // Shift+Insert (X11's PRIMARY), when this program put it there; the clipboard and its counter
    // stay as they are. False when the content is another program's or there is no such selection.
    virtual bool copyToPrimarySelection() { return false; }

    // Has `observer` called, from the event loop, after each change that moves the counter (an
    // empty one stops the calls), and returns true; a clipboard that cannot announce its changes
    // returns false and is polled instead.
    virtual bool observeChanges(std::function<void()> observer)
    {
        Q_UNUSED(observer);
        return false;
    }
};
