#include "platform/linux/XdgApplications.hpp"
#include "shell/AppCatalog.hpp"

#include "NamedPipe.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const QString fixtures = QStringLiteral(QUILLMAREN_TEST_DATA "/xdg");

XdgApplications::Options fixtureOptions(const QString& locale = "C.UTF-8")
{
    XdgApplications::Options options;
    options.dataDirectories = {fixtures + "/home", fixtures + "/system"};
    options.locale = locale;
    options.currentDesktops = {"GNOME"};
    return options;
}

QStringList appNames(const QList<InstalledApp>& apps)
{
    QStringList result;
    for (const InstalledApp& app : apps)
        result << app.name;
    return result;
}

} // namespace

TEST(XdgApplications, ListsTheEntriesADesktopShows)
{
    const QList<InstalledApp> apps = XdgApplications(fixtureOptions()).scan();
    // The user's entries first; an entry of the user's hides the system's entry of the same id
    // (Text Editor over System Editor, Hidden over Was Shown); subfolders prefix the id.
    EXPECT_EQ(appNames(apps),
              (QStringList{"Text Editor", "Console Tool", "For GNOME", "Paint Studio", "Shell Tool", "Image Viewer"}));
    const QString paint = QFileInfo(fixtures + "/system/applications/paint.desktop").canonicalFilePath();
    ASSERT_EQ(apps.size(), 6);
    EXPECT_EQ(apps[3].id, paint);
    EXPECT_EQ(apps[3].url, QUrl::fromLocalFile(paint));

    const QList<InstalledApp> german = XdgApplications(fixtureOptions("de_DE.UTF-8")).scan();
    EXPECT_TRUE(appNames(german).contains("Texteditor"));
    EXPECT_TRUE(appNames(german).contains("Bildbetrachter"));
}

TEST(XdgApplications, AnEntryReachedThroughALinkIsListedOnce)
{
    QTemporaryDir links;
    ASSERT_TRUE(QDir().mkpath(links.path() + "/applications"));
    ASSERT_TRUE(QFile::link(fixtures + "/system/applications/paint.desktop",
                            links.path() + "/applications/alias-paint.desktop"));
    ASSERT_TRUE(QFile::link(links.path() + "/nowhere.desktop", links.path() + "/applications/dangling.desktop"));

    XdgApplications::Options options = fixtureOptions();
    options.dataDirectories = {fixtures + "/system", links.path()};
    QList<InstalledApp> apps = XdgApplications(options).scan();
    EXPECT_EQ(appNames(apps).count("Paint Studio"), 1);

    options.dataDirectories = {links.path(), fixtures + "/system"};
    apps = XdgApplications(options).scan();
    EXPECT_EQ(appNames(apps).count("Paint Studio"), 1);
    EXPECT_EQ(appNames(apps).front(), "Paint Studio");

    options.dataDirectories = {links.path() + "/missing", links.path() + "/applications"};
    EXPECT_TRUE(XdgApplications(options).scan().isEmpty()) << "missing folders contribute nothing";
}

TEST(XdgApplications, EachFolderIsListedOnceThroughLinksAndLoops)
{
    QTemporaryDir data;
    const QString applications = data.path() + "/applications";
    const QString many = applications + "/many";
    const QString elsewhere = data.path() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(many));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    for (const QString& path : {many + "/a.desktop", many + "/b.desktop", elsewhere + "/c.desktop"}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nType=Application\nName=Tool\nExec=tool\n");
    }
    // Two links back to their own folder make each level twice as many folders as the last.
    for (const QString& loop : {many + "/l1", many + "/l2"})
        ASSERT_EQ(::symlink(".", QFile::encodeName(loop).constData()), 0);
    // A folder linked from elsewhere is still read, once.
    for (const QString& link : {applications + "/linked", applications + "/vendor"})
        ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(link).constData()), 0);

    const struct {
        const char* label;
        QStringList dataDirectories;
    } cases[] = {
        {"once", {data.path()}},
        {"a data folder named twice", {data.path(), data.path() + "/"}},
    };
    for (const auto& c : cases) {
        QStringList ids;
        for (const auto& [id, path] : XdgApplications::entryFiles(c.dataDirectories))
            ids << id;
        ASSERT_EQ(ids.size(), 3) << c.label << ": " << ids.mid(0, 5).join(u' ').toStdString() << " ...";
        EXPECT_EQ(ids, (QStringList{"linked-c.desktop", "many-a.desktop", "many-b.desktop"})) << c.label;
    }
}

