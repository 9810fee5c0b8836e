// Shared main of the app, ui and x11 test executables: one QApplication for the whole run.
//
// Window tests hold their X server alone: focus, the pointer, the clipboard and the screen's
// pixels are global there. ./quill test gives the ui tests a server of their own
// (QUILLMAREN_UI_DISPLAY), so that they run beside the x11 tests, which take turns on the
// session's server (ctest's lock). Wherever window tests of both kinds meet on one server (the
// second one could not start, or ctest is run by hand), a lock file per server makes each wait
// for the one before it.
#include "platform/linux/ImmediateExit.hpp"
#include "platform/WorkQueue.hpp"
#include "storage/PersistWriter.hpp"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(QuillmarenPlugin)

namespace {

// Waits until this process is the only window test on `display`; the lock goes with the process
// (and with no program it starts: the descriptor is not inherited).
void holdDisplay(const QByteArray& display)
{
    QByteArray name = display;
    for (char& c : name) {
        if (c == '/' || c == ':')
            c = '_';
    }
    const QByteArray path = QFile::encodeName(QDir::tempPath()) + "/quillmaren-window-tests" + name + ".lock";
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
        std::fprintf(stderr, "window tests: cannot lock %s; other window tests may share the display\n", path.constData());
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (done at build time) must not need a display.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // "ui" or "x11", set by ctest for the window tests.
    const QByteArray windowTests = qgetenv("QUILLMAREN_WINDOW_TESTS");
    if (windowTests == "ui" && !qEnvironmentVariableIsEmpty("QUILLMAREN_UI_DISPLAY"))
        qputenv("DISPLAY", qgetenv("QUILLMAREN_UI_DISPLAY"));
    if (!windowTests.isEmpty())
        holdDisplay(qgetenv("DISPLAY"));
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(QUILLMAREN_VERSION));
    const int result = RUN_ALL_TESTS();
    // As the program's quit does: what the last test assigned lands before the process ends, and
    // where a test left work running (a fetch from a mount that never answers), nothing is torn
    // down under it.
    PersistWriter::flush();
    if (WorkQueue::workLeftRunning())
        exitImmediately(result);
    return result;
}
