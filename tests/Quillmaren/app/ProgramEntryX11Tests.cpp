// The start and quit of the real program, run as separate processes against a temporary home.
#include "platform/linux/ExecutableWatch.hpp"
#include "platform/linux/LinuxRunningApplications.hpp"
#include "OwnDisplay.hpp"
#include "ProgramPanel.hpp"
#include "ProgramUnderTest.hpp"
#include "ScreenPictures.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "XTestDriver.hpp"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

namespace {

constexpr int programPatience = 15000; // ms; generous for a loaded machine, never a timing assertion

QByteArray identifierFile()
{
    QFile file(App::processIdentifierFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool fileNames(const QProcess& process)
{
    return identifierFile() == QByteArray::number(process.processId());
}

// The program's environment, with its accessibility bridge on: the tests find the panel's items
// in its tree.
QProcessEnvironment accessibleEnvironment()
{
    QString error;
    if (!AccessibleTree::prepareSession(&error))
        ADD_FAILURE() << error.toStdString();
    return AccessibleTree::environment();
}

// Starts the program and waits until it has taken over "ProcessIdentifier" and says it runs.
void startInstance(QProcess& process, const QString& program = QStringLiteral(QUILLMAREN_EXECUTABLE))
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setProcessEnvironment(accessibleEnvironment());
    process.start(program, {});
    ASSERT_TRUE(process.waitForStarted(programPatience)) << process.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileNames(process); }, programPatience));
    // Running once it says so (its start line): quit requests are taken from then on.
    bool announced = false;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            while (process.canReadLine())
                announced = process.readLine().contains("is running") || announced;
            return announced;
        },
        programPatience))
        << "no start line";
}

void expectCleanExit(QProcess& process)
{
    // It may have ended already, noticed while the test waited for something else.
    if (process.state() != QProcess::NotRunning) {
        ASSERT_TRUE(process.waitForFinished(programPatience));
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

bool isAlive(const QProcess& process)
{
    return process.state() == QProcess::Running && ::kill(static_cast<pid_t>(process.processId()), 0) == 0;
}

// Chooses Quit on the menu of the open panel of the program `processId`.
void chooseQuitOnTheMenu(XTestDriver& driver, qint64 processId)
{
    AccessibleTree tree(processId);
    EXPECT_TRUE(ProgramPanel::chooseOnTheMenu(driver, tree, QStringLiteral("Quit")));
}

} // namespace

TEST(ProgramEntry, ASecondStartTakesOverAndAnUnrelatedProcessIsLeftAlone)
{
    TemporaryHome home;
    QProcess first;
    startInstance(first);
    EXPECT_EQ(TestFiles::mode(App::processIdentifierFile()), 0600);
    EXPECT_EQ(TestFiles::mode(App::supportDirectory()), 0700);
    EXPECT_EQ(TestFiles::mode(App::appTemporaryDirectory()), 0700);

    // Recognised as an instance of the program, by user and executable file.
    EXPECT_TRUE(LinuxRunningApplications(QStringLiteral(QUILLMAREN_EXECUTABLE)).isInstanceOfThisProgram(first.processId()));

    QProcess second;
    startInstance(second);
    expectCleanExit(first);
    // The older instance left the newer one's files in place.
    EXPECT_TRUE(fileNames(second));
    EXPECT_TRUE(QFileInfo(App::appTemporaryDirectory()).isDir());
    EXPECT_TRUE(isAlive(second));

    // Another program's process named in the file: the running instance gives way by itself ...
    QProcess unrelated;
    unrelated.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(unrelated.waitForStarted(programPatience));
    QString error;
    ASSERT_TRUE(AtomicFile::write(App::processIdentifierFile(), QByteArray::number(unrelated.processId()), &error))
        << error.toStdString();
    expectCleanExit(second);

    // ... and a new start asks nothing of it.
    QProcess third;
    startInstance(third);
    EXPECT_TRUE(isAlive(unrelated));

    // A quit request runs the quit sequence: our files go while they are ours.
    ASSERT_TRUE(AtomicFile::write(App::appTemporaryDirectory() + "/TemporaryDrop/X/a.txt", "x"));
    third.terminate();
    expectCleanExit(third);
    EXPECT_FALSE(QFileInfo::exists(App::processIdentifierFile()));
    EXPECT_FALSE(QFileInfo::exists(App::appTemporaryDirectory()));
    EXPECT_TRUE(isAlive(unrelated));
    unrelated.kill();
    unrelated.waitForFinished(programPatience);
}

TEST(ProgramEntry, AStartEmptiesTheScratchFolderAndDeletingTheIdentifierFileEndsTheInstance)
{
    TemporaryHome home;
    ASSERT_TRUE(AtomicFile::write(App::appTemporaryDirectory() + "/TemporaryDrop/OLD/left.txt", "x"));
    QProcess instance;
    startInstance(instance);
    EXPECT_TRUE(QDir(App::appTemporaryDirectory()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    ASSERT_TRUE(QFile::remove(App::processIdentifierFile()));
    expectCleanExit(instance);
}

TEST(ProgramEntry, DeletingTheExecutableEndsTheInstanceWithoutTheQuitSequence)
{
    TemporaryHome home;
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("quillmaren"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLMAREN_EXECUTABLE), copy));
    ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    QProcess instance;
    startInstance(instance, copy);
    ASSERT_TRUE(QFile::remove(copy));
    expectCleanExit(instance);
    EXPECT_FALSE(identifierFile().isEmpty()); // left for the next start
}

TEST(ProgramEntry, AnIdentifierFileThatCannotBeWrittenEndsTheStartWithTheErrorAlert)
{
    TemporaryHome home;
    QDir().mkpath(App::processIdentifierFile() + "/occupied"); // a folder cannot be replaced by the file
    QProcess instance;
    instance.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    instance.setProcessEnvironment(accessibleEnvironment());
    instance.start(QStringLiteral(QUILLMAREN_EXECUTABLE), {});
    ASSERT_TRUE(instance.waitForStarted(programPatience));

    QByteArray window;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QProcess search;
            // Only once it shows: a window named before it is mapped cannot take the focus, and
            // xdotool ends on the error without pressing the key.
            search.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid",
                                                     QString::number(instance.processId()), "--name", "^Error$"});
            search.waitForFinished(programPatience);
            window = search.readAllStandardOutput().split('\n').value(0).trimmed();
            return !window.isEmpty();
        },
        programPatience));
    EXPECT_TRUE(isAlive(instance)); // waiting for the user
    EXPECT_TRUE(QFileInfo(App::appTemporaryDirectory()).isDir());

    QProcess::execute(QStringLiteral("xdotool"), {"windowfocus", "--sync", QString::fromLatin1(window), "key", "Return"});
    ASSERT_TRUE(instance.waitForFinished(programPatience));
    EXPECT_EQ(instance.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(instance.exitCode(), 1);
}

