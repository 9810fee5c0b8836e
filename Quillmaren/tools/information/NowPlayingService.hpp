#pragma once

#include <QObject>

// The now-playing monitor: what the services container starts and stops. The adapter process
// and the track grow around this.
class NowPlayingService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)

public:
    explicit NowPlayingService(QObject* parent = nullptr);

    bool isRunning() const { return m_running; }

    // Starts following the players; nothing while it runs.
    virtual void start();
    // Stops following them; safe when stopped.
    virtual void stop();

signals:
    void isRunningChanged();

protected:
    void setRunning(bool running);

private:
    bool m_running = false;
};
