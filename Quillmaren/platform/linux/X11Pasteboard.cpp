#include "platform/linux/X11Pasteboard.hpp"

#include "platform/linux/LinuxDesktopActions.hpp"
#include "platform/linux/MimeDropItems.hpp"
#include "platform/linux/X11SelectionReader.hpp"
#include "platform/linux/Xcb.hpp"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMimeData>
#include <QUrl>

namespace {
const QString uriListType = QStringLiteral("text/uri-list");
const QString fileManagerType = QStringLiteral("x-special/gnome-copied-files");
const QString pngType = QStringLiteral("image/png");
// The dynamic property that marks a content of ours whose change was counted.
constexpr const char* countedMark = "quillmarenCounted";

void markCounted(const QMimeData* mime)
{
    // The content is this process's own object; the clipboard only hands it out read-only.
    if (mime)
        const_cast<QMimeData*>(mime)->setProperty(countedMark, true);
}

// The local files an offer names, by the types it offers.
QStringList offeredFiles(PasteboardOffer& offer)
{
    const QStringList offered = offer.types();
    if (offered.contains(uriListType))
        return X11Pasteboard::localFiles(offer.data(uriListType).value_or(QByteArray()), false);
    if (offered.contains(fileManagerType))
        return X11Pasteboard::localFiles(offer.data(fileManagerType).value_or(QByteArray()), true);
    return {};
}

// Another program's content, through the reader (on the reads thread).
class SelectionOffer final : public PasteboardOffer {
public:
    explicit SelectionOffer(X11SelectionReader& reader) : m_reader(reader) { m_open = m_reader.begin(); }

    QStringList types() override
    {
        if (m_open && !m_types)
            m_types = m_reader.targets();
        return m_types.value_or(QStringList());
    }
    QStringList filePaths() override { return offeredFiles(*this); }
    std::optional<QString> text() override { return m_open ? m_reader.readText() : std::nullopt; }
    std::optional<QByteArray> data(const QString& type) override
    {
        return m_open ? m_reader.read(type) : std::nullopt;
    }

private:
    X11SelectionReader& m_reader;
    bool m_open = false;
    std::optional<QStringList> m_types;
};

// A content of this program's own, in memory.
class MemoryOffer final : public PasteboardOffer {
public:
    explicit MemoryOffer(const QMimeData* mime) : m_mime(mime) {}

    QStringList types() override { return m_mime ? m_mime->formats() : QStringList(); }
    QStringList filePaths() override { return offeredFiles(*this); }
    std::optional<QString> text() override
    {
        if (!m_mime || !m_mime->hasText())
            return std::nullopt;
        return m_mime->text();
    }
    std::optional<QByteArray> data(const QString& type) override
    {
        if (!m_mime || !m_mime->hasFormat(type))
            return std::nullopt;
        return m_mime->data(type);
    }

private:
    const QMimeData* m_mime;
};
} // namespace

X11Pasteboard::X11Pasteboard(QObject* parent)
    : QObject(parent),
      m_clipboard(QGuiApplication::clipboard()),
      m_reads(WorkQueue::serial(QStringLiteral("org.quillmaren.clipboard.reads"), WorkQueue::IdleMemory::handedBack)),
      m_reader(std::make_shared<X11SelectionReader>()),
      m_primaryReader(std::make_shared<X11SelectionReader>("PRIMARY"))
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t* display = x11 ? x11->connection() : nullptr) {
        const XcbReply<xcb_intern_atom_reply_t> clipboard(
            xcb_intern_atom_reply(display, xcb_intern_atom(display, 0, 9, "CLIPBOARD"), nullptr));
        if (clipboard) {
            m_display = display;
            m_selection = clipboard->atom;
        }
    }
    // Before any text field: at a change, this runs first and the fields' question is never asked.
    connect(m_clipboard, &QClipboard::dataChanged, this, &X11Pasteboard::keepFieldsFromAsking);
    connect(m_clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) { clipboardChanged(mode); });
}

void X11Pasteboard::keepFieldsFromAsking()
{
    // Disconnected within the notice, the fields' own handlers are skipped in this one too.
    QObject::disconnect(m_clipboard, QMetaMethod::fromSignal(&QClipboard::dataChanged), nullptr, QMetaMethod());
    connect(m_clipboard, &QClipboard::dataChanged, this, &X11Pasteboard::keepFieldsFromAsking);
}

X11Pasteboard::~X11Pasteboard()
{
    m_reader->cancel();
    m_primaryReader->cancel();
}

bool X11Pasteboard::owns(bool primary) const
{
    if (!m_display)
        return primary ? m_clipboard->ownsSelection() : m_clipboard->ownsClipboard();
    const xcb_atom_t selection = primary ? xcb_atom_t(XCB_ATOM_PRIMARY) : m_selection;
    const XcbReply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(m_display, xcb_get_selection_owner(m_display, selection), nullptr));
    if (!reply || reply->owner == XCB_NONE)
        return false;
    // Every window made on a connection carries that connection's resource base.
    const xcb_setup_t* setup = xcb_get_setup(m_display);
    return (reply->owner & ~setup->resource_id_mask) == setup->resource_id_base;
}

