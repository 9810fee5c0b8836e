#pragma once

#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <optional>

class RunningApplications;

// One instance per user, kept through the file "ProcessIdentifier" in the support folder. A
// starting instance asks the one named there to quit and, once that one has ended (or has not
// ended within a few seconds), writes its own identifier; a running instance quits once the file
// no longer names it. So the instance the file names is the one whose writes count: one that
// quits while it is still named (at a hand-over) lands its pending writes, one that the file no
// longer names (it was frozen past the wait) writes nothing. Whoever changes or removes the file
// holds the instance lock, so a quitting instance never removes the file a newer one has just
// written.
namespace SingleInstance {

// The strict form of the file: an optional "+" or "-" and one or more ASCII digits, nothing else,
// fitting a 32-bit signed process identifier. Anything else is nothing.
std::optional<qint32> parseProcessIdentifier(QByteArrayView text);

// Held while the start prepares the folders and hands over, and while the quit releases them:
// an advisory lock on "ProcessIdentifier.lock" beside the identifier file, mode 0600, so that no
// other user can take it. Without a support folder (or with something not the user's own file in
// that place) it holds nothing.
class Lock {
public:
    Lock();
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    void release();

private:
    int m_handle = -1;
};

// Reads "ProcessIdentifier" and, when it holds a usable identifier, asks that instance to quit
// (`applications` refuses anything that is not another instance of this program). Returns the
// identifier of the instance that was asked, if any.
std::optional<qint32> handOver(RunningApplications& applications);

// Waits until the process `pid` has ended (an exited process not yet reaped counts as ended), at
// most `limit`; true when it has. The new instance waits for the old one before it names itself in
// the file and grabs the hot keys the old one still holds.
bool waitForExit(const RunningApplications& applications, qint32 pid, std::chrono::milliseconds limit);

// Replaces "ProcessIdentifier" with this process's identifier, atomically, mode 0600. On failure
// returns false with the reason in `error`.
bool writeOwnIdentifier(QString* error);

// The running half's check: the file's text, trimmed, names this process, and once this process
// has written the file, it is still that file (rewritten in place at most). A file another
// instance wrote in its place names that instance, even with the same number: an instance in
// another process namespace (a sandbox) can have it. A missing or unreadable file names nobody.
bool namesThisProcess();
// Whether the file's text, trimmed, names a process other than this one, or the file is one
// another instance wrote in place of this one's: a newer instance has taken over, and the files
// are its own now.
bool namesAnotherProcess();

// The end of the quit sequence: removes the scratch folder and "ProcessIdentifier", but only while
// the file still names this process; after a hand-over both belong to the newer instance.
void releaseIfOwned();

} // namespace SingleInstance
