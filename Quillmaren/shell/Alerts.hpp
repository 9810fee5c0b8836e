#pragma once

#include <QString>

#include <functional>
#include <memory>

class QMessageBox;

namespace App {

// The application's modal critical alert "Error" with `message` and one "OK" button. Returns once
// the user has dismissed it. Main thread only.
void showErrorAlert(const QString& message);

// "Need Restart" with `message` and the buttons "Exit" and "Later"; "Exit" runs `relaunch`.
void showRestartAlert(const QString& message, const std::function<void()>& relaunch);

// The two alerts, built but not shown (the functions above run them modally).
std::unique_ptr<QMessageBox> makeErrorAlert(const QString& message);
std::unique_ptr<QMessageBox> makeRestartAlert(const QString& message);

} // namespace App
