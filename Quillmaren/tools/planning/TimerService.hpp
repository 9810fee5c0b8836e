#pragma once

#include <QObject>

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

public:
    explicit TimerService(QObject* parent = nullptr) : QObject(parent), m_noise(new NoiseEngine(this)) {}

    NoiseEngine* noise() const { return m_noise; }

private:
    NoiseEngine* m_noise;
};
