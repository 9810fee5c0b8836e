#pragma once

#include "shell/RestartPrompt.hpp"

#include <QCoreApplication>

#include <functional>
#include <memory>

class QMessageBox;

// The modal "Need Restart" alert: critical, the message as informative text, the buttons "Exit"
// (first) and "Later". "Exit" runs the relaunch: start a new instance and end this one through
// the normal quit sequence. The relaunch itself belongs to the application entry, which hands it
// in here.
class RestartAlert final : public RestartPrompt {

public:
    explicit RestartAlert(std::function<void()> relaunch);

    // Runs the alert modally; returns when the user has chosen.
    void showRestartAlert(const QString& message) override;

    // The alert as shown, not yet run. Its first button is "Exit".
    static std::unique_ptr<QMessageBox> createMessageBox(const QString& message);
    // Acts on the button the user chose in a box from createMessageBox.
    void handleChoice(const QMessageBox& box) const;

private:
    std::function<void()> m_relaunch;
};
