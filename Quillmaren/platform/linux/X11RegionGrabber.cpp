#include "platform/linux/X11RegionGrabber.hpp"

#include "platform/linux/Xcb.hpp"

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
#include <cstdio>
#include <utility>

#include <xcb/shape.h>

// One screen's overlay: the frozen screen, dimmed except for the selection.
class RegionOverlay final : public QWidget {
public:
    RegionOverlay(X11RegionGrabber& grabber, QScreen* screen, QPixmap frozen)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint | Qt::Tool),
          m_grabber(grabber),
          m_frozen(std::move(frozen)),
          m_screenArea(screen->geometry())
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setObjectName(QStringLiteral("regionOverlay"));
        setCursor(Qt::CrossCursor);
        setMouseTracking(true);
        setScreen(screen);
        setGeometry(m_screenArea);
    }

    QRect screenArea() const { return m_screenArea; }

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
        const QRect selection = m_dragging ? QRect(m_start, m_current).normalized() : QRect();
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
        m_start = m_current = event->position().toPoint();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!m_pressed)
            return;
        m_current = event->position().toPoint();
        if ((m_current - m_start).manhattanLength() >= X11RegionGrabber::clickSlop)
            m_dragging = true;
        update();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !m_pressed)
            return;
        m_pressed = false;
        m_current = event->position().toPoint();
        QRect area;
        if (m_dragging || (m_current - m_start).manhattanLength() >= X11RegionGrabber::clickSlop) {
            // The far corner is the edge of the selection: a drag from (10,10) to (20,20) takes
            // 10 × 10. The pointer cannot pass the screen's last pixel, so a drag that ends there
            // takes it too: corner to corner is the whole screen.
            const int right = std::max(m_start.x(), m_current.x());
            const int bottom = std::max(m_start.y(), m_current.y());
            area = QRect(QPoint(std::min(m_start.x(), m_current.x()), std::min(m_start.y(), m_current.y())),
                         QPoint(right >= width() - 1 ? width() - 1 : right - 1,
                                bottom >= height() - 1 ? height() - 1 : bottom - 1));
            area.translate(m_screenArea.topLeft());
        } else {
            area = X11RegionGrabber::topLevelWindowAt(mapToGlobal(m_current), m_grabber.overlayIds());
        }
        m_dragging = false;
        m_grabber.select(area, m_frozen, m_screenArea);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            m_grabber.cancel();
    }

private:
    X11RegionGrabber& m_grabber;
    QPixmap m_frozen;
    QRect m_screenArea;
    QPoint m_start;
    QPoint m_current;
    bool m_pressed = false;
    bool m_dragging = false;
};

X11RegionGrabber::X11RegionGrabber(QObject* parent) : QObject(parent) {}

X11RegionGrabber::~X11RegionGrabber()
{
    qDeleteAll(m_overlays);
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
    for (auto& [screen, picture] : frozen)
        m_overlays.append(new RegionOverlay(*this, screen, picture));
    for (RegionOverlay* overlay : std::as_const(m_overlays)) {
        overlay->show();
        overlay->raise();
    }
    m_overlays.first()->activateWindow();
}

void X11RegionGrabber::select(const QRect& area, const QPixmap& frozen, const QRect& screenArea)
{
    const QRect visible = area.intersected(screenArea);
    if (visible.isEmpty()) {
        finish(false); // a click on the bare desktop takes nothing
        return;
    }
    const qreal ratio = frozen.devicePixelRatio();
    const QRect local = visible.translated(-screenArea.topLeft());
    const QRect pixels((QPointF(local.topLeft()) * ratio).toPoint(), (QSizeF(local.size()) * ratio).toSize());
    const QImage picture = frozen.copy(pixels).toImage();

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
    const qreal ratio = qGuiApp->devicePixelRatio();
    const QPoint native = (QPointF(point) * ratio).toPoint();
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
            if (!frame.contains(native) || !takesInputAt(c, window, native - QPoint(origin->dst_x, origin->dst_y)))
                continue;
            found = QRect((QPointF(frame.topLeft()) / ratio).toPoint(), (QSizeF(frame.size()) / ratio).toSize());
        }
    }
    xcb_disconnect(c);
    return found;
}
