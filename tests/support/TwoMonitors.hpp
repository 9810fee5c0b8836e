#pragma once

#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <algorithm>

// Two monitors side by side on the test's X server, LEFT (primary) and RIGHT, each half of the
// display: RandR monitors as `xrandr --setmonitor` makes them. They go again, whatever became of
// them, when the value does.
class TwoMonitors {
public:
    enum class Display {
        // The display's own monitor stays beside them (a third screen over both, as a
        // mirroring setup has).
        kept,
        // RIGHT takes the display's output, whose own monitor then goes: two screens that do not
        // overlap, as two real monitors are (it comes back when RIGHT goes).
        replaced,
    };

    explicit TwoMonitors(Display display = Display::kept)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xrandr")).isEmpty())
            return;
        m_whole = QGuiApplication::primaryScreen()->geometry();
        m_half = m_whole.width() / 2;
        m_height = m_whole.height();
        // What a test killed on its way left behind would refuse monitors of the same names.
        removeAll();
        m_ready = xrandr({"--setmonitor", "*LEFT", geometry({0, 0, m_half, m_height}), "none"})
            && xrandr({"--setmonitor", "RIGHT", geometry({m_half, 0, m_half, m_height}),
                       display == Display::replaced ? displayOutput() : QStringLiteral("none")})
            && QTest::qWaitFor([] { return QGuiApplication::primaryScreen()->name() == QLatin1String("LEFT")
                                           && named(QStringLiteral("RIGHT")); }, 5000);
    }
    ~TwoMonitors()
    {
        removeAll();
        // The display's own monitor back, as the next test expects it.
        (void)QTest::qWaitFor([this] {
            const QList<QScreen*> screens = QGuiApplication::screens();
            return m_whole.isEmpty() || std::any_of(screens.begin(), screens.end(), [&](QScreen* s) { return s->geometry() == m_whole; });
        }, 5000);
    }

    bool ready() const { return m_ready; }
    int half() const { return m_half; }
    int height() const { return m_height; }

    // One call of xrandr; it runs to its end without the event loop, so the program learns of a
    // series of calls only once they are all made, as of a dock that changes the layout at once.
    static bool xrandr(const QStringList& arguments)
    {
        QProcess process;
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(QStringLiteral("xrandr"), arguments);
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }
    // A monitor's geometry as xrandr takes it (sizes in millimetres at 96 dots per inch).
    static QString geometry(const QRect& frame)
    {
        return QStringLiteral("%1/%2x%3/%4+%5+%6")
            .arg(frame.width())
            .arg(frame.width() * 254 / 960)
            .arg(frame.height())
            .arg(frame.height() * 254 / 960)
            .arg(frame.x())
            .arg(frame.y());
    }

private:
    // The name of the display's first output ("screen" on Xvfb).
    static QString displayOutput()
    {
        QProcess process;
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")});
        if (!process.waitForFinished(10000))
            return QStringLiteral("none");
        // " 0: +screen 1920/508x1080/286+0+0  screen": the last word names the output.
        for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() >= 4 && words.first().endsWith(':'))
                return QString::fromUtf8(words.last());
        }
        return QStringLiteral("none");
    }

    static void removeAll()
    {
        xrandr({"--delmonitor", "LEFT"});
        xrandr({"--delmonitor", "RIGHT"});
        // Until Qt has let their screens go, which the next monitors of these names would meet.
        (void)QTest::qWaitFor([] { return !named(QStringLiteral("LEFT")) && !named(QStringLiteral("RIGHT")); }, 5000);
    }
    static bool named(const QString& name)
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        return std::any_of(screens.begin(), screens.end(), [&](QScreen* screen) { return screen->name() == name; });
    }

    QRect m_whole;
    int m_half = 0;
    int m_height = 0;
    bool m_ready = false;
};
