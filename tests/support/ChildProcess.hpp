#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTest>

// Another program run by an x11 test: its output (standard output and error) is collected line by line while the
// test waits (the event loop keeps running, so this process can serve the clipboard meanwhile),
// and it is stopped when the object goes. Waits are bounded by `patience`, never timed.
class ChildProcess {
public:
    static constexpr int patience = 15000; // ms; generous for a loaded machine

    ChildProcess(const QString& program, const QStringList& arguments, const QByteArray& input = {},
                 bool closeInput = true)
    {
        // Merged, never forwarded: a program that leaves a process behind (xclip serving the
        // clipboard) must not hold the test's own output open.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, arguments);
        if (!input.isEmpty())
            m_process.write(input);
        if (closeInput)
            m_process.closeWriteChannel();
    }
    ~ChildProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(patience);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    qint64 processId() const { return m_process.processId(); }
    // Writes to its standard input (left open: `closeInput` false).
    void write(const QByteArray& input)
    {
        m_process.write(input);
        m_process.waitForBytesWritten(patience);
    }

    // Waits until a line of output satisfies `matches`; true when one did.
    template <typename Matches>
    bool waitForLineWhere(Matches matches)
    {
        return QTest::qWaitFor(
            [&] {
                read();
                for (const QByteArray& line : m_lines) {
                    if (matches(line))
                        return true;
                }
                return false;
            },
            patience);
    }
    bool waitForLine(const QByteArray& exact)
    {
        return waitForLineWhere([&](const QByteArray& line) { return line == exact; });
    }
    bool waitForFinished()
    {
        return QTest::qWaitFor([&] { return m_process.state() == QProcess::NotRunning; }, patience);
    }
    // Whether it has ended by itself with the exit code `code`.
    bool exitedWith(int code) const
    {
        return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit
            && m_process.exitCode() == code;
    }
    const QList<QByteArray>& lines()
    {
        read();
        return m_lines;
    }
    // Everything it has written so far, byte for byte.
    QByteArray output()
    {
        read();
        QByteArray all;
        for (const QByteArray& line : std::as_const(m_lines))
            all += line + '\n';
        return all + m_partial;
    }

private:
    void read()
    {
        m_partial += m_process.readAllStandardOutput();
        qsizetype end;
        while ((end = m_partial.indexOf('\n')) >= 0) {
            m_lines.append(m_partial.left(end));
            m_partial.remove(0, end + 1);
        }
    }

    QProcess m_process;
    QList<QByteArray> m_lines;
    QByteArray m_partial;
};
