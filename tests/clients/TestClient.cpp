// A second X client for the x11 tests, run as its own process.
//
//   TestClient editor              a window with a focused text field; prints "ready" once it has
//                                  the focus, "text <Base64 of the text>" on every change and
//                                  "key <Qt key> <modifier names>" on every key press
//   TestClient offer [--primary] [--hold TYPE] TYPE=VALUE...
//                                  owns the clipboard with those types (values as UTF-8, or the
//                                  bytes of the file PATH for "@PATH") and prints "ready"; prints
//                                  "asked types" whenever another program asks which types it
//                                  offers; quits once another program takes the clipboard. With
//                                  --primary, the same of the primary selection (what the middle
//                                  button pastes) instead. With
//                                  --hold, a request for TYPE (TARGETS: for the types) is answered
//                                  only once a line arrives on its standard input (the first
//                                  such request): it prints "holding TYPE" and answers nothing
//                                  else meanwhile
//   TestClient pieces TYPE PATH    owns the clipboard as a program that hands a large copy over in
//                                  pieces (the X incremental protocol, INCR) does, xclip for one:
//                                  offers TYPE with the bytes of the file PATH, sent 4 KiB at a
//                                  time, each once the requestor took the one before, and prints
//                                  "ready". After the first piece of the first transfer it prints
//                                  "holding piece" and sends the next only once a line arrives on
//                                  its standard input. Having lost the clipboard it finishes the
//                                  transfers under way, then quits; a requestor that stops taking
//                                  pieces keeps it waiting for good, as it keeps xclip
//   TestClient pieces --every MS TYPE PATH
//                                  the same, but trickling: each piece goes MS milliseconds after
//                                  the one before was taken, and nothing is held
//   TestClient numbers TYPE        owns the clipboard as a broken program does: offers TYPE and
//                                  answers it with four 32-bit numbers (INTEGER, 1 2 3 4) instead
//                                  of bytes; prints "ready", quits once it lost the clipboard
//   TestClient drag FILE           a window that drags FILE (as a file URL, offering a copy) out
//                                  through X11 drag and drop once the left button is pressed on it
//                                  and the pointer moves; prints "ready <x> <y>" (its centre on the
//                                  screen) once shown, "dragging" when the drag starts, "action
//                                  <copy|move|link|none>" whenever the target under the pointer
//                                  answers differently, and "dropped <action>" when the drag ends
//   TestClient drop [peek]         a window that takes drops of files; prints "ready <x> <y>" (its
//                                  centre on the screen) once shown and "dropped <Base64 of the
//                                  dropped URLs, one a line>" at each drop, having asked for them
//                                  as a receiving program does, after the drop; before it "text
//                                  <Base64 of the text>" when text came with the drop. With "peek"
//                                  it also asks for the URLs as a drag enters, as programs that
//                                  take only some files do, and prints "peeked <Base64 of them>"
//   TestClient backdrop COLOUR     a frameless window of that colour over the screen but its last
//                                  row (a window manager would make a window of the screen's size
//                                  full-screen, above all), below every other window; prints
//                                  "ready" once shown
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void say(const QByteArray& line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

class KeyReporter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            QByteArray modifiers;
            if (key->modifiers() & Qt::ControlModifier)
                modifiers += "ctrl,";
            if (key->modifiers() & Qt::AltModifier)
                modifiers += "alt,";
            if (key->modifiers() & Qt::ShiftModifier)
                modifiers += "shift,";
            if (key->modifiers() & Qt::MetaModifier)
                modifiers += "meta,";
            say("key " + QByteArray::number(key->key()) + ' ' + (modifiers.isEmpty() ? "none" : modifiers.chopped(1)));
        }
        return QObject::eventFilter(watched, event);
    }
};

// Clipboard content that tells when another program looks at it, and may keep it waiting.
class ReportingMimeData : public QMimeData {
public:
    // The type (or "TARGETS") whose next answer waits for a line on standard input.
    mutable QString held;

    QStringList formats() const override
    {
        say("asked types");
        hold(QStringLiteral("TARGETS"));
        return QMimeData::formats();
    }

protected:
    QVariant retrieveData(const QString& type, QMetaType preferred) const override
    {
        hold(type);
        return QMimeData::retrieveData(type, preferred);
    }

private:
    // Blocks the whole program (as a hung one) until the line comes; once.
    void hold(const QString& type) const
    {
        if (type != held)
            return;
        held.clear();
        say("holding " + type.toUtf8());
        char line[64];
        (void)std::fgets(line, sizeof line, stdin);
    }
};

