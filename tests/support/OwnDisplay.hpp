#pragma once

#include "ChildProcess.hpp"

#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

// An Xvfb of the test's own, for x11 tests that need a display to themselves: its screen is in a
// file (XWD), read as the server holds it; programs run on it, and it can go away under them, as at
// the end of a desktop session.
class OwnDisplay {
public:
    static constexpr QSize size{1280, 800};

    // `depth`: the screen's colour depth in bits (8, 16, 24, 30).
    explicit OwnDisplay(int depth = 24)
    {
        // The server picks a free display number itself and writes it to its standard output: a
        // number chosen here by looking for the files of the servers running could be taken by
        // another server starting at the same time (xvfb-run -a, another test run), and this one
        // would then fail to start.
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-fbdir"), m_folder.path(),
                        QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("%1x%2x%3").arg(size.width()).arg(size.height()).arg(depth), QStringLiteral("+extension"),
                        QStringLiteral("GLX"), QStringLiteral("+render"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-noreset")});
        QByteArray number;
        const bool named = m_server.waitForStarted(ChildProcess::patience)
            && QTest::qWaitFor(
                [&] {
                    number += m_server.readAllStandardOutput();
                    return number.contains('\n') || m_server.state() == QProcess::NotRunning;
                },
                ChildProcess::patience)
            && number.contains('\n');
        if (!named)
            return;
        const int display = number.trimmed().toInt();
        m_name = QStringLiteral(":%1").arg(display);
        m_socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
        m_ready = QTest::qWaitFor([&] { return QFile::exists(m_socket) && QFile::exists(screenFile()); },
                                  ChildProcess::patience);
    }
    ~OwnDisplay()
    {
        // The clients first, then the server.
        for (auto it = m_clients.rbegin(); it != m_clients.rend(); ++it) {
            (*it)->terminate();
            if (!(*it)->waitForFinished(ChildProcess::patience))
                (*it)->kill();
        }
        m_server.terminate();
        m_server.waitForFinished(ChildProcess::patience);
    }

    bool isReady() const { return m_ready; }
    // The display's name (":93"), for DISPLAY.
    QString name() const { return m_name; }

    // The server goes away at once, as when the desktop session ends: every client's connection
    // breaks. True once it is gone.
    bool end()
    {
        m_server.kill();
        return m_server.waitForFinished(ChildProcess::patience);
    }

    // Whether a client owns `selection` ("_NET_WM_CM_S0": a compositing manager runs), or, for a
    // root property ("_NET_SUPPORTING_WM_CHECK": a window manager runs), whether it is set.
    bool hasOwner(const char* selection) const { return query(selection, true); }
    bool hasRootProperty(const char* name) const { return query(name, false); }

    // Starts `program` on this display; true once it runs.
    bool run(const QString& program, const QStringList& arguments)
    {
        return start(program, arguments) != nullptr;
    }
    // The same, handing out the process to read its output.
    QProcess* start(const QString& program, const QStringList& arguments)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_name);
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(program, arguments);
        const bool started = process->waitForStarted(ChildProcess::patience);
        m_clients.push_back(std::move(process));
        return started ? m_clients.back().get() : nullptr;
    }

    // The colour of the screen at `point` now, as red, green and blue in 0xRRGGBB; nothing when
    // the file cannot be read.
    std::optional<quint32> pixel(QPoint point) const
    {
        QFile file(screenFile());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray header = file.read(100);
        if (header.size() < 100)
            return std::nullopt;
        auto field = [&](int index) { return qFromBigEndian<quint32>(header.constData() + 4 * index); };
        const quint32 headerSize = field(0), bitsPerPixel = field(11), bytesPerLine = field(12);
        const quint32 byteOrder = field(7), redMask = field(14), greenMask = field(15), blueMask = field(16);
        const quint32 colours = field(19);
        if (bitsPerPixel != 32)
            return std::nullopt;
        const qint64 offset = qint64(headerSize) + qint64(colours) * 12 + qint64(point.y()) * bytesPerLine + point.x() * 4;
        if (!file.seek(offset))
            return std::nullopt;
        const QByteArray bytes = file.read(4);
        if (bytes.size() < 4)
            return std::nullopt;
        const quint32 value =
            byteOrder == 0 ? qFromLittleEndian<quint32>(bytes.constData()) : qFromBigEndian<quint32>(bytes.constData());
        auto channel = [&](quint32 mask) { return mask ? (value & mask) >> qCountTrailingZeroBits(mask) : 0u; };
        return (channel(redMask) << 16) | (channel(greenMask) << 8) | channel(blueMask);
    }

    // The depths of the windows on screen that the process `pid` made (by their _NET_WM_PID).
    std::vector<int> shownWindowDepths(qint64 pid) const
    {
        std::vector<int> depths;
        xcb_connection_t* c = xcb_connect(m_name.toLatin1().constData(), nullptr);
        if (!c || xcb_connection_has_error(c)) {
            if (c)
                xcb_disconnect(c);
            return depths;
        }
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
        if (atom && tree) {
            const xcb_window_t* windows = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
                xcb_get_property_reply_t* owner = xcb_get_property_reply(
                    c, xcb_get_property(c, 0, windows[i], atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
                const bool ours = owner && xcb_get_property_value_length(owner) == 4
                                  && *static_cast<const quint32*>(xcb_get_property_value(owner)) == quint32(pid);
                std::free(owner);
                xcb_get_window_attributes_reply_t* attributes =
                    ours ? xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, windows[i]), nullptr) : nullptr;
                xcb_get_geometry_reply_t* geometry =
                    attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE
                        ? xcb_get_geometry_reply(c, xcb_get_geometry(c, windows[i]), nullptr)
                        : nullptr;
                if (geometry)
                    depths.push_back(geometry->depth);
                std::free(geometry);
                std::free(attributes);
            }
        }
        std::free(tree);
        std::free(atom);
        xcb_disconnect(c);
        return depths;
    }

private:
    bool query(const char* name, bool selection) const
    {
        xcb_connection_t* c = xcb_connect(m_name.toLatin1().constData(), nullptr);
        bool found = false;
        if (c && !xcb_connection_has_error(c)) {
            xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
                c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
            if (atom && selection) {
                xcb_get_selection_owner_reply_t* owner =
                    xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
                found = owner && owner->owner != XCB_NONE;
                std::free(owner);
            } else if (atom) {
                const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
                xcb_get_property_reply_t* property = xcb_get_property_reply(
                    c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
                found = property && xcb_get_property_value_length(property) >= 4;
                std::free(property);
            }
            std::free(atom);
        }
        if (c)
            xcb_disconnect(c);
        return found;
    }

    QString screenFile() const { return m_folder.filePath(QStringLiteral("Xvfb_screen0")); }

    QTemporaryDir m_folder;
    QString m_name;
    QString m_socket;
    QProcess m_server;
    std::vector<std::unique_ptr<QProcess>> m_clients;
    bool m_ready = false;
};
