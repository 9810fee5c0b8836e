#pragma once

#include "shell/Relaunch.hpp"

#include <QString>

#include <memory>

class QMessageBox;

namespace App {

// The application's modal critical alert "Error" with `message` and one "OK" button. Returns once
// the user has dismissed it. Main thread only.
void showErrorAlert(const QString& message);

// "Need Restart" with `message` and the buttons "Exit" and "Later"; "Exit" relaunches (through
// `actions` when given).
void showRestartAlert(const QString& message);
void showRestartAlert(const QString& message, const RelaunchActions& actions);

// The two alerts, built but not shown (the functions above run them modally).
std::unique_ptr<QMessageBox> makeErrorAlert(const QString& message);
std::unique_ptr<QMessageBox> makeRestartAlert(const QString& message);

} // namespace App