TEST(XdgApplications, LaunchCommandsComeFromTheExecLine)
{
    XdgApplications::Options options = fixtureOptions();
    QTemporaryDir bin;
    const QString terminal = bin.path() + "/x-terminal-emulator";
    QFile script(terminal);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    options.executableSearchPath = {bin.path()};
    XdgApplications applications(options);

    const QString system = fixtures + "/system/applications/";
    EXPECT_EQ(applications.launchCommand(system + "paint.desktop"),
              (QStringList{"/opt/Paint Studio/paint", "--caption", "Paint Studio"}));
    EXPECT_EQ(applications.launchCommand(system + "console.desktop"), (QStringList{terminal, "-e", "top", "-d", "1"}));
    EXPECT_EQ(applications.launchCommand(system + "tryexec-present.desktop"), (QStringList{"sh", "-c", "echo hi"}));
    EXPECT_EQ(applications.launchCommand(system + "noexec.desktop"), std::nullopt);
    EXPECT_EQ(applications.launchCommand(system + "broken.desktop"), std::nullopt);
    EXPECT_EQ(applications.launchCommand(system + "absent.desktop"), std::nullopt);
    EXPECT_FALSE(applications.open(InstalledApp{"x", "x", QUrl::fromLocalFile(system + "noexec.desktop")}));
}

// The catalogue over this machine's own desktop entries finds each listed application by name.
TEST(XdgApplications, TheCatalogueFindsTheApplicationsOfThisMachine)
{
    XdgApplications applications;
    AppCatalog catalog(applications);
    QSignalSpy changed(&catalog, &AppCatalog::appsChanged);
    catalog.refresh();
    const QList<InstalledApp> installed = applications.scan();
    if (installed.isEmpty())
        GTEST_SKIP() << "no desktop entries on this machine";
    ASSERT_TRUE(changed.count() == 1 || changed.wait(10000));
    for (const InstalledApp& app : installed) {
        bool found = false;
        for (const InstalledApp& match : catalog.search(app.name, 1000))
            found = found || match.id == app.id;
        EXPECT_TRUE(found) << app.name.toStdString();
    }
}

namespace {

// A desktop entry in a folder of its own, for an application that records how it was started.
struct RecordedLaunch {
    QTemporaryDir folder;

    QString recorder() const { return fixtures + "/bin/record-argv"; }
    QString record() const { return folder.filePath("argv"); }
    QString path(const QString& name) const { return folder.filePath(name); }