TEST(ExecutableWatch, ReportsADeletionButNotARename)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("program"));
    ASSERT_TRUE(AtomicFile::write(path, "x"));
    ExecutableWatch watch(path);
    ASSERT_TRUE(watch.isActive());
    QSignalSpy deleted(&watch, &ExecutableWatch::deleted);

    const QString renamed = folder.filePath(QStringLiteral("renamed"));
    ASSERT_TRUE(QFile::rename(path, renamed));
    ASSERT_TRUE(QFile::remove(renamed));
    // Folder changes arrive in order, so a report for the rename would come first.
    ASSERT_TRUE(deleted.wait(programPatience));
    QCoreApplication::processEvents();
    EXPECT_EQ(deleted.count(), 1);
}

TEST(LinuxRunningApplications, RecognisesOnlyOtherInstancesOfThisExecutable)
{
    LinuxRunningApplications applications;
    QProcess unrelated;
    unrelated.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(unrelated.waitForStarted(programPatience));
    const qint64 refused[] = {-1, 0, 1, ::getpid(), unrelated.processId(), 2147483647};
    for (const qint64 pid : refused) {
        EXPECT_FALSE(applications.isInstanceOfThisProgram(pid)) << pid;
        EXPECT_FALSE(applications.terminate(pid)) << pid;
    }
    EXPECT_TRUE(isAlive(unrelated));
    unrelated.kill();
    unrelated.waitForFinished(programPatience);
}

