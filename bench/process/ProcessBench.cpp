// The whole program's cost, measured from outside: each run starts the real program in an X
// server of its own (Xvfb) with private folders and reads /proc while it
//   - starts (start → its first mapped window; memory once it has settled),
//   - idles with the panel closed (CPU seconds, wake-ups and involuntary context switches over
//     the idle window),
//   - opens and closes the panel by its hot key, Ctrl+Alt+N (CPU and context switches per cycle;
//     memory after 10 and after all cycles; beside it, over the same stretch, a bare Qt Quick
//     panel springing open and closed at the same pace, for what the toolkit costs per cycle),
//   - visits every page (by quick search: Ctrl+K, the tool's name, Return), starting the focus
//     timer and playing the teleprompter on the way, closes the panel and idles (what keeps
//     running behind the closed panel with the timer running; beside it, over the same minute on
//     the same display, a bare Qt Quick window that redraws a text once a second, for what the
//     toolkit itself costs this machine per redraw), then pauses the timer and idles again (with
//     nothing running, as after a fresh start),
//   - takes a huge copy: another program (xclip) offers a text of --copy-mib MiB (20 by default)
//     on the clipboard; meanwhile the program's window is pinged (_NET_WM_PING, answered by its
//     main thread) every few milliseconds, and the longest wait for an answer, from the copy
//     until it is stored and for a second after, is the main thread's longest stall; memory is
//     read before the copy and after it is stored.
// Then, for each history size (--clips, default "0,10000"), runs with that many clips in the
// clipboard history and the clipboard page selected measure the start, the first opening (from
// the hot key to the first changed pixel on screen, and its CPU) and further open/close cycles.
// It prints the median of the runs with their spread, against the goals.
//
//   QuillmarenProcessBench [--runs N] [--idle SECONDS] [--cycles N] [--copy-mib N] [--program PATH]
//                          [--backend opengl|software] [--clips N,N...] [--clip-runs N]
//                          [--clip-cycles N] [--only main|clips]
#include "XTestDriver.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QUuid>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace {

struct Settings {
    int runs = 5;
    int idleSeconds = 60;
    int cycles = 50;
    int copyMiB = 20;
    QString program = QStringLiteral(QUILLMAREN_EXECUTABLE);
    QString referenceWindow = QStringLiteral(QUILLMAREN_REFERENCE_WINDOW);
    QString backend; // empty: the program's own choice
    QList<int> clipCounts = {0, 10000};
    int clipRuns = 5;
    int clipCycles = 20;
    bool main = true;
    bool clips = true;
};

// CPU time and context switches of a process's threads.
struct ThreadUsage {
    double runSeconds = 0; // run time to the nanosecond (schedstat)
    qint64 wakeUps = 0;    // voluntary context switches: each is a sleep that ended in a wake-up
    qint64 preempted = 0;  // involuntary context switches: taken off the processor while runnable
};
struct Usage {
    double cpuSeconds = 0; // utime + stime of the whole process, ended threads included (clock ticks)
    QHash<QString, ThreadUsage> threads;

    // What the threads alive at both readings did in between, and the whole process's CPU.
    struct Delta {
        double cpuSeconds = 0;
        double runSeconds = 0;
        qint64 wakeUps = 0;
        qint64 preempted = 0;
    };
    Delta since(const Usage& earlier) const
    {
        Delta delta;
        delta.cpuSeconds = cpuSeconds - earlier.cpuSeconds;
        for (auto it = threads.cbegin(); it != threads.cend(); ++it) {
            const ThreadUsage before = earlier.threads.value(it.key());
            delta.runSeconds += it->runSeconds - before.runSeconds;
            delta.wakeUps += it->wakeUps - before.wakeUps;
            delta.preempted += it->preempted - before.preempted;
        }
        return delta;
    }
    double runSeconds() const
    {
        double sum = 0;
        for (const ThreadUsage& thread : threads)
            sum += thread.runSeconds;
        return sum;
    }
};

struct Memory {
    double rssMiB = 0;
    double pssMiB = 0;
};

struct RunResult {
    double startToMapMs = 0;
    double cpuToMap = 0;
    Memory afterStart;
    double idleCpu = 0;
    double idleRun = 0;
    double idleWakeUpsPerMinute = 0;
    double idlePreemptionsPerMinute = 0;
    double cpuPerCycle = 0;
    double runPerCycle = 0;
    double wakeUpsPerCycle = 0;
    double preemptionsPerCycle = 0;
    double referenceRunPerCycle = 0; // the bare springing panel beside the cycles
    Memory afterTenCycles;
    Memory afterCycles;
    double idleAfterCyclesWakeUpsPerMinute = 0;
    double idleAfterCyclesRun = 0;
    // Behind the closed panel after every page was visited.
    Usage::Delta afterPagesTimerRunning; // per minute
    Usage::Delta referenceWindow; // per minute, over the same minute as afterPagesTimerRunning
    Usage::Delta afterPagesNothingRunning;
    double pingBeforeCopyMs = 0;
    double calmStallMs = 0;
    double calmMainThreadMs = 0;
    double copyMainThreadMs = 0;
    double copyStallMs = 0;
    double copyStoredMs = 0;
    double copyRssGrowthMiB = 0;
    // A tool's page chosen by quick search: the main thread's run time over its first second
    // (building it, its entrance, its first work), for the emoji page and the slowest page.
    double emojiPageFirstSecondMs = 0;
    double slowestPageFirstSecondMs = 0;
};

