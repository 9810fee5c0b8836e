#include "shell/Alerts.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace App {
namespace {
// Messages come from outside (error descriptions naming files): never read them as markup.
void setMessage(QMessageBox& alert, const QString& message)
{
    alert.setTextFormat(Qt::PlainText);
    alert.setInformativeText(message);
    if (auto* label = alert.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
}

void runModally(QMessageBox& alert)
{
    alert.show();
    alert.raise();
    alert.activateWindow();
    alert.exec();
}
} // namespace

std::unique_ptr<QMessageBox> makeErrorAlert(const QString& message)
{
    auto alert = std::make_unique<QMessageBox>();
    alert->setIcon(QMessageBox::Critical);
    alert->setWindowTitle(QCoreApplication::translate("Alerts", "Error"));
    alert->setText(QCoreApplication::translate("Alerts", "Error"));
    setMessage(*alert, message);
    alert->addButton(QCoreApplication::translate("Alerts", "OK"), QMessageBox::AcceptRole);
    return alert;
}

std::unique_ptr<QMessageBox> makeRestartAlert(const QString& message)
{
    auto alert = std::make_unique<QMessageBox>();
    alert->setIcon(QMessageBox::Critical);
    alert->setWindowTitle(QCoreApplication::translate("RestartAlert", "Need Restart"));
    alert->setText(QCoreApplication::translate("RestartAlert", "Need Restart"));
    setMessage(*alert, message);
    QPushButton* exit = alert->addButton(QCoreApplication::translate("RestartAlert", "Exit"), QMessageBox::AcceptRole);
    exit->setObjectName(QStringLiteral("exitButton"));
    alert->addButton(QCoreApplication::translate("RestartAlert", "Later"), QMessageBox::RejectRole);
    alert->setDefaultButton(exit);
    return alert;
}

void showErrorAlert(const QString& message)
{
    const auto alert = makeErrorAlert(message);
    runModally(*alert);
}

void showRestartAlert(const QString& message, const std::function<void()>& relaunch)
{
    const auto alert = makeRestartAlert(message);
    runModally(*alert);
    if (alert->clickedButton() == alert->defaultButton() && relaunch) // "Exit"
        relaunch();
}

} // namespace App