TEST(ProgramEntry, HostileSettingsAreSetAsideAndEveryFileIsPrivateUnderAnOpenUmask)
{
    TemporaryHome home;
    const mode_t previous = ::umask(077); // what the test makes itself is private too
    const QString config = App::supportDirectory() + QStringLiteral("/Config");
    ASSERT_TRUE(QDir().mkpath(config));
    ASSERT_EQ(::mkfifo(QFile::encodeName(config + "/selectedTool").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), config + "/openMode"));
    ASSERT_TRUE(AtomicFile::write(config + "/toolsDisabled", "[\"weather\"]"));
    ASSERT_TRUE(AtomicFile::write(config + "/.toolOrder.partial-Ab12Cd", "[\"sh"));
    {
        QFile leftover(config + "/.toolOrder.partial-Ab12Cd");
        ASSERT_TRUE(leftover.open(QIODevice::ReadWrite));
        ASSERT_TRUE(leftover.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }

    ::umask(0);
    QProcess instance;
    startInstance(instance);
    ::umask(previous);
    // Both are read while the program starts: the tool settings first, the panel's settings
    // once the panel is built.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(config + "/selectedTool.corrupt"); }, programPatience))
        << "the pipe, moved aside unread";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(config + "/openMode.corrupt").isSymLink(); }, programPatience))
        << "the device link, moved aside";
    EXPECT_FALSE(QFileInfo::exists(config + "/.toolOrder.partial-Ab12Cd")) << "an interrupted write's leftover";
    instance.terminate();
    expectCleanExit(instance);

    QFile disabled(config + "/toolsDisabled");
    ASSERT_TRUE(disabled.open(QIODevice::ReadOnly));
    EXPECT_EQ(disabled.readAll(), "[\"weather\"]") << "the other settings are intact";

    // Everything the program made is its user's alone, although it ran under umask 000.
    for (const QString& root : {home.dataHome(), home.configHome(), home.runtimeDir()}) {
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            if (entry.isSymLink())
                continue;
            SCOPED_TRACE(entry.filePath().toStdString());
            EXPECT_EQ(TestFiles::mode(entry.filePath()), entry.isDir() ? 0700 : 0600);
        }
    }
}

// Each new start takes the hot keys over from the instance it replaces, however quickly they
// follow each other: the old instance's grabs are gone before the new one asks for them. After
// twenty, the hot key opens the last instance's panel, and Quit on its menu ends it.
TEST(ProgramEntry, HandOversInARowKeepTheHotKeys)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    ASSERT_TRUE(ProgramUnderTest::prepareProfile(QStringLiteral("shelf")));
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    driver.moveTo(display.x() + 5, display.bottom() - 5); // away from the notch
    std::vector<std::unique_ptr<QProcess>> instances;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        auto next = std::make_unique<QProcess>();
        next->setProcessChannelMode(QProcess::MergedChannels);
        next->setProcessEnvironment(accessibleEnvironment());
        // As at login: the panel stays closed until the hot key opens it.
        next->start(QStringLiteral(QUILLMAREN_EXECUTABLE), {QStringLiteral("--login")});
        ASSERT_TRUE(next->waitForStarted(programPatience));
        ASSERT_TRUE(QTest::qWaitFor([&] { return fileNames(*next); }, programPatience));
        // Running means announced: the hot keys are asked for before the start line is printed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return next->bytesAvailable() > 0 && next->canReadLine(); }, programPatience));
        if (!instances.empty()) {
            expectCleanExit(*instances.back());
            instances.pop_back();
        }
        const QByteArray output = next->readAll();
        EXPECT_FALSE(output.contains("held by another program")) << output.toStdString();
        instances.push_back(std::move(next));
    }
    QProcess& last = *instances.back();
    // The hot key works on the panel's window, which comes up once the instance runs.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QProcess search;
            search.start(QStringLiteral("xdotool"), {"search", "--pid", QString::number(last.processId())});
            search.waitForFinished(programPatience);
            return !search.readAllStandardOutput().trimmed().isEmpty();
        },
        programPatience));

    driver.tap({XTestDriver::controlL, XTestDriver::altL, 'n'});
    AccessibleTree tree(last.processId());
    EXPECT_TRUE(tree.waitFor(AccessibleTree::nameContains(QStringLiteral("Drag files here")), programPatience))
        << "the shelf page; on screen:\n" << tree.lastRead().toStdString() << "\nthe instance said: "
        << last.readAll().toStdString();
    ScreenPictures::keep(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("handover-hotkey"), programPatience);

    chooseQuitOnTheMenu(driver, last.processId());
    QElapsedTimer elapsed;
    elapsed.start();
    expectCleanExit(last);
    // For the record only: the quit is due a moment after the panel starts closing.
    std::cout << "[ measured ] Quit on the menu to the end of the process: " << elapsed.elapsed() << " ms\n";
    EXPECT_FALSE(QFileInfo::exists(App::processIdentifierFile())) << "the quit sequence ran";
}

// The menu's Quit ends the real program the normal way, although the menu page goes away with the
// panel before the quit is due.
TEST(ProgramEntry, QuitOnTheMenuEndsTheProgram)
{
    XTestDriver driver;
    if (!driver.isAvailable())
        GTEST_SKIP() << "no X server with XTEST";
    TemporaryHome home;
    // The first run is done: its flow would cover the header.
    UserDefaults::standard().setValue(QStringLiteral("hasCompletedOnboarding"), true);
    UserDefaults::standard().sync();
    driver.moveTo(5, 900); // away from the notch
    QProcess instance;
    startInstance(instance);
    // The first start opens the panel by itself.
    chooseQuitOnTheMenu(driver, instance.processId());
    expectCleanExit(instance);
    EXPECT_FALSE(QFileInfo::exists(App::processIdentifierFile())) << "the quit sequence ran";
}