// A run with a history of its own on the clipboard page.
struct ClipRunResult {
    double startToMapMs = 0;
    double cpuToMap = 0;
    double firstOpenToChangeMs = 0;
    double firstOpenRun = 0; // run time from the hot key until the opened panel has settled
    double secondOpenToChangeMs = 0;
    double runPerCycle = 0;
    double wakeUpsPerCycle = 0;
    double preemptionsPerCycle = 0;
    Memory afterCycles;
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

Usage usageOf(qint64 pid)
{
    Usage usage;
    const QString base = QStringLiteral("/proc/%1").arg(pid);
    // Fields 14 and 15 (after the command in parentheses) are utime and stime.
    const QByteArray stat = readFile(base + QStringLiteral("/stat"));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 12)
        usage.cpuSeconds = double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
    for (const QString& task : QDir(base + QStringLiteral("/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = base + QStringLiteral("/task/") + task;
        ThreadUsage& thread = usage.threads[task];
        const QList<QByteArray> sched = readFile(folder + QStringLiteral("/schedstat")).trimmed().split(' ');
        if (!sched.isEmpty())
            thread.runSeconds = sched[0].toDouble() / 1e9;
        for (const QByteArray& line : readFile(folder + QStringLiteral("/status")).split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                thread.wakeUps = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            else if (line.startsWith("nonvoluntary_ctxt_switches:"))
                thread.preempted = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return usage;
}

Memory memoryOf(qint64 pid)
{
    Memory memory;
    for (const QByteArray& line : readFile(QStringLiteral("/proc/%1/smaps_rollup").arg(pid)).split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts[0] == "Rss:")
            memory.rssMiB = parts[1].toDouble() / 1024;
        else if (parts[0] == "Pss:")
            memory.pssMiB = parts[1].toDouble() / 1024;
    }
    return memory;
}

void pause(int ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}

// An X server of the run's own; it picks a free display number and tells it on its output.
class PrivateDisplay {
public:
    PrivateDisplay()
    {
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1920x1080x24"), QStringLiteral("+extension"),
                                                QStringLiteral("GLX"), QStringLiteral("+render"),
                                                QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp")});
        if (!m_server.waitForStarted(10000))
            return;
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(10000))
            number += m_server.readAllStandardOutput();
        if (number.trimmed().isEmpty())
            return;
        m_name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    ~PrivateDisplay()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(5000);
    }
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

// A connection to the run's display that sees windows being mapped and reads the screen.
class ScreenWatch {
public:
    explicit ScreenWatch(const QString& display)
    {
        if (display.isEmpty())
            return;
        m_connection = xcb_connect(display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = screen->root;
        m_width = screen->width_in_pixels;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~ScreenWatch() { xcb_disconnect(m_connection); }

    // Waits for the first top-level window mapped on the display, at most `limitMs`.
    bool waitForMap(int limitMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < limitMs) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                free(event);
                if (mapped)
                    return true;
            }
            if (xcb_connection_has_error(m_connection))
                return false;
            pause(1);
        }
        return false;
    }

    // The pixels of the top of the screen around its middle, where the panel opens.
    QByteArray panelArea()
    {
        const int width = 720;
        const int height = 260;
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t((m_width - width) / 2), 0,
                          uint16_t(width), uint16_t(height), ~0u),
            nullptr);
        if (!reply)
            return {};
        QByteArray pixels(reinterpret_cast<const char*>(xcb_get_image_data(reply)), xcb_get_image_data_length(reply));
        free(reply);
        // Map notifications of other windows (help tags, menus) are of no interest from here on.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            free(event);
        return pixels;
    }

    // Milliseconds from now until the panel area differs from `before`; -1 past `limitMs`.
    double waitForChange(const QByteArray& before, int limitMs, const QElapsedTimer& since)
    {
        while (since.elapsed() < limitMs) {
            const QByteArray now = panelArea();
            if (now.isEmpty())
                return -1;
            if (now != before)
                return double(since.nsecsElapsed()) / 1e6;
            pause(1);
        }
        return -1;
    }

    // Takes the window manager's place on the display (there is none), which the answers to
    // pings are addressed to; the requests to map or move windows that then come here are
    // carried out as asked.
    bool actAsWindowManager(bool acting)
    {
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | (acting ? XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT : 0);
        xcb_generic_error_t* error =
            xcb_request_check(m_connection, xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask));
        const bool done = !error;
        free(error);
        return done;
    }

    // Finds the program's mapped top-level window by the process identifier Qt records on it
    // (_NET_WM_PID): the first window mapped on the display may belong to a helper process.
    bool findWindowOf(qint64 pid)
    {
        m_protocols = atom("WM_PROTOCOLS");
        m_ping = atom("_NET_WM_PING");
        const xcb_atom_t pidAtom = atom("_NET_WM_PID");
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (!tree)
            return false;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        m_window = 0;
        for (int i = 0; i < count && !m_window; ++i) {
            xcb_get_property_reply_t* owner = xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr);
            if (owner && xcb_get_property_value_length(owner) == 4 && attributes
                && attributes->map_state == XCB_MAP_STATE_VIEWABLE
                && *static_cast<const uint32_t*>(xcb_get_property_value(owner)) == uint32_t(pid))
                m_window = children[i];
            free(owner);
            free(attributes);
        }
        free(tree);
        return m_window != 0;
    }

    // Pings the program's window (findWindowOf) the way a window manager does (_NET_WM_PING); the
    // program's main thread answers to the root window, to the window manager. Returns how long
    // the answer took, or -1 when none came within `limitMs`.
    double ping(int limitMs)
    {
        if (!m_window || !m_protocols || !m_ping)
            return -1;
        const uint32_t serial = ++m_serial;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = m_window;
        message.type = m_protocols;
        message.data.data32[0] = m_ping;
        message.data.data32[1] = serial;
        message.data.data32[2] = m_window;
        xcb_send_event(m_connection, 0, m_window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < limitMs) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                bool answered = false;
                const uint8_t type = event->response_type & 0x7f;
                if (type == XCB_MAP_REQUEST) {
                    xcb_map_window(m_connection, reinterpret_cast<xcb_map_request_event_t*>(event)->window);
                } else if (type == XCB_CONFIGURE_REQUEST) {
                    const auto* request = reinterpret_cast<xcb_configure_request_event_t*>(event);
                    const uint32_t values[] = {uint32_t(request->x), uint32_t(request->y), request->width, request->height};
                    xcb_configure_window(m_connection, request->window,
                                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                             | XCB_CONFIG_WINDOW_HEIGHT,
                                         values);
                } else if (type == XCB_CLIENT_MESSAGE) {
                    const auto* reply = reinterpret_cast<xcb_client_message_event_t*>(event);
                    answered = reply->type == m_protocols && reply->data.data32[0] == m_ping
                               && reply->data.data32[1] == serial;
                }
                free(event);
                if (answered)
                    return double(clock.nsecsElapsed()) / 1e6;
            }
            if (xcb_connection_has_error(m_connection))
                return -1;
            QThread::usleep(200);
        }
        return -1;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return value;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    int m_width = 0;
    xcb_window_t m_window = 0; // the program's, once found
    xcb_atom_t m_protocols = XCB_ATOM_NONE;
    xcb_atom_t m_ping = XCB_ATOM_NONE;
    uint32_t m_serial = 0;
};