    // Writes "applications/app.desktop" with these lines after the group header.
    InstalledApp entry(const QByteArray& lines)
    {
        QDir().mkpath(folder.filePath("applications"));
        QFile file(folder.filePath("applications/app.desktop"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write("[Desktop Entry]\nType=Application\nName=Recorder\n" + lines);
        file.close();
        const QString resolved = QFileInfo(file.fileName()).canonicalFilePath();
        return InstalledApp{resolved, "Recorder", QUrl::fromLocalFile(resolved)};
    }
    XdgApplications applications() const
    {
        XdgApplications::Options options = fixtureOptions();
        options.dataDirectories = {folder.path()};
        return XdgApplications(options);
    }
    // The recorded fields: standard input, working folder, arguments.
    QStringList fields()
    {
        QFile file(record());
        if (!QTest::qWaitFor([&] { return file.exists(); }, 15000) || !file.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArray> parts = file.readAll().split('\0');
        parts.removeLast(); // after the last separator
        QStringList result;
        for (const QByteArray& part : parts)
            result << QString::fromUtf8(part);
        QFile::remove(record());
        return result;
    }
};

} // namespace

// Whatever an Exec line holds, the program it names is started directly with the arguments the
// desktop-entry rules give: shell syntax arrives as plain text and is never run.
TEST(XdgApplications, ExecLinesStartTheirProgramDirectlyWithExactlyTheirArguments)
{
    RecordedLaunch launch;
    const QByteArray start = "Exec=\"" + launch.recorder().toUtf8() + "\" \"" + launch.record().toUtf8() + "\" ";
    const QString victim = launch.path("victim");
    ASSERT_TRUE(QDir().mkpath(victim));
    struct Case {
        QByteArray exec;
        QStringList arguments;
    };
    const Case cases[] = {
        {"-c \"touch " + launch.path("x").toUtf8() + "\"", {"-c", "touch " + launch.path("x")}},
        {"; rm -rf " + victim.toUtf8(), {";", "rm", "-rf", victim}},
        {"`touch " + launch.path("y").toUtf8() + "` $(touch " + launch.path("z").toUtf8() + ")",
         {"`touch", launch.path("y") + "`", "$(touch", launch.path("z") + ")"}},
        {"| tee " + launch.path("piped").toUtf8() + " && echo > " + launch.path("redirected").toUtf8(),
         {"|", "tee", launch.path("piped"), "&&", "echo", ">", launch.path("redirected")}},
        // Quoting: the value's own escapes first (\\ is one backslash), then the Exec rules.
        {"\"a \\\\\"quoted\\\\\" \\\\$HOME\" 'single' \"\"", {"a \"quoted\" $HOME", "'single'", ""}},
        // Field codes: no files or addresses are handed over, the icon, name and entry are.
        {"%f %U %i %c %k 100%%\nIcon=recorder-icon",
         {"--icon", "recorder-icon", "Recorder", launch.path("applications/app.desktop"), "100%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exec.toStdString());
        const InstalledApp app = launch.entry(start + c.exec + "\n");
        XdgApplications applications = launch.applications();
        ASSERT_TRUE(applications.open(app));
        const QStringList fields = launch.fields();
        ASSERT_GE(fields.size(), 2);
        EXPECT_EQ(fields[0], "/dev/null") << "no input";
        EXPECT_EQ(fields.mid(2), c.arguments);
    }
    for (const char* made : {"x", "y", "z", "piped", "redirected"})
        EXPECT_FALSE(QFileInfo::exists(launch.path(made))) << made;
    EXPECT_TRUE(QFileInfo(victim).isDir());

    // The entry's Path is the working folder.
    const InstalledApp inFolder = launch.entry(start + "\nPath=" + victim.toUtf8() + "\n");
    ASSERT_TRUE(launch.applications().open(inFolder));
    EXPECT_EQ(launch.fields().value(1), victim);
}

// The entry is read again for the start: one that no longer offers an application, or whose
// program cannot be started, is not started, and one line says why.
TEST(XdgApplications, AFailedStartPrintsOneLine)
{
    RecordedLaunch launch;
    const QByteArray recorder = "Exec=\"" + launch.recorder().toUtf8() + "\" \"" + launch.record().toUtf8() + "\"\n";
    const QByteArray cases[] = {
        recorder + "Hidden=true\n",
        recorder + "NoDisplay=true\n",
        recorder + "TryExec=/nonexistent/tool\n",
        "Exec=\"unclosed\n",
        "Exec=" + launch.path("not-a-program").toUtf8() + "\n",
    };
    for (const QByteArray& lines : cases) {
        SCOPED_TRACE(lines.toStdString());
        const InstalledApp app = launch.entry(lines);
        testing::internal::CaptureStdout();
        const bool started = launch.applications().open(app);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(started);
        EXPECT_EQ(printed.rfind("[!] could not start Recorder (" + app.id.toStdString() + "): ", 0), 0u) << printed;
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    }
    EXPECT_FALSE(QFileInfo::exists(launch.record()));

    const InstalledApp gone{launch.path("gone.desktop"), "Gone", QUrl::fromLocalFile(launch.path("gone.desktop"))};
    testing::internal::CaptureStdout();
    EXPECT_FALSE(launch.applications().open(gone));
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("[!] could not start Gone", 0), 0u);
}

TEST(XdgApplications, FindsAnApplicationByItsDesktopFileId)
{
    const XdgApplications applications(fixtureOptions());
    // What a hostile player may send as its desktop entry: 12 KB, 6000 dashes.
    std::string hostile;
    for (int i = 0; i < 6000; ++i)
        hostile += "x-";
    hostile += "y";
    const struct {
        const char* id;
        std::optional<QString> name;
    } cases[] = {
        {"editor", QString("Text Editor")},            // the user's entry hides the system's
        {"editor.desktop", QString("Text Editor")},
        {"vendor-viewer", QString("Image Viewer")},    // vendor/viewer.desktop
        {"nodisplay", QString("Helper")},              // not listed, but installed
        {"hidden-by-user", std::nullopt},              // removed by the user
        {"missing", std::nullopt},
        {"", std::nullopt},
        {"../system/applications/paint", std::nullopt},
        {hostile.c_str(), std::nullopt},               // longer than any file name: nothing is looked for
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id).substr(0, 40));
        const auto app = applications.application(QString::fromLatin1(c.id));
        ASSERT_EQ(app.has_value(), c.name.has_value());
        if (app) {
            EXPECT_EQ(app->name, *c.name);
        }
    }
}

TEST(XdgApplications, ADesktopFileIdNamesAFewPathsAtMost)
{
    const QString hostile = QString("x-").repeated(6000) + "y";
    const struct {
        const char* name;
        QString id;
        QStringList paths;
    } cases[] = {
        {"a plain id", "editor", {"editor"}},
        {"with its suffix", "editor.desktop", {"editor"}},
        {"dashes may be folders, from the left",
         "org.gnome-Maps-app",
         {"org.gnome-Maps-app", "org.gnome/Maps-app", "org.gnome/Maps/app"}},
        {"no deeper than the scan looks",
         "a-b-c-d-e-f-g-h-i-j-k",
         {"a-b-c-d-e-f-g-h-i-j-k", "a/b-c-d-e-f-g-h-i-j-k", "a/b/c-d-e-f-g-h-i-j-k", "a/b/c/d-e-f-g-h-i-j-k",
          "a/b/c/d/e-f-g-h-i-j-k", "a/b/c/d/e/f-g-h-i-j-k", "a/b/c/d/e/f/g-h-i-j-k", "a/b/c/d/e/f/g/h-i-j-k",
          "a/b/c/d/e/f/g/h/i-j-k"}},
        {"a file name of 255 bytes", QString(247, u'a'), {QString(247, u'a')}},
        {"one byte more", QString(248, u'a'), {}},
        {"bytes, not characters", QString(124, u'\u00e9'), {}},
        {"a hostile player's entry", hostile, {}},
        {"empty", "", {}},
        {"a path", "../system/applications/paint", {}},
        {"no folder leads up", "sub-..-..-..-tmp-paint", {"sub-..-..-..-tmp-paint", "sub/..-..-..-tmp-paint"}},
        {"nor stays put", "sub-.-paint", {"sub-.-paint", "sub/.-paint"}},
        {"hidden", ".dotted", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList paths = XdgApplications::entryPaths(c.id);
        ASSERT_LE(paths.size(), 9); // a longer list would not be worth printing
        EXPECT_EQ(paths, c.paths);
    }
}

// An entry whose icon path names a named pipe (or a device): reading it would wait for a writer
// for good, on the panel's thread. Such an icon is no icon.
TEST(XdgApplications, AnIconThatIsNoFileIsNoIcon)
{
    QTemporaryDir data;
    ASSERT_TRUE(QDir().mkpath(data.path() + "/applications"));
    const NamedPipe pipe(data.path() + "/icon.png");
    ASSERT_TRUE(pipe.made());
    for (const QString& icon : {data.path() + "/icon.png", QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(icon.toStdString());
        QFile entry(data.path() + "/applications/piped.desktop");
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly | QIODevice::Truncate));
        entry.write("[Desktop Entry]\nType=Application\nName=Piped\nExec=true\nIcon=" + icon.toUtf8() + "\n");
        entry.close();
        XdgApplications::Options options;
        options.dataDirectories = {data.path()};
        options.locale = QStringLiteral("C.UTF-8");
        const XdgApplications applications(options);
        const QList<InstalledApp> apps = applications.scan();
        ASSERT_EQ(appNames(apps), QStringList{"Piped"});
        bool isNull = false;
        EXPECT_TRUE(pipe.endsWithoutAWriter([&] { isNull = applications.icon(apps.first()).isNull(); }));
        EXPECT_TRUE(isNull);
    }
}