// The "pieces" owner, on a connection of its own (Qt's clipboard sends a large copy in pieces too,
// but cannot be held between two of them).
int servePieces(const QByteArray& type, const QByteArray& content, bool numbers = false, int everyMs = 0)
{
    constexpr qsizetype pieceBytes = 4096;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 2;
    const auto atom = [c](const QByteArray& name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    };
    const xcb_atom_t clipboard = atom("CLIPBOARD");
    const xcb_atom_t targets = atom("TARGETS");
    const xcb_atom_t incremental = atom("INCR");
    const xcb_atom_t offered = atom(type);
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, 0, 0,
                      1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
    const bool owning = owner && owner->owner == window;
    std::free(owner);
    if (!owning)
        return 2;
    say("ready");

    struct Transfer {
        xcb_window_t requestor;
        xcb_atom_t property;
        qsizetype sent;
    };
    QList<Transfer> transfers;
    bool lost = false;
    bool held = false;
    while (!lost || !transfers.isEmpty()) {
        xcb_generic_event_t* event = xcb_wait_for_event(c);
        if (!event)
            return 1;
        const uint8_t kind = event->response_type & 0x7f;
        if (kind == XCB_SELECTION_CLEAR) {
            lost = true;
        } else if (kind == XCB_SELECTION_REQUEST) {
            const auto* request = reinterpret_cast<const xcb_selection_request_event_t*>(event);
            xcb_atom_t property = request->property;
            if (request->target == targets) {
                const xcb_atom_t list[] = {targets, offered};
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, property, XCB_ATOM_ATOM, 32, 2, list);
            } else if (request->target == offered && numbers) {
                const uint32_t values[] = {1, 2, 3, 4};
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, property, XCB_ATOM_INTEGER, 32, 4,
                                    values);
            } else if (request->target == offered) {
                // The pieces go once the requestor deletes the property: its deletions are watched.
                const uint32_t watched = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(c, request->requestor, XCB_CW_EVENT_MASK, &watched);
                const uint32_t size = uint32_t(content.size());
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, property, incremental, 32, 1, &size);
                transfers.append({request->requestor, property, 0});
            } else {
                property = XCB_ATOM_NONE;
            }
            xcb_selection_notify_event_t notify{};
            notify.response_type = XCB_SELECTION_NOTIFY;
            notify.time = request->time;
            notify.requestor = request->requestor;
            notify.selection = request->selection;
            notify.target = request->target;
            notify.property = property;
            xcb_send_event(c, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
        } else if (kind == XCB_PROPERTY_NOTIFY) {
            const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            const auto transfer = std::find_if(transfers.begin(), transfers.end(), [notice](const Transfer& t) {
                return t.requestor == notice->window && t.property == notice->atom;
            });
            if (notice->state == XCB_PROPERTY_DELETE && transfer != transfers.end()) {
                if (everyMs > 0)
                    QThread::msleep(static_cast<unsigned long>(everyMs));
                else if (transfer->sent > 0 && !held) {
                    held = true;
                    say("holding piece");
                    char line[64];
                    (void)std::fgets(line, sizeof line, stdin);
                }
                // The last piece is empty.
                const qsizetype length = std::min(pieceBytes, content.size() - transfer->sent);
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, transfer->requestor, transfer->property, offered, 8,
                                    uint32_t(length), content.constData() + transfer->sent);
                transfer->sent += length;
                if (length == 0)
                    transfers.erase(transfer);
            }
        }
        std::free(event);
        xcb_flush(c);
    }
    xcb_disconnect(c);
    return 0;
}

QByteArray actionName(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction: return "copy";
    case Qt::MoveAction: return "move";
    case Qt::LinkAction: return "link";
    default: return "none";
    }
}

// Drags its file out once the pointer moves with the left button held: as Qt lists it, or (listed)
// as some file managers write the list, with a comment line and the host named.
class DragSource : public QLabel {
public:
    DragSource(const QString& path, bool listed) : QLabel(QStringLiteral("Drag me")), m_path(path), m_listed(listed)
    {
        setAlignment(Qt::AlignCenter);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton) || m_dragging)
            return;
        m_dragging = true;
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        if (m_listed)
            mime->setData(QStringLiteral("text/uri-list"), "# dragged from the test client\r\nfile://localhost"
                                                               + QUrl::fromLocalFile(m_path).toEncoded().mid(7) + "\r\n");
        else
            mime->setUrls({QUrl::fromLocalFile(m_path)});
        drag->setMimeData(mime);
        QObject::connect(drag, &QDrag::actionChanged, [](Qt::DropAction action) { say("action " + actionName(action)); });
        say("dragging");
        const Qt::DropAction result = drag->exec(Qt::CopyAction);
        say("dropped " + actionName(result));
    }

private:
    QString m_path;
    bool m_listed;
    bool m_dragging = false;
};

// Takes drops of files and tells what arrived.
class DropTarget : public QLabel {
public:
    explicit DropTarget(bool peek) : QLabel(QStringLiteral("Drop here")), m_peek(peek)
    {
        setAlignment(Qt::AlignCenter);
        setAcceptDrops(true);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (m_peek) {
            QByteArrayList urls;
            for (const QUrl& url : event->mimeData()->urls())
                urls << url.toEncoded();
            say("peeked " + urls.join('\n').toBase64());
        }
        event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        QByteArrayList urls;
        for (const QUrl& url : event->mimeData()->urls())
            urls << url.toEncoded();
        if (event->mimeData()->hasText())
            say("text " + event->mimeData()->text().toUtf8().toBase64());
        event->acceptProposedAction();
        say("dropped " + urls.join('\n').toBase64());
    }

private:
    bool m_peek;
};

