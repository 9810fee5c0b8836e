#include "app/Relaunch.hpp"
#include "shell/Alerts.hpp"
#include "TemporaryHome.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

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
        const auto* label = c.alert->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->textFormat(), Qt::PlainText); // shown as typed, not as markup
        QStringList buttons;
        for (QAbstractButton* button : c.alert->buttons())
            buttons << button->text();
        EXPECT_EQ(buttons, c.buttons);
    }
}

TEST(Alerts, ExitInTheRestartAlertRelaunchesAndLaterDoesNothing)
{
    TemporaryHome home;
    for (const QString& choice : {QStringLiteral("Exit"), QStringLiteral("Later")}) {
        SCOPED_TRACE(choice.toStdString());
        int starts = 0;
        int quits = 0;
        QTimer::singleShot(0, [&] {
            auto* alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(alert);
            for (QAbstractButton* button : alert->buttons())
                if (button->text() == choice)
                    button->click();
        });
        App::showRestartAlert(QStringLiteral("The language changes after a restart."), [&] {
            App::relaunch(App::RelaunchActions{
                [&](const QString&) { return ++starts > 0; }, [&] { ++quits; }, [](const QString&) {}});
        });
        EXPECT_EQ(starts, choice == "Exit" ? 1 : 0);
        EXPECT_EQ(quits, choice == "Exit" ? 1 : 0);
    }
}
