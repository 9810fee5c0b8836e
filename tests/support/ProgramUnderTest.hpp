#pragma once

#include "ChildProcess.hpp"

#include <QProcess>
#include <QStringList>
#include <QTest>

// The real program for x11 tests, run as its own process against the test's places (point them
// at a TemporaryHome first), started once its panel window exists. Killed when the object goes.
class ProgramUnderTest {
public:
    ProgramUnderTest()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(QStringLiteral(QUILLMAREN_EXECUTABLE), {});
        m_started = m_process.waitForStarted(ChildProcess::patience)
            && QTest::qWaitFor([&] { return hasWindow(); }, ChildProcess::patience);
    }
    ~ProgramUnderTest()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(ChildProcess::patience);
        }
    }
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    bool started() const { return m_started; }
    qint64 processId() const { return m_process.processId(); }
    // The quit request of the desktop; true for a clean exit.
    bool quit()
    {
        m_process.terminate();
        return m_process.waitForFinished(ChildProcess::patience) && m_process.exitStatus() == QProcess::NormalExit
            && m_process.exitCode() == 0;
    }

private:
    bool hasWindow()
    {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {"search", "--pid", QString::number(m_process.processId())});
        search.waitForFinished(ChildProcess::patience);
        return !search.readAllStandardOutput().trimmed().isEmpty();
    }

    QProcess m_process;
    bool m_started = false;
};