// A user's private folders, past the first-run flow (opening the panel shows the selected tool's
// page), with `clips` clips in the clipboard history and the clipboard page selected when
// `clips` is set.
class PrivateHome {
public:
    explicit PrivateHome(std::optional<int> clips = std::nullopt)
    {
        const QString root = m_folder.path();
        for (const char* folder : {"home", "data", "config/org.quillmaren.Quillmaren", "cache", "run"})
            QDir().mkpath(root + QLatin1Char('/') + QLatin1String(folder));
        QFile::setPermissions(root + QStringLiteral("/run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        writeFile(root + QStringLiteral("/config/org.quillmaren.Quillmaren/Quillmaren.conf"),
                  "[General]\nhasCompletedOnboarding=true\n");
        const QString support = root + QStringLiteral("/data/org.quillmaren.Quillmaren");
        // A script for the teleprompter, which then opens ready to read.
        writeFile(support + QStringLiteral("/Teleprompter/script.txt"),
                  QByteArray("A line of the script to read aloud, slowly.\n").repeated(200));
        if (clips) {
            writeFile(support + QStringLiteral("/Config/selectedTool"), "\"clipboard\"");
            writeHistory(support, *clips);
        }
    }
    QString path() const { return m_folder.path(); }

private:
    // A history as a long-time user's: mostly text of every length, links, files, a few images
    // (their pictures beside it), some from named applications, spread over the last 60 days,
    // a handful pinned.
    static void writeHistory(const QString& support, int clips)
    {
        // A 1×1 PNG.
        static const unsigned char png[] = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
            0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4,
            0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x60, 0x60, 0xf8,
            0x0f, 0x00, 0x01, 0x04, 0x01, 0x00, 0x5f, 0xe5, 0xc3, 0x4b, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45,
            0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        const QByteArray picture(reinterpret_cast<const char*>(png), sizeof png);
        QRandomGenerator random(54);
        const char* words[] = {"the", "notch", "panel", "clip", "copy", "history", "meeting", "invoice", "draft",
                               "release", "build", "server", "answer", "question", "Quillmaren", "list", "paste"};
        const char* apps[] = {"org.gnome.TextEditor", "firefox", "org.kde.konsole", "thunderbird", "code"};
        auto sentence = [&](int length) {
            QByteArray text;
            while (text.size() < length) {
                text += words[random.bounded(int(std::size(words)))];
                text += random.bounded(12) == 0 ? ".\n" : " ";
            }
            return text;
        };
        auto quoted = [](const QByteArray& text) {
            QByteArray out = "\"";
            for (char c : text) {
                if (c == '"' || c == '\\')
                    out += '\\';
                if (c == '\n')
                    out += "\\n";
                else
                    out += c;
            }
            return out + '"';
        };
        const double now = double(QDateTime::currentSecsSinceEpoch()) - 978307200.0;
        QByteArray json = "{\"items\":[";
        QByteArrayList pinned;
        for (int i = 0; i < clips; ++i) {
            const QByteArray hash = QByteArray::number(quint64(i) * 2654435761u + 1, 16).rightJustified(64, '0');
            const QByteArray id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces).toUpper();
            const double copiedAt = now - 30 - double(i) * 60 * 60 * 24 * 60 / std::max(1, clips);
            QByteArray fields = "\"contentHash\":\"" + hash + "\",\"copiedAt\":" + QByteArray::number(copiedAt, 'f', 3);
            const int kind = random.bounded(100);
            if (kind < 70) {
                const int length = random.bounded(100) < 5 ? 5000 : 10 + random.bounded(400);
                fields += ",\"filePaths\":[],\"id\":\"" + id + "\",\"kind\":\"text\"";
                if (random.bounded(3) == 0)
                    fields += ",\"sourceApp\":\"" + QByteArray(apps[random.bounded(int(std::size(apps)))]) + '"';
                fields += ",\"text\":" + quoted(sentence(length));
            } else if (kind < 85) {
                fields += ",\"filePaths\":[],\"id\":\"" + id + "\",\"kind\":\"link\",\"text\":\"https://example.org/"
                    + QByteArray::number(i) + "/page?x=1\"";
            } else if (kind < 98) {
                fields += ",\"filePaths\":[\"/home/user/Documents/report-" + QByteArray::number(i)
                    + ".pdf\"],\"id\":\"" + id + "\",\"kind\":\"file\"";
            } else {
                const QByteArray name = QUuid::createUuid().toByteArray(QUuid::WithoutBraces).toUpper() + ".png";
                writeFile(support + QStringLiteral("/Clipboard/Images/") + QString::fromLatin1(name), picture);
                fields += ",\"filePaths\":[],\"id\":\"" + id + "\",\"imageFileName\":\"" + name
                    + "\",\"kind\":\"image\",\"ocrText\":\"Invoice " + QByteArray::number(i) + "\"";
            }
            if (i % 997 == 5)
                pinned.append('"' + hash + '"');
            json += (i ? ",{" : "{") + fields + '}';
        }
        json += "],\"limit\":" + QByteArray::number(std::max(100, clips)) + ",\"pinnedHashes\":[" + pinned.join(',')
            + "]}";
        writeFile(support + QStringLiteral("/Clipboard/history.json"), json);
    }

    QTemporaryDir m_folder;
};

// The program running in a display and home of its own, started as the desktop starts it at
// login (the panel stays closed).
class RunningProgram {
public:
    RunningProgram(const Settings& settings, const PrivateDisplay& display, const PrivateHome& home,
                   ScreenWatch& screen)
    {
        if (display.name().isEmpty())
            return;
        const QString root = home.path();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/run"));
        // The web services' pages may be visited too: their requests go to a closed port on this
        // machine.
        for (const char* service : {"QUILLMAREN_STOCKS_URL", "QUILLMAREN_EXCHANGE_RATES_URL", "QUILLMAREN_WEATHER_URL",
                                    "QUILLMAREN_GEOCODING_URL", "QUILLMAREN_UPDATE_FEED_URL"})
            environment.insert(QString::fromLatin1(service), QStringLiteral("http://127.0.0.1:9"));
        if (!settings.backend.isEmpty())
            environment.insert(QStringLiteral("QT_QUICK_BACKEND"), settings.backend == QLatin1String("opengl")
                                                                       ? QStringLiteral("rhi")
                                                                       : settings.backend);
        m_program.setProcessEnvironment(environment);
        m_program.setStandardOutputFile(QProcess::nullDevice());
        m_log = root + QStringLiteral("/program.log");
        m_program.setStandardErrorFile(m_log);
        QElapsedTimer clock;
        clock.start();
        m_program.start(settings.program, {QStringLiteral("--login")});
        if (!m_program.waitForStarted(10000) || !screen.waitForMap(20000))
            return;
        m_startToMapMs = double(clock.nsecsElapsed()) / 1e6;
        // The start's own work, which a busy machine does not stretch as it stretches the wall time.
        m_cpuToMap = usageOf(pid()).runSeconds();
    }
    ~RunningProgram()
    {
        m_program.terminate();
        if (!m_program.waitForFinished(10000))
            m_program.kill();
        m_program.waitForFinished(5000);
    }

