#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The focus-sound engine of the timer service.
class NoiseEngine : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Stops the sound; safe when silent.
    virtual void stop() {}
};

// The pomodoro timer service: what the services container stops at quit.
class TimerService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(QVariant timer READ timer NOTIFY timerChanged)

public:
    explicit TimerService(QObject* parent = nullptr) : QObject(parent), m_noise(new NoiseEngine(this)) {}

    NoiseEngine* noise() const { return m_noise; }

    // The running or paused PomodoroTimer the timer badge shows, or undefined.
    QVariant timer() const { return m_timer; }

signals:
    void timerChanged();

protected:
    void setTimer(const QVariant& timer)
    {
        m_timer = timer;
        emit timerChanged();
    }

private:
    NoiseEngine* m_noise;
    QVariant m_timer;
};
