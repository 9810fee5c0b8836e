#include "shell/RestartAlert.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

RestartAlert::RestartAlert(std::function<void()> relaunch) : m_relaunch(std::move(relaunch)) {}

std::unique_ptr<QMessageBox> RestartAlert::createMessageBox(const QString& message)
{
    auto box = std::make_unique<QMessageBox>();
    box->setIcon(QMessageBox::Critical);
    box->setWindowTitle(QString());
    box->setText(tr("Need Restart"));
    box->setInformativeText(message);
    box->setTextFormat(Qt::PlainText);
    QPushButton* exitButton = box->addButton(tr("Exit"), QMessageBox::AcceptRole);
    box->addButton(tr("Later"), QMessageBox::RejectRole);
    box->setDefaultButton(exitButton);
    exitButton->setObjectName(QStringLiteral("exitButton"));
    return box;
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