void X11Pasteboard::clipboardChanged(int mode)
{
    if (mode != QClipboard::Clipboard || m_writing)
        return;
    if (ownsClipboard()) {
        // Content of ours: counted already, unless it was put there past `write`.
        const QMimeData* mime = m_clipboard->mimeData(QClipboard::Clipboard);
        if (!mime || mime->property(countedMark).toBool())
            return;
        markCounted(mime);
    }
    countChange();
}

void X11Pasteboard::countChange()
{
    ++m_count;
    // Outside the clipboard's own notice: the observer reads the new content.
    if (m_observer)
        QMetaObject::invokeMethod(this, [this] {
            if (m_observer)
                m_observer();
        }, Qt::QueuedConnection);
}

bool X11Pasteboard::observeChanges(std::function<void()> observer)
{
    m_observer = std::move(observer);
    return true;
}

template <typename Read>
auto X11Pasteboard::guarded(Read read) const -> decltype(read(nullptr))
{
    if (m_hungAt == m_count)
        return {};
    QElapsedTimer timer;
    timer.start();
    auto result = read(m_clipboard->mimeData(QClipboard::Clipboard));
    if (timer.elapsed() >= hungOwnerMilliseconds)
        m_hungAt = m_count;
    return result;
}

std::optional<QString> X11Pasteboard::text() const
{
    return guarded([](const QMimeData* mime) -> std::optional<QString> {
        if (!mime || !mime->hasText())
            return std::nullopt;
        return mime->text();
    });
}

void X11Pasteboard::readOffer(QObject* context, std::function<void(PasteboardOffer&)> reading,
                              std::function<void()> done)
{
    readFrom(false, context, std::move(reading), std::move(done));
}

void X11Pasteboard::readFrom(bool primary, QObject* context, std::function<void(PasteboardOffer&)> reading,
                             std::function<void()> done)
{
    // A content of this program (a text field's copy or selection) is read from memory: no
    // transfer at all.
    if (owns(primary)) {
        MemoryOffer offer(m_clipboard->mimeData(primary ? QClipboard::Selection : QClipboard::Clipboard));
        reading(offer);
        done();
        return;
    }
    m_reads->run(
        context,
        [reader = primary ? m_primaryReader : m_reader, reading = std::move(reading)] {
            SelectionOffer offer(*reader);
            reading(offer);
        },
        std::move(done));
}

bool X11Pasteboard::readSelectedText(QObject* context, std::function<void(const QString&)> done)
{
    if (!m_clipboard->supportsSelection())
        return false;
    auto text = std::make_shared<QString>();
    readFrom(
        true, context, [text](PasteboardOffer& offer) { *text = offer.text().value_or(QString()); },
        [text, done = std::move(done)] { done(*text); });
    return true;
}

QStringList X11Pasteboard::localFiles(const QByteArray& document, bool fileManagerList)
{
    // The file managers' list starts with the operation ("copy" or "cut") on a line of its own.
    const qsizetype operationEnd = fileManagerList ? document.indexOf('\n') : -1;
    if (fileManagerList && operationEnd < 0)
        return {};
    QStringList paths;
    for (const QUrl& url : MimeDropItems::uriList(document.mid(operationEnd + 1))) {
        if (const std::optional<QString> path = MimeDropItems::localPath(url))
            paths.append(*path);
    }
    return paths;
}

qint64 X11Pasteboard::write(const PasteboardContent& content)
{
    m_writing = true;
    if (content.isEmpty()) {
        m_clipboard->clear(QClipboard::Clipboard);
    } else {
        // Files the way a file manager copies them, so that file managers paste them.
        QMimeData* mime = content.filePaths.isEmpty() ? new QMimeData : LinuxDesktopActions::copiedFiles(content.filePaths);
        if (content.text)
            mime->setText(*content.text);
        if (content.png)
            mime->setData(pngType, *content.png);
        markCounted(mime);
        m_clipboard->setMimeData(mime, QClipboard::Clipboard);
    }
    m_writing = false;
    countChange();
    return m_count;
}

bool X11Pasteboard::copyToPrimarySelection()
{
    if (!m_clipboard->supportsSelection() || !ownsClipboard())
        return false;
    // Our own content: read from memory, no round trip to another program.
    const QMimeData* current = m_clipboard->mimeData(QClipboard::Clipboard);
    if (!current)
        return false;
    auto* copy = new QMimeData;
    for (const QString& format : current->formats())
        copy->setData(format, current->data(format));
    m_clipboard->setMimeData(copy, QClipboard::Selection);
    return true;
}
