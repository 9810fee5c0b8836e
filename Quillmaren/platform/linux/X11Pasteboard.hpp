#pragma once

#include "platform/Pasteboard.hpp"

#include "platform/WorkQueue.hpp"

#include <QObject>

#include <memory>

class QClipboard;
class X11SelectionReader;
class QMimeData;
struct xcb_connection_t;

// The X11 CLIPBOARD selection through QClipboard, whose xcb backend follows ownership changes
// with XFixes selection events.
//
// The counter moves on every change of owner, and on every change of our own content. Each
// content this process puts on the clipboard is marked once it is counted: `write` counts its own
// change, while a copy made in this process through QClipboard directly (a text field's Ctrl+C,
// the shelf's "Copy") is counted from its change notice; a later notice of a marked content
// (X11 reports our changes late, or twice) counts for nothing. Every counted change is announced
// to the observer from the event loop, ours too.
//
// Whose content the clipboard holds is asked of the X server, never of Qt: Qt forgets its content
// only when the clipboard still has an owner once it hears of the loss, so a program that takes
// the clipboard and quits at once leaves Qt believing the clipboard is ours until it copies again.
//
// Another program's content is read by `read` on a thread of its own, on a connection of its own
// (X11SelectionReader): one read at a time, answers in order, every answer of a read from the
// owner that told the read its types. A content of this program's own is read from memory at
// once. `text` reads on the main thread through Qt, which waits for an owner's answer up to its
// clipboard time-out (five seconds): a read that takes that long marks the owner as hung, and
// every further `text` of the same change returns nothing at once.
//
// Nothing else of this program asks another program's content on the main thread at a change:
// Qt's text fields each ask the owner at every change whether they could paste, a question that
// holds the main thread until it answers (Qt's time-out with a slow or hung owner). The pasteboard
// is told of a change before any field (made before any field) and leaves the fields untold. The
// fields' own paste would read on the main thread too: the program takes their paste keys and
// reads through `read` instead. One instance per process.
class X11Pasteboard final : public QObject, public Pasteboard {
    Q_OBJECT

public:
    // A read that takes this long counts as the owner not answering.
    static constexpr int hungOwnerMilliseconds = 4000;

    explicit X11Pasteboard(QObject* parent = nullptr);
    // A read in progress gives up at once.
    ~X11Pasteboard() override;

    qint64 changeCount() const override { return m_count; }
    Access access() const override { return Access::allowed; }
    std::optional<QString> text() const override;
    qint64 write(const PasteboardContent& content) override;
    // The display announces every change of the selection's owner (XFixes).
    bool observeChanges(std::function<void()> observer) override;
    bool copyToPrimarySelection() override;
    bool readSelectedText(QObject* context, std::function<void(const QString&)> done) override;

    // The local files named by a "text/uri-list" or "x-special/gnome-copied-files" document.
    static QStringList localFiles(const QByteArray& document, bool fileManagerList);

protected:
    void readOffer(QObject* context, std::function<void(PasteboardOffer&)> reading, std::function<void()> done) override;

private:
    void clipboardChanged(int mode);
    // Whether the clipboard's owner is a window made on Qt's connection (its clipboard window), as
    // the X server tells it now. Without an X11 connection, Qt's belief.
    bool ownsClipboard() const { return owns(false); }
    // The same of the clipboard, or of the primary selection.
    bool owns(bool primary) const;
    // `readOffer` of the clipboard, or of the primary selection.
    void readFrom(bool primary, QObject* context, std::function<void(PasteboardOffer&)> reading,
                  std::function<void()> done);
    // Takes the change notice away from everything but this pasteboard (the text fields).
    void keepFieldsFromAsking();
    // Moves the counter and tells the observer, from the event loop.
    void countChange();
    // Runs one read of the current content unless its owner already hung; notes a hang.
    template <typename Read>
    auto guarded(Read read) const -> decltype(read(nullptr));

    QClipboard* m_clipboard;
    // Qt's connection to the display (null without one) and its CLIPBOARD atom.
    xcb_connection_t* m_display = nullptr;
    quint32 m_selection = 0;
    std::unique_ptr<WorkQueue> m_reads;
    std::shared_ptr<X11SelectionReader> m_reader;
    std::shared_ptr<X11SelectionReader> m_primaryReader;
    qint64 m_count = 0;
    bool m_writing = false;
    std::function<void()> m_observer;
    mutable qint64 m_hungAt = -1;
};
