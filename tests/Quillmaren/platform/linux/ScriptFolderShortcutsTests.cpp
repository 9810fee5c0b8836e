#include "InlineWorkQueue.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "platform/linux/ScriptFolderShortcuts.hpp"
#include "tools/planning/ShortcutsService.hpp"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {
class ScriptFolderShortcutsTest : public ::testing::Test {
protected:
    // A file in the folder with this content; executable unless told otherwise.
    void script(const QString& name, const QByteArray& body, bool executable = true)
    {
        const QString path = folder + u'/' + name;
        ASSERT_TRUE(TestFiles::write(path, body));
        ::chmod(QFile::encodeName(path).constData(), executable ? 0700 : 0600);
    }
    QString inHome(const char* name) const { return QDir::homePath() + u'/' + QLatin1String(name); }

    // Processes events until every run has ended (at most ten seconds).
    bool allRunsEnd(const ShortcutsService& service)
    {
        return QTest::qWaitFor([&] { return service.running().isEmpty(); }, 10000);
    }

    // Whether the process whose id a script wrote to `pidFile` in the home folder ends (gone, or a
    // zombie waiting for whoever adopted it) within ten seconds.
    bool processEnds(const char* pidFile)
    {
        const QByteArray pid = TestFiles::read(inHome(pidFile)).trimmed();
        EXPECT_GT(pid.toInt(), 0) << pidFile;
        if (pid.toInt() <= 0)
            return false;
        return QTest::qWaitFor(
            [&] {
                const QByteArray stat = TestFiles::read(QStringLiteral("/proc/") + QString::fromLatin1(pid) + "/stat");
                return stat == "<missing>" || stat.contains(") Z ");
            },
            10000);
    }

    TemporaryHome home;
    QString folder = home.path() + QStringLiteral("/data/org.quillmaren.Quillmaren/Shortcuts");
};
} // namespace

TEST_F(ScriptFolderShortcutsTest, ListsTheVisibleExecutableFilesByName)
{
    script(QStringLiteral("sync notes"), "#!/bin/sh\n");
    script(QStringLiteral("Backup"), "#!/bin/sh\n");
    script(QStringLiteral(".hidden"), "#!/bin/sh\n");
    script(QStringLiteral("readme.txt"), "not a program", false);
    script(QStringLiteral("line\nbreak"), "#!/bin/sh\n");
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("a folder")));
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/Backup"), folder + QStringLiteral("/linked")));
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/gone"), folder + QStringLiteral("/dangling")));

    const ScriptFolderShortcuts tool(folder);
    EXPECT_EQ(tool.list(), (ShortcutRunner::Output{0, QStringLiteral("Backup\nlinked\nsync notes\n")}));
}

TEST_F(ScriptFolderShortcutsTest, AMissingFolderIsCreatedPrivateAndAFileInItsPlaceFails)
{
    const ScriptFolderShortcuts tool(folder);
    EXPECT_EQ(tool.list(), (ShortcutRunner::Output{0, QString()}));
    EXPECT_EQ(TestFiles::mode(folder), 0700);

    const QString blocked = home.path() + QStringLiteral("/blocked");
    ASSERT_TRUE(TestFiles::write(blocked, "a file"));
    EXPECT_EQ(ScriptFolderShortcuts(blocked).list()->status, 1);
    // Without a folder nothing is listed or run, least of all from the current folder.
    const ScriptFolderShortcuts none{QString()};
    EXPECT_EQ(none.list()->status, 1);
    EXPECT_FALSE(none.executableFor(QStringLiteral("quillmaren")));
}

TEST_F(ScriptFolderShortcutsTest, NamesOutsideTheFolderOrNotRunnableAreRefused)
{
    ASSERT_TRUE(TestFiles::write(inHome("x"), "#!/bin/sh\n"));
    ::chmod(QFile::encodeName(inHome("x")).constData(), 0700);
    script(QStringLiteral("readme.txt"), "text", false);
    script(QStringLiteral("Backup"), "#!/bin/sh\n");
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("sub")));
    const ScriptFolderShortcuts tool(folder);
    for (const QString& name : {QStringLiteral("../x"), QStringLiteral("sub/../Backup"), QStringLiteral("."),
                                QStringLiteral(".."), QString(), QStringLiteral("sub"), QStringLiteral("readme.txt"),
                                QStringLiteral("missing"), QStringLiteral("Backup") + QChar(0)})
        EXPECT_FALSE(tool.executableFor(name)) << name.toStdString();
    EXPECT_EQ(tool.executableFor(QStringLiteral("Backup")), folder + QStringLiteral("/Backup"));
}

