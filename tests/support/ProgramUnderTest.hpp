#pragma once

#include "AccessibleTree.hpp"
#include "ChildProcess.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"

#include <QProcess>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

// The real program for x11 tests, run as its own process against the test's places (point them
// at a TemporaryHome first), started once its panel window exists. Killed when the object goes.
// Its accessibility bridge is on: `tree()` reads what it shows (AccessibleTree).
class ProgramUnderTest {
public:
    // `arguments` for the program's command line ("--login" keeps the panel closed); `environment`
    // for overrides (service addresses, the adapter's path).
    explicit ProgramUnderTest(const QStringList& arguments = {},
                              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        QString error;
        if (!AccessibleTree::prepareSession(&error))
            ADD_FAILURE() << error.toStdString();
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setProcessEnvironment(AccessibleTree::environment(environment));
        m_process.start(QStringLiteral(QUILLMAREN_EXECUTABLE), arguments);
        m_started = m_process.waitForStarted(ChildProcess::patience)
            && QTest::qWaitFor([&] { return hasWindow(); }, ChildProcess::patience);
        m_tree.emplace(m_process.processId());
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

    // The files of a profile whose first run is done (its flow would cover the panel), opening on
    // `tool`'s page when one is named. Call before the start, with the test's home in place.
    static bool prepareProfile(const QString& tool = {})
    {
        UserDefaults defaults(App::configDirectory() + QStringLiteral("/Quillmaren.conf"));
        defaults.setValue(QStringLiteral("hasCompletedOnboarding"), true);
        defaults.sync();
        return tool.isEmpty()
            || AtomicFile::write(App::supportDirectory() + QStringLiteral("/Config/selectedTool"),
                                 '"' + tool.toUtf8() + '"');
    }

    bool started() const { return m_started; }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    qint64 processId() const { return m_process.processId(); }
    // What the program shows, as a screen reader reads it.
    AccessibleTree& tree() { return *m_tree; }
    // The quit request of the desktop; true for a clean exit.
    bool quit()
    {
        m_process.terminate();
        return m_process.waitForFinished(ChildProcess::patience) && m_process.exitStatus() == QProcess::NormalExit
            && m_process.exitCode() == 0;
    }

    // Waits until the program has ended by itself; its exit code then, nothing when it runs on.
    std::optional<int> waitForEnd()
    {
        if (!QTest::qWaitFor([&] { return m_process.state() == QProcess::NotRunning; }, ChildProcess::patience)
            || m_process.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        return m_process.exitCode();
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
    std::optional<AccessibleTree> m_tree;
};