    bool mapped() const { return m_startToMapMs > 0; }
    bool running() const
    {
        // The bench blocks between its steps: an end the event loop has not seen yet is looked for.
        if (m_program.state() == QProcess::Running)
            m_program.waitForFinished(0);
        return m_program.state() == QProcess::Running;
    }
    // How the program ended, with the last lines it wrote.
    QString ending() const
    {
        QString text = m_program.exitStatus() == QProcess::CrashExit
            ? QStringLiteral("  the program crashed during the run")
            : QStringLiteral("  the program ended during the run (status %1)").arg(m_program.exitCode());
        const QList<QByteArray> lines = readFile(m_log).trimmed().split('\n');
        text += QStringLiteral("; its last words:\n");
        for (qsizetype i = std::max<qsizetype>(0, lines.size() - 12); i < lines.size(); ++i)
            text += QStringLiteral("    ") + QString::fromUtf8(lines[i]) + QLatin1Char('\n');
        return text;
    }
    qint64 pid() const { return m_program.processId(); }
    double startToMapMs() const { return m_startToMapMs; }
    double cpuToMap() const { return m_cpuToMap; }

private:
    mutable QProcess m_program;
    QString m_log;
    double m_startToMapMs = 0;
    double m_cpuToMap = 0;
};

// One run: the program started in a display and a home of its own.
class ProgramRun {
public:
    ProgramRun(const Settings& settings, std::optional<int> clips)
        : m_home(clips), m_screen(m_display.name()), m_program(settings, m_display, m_home, m_screen)
    {
    }

    // Whether the program shows its window; says why not on `log`.
    bool started(QTextStream& log) const
    {
        if (m_display.name().isEmpty())
            log << "  no X server (Xvfb) could be started\n";
        else if (!m_program.mapped())
            log << "  the program did not show its window\n";
        return m_program.mapped();
    }
    // Synthetic keys on the run's display; null, said on `log`, without XTEST.
    std::unique_ptr<XTestDriver> keys(QTextStream& log) const
    {
        qputenv("DISPLAY", m_display.name().toLatin1());
        auto keys = std::make_unique<XTestDriver>();
        if (keys->isAvailable())
            return keys;
        log << "  no XTEST on the private display\n";
        return nullptr;
    }
    ScreenWatch& screen() { return m_screen; }
    const RunningProgram& program() const { return m_program; }
    QString displayName() const { return m_display.name(); }
    // The folder holding the run's home, data, config, cache and runtime folders.
    QString root() const { return m_home.path(); }

private:
    PrivateHome m_home;
    PrivateDisplay m_display;
    ScreenWatch m_screen;
    RunningProgram m_program;
};

void toggle(XTestDriver& keys)
{
    keys.tap({XTestDriver::controlL, XTestDriver::altL, 'n'});
}

// Opens and closes the panel `cycles` times; the spring of the panel settles within half a second.
void cycle(XTestDriver& keys, int cycles, const std::function<void(int)>& after = {})
{
    for (int n = 1; n <= cycles; ++n) {
        for (int press = 0; press < 2; ++press) {
            toggle(keys);
            pause(600);
        }
        if (after)
            after(n);
    }
}

// A delta over `seconds` as a rate per minute.
Usage::Delta perMinute(Usage::Delta delta, int seconds)
{
    const double minutes = seconds / 60.0;
    delta.cpuSeconds /= minutes;
    delta.runSeconds /= minutes;
    delta.wakeUps = qint64(std::lround(double(delta.wakeUps) / minutes));
    delta.preempted = qint64(std::lround(double(delta.preempted) / minutes));
    return delta;
}

// A stretch of idling with the panel closed, per minute.
Usage::Delta idleFor(qint64 pid, int seconds)
{
    const Usage start = usageOf(pid);
    pause(seconds * 1000);
    return perMinute(usageOf(pid).since(start), seconds);
}

// The same for two processes over one stretch.
std::pair<Usage::Delta, Usage::Delta> idleFor(qint64 pid, qint64 other, int seconds)
{
    const Usage start = usageOf(pid);
    const Usage otherStart = usageOf(other);
    pause(seconds * 1000);
    return {perMinute(usageOf(pid).since(start), seconds), perMinute(usageOf(other).since(otherStart), seconds)};
}

// The bare Qt Quick window of QuillmarenReferenceWindow, on the given display while the object
// lives.
class ReferenceWindow {
public:
    ReferenceWindow(const QString& executable, const QString& display, const QString& kind)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_window.setProcessEnvironment(environment);
        m_window.setStandardOutputFile(QProcess::nullDevice());
        m_window.setStandardErrorFile(QProcess::nullDevice());
        m_window.start(executable, {kind});
        m_window.waitForStarted(10000);
    }
    ~ReferenceWindow()
    {
        m_window.terminate();
        if (!m_window.waitForFinished(5000))
            m_window.kill();
        m_window.waitForFinished(5000);
    }
    bool running() const { return m_window.state() == QProcess::Running; }
    qint64 pid() const { return m_window.processId(); }

private:
    QProcess m_window;
};

constexpr std::uint32_t returnKey = 0xff0d;
constexpr std::uint32_t backSpaceKey = 0xff08;

// The panel as the bench drives it on its 1920 × 1080 display: 640 wide at the top centre, a tool
// page below the 56-point header inside 16-point margins.
struct PanelGeometry {
    static constexpr int centreX = 960;
    static constexpr int pageRight = centreX + 320 - 16;
    static constexpr int pageTop = 56;
};

// A click on the header's empty middle, which gives the open panel the keyboard.
void focusPanel(XTestDriver& keys)
{
    keys.moveTo(PanelGeometry::centreX, 28);
    keys.pressButton(1);
    keys.releaseButton(1);
    pause(500);
}

void typeText(XTestDriver& keys, const char* text)
{
    for (const char* c = text; *c; ++c)
        keys.tap({static_cast<std::uint32_t>(static_cast<unsigned char>(*c))});
}

