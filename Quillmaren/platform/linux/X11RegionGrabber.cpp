#include "platform/linux/X11RegionGrabber.hpp"

#include "platform/linux/Xcb.hpp"

#include <QAbstractNativeEventFilter>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QTemporaryFile>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include <xcb/shape.h>
#include <xcb/xinput.h>

// One screen's overlay: the frozen screen, dimmed except for the selection. The selection is kept
// in the frozen picture's own pixels, the screen's device pixels: at a fractional scale a point of
// the toolkit's spans one and a half of them, and a selection rounded to points would take a
// column or a row beside the one the user pointed at.
class RegionOverlay final : public QWidget {
public:
    RegionOverlay(X11RegionGrabber& grabber, QScreen* screen, QPixmap frozen)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint | Qt::Tool),
          m_grabber(grabber),
          m_frozen(std::move(frozen)),
          m_screenArea(screen->geometry()),
          m_ratio(m_frozen.devicePixelRatio() > 0 ? m_frozen.devicePixelRatio() : 1)
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setObjectName(QStringLiteral("regionOverlay"));
        setCursor(Qt::CrossCursor);
        setMouseTracking(true);
        setScreen(screen);
        setGeometry(m_screenArea);
    }

protected:
    void showEvent(QShowEvent*) override
    {
        // Escape must reach us whichever window has the focus (an override-redirect window gets
        // none from the window manager); the grab needs the window on screen.
        if (m_grabber.m_overlays.value(0) == this)
            QTimer::singleShot(0, this, [this] { grabKeyboard(); });
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(rect(), m_frozen);
        const QRect selection = m_dragging
            ? QRectF(QPointF(m_start) / m_ratio, QPointF(m_current) / m_ratio).normalized().toAlignedRect()
            : QRect();
        QRegion dimmed(rect());
        dimmed -= selection;
        painter.setClipRegion(dimmed);
        painter.fillRect(rect(), QColor(0, 0, 0, 90));
        painter.setClipping(false);
        if (!selection.isEmpty()) {
            painter.setPen(QPen(Qt::white, 1));
            painter.drawRect(selection.adjusted(0, 0, -1, -1));
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::RightButton) {
            m_grabber.cancel();
            return;
        }
        if (event->button() != Qt::LeftButton)
            return;
        m_pressed = true;
        m_start = m_current = pixelAt(*event, Pointer::pressed);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!m_pressed)
            return;
        m_current = pixelAt(*event, Pointer::moved);
        if ((m_current - m_start).manhattanLength() >= X11RegionGrabber::clickSlop)
            m_dragging = true;
        update();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !m_pressed)
            return;
        m_pressed = false;
        m_current = pixelAt(*event, Pointer::released);
        const QSize pixels = m_frozen.size();
        QRect area;
        if (m_dragging || (m_current - m_start).manhattanLength() >= X11RegionGrabber::clickSlop) {
            // The far corner is the edge of the selection: a drag from (10,10) to (20,20) takes
            // 10 × 10. The pointer cannot pass the screen's last pixel, so a drag that ends there
            // takes it too: corner to corner is the whole screen.
            const int right = std::max(m_start.x(), m_current.x());
            const int bottom = std::max(m_start.y(), m_current.y());
            area = QRect(QPoint(std::min(m_start.x(), m_current.x()), std::min(m_start.y(), m_current.y())),
                         QPoint(right >= pixels.width() - 1 ? pixels.width() - 1 : right - 1,
                                bottom >= pixels.height() - 1 ? pixels.height() - 1 : bottom - 1));
        } else {
            // The server's windows stand in the root's device pixels, where the screen begins at
            // the same origin as in the toolkit's points (each screen keeps its own origin and
            // only its size is scaled).
            const QPoint origin = m_screenArea.topLeft();
            area = X11RegionGrabber::topLevelWindowAt(origin + m_current, m_grabber.overlayIds()).translated(-origin);
        }
        m_dragging = false;
        m_grabber.select(area, m_frozen);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            m_grabber.cancel();
    }

private:
    // The frozen picture's pixel under the pointer. The toolkit rounds the pointer to whole points,
    // which at a fractional scale lie one and a half pixels apart: for a press and a release the
    // server's own position of that event says which pixel.
    enum class Pointer { moved, pressed, released };
    QPoint pixelAt(const QMouseEvent& event, Pointer what) const
    {
        const QPointF position = event.position();
        QPoint pixel(int(std::lround(position.x() * m_ratio)), int(std::lround(position.y() * m_ratio)));
        if (what != Pointer::moved) {
            if (const std::optional<QPoint> server = m_grabber.takeButtonPosition(what == Pointer::pressed)) {
                const QPoint local = *server - m_screenArea.topLeft(); // the screen's origin stands unscaled
                // Only where it is the same place (not another screen's event or a stale one).
                if (std::abs(local.x() / m_ratio - position.x()) <= 0.5 && std::abs(local.y() / m_ratio - position.y()) <= 0.5)
                    pixel = local;
            }
        }
        const QSize pixels = m_frozen.size();
        return QPoint(std::clamp(pixel.x(), 0, std::max(pixels.width() - 1, 0)),
                      std::clamp(pixel.y(), 0, std::max(pixels.height() - 1, 0)));
    }

    X11RegionGrabber& m_grabber;
    QPixmap m_frozen;
    QRect m_screenArea;
    qreal m_ratio;
    QPoint m_start; // in the frozen picture's pixels
    QPoint m_current;
    bool m_pressed = false;
    bool m_dragging = false;
};

