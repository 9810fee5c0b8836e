#include "app/Relaunch.hpp"
#include "storage/FileStorage.hpp"
#include "storage/Persist.hpp"
#include "TemporaryHome.hpp"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

TEST(Relaunch, StartsTheNewInstanceOnlyAfterPendingSettingsHaveLanded)
{
    TemporaryHome home;
    Persist<QString> selected(QStringLiteral("selectedTool"), QStringLiteral("shelf"));
    selected.set(QStringLiteral("todos"));

    QString program;
    QByteArray storedAtStart;
    int quits = 0;
    App::relaunch(App::RelaunchActions{
        [&](const QString& path) {
            program = path;
            QFile file(FileStorage::configDirectory() + "/selectedTool");
            if (file.open(QIODevice::ReadOnly))
                storedAtStart = file.readAll();
            return true;
        },
        [&] { ++quits; },
    });
    EXPECT_EQ(program, QCoreApplication::applicationFilePath());
    EXPECT_EQ(storedAtStart, "\"todos\"");
    EXPECT_EQ(quits, 1);
}

TEST(Relaunch, KeepsRunningWhenTheNewInstanceCannotStart)
{
    TemporaryHome home;
    int quits = 0;
    App::relaunch(App::RelaunchActions{[](const QString&) { return false; }, [&] { ++quits; }});
    EXPECT_EQ(quits, 0);
}
