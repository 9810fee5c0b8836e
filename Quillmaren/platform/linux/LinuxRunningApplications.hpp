#pragma once

#include "platform/RunningApplications.hpp"

#include <QString>

// Instances are recognised through /proc: the process must belong to our user (real and effective
// user id) and run the same executable file as we do. The quit request is SIGTERM to exactly that
// process, which an instance answers with its normal quit sequence.
class LinuxRunningApplications final : public RunningApplications {
public:
    // `executable` is the program whose instances count (by default our own).
    explicit LinuxRunningApplications(QString executable = QStringLiteral("/proc/self/exe"));

    bool terminate(qint64 pid) override;
    bool hasEnded(qint64 pid) const override { return processHasEnded(pid); }

    // Whether a process has ended (or become a zombie); also true for identifiers below 1.
    static bool processHasEnded(qint64 pid);

    // True when `pid` is above 1, is not this process, belongs to this user and runs this executable.
    bool isInstanceOfThisProgram(qint64 pid) const;

private:
    QString m_executable;
};