// Reads the pointer's position of every press and release of the left button (the one that
// selects; a turn of the wheel or another button between them is none of its) from the events the
// toolkit receives (XInput 2's, or the core protocol's where the toolkit does without it), before the
// toolkit rounds it to points. The events are passed on untouched.
class X11RegionGrabber::ButtonWatch final : public QAbstractNativeEventFilter {
public:
    ButtonWatch()
    {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        const xcb_query_extension_reply_t* input =
            x11 && x11->connection() ? xcb_get_extension_data(x11->connection(), &xcb_input_id) : nullptr;
        m_inputOpcode = input && input->present ? input->major_opcode : 0;
        qGuiApp->installNativeEventFilter(this);
    }
    ~ButtonWatch() override
    {
        if (qGuiApp)
            qGuiApp->removeNativeEventFilter(this);
    }

    // The position of the oldest press (or release) not taken yet; those before it go.
    std::optional<QPoint> take(bool pressed)
    {
        while (!m_buttons.isEmpty()) {
            const auto [isPress, position] = m_buttons.takeFirst();
            if (isPress == pressed)
                return position;
        }
        return std::nullopt;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t kind = event->response_type & 0x7f;
        if (kind == XCB_BUTTON_PRESS || kind == XCB_BUTTON_RELEASE) {
            const auto* button = reinterpret_cast<const xcb_button_press_event_t*>(event);
            if (button->detail == leftButton)
                remember(kind == XCB_BUTTON_PRESS, QPoint(button->root_x, button->root_y));
        } else if (kind == XCB_GE_GENERIC && m_inputOpcode) {
            const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
            if (generic->extension == m_inputOpcode
                && (generic->event_type == XCB_INPUT_BUTTON_PRESS || generic->event_type == XCB_INPUT_BUTTON_RELEASE)) {
                const auto* button = reinterpret_cast<const xcb_input_button_press_event_t*>(event);
                // 16.16 fixed point; a pixel is the whole part.
                if (button->detail == leftButton)
                    remember(generic->event_type == XCB_INPUT_BUTTON_PRESS,
                             QPoint(int(std::floor(button->root_x / 65536.0)), int(std::floor(button->root_y / 65536.0))));
            }
        }
        return false;
    }

private:
    void remember(bool pressed, QPoint position)
    {
        m_buttons.append({pressed, position});
        if (m_buttons.size() > 16) // events the overlays never saw (on another window)
            m_buttons.removeFirst();
    }

    static constexpr std::uint32_t leftButton = 1;
    std::uint8_t m_inputOpcode = 0;
    QList<std::pair<bool, QPoint>> m_buttons;
};

X11RegionGrabber::X11RegionGrabber(QObject* parent) : QObject(parent) {}

X11RegionGrabber::~X11RegionGrabber()
{
    qDeleteAll(m_overlays);
}

std::optional<QPoint> X11RegionGrabber::takeButtonPosition(bool pressed)
{
    return m_buttons ? m_buttons->take(pressed) : std::nullopt;
}

QList<QWidget*> X11RegionGrabber::overlays() const
{
    QList<QWidget*> widgets;
    for (RegionOverlay* overlay : m_overlays)
        widgets.append(overlay);
    return widgets;
}

QList<quint32> X11RegionGrabber::overlayIds() const
{
    QList<quint32> ids;
    for (RegionOverlay* overlay : m_overlays)
        ids.append(static_cast<quint32>(overlay->winId()));
    return ids;
}

void X11RegionGrabber::grab(const QString& pngPath, std::function<void(bool saved)> done)
{
    if (isCapturing() || QGuiApplication::screens().isEmpty()) {
        QTimer::singleShot(0, this, [done = std::move(done)] {
            if (done)
                done(false);
        });
        return;
    }
    m_path = pngPath;
    m_done = std::move(done);
    m_focusBefore = focusedWindow();
    // Freeze every screen first, before an overlay covers any of them.
    QList<std::pair<QScreen*, QPixmap>> frozen;
    for (QScreen* screen : QGuiApplication::screens())
        frozen.append({screen, screen->grabWindow(0)});
    m_buttons = std::make_unique<ButtonWatch>();
    for (auto& [screen, picture] : frozen)
        m_overlays.append(new RegionOverlay(*this, screen, picture));
    for (RegionOverlay* overlay : std::as_const(m_overlays)) {
        overlay->show();
        overlay->raise();
    }
    m_overlays.first()->activateWindow();
}

