#pragma once

#include <QObject>
#include <QVariant>

// QML types for tests and the gallery, registered as module "QuillmarenTesting" 1.0:
//   TestPanel   a whole panel: the real view model over a services container on the fake
//               platform (TestPanel.hpp)
//   TestValues  a singleton making service values QML cannot build (a running timer)
void registerNotchTestingTypes();

class TestValues : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // A PomodoroTimer in `phase` ("focus", "shortBreak", "longBreak") running for `length`
    // seconds, `elapsed` of them gone.
    Q_INVOKABLE QVariant runningTimer(const QString& phase, double length, double elapsed) const;
};
