#include "FullDisk.hpp"
#include "InlineWorkQueue.hpp"
#include "TemporaryHome.hpp"
#include "platform/linux/DesktopEntry.hpp"
#include "platform/linux/XdgAutostartEntry.hpp"
#include "settings/LaunchAtLogin.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

int mode(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

struct Autostart {
    TemporaryHome home;
    QString file = home.configHome() + QStringLiteral("/autostart/org.quillmaren.Quillmaren.desktop");
    QStringList command{QStringLiteral("/opt/Quill maren/bin/quillmaren"), QStringLiteral("--login")};
    XdgAutostartEntry entry{file, command};

    void write(const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }
    QByteArray read() const
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
};

} // namespace

TEST(XdgAutostartEntry, TurningOnWritesAnEntryThatStartsThisProgramAtLogin)
{
    Autostart a;
    EXPECT_FALSE(a.entry.isEnabled());
    EXPECT_TRUE(a.entry.setEnabled(true));
    EXPECT_TRUE(a.entry.isEnabled());

    const auto parsed = DesktopEntry::parse(a.read());
    ASSERT_TRUE(parsed);
    const QString group = QLatin1String(DesktopEntry::mainGroup);
    EXPECT_EQ(parsed->string(group, "Type"), QStringLiteral("Application"));
    const auto exec = parsed->string(group, "Exec");
    ASSERT_TRUE(exec);
    EXPECT_EQ(DesktopEntry::execArguments(*exec, {}), a.command) << exec->toStdString();
    EXPECT_EQ(mode(a.file), 0600);
    EXPECT_EQ(mode(QFileInfo(a.file).absolutePath()), 0700) << "a folder it makes is the user's alone";

    EXPECT_FALSE(a.entry.setEnabled(false));
    EXPECT_FALSE(QFileInfo::exists(a.file));
    EXPECT_FALSE(a.entry.setEnabled(false)) << "off twice is still off";
}

// On a full disk the entry cannot be written: nothing is left behind (an empty entry the
// desktop would have to make sense of), and the switch stays off.
TEST(XdgAutostartEntry, ATurnOnTheDiskCannotHoldLeavesNoEntry)
{
    Autostart a;
    {
        FullDisk full;
        EXPECT_FALSE(a.entry.setEnabled(true));
    }
    EXPECT_FALSE(QFileInfo::exists(a.file));
    EXPECT_EQ(QDir(QFileInfo(a.file).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_FALSE(a.entry.isEnabled());
}

TEST(XdgAutostartEntry, AnEntryOnDiskCountsAsTheDesktopReadsIt)
{
    Autostart a;
    struct Case {
        QByteArray contents;
        bool enabled;
    };
    const Case cases[] = {
        {"[Desktop Entry]\nType=Application\nName=Quillmaren\nExec=quillmaren --login\n", true},
        {"[Desktop Entry]\nType=Application\nExec=quillmaren\nHidden=true\n", false},
        {"[Desktop Entry]\nType=Application\nExec=quillmaren\nHidden=false\n", true},
        {"[Desktop Entry]\nType=Application\nExec=quillmaren\nX-GNOME-Autostart-enabled=false\n", false},
        {"not a desktop entry at all", false},
        {"", false},
        {"[Other Group]\nExec=quillmaren\n", false},
    };
    for (const Case& c : cases) {
        a.write(c.contents);
        EXPECT_EQ(a.entry.isEnabled(), c.enabled) << c.contents.constData();
    }
    // A hidden entry is replaced by ours when turned on; the user's own folder keeps its mode.
    a.write("[Desktop Entry]\nType=Application\nExec=quillmaren\nHidden=true\n");
    const int folderMode = mode(QFileInfo(a.file).absolutePath());
    EXPECT_TRUE(a.entry.setEnabled(true));
    EXPECT_FALSE(a.read().contains("Hidden"));
    EXPECT_EQ(mode(QFileInfo(a.file).absolutePath()), folderMode);
}

TEST(XdgAutostartEntry, ACommandIsWrittenSoThatNothingInItBecomesSomethingElse)
{
    struct Case {
        QStringList arguments;
        QString line;
    };
    const Case cases[] = {
        {{"/usr/bin/quillmaren", "--login"}, "/usr/bin/quillmaren --login"},
        {{"/home/a b/quillmaren", "--login"}, "\"/home/a b/quillmaren\" --login"},
        {{"/tmp/$(reboot)`x`\"q\"\\"}, "\"/tmp/\\$(reboot)\\`x\\`\\\"q\\\"\\\\\""},
        {{"/tmp/100%/q"}, "/tmp/100%%/q"},
        {{"/opt/a b%/quillmaren", "50%"}, "\"/opt/a b%%/quillmaren\" 50%%"},
        {{"/tmp/a;b|c&d"}, "\"/tmp/a;b|c&d\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopEntry::execLine(c.arguments), c.line);
        EXPECT_EQ(DesktopEntry::execArguments(c.line, {}), c.arguments) << c.line.toStdString();
    }
    // The string escapes of the file on top: a backslash doubles, a line break is written out.
    EXPECT_EQ(DesktopEntry::escapeString(QStringLiteral("a\\b\nc")), QStringLiteral("a\\\\b\\nc"));
    EXPECT_EQ(DesktopEntry::unescape(DesktopEntry::escapeString(QStringLiteral(" x\t\\y"))), QStringLiteral(" x\t\\y"));
}

TEST(LaunchAtLogin, TheSwitchFollowsTheEntryOnDisk)
{
    Autostart a;
    InlineWorkQueue queue;
    LaunchAtLogin login(a.entry, queue);
    EXPECT_FALSE(login.isEnabled());
    QSignalSpy changed(&login, &LaunchAtLogin::enabledChanged);

    login.setEnabled(true);
    EXPECT_TRUE(login.isEnabled());
    EXPECT_TRUE(QFileInfo::exists(a.file));
    login.setEnabled(false);
    EXPECT_FALSE(login.isEnabled());
    EXPECT_FALSE(QFileInfo::exists(a.file));
    EXPECT_EQ(changed.count(), 2);

    // Turned on elsewhere: shown on at the next look.
    a.write("[Desktop Entry]\nType=Application\nExec=quillmaren --login\n");
    login.refresh();
    EXPECT_TRUE(login.isEnabled());

    // The disk is touched on the queue only.
    queue.held = true;
    login.setEnabled(false);
    EXPECT_TRUE(login.isEnabled());
    EXPECT_TRUE(QFileInfo::exists(a.file));
    queue.runAll();
    EXPECT_FALSE(login.isEnabled());
}

TEST(LaunchAtLogin, AFailedChangeShowsTheRegistrationAsItIs)
{
    TemporaryHome home;
    // The autostart folder cannot be made: a file stands where it would be.
    QFile blocker(home.configHome() + QStringLiteral("/autostart"));
    QDir().mkpath(home.configHome());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    XdgAutostartEntry entry(home.configHome() + QStringLiteral("/autostart/q.desktop"), {QStringLiteral("/q")});
    InlineWorkQueue queue;
    LaunchAtLogin login(entry, queue);
    login.setEnabled(true);
    EXPECT_FALSE(login.isEnabled());
}
