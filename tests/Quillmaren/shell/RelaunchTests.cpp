#include "TemporaryHome.hpp"
#include "shell/Alerts.hpp"
#include "shell/FileStorage.hpp"
#include "shell/Persist.hpp"
#include "shell/Relaunch.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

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

TEST(Alerts, CarryTheirTitlesMessageAndButtonsInOrder)
{
    struct Case {
        std::unique_ptr<QMessageBox> alert;
        QString text;
        QStringList buttons;
    };
    Case cases[] = {
        {App::makeErrorAlert(QStringLiteral("<b>disk full</b>")), QStringLiteral("Error"), {QStringLiteral("OK")}},
        {App::makeRestartAlert(QStringLiteral("<b>disk full</b>")), QStringLiteral("Need Restart"),
         {QStringLiteral("Exit"), QStringLiteral("Later")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.alert->text(), c.text);
        EXPECT_EQ(c.alert->icon(), QMessageBox::Critical);
        EXPECT_EQ(c.alert->informativeText(), QStringLiteral("<b>disk full</b>"));
        QStringList buttons;
        for (QAbstractButton* button : c.alert->buttons())
            buttons << button->text();
        EXPECT_EQ(buttons, c.buttons);
    }
}
