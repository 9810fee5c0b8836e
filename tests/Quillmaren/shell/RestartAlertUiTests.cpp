#include "shell/LanguageSwitch.hpp"
#include "shell/RestartAlert.hpp"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

TEST(RestartAlert, TextsAndButtons)
{
    const auto box = RestartAlert::createMessageBox(LanguageSwitch::restartMessage());
    EXPECT_EQ(box->text(), QStringLiteral("Need Restart"));
    EXPECT_EQ(box->informativeText(),
              QStringLiteral("The language has been changed. The app will restart for the changes to take effect."));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    const auto buttons = box->buttons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(box->buttonRole(buttons[0]), QMessageBox::AcceptRole);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("Exit"));
    EXPECT_EQ(buttons[1]->text(), QStringLiteral("Later"));
}

TEST(RestartAlert, ExitRelaunchesAndLaterLeavesEverything)
{
    int relaunches = 0;
    const RestartAlert alert([&] { ++relaunches; });
    for (const int choice : {0, 1}) {
        const auto box = RestartAlert::createMessageBox(QStringLiteral("message"));
        box->buttons().at(choice)->click();
        alert.handleChoice(*box);
    }
    EXPECT_EQ(relaunches, 1);

    // Dismissed without a choice.
    const auto box = RestartAlert::createMessageBox(QStringLiteral("message"));
    alert.handleChoice(*box);
    EXPECT_EQ(relaunches, 1);
}
