#include "app/Relaunch.hpp"
#include "storage/FileStorage.hpp"
#include "storage/Persist.hpp"
#include "TemporaryHome.hpp"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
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
        [](const QString&) {},
    });
    EXPECT_EQ(program, QCoreApplication::applicationFilePath());
    EXPECT_EQ(storedAtStart, "\"todos\"");
    EXPECT_EQ(quits, 1);
}

// The program's file moved or deleted since it started: the choice to restart would otherwise do
// nothing the user can see.
TEST(Relaunch, KeepsRunningAndSaysSoWhenTheNewInstanceCannotStart)
{
    TemporaryHome home;
    int quits = 0;
    QStringList told;
    App::relaunch(App::RelaunchActions{[](const QString&) { return false; }, [&] { ++quits; },
                                       [&](const QString& message) { told << message; }});
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(told, QStringList{"Quillmaren could not be started again. Quit it and start it yourself."});
}

// Ending the program ends its event loop even while a window refuses to close (a message that
// waits for an answer): a quit, a termination signal or a newer instance always ends it.
TEST(Relaunch, EndingTheProgramIsNotStoppedByAWindowThatStaysOpen)
{
    QMessageBox message(QMessageBox::Information, QStringLiteral("Update"), QStringLiteral("A new version"));
    message.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    message.addButton(QStringLiteral("Download"), QMessageBox::AcceptRole); // no escape: refuses to close
    message.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&message));
    ASSERT_FALSE(message.close()) << "the fixture: a window that stays open";

    QEventLoop loop;
    QTimer::singleShot(0, [] { App::endProgram(); });
    QTimer::singleShot(3000, &loop, [&loop] { loop.exit(1); });
    EXPECT_EQ(loop.exec(), 0) << "still running after three seconds";
}

