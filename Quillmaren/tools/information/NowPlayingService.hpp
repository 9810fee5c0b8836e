#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The now-playing monitor: what the services container starts and stops. The adapter process
// and the track grow around this.
class NowPlayingService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    // The playing item (title, isPlaying), or undefined; its artwork as an image URL, or empty.
    Q_PROPERTY(QVariant track READ track NOTIFY trackChanged)
    Q_PROPERTY(QString artworkSource READ artworkSource NOTIFY trackChanged)

public:
    explicit NowPlayingService(QObject* parent = nullptr);

    bool isRunning() const { return m_running; }
    QVariant track() const { return m_track; }
    QString artworkSource() const { return m_artworkSource; }

    // Starts following the players; nothing while it runs.
    virtual void start();
    // Stops following them; safe when stopped.
    virtual void stop();

signals:
    void isRunningChanged();
    void trackChanged();

protected:
    void setRunning(bool running);
    void setTrack(const QVariant& track, const QString& artworkSource = {})
    {
        m_track = track;
        m_artworkSource = artworkSource;
        emit trackChanged();
    }

private:
    bool m_running = false;
    QVariant m_track;
    QString m_artworkSource;
};
