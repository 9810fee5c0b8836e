#pragma once

#include "ChildProcess.hpp"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

// A real terminal as the target of a paste, for x11 tests: xterm (UTF-8) running `cat` on a raw
// terminal, so every byte that a paste or a keystroke hands to the terminal's program lands in a
// file exactly as the program got it: a Ctrl+V shows as the byte 0x16, a paste twice as the text
// twice. The window gets the keyboard focus the way a click would give it.
class XTermTarget {
public:
    static bool isInstalled() { return !QStandardPaths::findExecutable(QStringLiteral("xterm")).isEmpty(); }

    XTermTarget()
        : m_received(m_folder.filePath(QStringLiteral("received"))),
          m_terminal(QStringLiteral("env"),
                     {QStringLiteral("LC_ALL=C.UTF-8"), QStringLiteral("xterm"), QStringLiteral("-u8"),
                      QStringLiteral("-geometry"), QStringLiteral("80x12+40+700"), QStringLiteral("-e"),
                      QStringLiteral("sh"), QStringLiteral("-c"),
                      QStringLiteral("stty raw -echo && exec cat > '%1'").arg(m_received)})
    {
    }

    // Waits until the terminal's program reads its input and its window is known; true then.
    bool start()
    {
        if (!QTest::qWaitFor([&] { return QFile::exists(m_received); }, ChildProcess::patience))
            return false;
        ChildProcess search(QStringLiteral("xdotool"),
                            {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--pid"),
                             QString::number(m_terminal.processId())});
        if (!search.waitForFinished())
            return false;
        bool ok = false;
        m_window = search.lines().value(0).trimmed().toULongLong(&ok);
        return ok && m_window != 0;
    }

    qint64 processId() const { return m_terminal.processId(); }
    quint64 window() const { return m_window; }

    // Gives the terminal's window the keyboard focus.
    bool focus()
    {
        ChildProcess focusing(QStringLiteral("xdotool"),
                              {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(m_window)});
        return focusing.waitForFinished();
    }

    // Everything the terminal's program has received so far.
    QByteArray received() const
    {
        QFile file(m_received);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Waits until it has received exactly `expected`; true then.
    bool waitForExactly(const QByteArray& expected)
    {
        return QTest::qWaitFor([&] { return received() == expected; }, ChildProcess::patience);
    }
    // Waits until it has received at least `size` bytes.
    bool waitForSize(qsizetype size)
    {
        return QTest::qWaitFor([&] { return received().size() >= size; }, ChildProcess::patience);
    }

private:
    QTemporaryDir m_folder;
    QString m_received;
    ChildProcess m_terminal;
    quint64 m_window = 0;
};
