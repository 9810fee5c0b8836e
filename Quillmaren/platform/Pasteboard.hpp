#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QObject;

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// What one write puts on the clipboard. Any mix of the three; nothing at all clears it.
struct PasteboardContent {
    std::optional<QString> text; // plain text
    std::optional<QByteArray> png; // an image, as PNG bytes
    QStringList filePaths;         // local files, offered as file URLs (also the way file managers copy files)

    bool isEmpty() const { return !text && !png && filePaths.isEmpty(); }
};

// What one owner of the clipboard offers, read where a Pasteboard::read runs (see there). Every
// answer comes from the owner that answered `types`: once the clipboard has changed hands, or
// its owner stopped answering, every later read finds nothing, so nothing of a later owner is
// ever taken for the earlier one's.
class PasteboardOffer {
public:
    virtual ~PasteboardOffer() = default;

    // The types (MIME types and markers such as "x-kde-passwordManagerHint") the content is offered as.
    virtual QStringList types() = 0;
    // The local files the content names ("text/uri-list", or the file managers' own
    // "x-special/gnome-copied-files"), in order. Addresses that are not local files are left out.
    virtual QStringList filePaths() = 0;
    // The content as plain text, or nothing when it has none.
    virtual std::optional<QString> text() = 0;
    // The bytes of one offered type, or nothing when it is not offered.
    virtual std::optional<QByteArray> data(const QString& type) = 0;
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
// display's clipboard time-out once per read, after which the reads of that change find nothing.
// Main thread only (a `read`'s reading excepted).
class Pasteboard {
public:
    // Whether this program may read the clipboard in the background.
    enum class Access { allowed, needsPermission, denied };

    virtual ~Pasteboard() = default;

    virtual qint64 changeCount() const = 0;
    virtual Access access() const = 0;

    // The content as plain text, or nothing when it has none, read at once (on X11 the main thread
    // waits for the owner's answer: for a capture, use `read`).
    virtual std::optional<QString> text() const = 0;
    // Runs `reading` over the content of the clipboard's owner when its turn comes, then `done`
    // with its result on the main thread while `context` lives. A clipboard whose owner may be
    // another, slow program (a copy may be megabytes, or its owner hung) runs `reading` off the
    // main thread, one at a time, and calls the `done`s in the order of the calls; the others run
    // both at once. `reading` must work on copies only: it may run on another thread.
    template <typename Reading, typename Done>
    void read(QObject* context, Reading reading, Done done)
    {
        using Result = std::invoke_result_t<Reading&, PasteboardOffer&>;
        auto result = std::make_shared<std::optional<Result>>();
        readOffer(
            context,
            [result, reading = std::move(reading)](PasteboardOffer& offer) mutable { *result = reading(offer); },
            [result, done = std::move(done)]() mutable {
                if (*result)
                    done(std::move(**result));
            });
    }

    // Reads the text of the selection the middle button pastes (X11's PRIMARY: what was selected
    // last, anywhere), as `read` reads the clipboard's, then has `done` called with it on the main
    // thread while `context` lives: empty when there is none, or its owner did not answer. False,
    // and nothing read, where the desktop has no such selection.
    virtual bool readSelectedText(QObject* context, std::function<void(const QString&)> done)
    {
        Q_UNUSED(context);
        Q_UNUSED(done);
        return false;
    }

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

protected:
    // `read` without its result: `reading` fills what `done` hands over.
    virtual void readOffer(QObject* context, std::function<void(PasteboardOffer&)> reading,
                           std::function<void()> done) = 0;
};