// Runs a quick-search entry: Ctrl+K, the query in place of the last one, Return (the panel is
// open and has the keyboard); `beforeReturn` runs just before Return is pressed.
void quickSearch(XTestDriver& keys, const char* query, const std::function<void()>& beforeReturn = {})
{
    keys.tap({XTestDriver::controlL, 'k'});
    pause(500);
    keys.tap({XTestDriver::controlL, 'a'});
    keys.tap({backSpaceKey});
    typeText(keys, query);
    pause(400);
    if (beforeReturn)
        beforeReturn();
    keys.tap({returnKey});
    pause(600);
}

QByteArray selectedTool(const QString& root)
{
    return readFile(root + QStringLiteral("/data/org.quillmaren.Quillmaren/Config/selectedTool")).trimmed();
}

double mainThreadMs(qint64 pid);

// Visits every tool's page and the settings with the panel open, starting the focus timer and
// playing the teleprompter on the way; false when a page could not be reached. Each page's first
// second (the main thread's run time from Return on) goes into `result`.
bool visitEveryPage(XTestDriver& keys, const QString& root, QTextStream& log, qint64 pid, RunResult& result)
{
    // The tools by the names quick search finds them under, in the default order.
    const struct {
        const char* rawValue;
        const char* query;
    } tools[] = {
        {"shelf", "shelf"},         {"clipboard", "clipboard"}, {"nowPlaying", "now playing"},
        {"timers", "timers"},       {"quickNote", "quick note"}, {"todos", "todos"},
        {"calendar", "calendar"},   {"reminders", "reminders"}, {"weather", "weather"},
        {"stocks", "stocks"},       {"converter", "converter"}, {"emoji", "emoji"},
        {"shortcuts", "shortcuts"}, {"teleprompter", "teleprompter"}, {"mirror", "mirror"},
        {"system", "system"},
    };
    toggle(keys);
    pause(1500);
    focusPanel(keys);
    for (const auto& tool : tools) {
        double returnedMs = 0;
        QElapsedTimer sinceReturn;
        quickSearch(keys, tool.query, [&] {
            returnedMs = mainThreadMs(pid);
            sinceReturn.start();
        });
        const QByteArray wanted = QByteArray("\"") + tool.rawValue + '"';
        QElapsedTimer waited;
        waited.start();
        while (selectedTool(root) != wanted && waited.elapsed() < 10000)
            pause(100);
        if (selectedTool(root) != wanted) {
            log << "  the " << tool.rawValue << " page could not be reached\n";
            return false;
        }
        pause(int(std::max<qint64>(0, 1000 - sinceReturn.elapsed())));
        const double firstSecondMs = mainThreadMs(pid) - returnedMs;
        if (qstrcmp(tool.rawValue, "emoji") == 0)
            result.emojiPageFirstSecondMs = firstSecondMs;
        result.slowestPageFirstSecondMs = std::max(result.slowestPageFirstSecondMs, firstSecondMs);
        // The page at work for a moment.
        pause(500);
        if (qstrcmp(tool.rawValue, "timers") == 0) {
            quickSearch(keys, "start 25");
        } else if (qstrcmp(tool.rawValue, "teleprompter") == 0) {
            // Play: the middle of the three transport buttons at the page's top right.
            keys.moveTo(PanelGeometry::pageRight - 30 - 10 - 19, PanelGeometry::pageTop + 19);
            keys.pressButton(1);
            keys.releaseButton(1);
            pause(1500);
            keys.moveTo(PanelGeometry::centreX, 28);
        }
    }
    quickSearch(keys, "open settings");
    pause(1500);
    return true;
}

// The run time of the process's main thread so far (schedstat), in milliseconds.
double mainThreadMs(qint64 pid)
{
    const QList<QByteArray> sched =
        readFile(QStringLiteral("/proc/%1/task/%1/schedstat").arg(pid)).trimmed().split(' ');
    return sched.isEmpty() ? 0 : sched[0].toDouble() / 1e6;
}

// Whether the program has stored the huge copy of `bytes`: in a file of its own beside the
// history, or (as earlier versions did) inside it.
bool copyStored(const QString& dataHome, qint64 bytes)
{
    const QString folder = dataHome + QStringLiteral("/org.quillmaren.Quillmaren/Clipboard");
    const QFileInfoList texts = QDir(folder + QStringLiteral("/Texts")).entryInfoList({QStringLiteral("*.txt")}, QDir::Files);
    const bool inFile = std::any_of(texts.cbegin(), texts.cend(), [&](const QFileInfo& file) { return file.size() >= bytes; });
    return (inFile && readFile(folder + QStringLiteral("/history.json")).contains("textFileName"))
           || QFileInfo(folder + QStringLiteral("/history.json")).size() >= bytes;
}