// Shows the window, asks for the focus and prints "ready <x> <y>" (its centre on the screen) once
// it has it; runs until the program ends.
int showAndAnnounceCentre(QApplication& app, QWidget& window)
{
    bool announced = false;
    QObject::connect(&app, &QGuiApplication::focusWindowChanged, [&](QWindow* focused) {
        if (focused && !announced) {
            announced = true;
            const QPoint centre = window.mapToGlobal(window.rect().center());
            say("ready " + QByteArray::number(centre.x()) + ' ' + QByteArray::number(centre.y()));
        }
    });
    window.show();
    QTimer::singleShot(0, &window, [&window] { window.activateWindow(); });
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString mode = arguments.value(1);

    if (mode == QLatin1String("backdrop")) {
        QWidget backdrop(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
        backdrop.setAutoFillBackground(true);
        QPalette palette = backdrop.palette();
        palette.setColor(QPalette::Window, QColor(arguments.value(2)));
        backdrop.setPalette(palette);
        backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry().adjusted(0, 0, 0, -1));
        backdrop.show();
        QTimer::singleShot(0, &backdrop, [] { say("ready"); });
        return app.exec();
    }

    if (mode == QLatin1String("editor")) {
        auto* field = new QLineEdit;
        field->setWindowTitle(QStringLiteral("Test editor"));
        field->resize(320, 40);
        KeyReporter reporter;
        field->installEventFilter(&reporter);
        QObject::connect(field, &QLineEdit::textChanged, [](const QString& text) { say("text " + text.toUtf8().toBase64()); });
        bool announced = false;
        QObject::connect(&app, &QGuiApplication::focusWindowChanged, [&](QWindow* window) {
            if (window && !announced) {
                announced = true;
                say("ready");
            }
        });
        field->show();
        QTimer::singleShot(0, field, [field] {
            field->activateWindow();
            field->setFocus();
        });
        const int status = app.exec();
        delete field;
        return status;
    }

    if (mode == QLatin1String("drag")) {
        DragSource source(arguments.value(2), arguments.value(3) == QLatin1String("listed"));
        source.setWindowTitle(QStringLiteral("Test drag source"));
        source.setGeometry(100, 400, 200, 120);
        return showAndAnnounceCentre(app, source);
    }

    if (mode == QLatin1String("drop")) {
        DropTarget target(arguments.value(2) == QLatin1String("peek"));
        target.setWindowTitle(QStringLiteral("Test drop target"));
        target.setGeometry(QGuiApplication::primaryScreen()->geometry().center().x() - 200, 760, 400, 200);
        return showAndAnnounceCentre(app, target);
    }

    if (mode == QLatin1String("pieces")) {
        QStringList rest = arguments.mid(2);
        int everyMs = 0;
        if (rest.value(0) == QLatin1String("--every")) {
            everyMs = rest.value(1).toInt();
            rest = rest.mid(2);
        }
        QFile file(rest.value(1));
        if (!file.open(QIODevice::ReadOnly))
            return 2;
        return servePieces(rest.value(0).toUtf8(), file.readAll(), false, everyMs);
    }

    if (mode == QLatin1String("numbers"))
        return servePieces(arguments.value(2).toUtf8(), {}, true);

    if (mode == QLatin1String("offer")) {
        auto* mime = new ReportingMimeData;
        QStringList pairs = arguments.mid(2);
        const QClipboard::Mode owned = pairs.value(0) == QLatin1String("--primary") ? QClipboard::Selection
                                                                                    : QClipboard::Clipboard;
        if (owned == QClipboard::Selection)
            pairs.removeFirst();
        if (pairs.value(0) == QLatin1String("--hold")) {
            mime->held = pairs.value(1);
            pairs = pairs.mid(2);
        }
        for (const QString& pair : std::as_const(pairs)) {
            const qsizetype equals = pair.indexOf(u'=');
            if (equals <= 0)
                continue;
            const QString value = pair.mid(equals + 1);
            QByteArray bytes = value.toUtf8();
            if (value.startsWith(u'@')) {
                QFile file(value.mid(1));
                if (!file.open(QIODevice::ReadOnly))
                    return 2;
                bytes = file.readAll();
            }
            mime->setData(pair.left(equals), bytes);
        }
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setMimeData(mime, owned);
        QObject::connect(clipboard, &QClipboard::changed, [clipboard, owned](QClipboard::Mode changed) {
            const bool owns = owned == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
            if (changed == owned && !owns)
                QCoreApplication::quit();
        });
        say("ready");
        return app.exec();
    }
    return 2;
}