void X11RegionGrabber::select(const QRect& area, const QPixmap& frozen)
{
    const QRect visible = area.intersected(QRect(QPoint(), frozen.size()));
    if (visible.isEmpty()) {
        finish(false); // a click on the bare desktop takes nothing
        return;
    }
    const QImage picture = frozen.copy(visible).toImage();

    // Written beside the target and renamed over it: a file or link at the path is replaced,
    // never written through.
    const QFileInfo target(m_path);
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.capture-XXXXXX.png"));
    bool saved = file.open() && picture.save(&file, "PNG") && file.flush();
    if (saved) {
        file.close();
        saved = std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(m_path).constData()) == 0;
        if (saved)
            file.setAutoRemove(false);
    }
    finish(saved);
}

void X11RegionGrabber::cancel()
{
    finish(false);
}

void X11RegionGrabber::finish(bool saved)
{
    for (RegionOverlay* overlay : std::as_const(m_overlays)) {
        overlay->releaseKeyboard();
        overlay->hide();
        overlay->deleteLater();
    }
    m_overlays.clear();
    m_buttons.reset();
    giveFocusBack(std::exchange(m_focusBefore, 0));
    auto done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(saved);
}

quint32 X11RegionGrabber::focusedWindow()
{
    const std::optional<XcbConnection> x = openXcbConnection();
    if (!x)
        return 0;
    XcbReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(x->connection, xcb_get_input_focus(x->connection), nullptr));
    const quint32 window = focus ? focus->focus : 0;
    xcb_disconnect(x->connection);
    return window;
}

void X11RegionGrabber::giveFocusBack(quint32 window)
{
    // The first overlay took the keyboard; as it goes the focus falls to the root window. A window
    // manager then gives it to a window of its choice, but without one nothing does, and what the
    // user types next is lost: it goes back where it was.
    if (window == XCB_NONE)
        return;
    const std::optional<XcbConnection> x = openXcbConnection();
    if (!x)
        return;
    xcb_connection_t* c = x->connection;
    const bool managed = windowManagerRuns(c, x->root, internAtom(c, "_NET_SUPPORTING_WM_CHECK"));
    if (!managed && (window == XCB_INPUT_FOCUS_POINTER_ROOT || (window != x->root && windowExists(c, window)))) {
        // The window may have gone, or no longer show, since: that error is expected and dropped.
        std::free(xcb_request_check(
            c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME)));
    }
    xcb_disconnect(c);
}

namespace {
// Whether a click at `point` (relative to the window) reaches the window: inside its input shape.
// A shaped window (the panel's spans the top of the screen, though only the panel shows and takes
// clicks) lets a click elsewhere through to what lies below.
bool takesInputAt(xcb_connection_t* c, xcb_window_t window, const QPoint& point)
{
    XcbReply<xcb_shape_get_rectangles_reply_t> shape(
        xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, window, XCB_SHAPE_SK_INPUT), nullptr));
    if (!shape)
        return true; // no shape extension: the window's rectangle
    const xcb_rectangle_t* rectangles = xcb_shape_get_rectangles_rectangles(shape.get());
    const int count = xcb_shape_get_rectangles_rectangles_length(shape.get());
    return std::any_of(rectangles, rectangles + count, [&](const xcb_rectangle_t& r) {
        return QRect(r.x, r.y, r.width, r.height).contains(point);
    });
}
} // namespace

QRect X11RegionGrabber::topLevelWindowAt(const QPoint& point, const QList<quint32>& ignored)
{
    const std::optional<XcbConnection> x = openXcbConnection();
    if (!x)
        return {};
    xcb_connection_t* c = x->connection;
    QRect found;
    XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, x->root), nullptr));
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        // Children come bottom to top: look from the top down.
        for (int i = xcb_query_tree_children_length(tree.get()) - 1; i >= 0 && found.isNull(); --i) {
            const xcb_window_t window = children[i];
            if (ignored.contains(window))
                continue;
            XcbReply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE
                || attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
                continue;
            XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
            XcbReply<xcb_translate_coordinates_reply_t> origin(
                xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, x->root, 0, 0), nullptr));
            if (!geometry || !origin)
                continue;
            const int border = geometry->border_width;
            const QRect frame(origin->dst_x - border, origin->dst_y - border, geometry->width + 2 * border,
                              geometry->height + 2 * border);
            if (!frame.contains(point) || !takesInputAt(c, window, point - QPoint(origin->dst_x, origin->dst_y)))
                continue;
            found = frame;
        }
    }
    xcb_disconnect(c);
    return found;
}
