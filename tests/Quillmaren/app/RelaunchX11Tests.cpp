// The restart after a language change, run twenty times in a row with the real program: each new
// instance takes the three hot keys over from the one that started it, and Ctrl+Alt+N toggles
// its panel.
#include "AccessibleTree.hpp"
#include "ProgramUnderTest.hpp"
#include "TemporaryHome.hpp"
#include "XTestDriver.hpp"
#include "platform/linux/LinuxRunningApplications.hpp"
#include "platform/linux/Xcb.hpp"
#include "storage/Places.hpp"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include <xcb/shape.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <limits>
#include <string>

#include <unistd.h>

namespace {

// The instance "ProcessIdentifier" names, 0 for none.
qint64 namedInstance()
{
    QFile file(App::processIdentifierFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

// The panel of one instance as the X server sees it: its window, where it takes pointer input,
// and whether it has the keyboard focus. Read with requests of our own, no screen reading.
class PanelWindow {
public:
    PanelWindow() : m_display(openXcbConnection()) {}
    ~PanelWindow()
    {
        if (m_display)
            xcb_disconnect(m_display->connection);
    }

    // The mapped top-level window of `pid` that spans the display's width: the panel.
    xcb_window_t find(qint64 pid) const
    {
        xcb_connection_t* c = m_display->connection;
        const xcb_atom_t pidAtom = atom("_NET_WM_PID");
        XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, m_display->root), nullptr));
        if (!tree)
            return 0;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            XcbReply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            XcbReply<xcb_get_property_reply_t> owner(xcb_get_property_reply(
                c, xcb_get_property(c, 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
            if (!owner || xcb_get_property_value_length(owner.get()) < 4
                || *static_cast<const std::uint32_t*>(xcb_get_property_value(owner.get())) != pid)
                continue;
            XcbReply<xcb_get_geometry_reply_t> geometry(
                xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr));
            if (geometry && geometry->width == QGuiApplication::primaryScreen()->geometry().width())
                return children[i];
        }
        return 0;
    }

    // How wide the part of `window` is that takes pointer input: the opened panel is hundreds of
    // pixels wide, the closed notch less than three hundred.
    int inputWidth(xcb_window_t window) const
    {
        xcb_connection_t* c = m_display->connection;
        XcbReply<xcb_shape_get_rectangles_reply_t> reply(xcb_shape_get_rectangles_reply(
            c, xcb_shape_get_rectangles(c, window, XCB_SHAPE_SK_INPUT), nullptr));
        if (!reply)
            return 0;
        int left = std::numeric_limits<int>::max();
        int right = std::numeric_limits<int>::min();
        const xcb_rectangle_t* rectangles = xcb_shape_get_rectangles_rectangles(reply.get());
        for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i) {
            left = std::min(left, int(rectangles[i].x));
            right = std::max(right, rectangles[i].x + rectangles[i].width);
        }
        return right > left ? right - left : 0;
    }

    bool isOpened(xcb_window_t window) const { return inputWidth(window) >= 500; }
    bool isClosed(xcb_window_t window) const
    {
        const int width = inputWidth(window);
        return width > 0 && width < 300;
    }

    bool hasFocus(xcb_window_t window) const
    {
        xcb_connection_t* c = m_display->connection;
        XcbReply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        return focus && focus->focus == window;
    }

    bool usable() const { return m_display.has_value(); }

private:
    xcb_atom_t atom(const char* name) const
    {
        XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            m_display->connection,
            xcb_intern_atom(m_display->connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    std::optional<XcbConnection> m_display;
};

// What a process is doing, read from /proc: its state letter, the processor time it has used (in
// clock ticks) and the kernel call its main thread sleeps in. A start that does not come round in
// time either keeps working (its time grows) or waits for something (its time stands still, the
// call names what for).
struct ProcessState {
    char state = '?';
    qint64 ticks = -1;
    QByteArray waitsIn;
};

ProcessState processState(qint64 pid)
{
    ProcessState result;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        // After the name in parentheses: state, then 10 more fields, then utime and stime.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12) {
            result.state = fields.at(0).isEmpty() ? '?' : fields.at(0).at(0);
            result.ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong();
        }
    }
    QFile wchan(QStringLiteral("/proc/%1/wchan").arg(pid));
    if (wchan.open(QIODevice::ReadOnly))
        result.waitsIn = wchan.readAll();
    return result;
}