// Offers a text of `mebibytes` on the clipboard from another program and measures the program's
// answers meanwhile (see the head of the file).
void measureHugeCopy(ScreenWatch& watch, qint64 pid, const QString& root, int mebibytes, RunResult& result,
                     QTextStream& log)
{
    if (!watch.findWindowOf(pid)) {
        log << "  no mapped window of the program to ping\n";
        return;
    }
    if (!watch.actAsWindowManager(true)) {
        log << "  another program manages the windows of the display: no pings\n";
        return;
    }
    struct Release {
        ScreenWatch& watch;
        ~Release() { watch.actAsWindowManager(false); }
    } release{watch};
    QList<double> calm;
    for (int i = 0; i < 20; ++i) {
        calm.append(watch.ping(1000));
        pause(10);
    }
    std::sort(calm.begin(), calm.end());
    result.pingBeforeCopyMs = calm[calm.size() / 2];
    // The same watch for as long as a copy takes, without one: what the busy machine alone costs.
    QElapsedTimer calmClock;
    calmClock.start();
    const double calmStart = mainThreadMs(pid);
    while (calmClock.elapsed() < 5000) {
        const double answer = watch.ping(2000);
        result.calmStallMs = std::max(result.calmStallMs, answer < 0 ? 2000.0 : answer);
        pause(5);
    }
    result.calmMainThreadMs = mainThreadMs(pid) - calmStart;
    const Memory before = memoryOf(pid);

    const QString file = root + QStringLiteral("/huge.txt");
    {
        QFile text(file);
        if (!text.open(QIODevice::WriteOnly)) {
            log << "  cannot write the text to copy\n";
            return;
        }
        QByteArray line("A line of the huge copy, long enough to look like prose, numbered 0000000\n");
        const qint64 total = qint64(mebibytes) << 20;
        for (qint64 written = 0, n = 0; written < total; written += line.size(), ++n) {
            const QByteArray number = QByteArray::number(n).rightJustified(7, '0');
            line.replace(line.size() - 8, 7, number);
            text.write(line);
        }
    }
    QProcess offer;
    offer.setProgram(QStringLiteral("xclip"));
    offer.setArguments({QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                        QStringLiteral("-i"), file});
    offer.setStandardOutputFile(QProcess::nullDevice());
    offer.setStandardErrorFile(QProcess::nullDevice());
    offer.start();
    if (!offer.waitForStarted(5000)) {
        log << "  xclip could not be started\n";
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const double copyStart = mainThreadMs(pid);
    double longest = 0;
    double storedAt = -1;
    while (clock.elapsed() < 60000) {
        // An answer that does not come within two seconds counts as a stall of two seconds (a
        // late answer carries an older number and is passed over).
        const double answer = watch.ping(2000);
        longest = std::max(longest, answer < 0 ? 2000.0 : answer);
        if (storedAt < 0 && copyStored(root + QStringLiteral("/data"), QFileInfo(file).size()))
            storedAt = double(clock.elapsed());
        if (storedAt >= 0 && clock.elapsed() > storedAt + 1000)
            break;
        pause(5);
    }
    result.copyStallMs = longest;
    result.copyMainThreadMs = mainThreadMs(pid) - copyStart;
    result.copyStoredMs = storedAt;
    if (storedAt < 0)
        log << "  the copy was not stored within a minute\n";
    // Freed memory returns once the program has let go of the copy.
    pause(3000);
    result.copyRssGrowthMiB = memoryOf(pid).rssMiB - before.rssMiB;
    offer.terminate();
    if (!offer.waitForFinished(3000))
        offer.kill();
    offer.waitForFinished(3000);
}

std::optional<RunResult> runOnce(const Settings& settings, QTextStream& log)
{
    ProgramRun run(settings, std::nullopt);
    if (!run.started(log))
        return std::nullopt;
    const RunningProgram& program = run.program();
    RunResult result;
    result.startToMapMs = program.startToMapMs();
    result.cpuToMap = program.cpuToMap();
    const qint64 pid = program.pid();

    // Start-up work that finishes after the first frame (fonts, services) is not idling.
    pause(5000);
    result.afterStart = memoryOf(pid);

    const Usage idleStart = usageOf(pid);
    pause(settings.idleSeconds * 1000);
    const Usage idleEnd = usageOf(pid);
    const double minutes = settings.idleSeconds / 60.0;
    const Usage::Delta idle = idleEnd.since(idleStart);
    result.idleCpu = idle.cpuSeconds / minutes;
    result.idleRun = idle.runSeconds / minutes;
    result.idleWakeUpsPerMinute = double(idle.wakeUps) / minutes;
    result.idlePreemptionsPerMinute = double(idle.preempted) / minutes;

    const std::unique_ptr<XTestDriver> keys = run.keys(log);
    if (!keys)
        return std::nullopt;
    Usage cyclesStart;
    Usage cyclesEnd;
    {
        // Only while the cycles run.
        const ReferenceWindow spring(settings.referenceWindow, run.displayName(), QStringLiteral("spring"));
        pause(2000);
        const Usage springStart = usageOf(spring.pid());
        QElapsedTimer springClock;
        springClock.start();
        cyclesStart = usageOf(pid);
        cycle(*keys, settings.cycles, [&](int n) {
            if (n == 10)
                result.afterTenCycles = memoryOf(pid);
        });
        cyclesEnd = usageOf(pid);
        if (spring.running()) {
            // It opens or closes every 0.6 s on a clock of its own: a cycle each 1.2 s.
            const double springCycles = double(springClock.elapsed()) / 1200.0;
            result.referenceRunPerCycle = usageOf(spring.pid()).since(springStart).runSeconds / std::max(1.0, springCycles);
        } else {
            log << "  the springing reference window did not start\n";
        }
    }
    const Usage::Delta cycles = cyclesEnd.since(cyclesStart);
    const double perCycle = 1.0 / std::max(1, settings.cycles);
    result.cpuPerCycle = cycles.cpuSeconds * perCycle;
    result.runPerCycle = cycles.runSeconds * perCycle;
    result.wakeUpsPerCycle = double(cycles.wakeUps) * perCycle;
    result.preemptionsPerCycle = double(cycles.preempted) * perCycle;
    result.afterCycles = memoryOf(pid);

    // Closed again: whatever the open panel started has stopped.
    const int settleAfterCyclesSeconds = std::max(10, settings.idleSeconds / 3);
    pause(2000);
    const Usage afterStart = usageOf(pid);
    pause(settleAfterCyclesSeconds * 1000);
    const Usage afterEnd = usageOf(pid);
    const double afterMinutes = settleAfterCyclesSeconds / 60.0;
    const Usage::Delta afterCycles = afterEnd.since(afterStart);
    result.idleAfterCyclesWakeUpsPerMinute = double(afterCycles.wakeUps) / afterMinutes;
    result.idleAfterCyclesRun = afterCycles.runSeconds / afterMinutes;

    // Every page visited, then the panel closed with the focus timer running; then the timer
    // paused, nothing running.
    if (!visitEveryPage(*keys, run.root(), log, pid, result)) {
        // A program that has ended reaches no page: say which it was.
        if (!program.running())
            log << program.ending();
        return std::nullopt;
    }
    toggle(*keys);
    {
        const ReferenceWindow reference(settings.referenceWindow, run.displayName(), QStringLiteral("badge"));
        pause(3000);
        if (reference.running()) {
            std::tie(result.afterPagesTimerRunning, result.referenceWindow)
                = idleFor(pid, reference.pid(), settings.idleSeconds);
        } else {
            log << "  the reference window did not start\n";
            result.afterPagesTimerRunning = idleFor(pid, settings.idleSeconds);
        }
    }
    toggle(*keys);
    pause(1500);
    focusPanel(*keys);
    quickSearch(*keys, "pause timer");
    toggle(*keys);
    pause(3000);
    result.afterPagesNothingRunning = idleFor(pid, settings.idleSeconds);
    measureHugeCopy(run.screen(), pid, run.root(), settings.copyMiB, result, log);

    if (!program.running()) {
        log << program.ending();
        return std::nullopt;
    }
    return result;
}

std::optional<ClipRunResult> clipRunOnce(const Settings& settings, int clips, QTextStream& log)
{
    ProgramRun run(settings, clips);
    if (!run.started(log))
        return std::nullopt;
    const RunningProgram& program = run.program();
    ScreenWatch& screen = run.screen();
    ClipRunResult result;
    result.startToMapMs = program.startToMapMs();
    result.cpuToMap = program.cpuToMap();
    const qint64 pid = program.pid();
    // The history has arrived and the start has settled.
    pause(3000);

    const std::unique_ptr<XTestDriver> handle = run.keys(log);
    if (!handle)
        return std::nullopt;
    XTestDriver& keys = *handle;
    // The first opening builds the clipboard page.
    const QByteArray closed = screen.panelArea();
    const Usage beforeOpen = usageOf(pid);
    QElapsedTimer sincePress;
    sincePress.start();
    toggle(keys);
    result.firstOpenToChangeMs = screen.waitForChange(closed, 10000, sincePress);
    pause(int(std::max<qint64>(0, 1000 - sincePress.elapsed())));
    result.firstOpenRun = usageOf(pid).since(beforeOpen).runSeconds;
    toggle(keys);
    pause(600);
    // Again, with the page built.
    sincePress.restart();
    toggle(keys);
    result.secondOpenToChangeMs = screen.waitForChange(closed, 10000, sincePress);
    pause(int(std::max<qint64>(0, 600 - sincePress.elapsed())));
    toggle(keys);
    pause(600);

    const Usage cyclesStart = usageOf(pid);
    cycle(keys, settings.clipCycles);
    const Usage::Delta cycles = usageOf(pid).since(cyclesStart);
    const double perCycle = 1.0 / std::max(1, settings.clipCycles);
    result.runPerCycle = cycles.runSeconds * perCycle;
    result.wakeUpsPerCycle = double(cycles.wakeUps) * perCycle;
    result.preemptionsPerCycle = double(cycles.preempted) * perCycle;
    result.afterCycles = memoryOf(pid);
    if (result.firstOpenToChangeMs < 0 || result.secondOpenToChangeMs < 0)
        log << "  the panel did not change the screen on opening\n";
    if (!program.running()) {
        log << program.ending();
        return std::nullopt;
    }
    return result;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    if (n == 0)
        return NAN;
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename Result>
struct Row {
    QString figure;
    QString unit;
    std::function<double(const Result&)> value;
    double goal; // NAN: no goal
    int decimals;
};

// Prints the rows' medians, spreads and goals; false when a goal is missed.
template <typename Result>
bool printTable(QTextStream& out, const QList<Result>& results, const QList<Row<Result>>& rows)
{
    out << QStringLiteral("%1 | %2 | %3 | %4\n")
               .arg(QStringLiteral("figure"), -56)
               .arg(QStringLiteral("median"), 10)
               .arg(QStringLiteral("min – max"), -21)
               .arg(QStringLiteral("goal"));
    bool allMet = true;
    for (const Row<Result>& row : rows) {
        QList<double> values;
        for (const Result& result : results)
            values.append(row.value(result));
        const double middle = median(values);
        const auto [low, high] = std::minmax_element(values.cbegin(), values.cend());
        QString goal;
        if (!std::isnan(row.goal)) {
            const bool met = middle <= row.goal;
            allMet = allMet && met;
            goal = QStringLiteral("≤ %1 %2").arg(row.goal).arg(met ? QStringLiteral("met") : QStringLiteral("MISSED"));
        }
        out << QStringLiteral("%1 | %2 | %3 | %4\n")
                   .arg(row.figure + (row.unit.isEmpty() ? QString() : " (" + row.unit + ")"), -56)
                   .arg(middle, 10, 'f', row.decimals)
                   .arg(QStringLiteral("%1 – %2").arg(*low, 0, 'f', row.decimals).arg(*high, 0, 'f', row.decimals), -21)
                   .arg(goal);
    }
    return allMet;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Settings settings;
    const QStringList arguments = app.arguments();
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        const QString& name = arguments[i];
        const QString& value = arguments[i + 1];
        if (name == QLatin1String("--runs"))
            settings.runs = settings.clipRuns = std::max(1, value.toInt());
        else if (name == QLatin1String("--idle"))
            settings.idleSeconds = std::max(1, value.toInt());
        else if (name == QLatin1String("--cycles"))
            settings.cycles = std::max(10, value.toInt());
        else if (name == QLatin1String("--copy-mib"))
            settings.copyMiB = std::max(1, value.toInt());
        else if (name == QLatin1String("--program"))
            settings.program = value;
        else if (name == QLatin1String("--backend"))
            settings.backend = value;
        else if (name == QLatin1String("--clips")) {
            settings.clipCounts.clear();
            for (const QString& count : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                settings.clipCounts.append(std::max(0, count.toInt()));
        } else if (name == QLatin1String("--clip-runs"))
            settings.clipRuns = std::max(1, value.toInt());
        else if (name == QLatin1String("--clip-cycles"))
            settings.clipCycles = std::max(1, value.toInt());
        else if (name == QLatin1String("--only")) {
            settings.main = value == QLatin1String("main");
            settings.clips = value == QLatin1String("clips");
        }
    }

    QTextStream out(stdout);
    bool allMet = true;
    if (settings.main) {
        out << "Quillmaren process benchmark: " << settings.runs << " runs, idle " << settings.idleSeconds << " s, "
            << settings.cycles << " open/close cycles, a " << settings.copyMiB << " MiB copy"
            << (settings.backend.isEmpty() ? QString() : ", backend " + settings.backend) << "\n";
        out.flush();
        QList<RunResult> results;
        for (int run = 1; run <= settings.runs; ++run) {
            out << "run " << run << "…\n";
            out.flush();
            if (const auto result = runOnce(settings, out))
                results.append(*result);
            out.flush();
        }
        if (results.isEmpty()) {
            out << "no run completed\n";
            return 1;
        }
        using R = RunResult;
        const QList<Row<R>> rows = {
            {"start → first mapped window", "ms", [](const R& r) { return r.startToMapMs; }, 200, 0},
            {"CPU until the first mapped window", "s", [](const R& r) { return r.cpuToMap; }, NAN, 3},
            {"RSS after start", "MiB", [](const R& r) { return r.afterStart.rssMiB; }, 110, 1},
            {"PSS after start", "MiB", [](const R& r) { return r.afterStart.pssMiB; }, NAN, 1},
            {"idle CPU per 60 s, panel closed (ticks)", "s", [](const R& r) { return r.idleCpu; }, 0.02, 3},
            {"idle run time per 60 s (schedstat)", "s", [](const R& r) { return r.idleRun; }, 0.02, 4},
            {"idle wake-ups per minute", "", [](const R& r) { return r.idleWakeUpsPerMinute; }, 10, 1},
            {"idle involuntary switches per minute", "", [](const R& r) { return r.idlePreemptionsPerMinute; }, NAN, 1},
            {"CPU per open/close cycle (ticks)", "s", [](const R& r) { return r.cpuPerCycle; }, 0.03, 3},
            {"run time per open/close cycle (schedstat)", "s", [](const R& r) { return r.runPerCycle; }, 0.03, 4},
            {"voluntary switches per cycle", "", [](const R& r) { return r.wakeUpsPerCycle; }, NAN, 0},
            {"involuntary switches per cycle", "", [](const R& r) { return r.preemptionsPerCycle; }, NAN, 0},
            {"beside it, a bare Qt Quick panel springing open and closed: run time per cycle", "s",
             [](const R& r) { return r.referenceRunPerCycle; }, NAN, 4},
            {"RSS after 10 cycles", "MiB", [](const R& r) { return r.afterTenCycles.rssMiB; }, NAN, 1},
            {"RSS after all cycles", "MiB", [](const R& r) { return r.afterCycles.rssMiB; }, NAN, 1},
            {"PSS after all cycles", "MiB", [](const R& r) { return r.afterCycles.pssMiB; }, NAN, 1},
            {"RSS growth after the first 10 cycles", "MiB",
             [](const R& r) { return r.afterCycles.rssMiB - r.afterTenCycles.rssMiB; }, 5, 1},
            {"idle run time per 60 s after the cycles", "s", [](const R& r) { return r.idleAfterCyclesRun; }, 0.02, 4},
            {"idle wake-ups per minute after the cycles", "", [](const R& r) { return r.idleAfterCyclesWakeUpsPerMinute; },
             10, 1},
            {"after every page, timer running: CPU per 60 s", "s",
             [](const R& r) { return r.afterPagesTimerRunning.cpuSeconds; }, 0.05, 3},
            {"after every page, timer running: run time per 60 s", "s",
             [](const R& r) { return r.afterPagesTimerRunning.runSeconds; }, NAN, 4},
            {"after every page, timer running: wake-ups per minute", "",
             [](const R& r) { return double(r.afterPagesTimerRunning.wakeUps); }, 70, 1},
            {"beside it, a bare Qt Quick window redrawing a text once a second: CPU per 60 s", "s",
             [](const R& r) { return r.referenceWindow.cpuSeconds; }, NAN, 3},
            {"beside it, the bare window: run time per 60 s", "s", [](const R& r) { return r.referenceWindow.runSeconds; },
             NAN, 4},
            {"beside it, the bare window: wake-ups per minute", "",
             [](const R& r) { return double(r.referenceWindow.wakeUps); }, NAN, 1},
            {"after every page, nothing running: CPU per 60 s", "s",
             [](const R& r) { return r.afterPagesNothingRunning.cpuSeconds; }, 0.02, 3},
            {"after every page, nothing running: run time per 60 s", "s",
             [](const R& r) { return r.afterPagesNothingRunning.runSeconds; }, NAN, 4},
            {"after every page, nothing running: wake-ups per minute", "",
             [](const R& r) { return double(r.afterPagesNothingRunning.wakeUps); }, 10, 1},
            {"ping answer, panel closed and idle", "ms", [](const R& r) { return r.pingBeforeCopyMs; }, NAN, 2},
            {"longest ping answer over 5 s without a copy", "ms", [](const R& r) { return r.calmStallMs; }, NAN, 1},
            {"main thread's run time over those 5 s", "ms", [](const R& r) { return r.calmMainThreadMs; }, NAN, 1},
            {"longest main-thread stall, huge copy", "ms", [](const R& r) { return r.copyStallMs; }, 50, 1},
            {"main thread's run time, copy until stored + 1 s", "ms", [](const R& r) { return r.copyMainThreadMs; },
             NAN, 1},
            {"huge copy stored after", "ms", [](const R& r) { return r.copyStoredMs; }, NAN, 0},
            {"RSS growth once the huge copy is stored", "MiB", [](const R& r) { return r.copyRssGrowthMiB; }, 5, 1},
            {"a page by quick search: main thread's first second, the emoji page", "ms",
             [](const R& r) { return r.emojiPageFirstSecondMs; }, NAN, 0},
            {"a page by quick search: main thread's first second, the slowest page", "ms",
             [](const R& r) { return r.slowestPageFirstSecondMs; }, NAN, 0},
        };
        out << "\n";
        allMet = printTable(out, results, rows) && allMet;
        out << "(" << results.size() << " of " << settings.runs << " runs completed)\n\n";
        out.flush();
    }

    if (settings.clips) {
        for (const int clips : std::as_const(settings.clipCounts)) {
            out << "The clipboard page with " << clips << " clips: " << settings.clipRuns << " runs, "
                << settings.clipCycles << " open/close cycles\n";
            out.flush();
            QList<ClipRunResult> results;
            for (int run = 1; run <= settings.clipRuns; ++run) {
                out << "run " << run << "…\n";
                out.flush();
                if (const auto result = clipRunOnce(settings, clips, out))
                    results.append(*result);
                out.flush();
            }
            if (results.isEmpty()) {
                out << "no run completed\n";
                return 1;
            }
            using R = ClipRunResult;
            const QList<Row<R>> rows = {
                {"start → first mapped window", "ms", [](const R& r) { return r.startToMapMs; }, 350, 0},
                {"CPU until the first mapped window", "s", [](const R& r) { return r.cpuToMap; }, NAN, 3},
                {"first open: hot key → first change on screen", "ms", [](const R& r) { return r.firstOpenToChangeMs; },
                 150, 0},
                {"first open: run time until settled (1 s)", "s", [](const R& r) { return r.firstOpenRun; }, 0.15, 3},
                {"next open: hot key → first change on screen", "ms", [](const R& r) { return r.secondOpenToChangeMs; },
                 NAN, 0},
                {"run time per open/close cycle (schedstat)", "s", [](const R& r) { return r.runPerCycle; }, 0.03, 4},
                {"voluntary switches per cycle", "", [](const R& r) { return r.wakeUpsPerCycle; }, NAN, 0},
                {"involuntary switches per cycle", "", [](const R& r) { return r.preemptionsPerCycle; }, NAN, 0},
                {"RSS after the cycles", "MiB", [](const R& r) { return r.afterCycles.rssMiB; }, NAN, 1},
            };
            out << "\n";
            allMet = printTable(out, results, rows) && allMet;
            out << "(" << results.size() << " of " << settings.clipRuns << " runs completed)\n\n";
            out.flush();
        }
    }
    out << (allMet ? "every goal met" : "some goals missed") << "\n";
    return 0;
}
