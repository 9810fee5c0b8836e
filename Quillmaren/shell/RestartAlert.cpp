#include "shell/RestartAlert.hpp"

#include "shell/Alerts.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

RestartAlert::RestartAlert(std::function<void()> relaunch) : m_relaunch(std::move(relaunch)) {}

std::unique_ptr<QMessageBox> RestartAlert::createMessageBox(const QString& message)
{
    return App::makeRestartAlert(message);
}

void RestartAlert::handleChoice(const QMessageBox& box) const
{
    const auto* chosen = box.clickedButton();
    if (chosen && chosen->objectName() == QLatin1String("exitButton") && m_relaunch)
        m_relaunch();
}

void RestartAlert::showRestartAlert(const QString& message)
{
    const auto box = createMessageBox(message);
    box->show();
    box->raise();
    box->activateWindow();
    box->exec();
    handleChoice(*box);
}
