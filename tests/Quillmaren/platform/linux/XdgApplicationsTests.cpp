#include "platform/linux/XdgApplications.hpp"
#include "shell/AppCatalog.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

QStringList names(const QList<InstalledApp>& apps)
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
    EXPECT_EQ(names(apps),
              (QStringList{"Text Editor", "Console Tool", "For GNOME", "Paint Studio", "Shell Tool", "Image Viewer"}));
    const QString paint = QFileInfo(fixtures + "/system/applications/paint.desktop").canonicalFilePath();
    ASSERT_EQ(apps.size(), 6);
    EXPECT_EQ(apps[3].id, paint);
    EXPECT_EQ(apps[3].url, QUrl::fromLocalFile(paint));

    const QList<InstalledApp> german = XdgApplications(fixtureOptions("de_DE.UTF-8")).scan();
    EXPECT_TRUE(names(german).contains("Texteditor"));
    EXPECT_TRUE(names(german).contains("Bildbetrachter"));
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
    EXPECT_EQ(names(apps).count("Paint Studio"), 1);

    options.dataDirectories = {links.path(), fixtures + "/system"};
    apps = XdgApplications(options).scan();
    EXPECT_EQ(names(apps).count("Paint Studio"), 1);
    EXPECT_EQ(names(apps).front(), "Paint Studio");

    options.dataDirectories = {links.path() + "/missing", links.path() + "/applications"};
    EXPECT_TRUE(XdgApplications(options).scan().isEmpty()) << "missing folders contribute nothing";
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

TEST(XdgApplications, FindsAnApplicationByItsDesktopFileId)
{
    const XdgApplications applications(fixtureOptions());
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto app = applications.application(QString::fromLatin1(c.id));
        ASSERT_EQ(app.has_value(), c.name.has_value());
        if (app) {
            EXPECT_EQ(app->name, *c.name);
        }
    }
}