std::string describe(const ProcessState& before, const ProcessState& after)
{
    return "; the instance is in state " + std::string(1, after.state) + ", used "
        + std::to_string(after.ticks - before.ticks) + " clock ticks of processor time while the test waited (of "
        + std::to_string(::sysconf(_SC_CLK_TCK)) + " a second), and its main thread waits in \""
        + after.waitsIn.toStdString() + "\"";
}

} // namespace

TEST(Relaunch, TwentyRestartsInARowEachKeepTheHotKeys)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    PanelWindow panels;
    ASSERT_TRUE(panels.usable());
    TemporaryHome home;
    ASSERT_TRUE(ProgramUnderTest::prepareProfile(QStringLiteral("shelf")));
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    driver.moveTo(display.x() + 5, display.bottom() - 5); // away from the notch

    // The first instance, started as a user would; it is this test's child.
    ProgramUnderTest first;
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(QTest::qWaitFor([&] { return namedInstance() == first.processId(); }, ChildProcess::patience));
    qint64 running = first.processId();

    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE(round);
        // What the restart does: start a new instance of the program, detached, as it was
        // started (no arguments), then end this one through its ordinary quit. It has the
        // environment of every program under test: without it, the toolkit's accessibility start
        // asks the session's accessibility launcher, shared by every test running, and waits for
        // its answer on the program's thread.
        qint64 started = 0;
        QProcess restart;
        restart.setProgram(QStringLiteral(QUILLMAREN_EXECUTABLE));
        restart.setProcessEnvironment(AccessibleTree::environment(QProcessEnvironment::systemEnvironment()));
        ASSERT_TRUE(restart.startDetached(&started));
        ASSERT_EQ(::kill(static_cast<pid_t>(running), SIGTERM), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return LinuxRunningApplications::processHasEnded(running); }, ChildProcess::patience))
            << "the old instance quits";
        ASSERT_TRUE(QTest::qWaitFor([&] { return namedInstance() == started; }, ChildProcess::patience));
        running = started;

        // Its panel opens at the start, as after any launch that is not a login; then the hot key
        // closes it and opens it again with the keyboard focus.
        xcb_window_t window = 0;
        const ProcessState starting = processState(running);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                window = panels.find(running);
                return window && panels.isOpened(window);
            },
            ChildProcess::patience))
            << "the panel of instance " << running << " opens at its start: window " << window << ", input "
            << (window ? panels.inputWidth(window) : 0) << " wide" << describe(starting, processState(running));
        // All three chords are taken: another client asking for one is refused.
        for (const std::uint32_t key : {'n', 't', 's'}) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return !XTestDriver().grabKey(key, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1); },
                ChildProcess::patience))
                << "Ctrl+Alt+" << char(key);
        }
        driver.tap({XTestDriver::controlL, XTestDriver::altL, 'n'});
        ASSERT_TRUE(QTest::qWaitFor([&] { return panels.isClosed(window); }, ChildProcess::patience))
            << "Ctrl+Alt+N closes the panel of instance " << running << ": " << panels.inputWidth(window);
        driver.tap({XTestDriver::controlL, XTestDriver::altL, 'n'});
        ASSERT_TRUE(QTest::qWaitFor([&] { return panels.isOpened(window) && panels.hasFocus(window); },
                                    ChildProcess::patience))
            << "Ctrl+Alt+N opens it again";
    }

    // The last one is no child of this test: end it the ordinary way.
    ASSERT_EQ(::kill(static_cast<pid_t>(running), SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return LinuxRunningApplications::processHasEnded(running); }, ChildProcess::patience));
}