TEST(ExecutableWatch, ADeletionBeforeTheWatchBeganIsReportedToo)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("program"));
    ASSERT_TRUE(AtomicFile::write(path, "x"));
    // The running program's own link (/proc/self/exe) leads to its file even once the file is
    // gone; the test's stand-in is the /proc link of a descriptor held open across the deletion.
    const int held = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    const QString procLink = QStringLiteral("/proc/self/fd/%1").arg(held);
    ASSERT_TRUE(QFile::remove(path));
    ExecutableWatch watch(procLink);
    ASSERT_TRUE(watch.isActive());
    QSignalSpy deleted(&watch, &ExecutableWatch::deleted);
    ASSERT_TRUE(deleted.wait(programPatience));
    QCoreApplication::processEvents();
    EXPECT_EQ(deleted.count(), 1);
    ::close(held);
}

// Started where no X display can be opened (DISPLAY unset, the server gone, XWayland not there
// yet), the program says so and ends with an error, instead of Qt's abort under a message about
// platform plugins.
TEST(ProgramEntry, WithoutAnXDisplayTheStartSaysSoAndEnds)
{
    for (const char* display : {"", ":93517"}) {
        SCOPED_TRACE(display);
        TemporaryHome home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        if (*display)
            environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        QProcess instance;
        instance.setProcessChannelMode(QProcess::MergedChannels);
        instance.setProcessEnvironment(environment);
        instance.start(QStringLiteral(QUILLMAREN_EXECUTABLE), {});
        ASSERT_TRUE(instance.waitForFinished(programPatience));
        const QByteArray output = instance.readAll();
        EXPECT_EQ(instance.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(instance.exitCode(), 1) << output.toStdString();
        EXPECT_TRUE(output.startsWith("Quillmaren needs an X display")) << output.toStdString();
    }
}

// On a screen of 256 colours (an old or embedded server, a remote session set so) Qt draws nothing:
// the program says why and ends, where it said it was running and showed nothing.
TEST(ProgramEntry, OnAScreenOfTooFewColoursTheStartSaysSoAndEnds)
{
    TemporaryHome home;
    OwnDisplay display(8);
    ASSERT_TRUE(display.isReady());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    QProcess instance;
    instance.setProcessChannelMode(QProcess::MergedChannels);
    instance.setProcessEnvironment(environment);
    instance.start(QStringLiteral(QUILLMAREN_EXECUTABLE), {QStringLiteral("--login")});
    if (!instance.waitForFinished(programPatience)) {
        instance.kill();
        instance.waitForFinished();
        FAIL() << "the program ran on: " << instance.readAll().toStdString();
    }
    const QByteArray output = instance.readAll();
    EXPECT_EQ(instance.exitCode(), 1) << output.toStdString();
    EXPECT_TRUE(output.startsWith("Quillmaren needs an X display of thousands of colours")) << output.toStdString();
}

// Under a Wayland session (other than GNOME's) Qt would pick its Wayland platform, where the
// panel, the hot keys and the paste cannot work: the program runs through X11 all the same, and
// says nothing of a Wayland platform; so too when the user's profile asks every Qt program for
// Wayland (without Qt's Wayland platform installed, as here, that stopped the start).
TEST(ProgramEntry, UnderAWaylandSessionItRunsThroughX11)
{
    for (const char* chosen : {"", "wayland", "wayland;xcb", "wayland-egl"}) {
        SCOPED_TRACE(chosen);
        TemporaryHome home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (*chosen)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(chosen));
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("quillmaren-test-no-such-compositor"));
        QProcess instance;
        instance.setProcessChannelMode(QProcess::MergedChannels);
        instance.setProcessEnvironment(environment);
        instance.start(QStringLiteral(QUILLMAREN_EXECUTABLE), {QStringLiteral("--login")});
        ASSERT_TRUE(instance.waitForStarted(programPatience));
        QByteArray output;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                output += instance.readAll();
                return output.contains("is running") || instance.state() == QProcess::NotRunning;
            },
            programPatience));
        output += instance.readAll();
        ASSERT_TRUE(output.contains("is running")) << output.toStdString();
        EXPECT_FALSE(output.contains("wayland")) << output.toStdString();
        instance.terminate();
        expectCleanExit(instance);
    }
}
