#pragma once

#include "shell/ToolSettings.hpp"

#include <QObject>
#include <QVariant>

// QML types for tests and the gallery, registered as module "QuillmarenTesting" 1.0:
//   FakeNotchPanel    the panel's view model stand-in (FakeNotchPanel.hpp)
//   TestToolSettings  tool settings kept in memory; `selected` and `disabled` set at creation
//   TestValues        a singleton making service values QML cannot build (a running timer)
void registerNotchTestingTypes();

class TestToolSettings : public ToolSettings {
    Q_OBJECT
    Q_PROPERTY(QString initialSelection READ initialSelection WRITE setInitialSelection)
    Q_PROPERTY(QStringList initialDisabled READ initialDisabled WRITE setInitialDisabled)

public:
    explicit TestToolSettings(QObject* parent = nullptr);

    QString initialSelection() const { return m_selection; }
    void setInitialSelection(const QString& name);
    QStringList initialDisabled() const { return m_disabled; }
    void setInitialDisabled(const QStringList& names);

private:
    QString m_selection;
    QStringList m_disabled;
};

class TestValues : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // A PomodoroTimer in `phase` ("focus", "shortBreak", "longBreak") running for `length`
    // seconds, `elapsed` of them gone.
    Q_INVOKABLE QVariant runningTimer(const QString& phase, double length, double elapsed) const;
};