TEST_F(ScriptFolderShortcutsTest, RunsScriptsDirectlyAndReportsHowTheyEnd)
{
    // Its working folder, standard input (at its end at once) and arguments go to a file.
    script(QStringLiteral("Write Report"), "#!/bin/sh\n"
                                           "pwd > \"$HOME/report\"\n"
                                           "cat >> \"$HOME/report\"\n"
                                           "echo \"args:$#\" >> \"$HOME/report\"\n"
                                           "echo noise >&2\n");
    script(QStringLiteral("Backup"), "#!/bin/sh\nexit 1\n");
    // A name that a shell would split into two commands is just a name.
    script(QStringLiteral("a; touch pwned"), "#!/bin/sh\necho ran > \"$HOME/semicolon\"\n");
    // No interpreter line: the system cannot start it.
    script(QStringLiteral("No Interpreter"), "echo hello\n");
    ASSERT_TRUE(TestFiles::write(inHome("x"), "#!/bin/sh\necho escaped > \"$HOME/escaped\"\n"));
    ::chmod(QFile::encodeName(inHome("x")).constData(), 0700);

    ScriptFolderShortcuts tool(folder);
    InlineWorkQueue queue;
    ShortcutsService service(tool, {nullptr, &queue});

    struct Case {
        const char* name;
        std::optional<QString> error;
    };
    const Case cases[] = {
        {"Write Report", std::nullopt},
        {"Backup", QStringLiteral("“Backup” failed to run.")},
        {"a; touch pwned", std::nullopt},
        {"No Interpreter", QStringLiteral("“No Interpreter” failed to run.")},
        {"../x", QStringLiteral("“../x” failed to run.")},
    };
    for (const Case& c : cases) {
        service.runShortcut(QString::fromUtf8(c.name));
        ASSERT_TRUE(allRunsEnd(service)) << c.name;
        EXPECT_EQ(service.lastError(), c.error) << c.name;
    }
    EXPECT_EQ(TestFiles::read(inHome("report")), QDir::homePath().toUtf8() + "\nargs:0\n");
    EXPECT_EQ(TestFiles::read(inHome("semicolon")), "ran\n");
    EXPECT_FALSE(QFile::exists(inHome("pwned")));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
    EXPECT_FALSE(QFile::exists(inHome("escaped")));
}

TEST_F(ScriptFolderShortcutsTest, AScriptThatNeverEndsBlocksNothingAndEndsWithTheProgram)
{
    // It starts a child of its own and waits for it.
    script(QStringLiteral("Forever"), "#!/bin/sh\nsleep 100000 &\necho $! >> \"$HOME/forever.pid\"\nwait\n");
    script(QStringLiteral("Quick"), "#!/bin/sh\necho done > \"$HOME/quick\"\n");
    {
        ScriptFolderShortcuts tool(folder);
        InlineWorkQueue queue;
        ShortcutsService service(tool, {nullptr, &queue});

        service.runShortcut(QStringLiteral("Forever"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(inHome("forever.pid")); }, 10000));
        service.runShortcut(QStringLiteral("Quick"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !service.isRunning(QStringLiteral("Quick")); }, 10000));
        EXPECT_EQ(TestFiles::read(inHome("quick")), "done\n");
        EXPECT_TRUE(service.isRunning(QStringLiteral("Forever")));
        // Listing works while it runs.
        EXPECT_EQ(tool.list()->text, QStringLiteral("Forever\nQuick\n"));

        // A second tap while it runs (a double click) neither starts it again nor ends it.
        service.runShortcut(QStringLiteral("Forever"));
        QTest::qWait(300);
        EXPECT_TRUE(service.isRunning(QStringLiteral("Forever")));
        EXPECT_FALSE(service.lastError());
    }
    // The program quits: the script's whole process group goes.
    EXPECT_TRUE(processEnds("forever.pid")) << "the script's child lives on";
}

// A script and the children it starts may ignore SIGTERM; they end with the program all the same.
TEST_F(ScriptFolderShortcutsTest, WhatIgnoresSIGTERMStillEndsWithTheProgram)
{
    const struct {
        const char* name;
        const char* body;
    } scripts[] = {
        // The shell ignores SIGTERM and so does its child: QProcess's own kill takes the shell only.
        {"Stubborn", "#!/bin/sh\ntrap '' TERM\nsleep 100000 &\necho $! > \"$HOME/Stubborn.pid\"\nwait\n"},
        // The shell ends on SIGTERM, its child does not.
        {"Orphaning",
         "#!/bin/sh\nsh -c 'trap \"\" TERM; echo $$ > \"$HOME/Orphaning.pid\"; exec sleep 100000' &\nwait\n"},
    };
    {
        ScriptFolderShortcuts tool(folder);
        InlineWorkQueue queue;
        ShortcutsService service(tool, {nullptr, &queue});
        for (const auto& s : scripts) {
            script(QString::fromLatin1(s.name), s.body);
            service.runShortcut(QString::fromLatin1(s.name));
        }
        // Each writes its child's id once the child ignores SIGTERM.
        for (const auto& s : scripts)
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(inHome(s.name) + ".pid"); }, 10000)) << s.name;
    }
    for (const auto& s : scripts)
        EXPECT_TRUE(processEnds((std::string(s.name) + ".pid").c_str())) << s.name << "'s child lives on";
}
