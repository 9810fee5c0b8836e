#include "shell/Alerts.hpp"

#include "shell/Relaunch.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace App {

std::unique_ptr<QMessageBox> makeErrorAlert(const QString& message)
{
    auto alert = std::make_unique<QMessageBox>();
    alert->setIcon(QMessageBox::Critical);
    alert->setWindowTitle(QCoreApplication::translate("Alerts", "Error"));
    alert->setText(QCoreApplication::translate("Alerts", "Error"));
    alert->setTextFormat(Qt::PlainText);
    alert->setInformativeText(message);
    alert->addButton(QCoreApplication::translate("Alerts", "OK"), QMessageBox::AcceptRole);
    return alert;
}

std::unique_ptr<QMessageBox> makeRestartAlert(const QString& message)
{
    auto alert = std::make_unique<QMessageBox>();
    alert->setIcon(QMessageBox::Critical);
    alert->setWindowTitle(QCoreApplication::translate("Alerts", "Need Restart"));
    alert->setText(QCoreApplication::translate("Alerts", "Need Restart"));
    alert->setTextFormat(Qt::PlainText);
    alert->setInformativeText(message);
    QPushButton* exit = alert->addButton(QCoreApplication::translate("Alerts", "Exit"), QMessageBox::AcceptRole);
    alert->addButton(QCoreApplication::translate("Alerts", "Later"), QMessageBox::RejectRole);
    alert->setDefaultButton(exit);
    return alert;
}

void showErrorAlert(const QString& message)
{
    const auto alert = makeErrorAlert(message);
    alert->activateWindow();
    alert->exec();
}

void showRestartAlert(const QString& message)
{
    const auto alert = makeRestartAlert(message);
    alert->activateWindow();
    alert->exec();
    if (alert->clickedButton() == alert->buttons().value(0))
        relaunch();
}

} // namespace App
