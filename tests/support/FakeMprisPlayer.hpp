#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class FakeMprisPlayer;

// The root interface of a stand-in MPRIS player.
class FakeMprisRoot : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(QString Identity MEMBER identity)
    Q_PROPERTY(QString DesktopEntry MEMBER desktopEntry)

public:
    explicit FakeMprisRoot(QObject* player) : QDBusAbstractAdaptor(player) {}
    QString identity = QStringLiteral("Fake Player");
    QString desktopEntry;
};

// The player interface of a stand-in MPRIS player; its methods are recorded by the player.
class FakeMprisControls : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus MEMBER playbackStatus)
    Q_PROPERTY(double Rate MEMBER rate)
    Q_PROPERTY(QVariantMap Metadata MEMBER metadata)
    Q_PROPERTY(qlonglong Position MEMBER position)

public:
    explicit FakeMprisControls(FakeMprisPlayer* player);

    QString playbackStatus = QStringLiteral("Stopped");
    double rate = 1.0;
    QVariantMap metadata;
    qlonglong position = 0;

public Q_SLOTS:
    void Play();
    void Pause();
    void PlayPause();
    void Stop();
    void Next();
    void Previous();
    void Seek(qlonglong offset);
    void SetPosition(const QDBusObjectPath& track, qlonglong position);

signals:
    void Seeked(qlonglong position);

private:
    FakeMprisPlayer* m_player;
};

// A media player of the test's own on a test bus: "org.mpris.MediaPlayer2.<name>" with the MPRIS
// root and player interfaces. The test changes its state (each change announced the way players
// do: PropertiesChanged, and Seeked for a jump) and reads the commands it received.
class FakeMprisPlayer : public QObject {
    Q_OBJECT

public:
    // `bus` should be a connection of its own: a player is one client of the bus.
    FakeMprisPlayer(QDBusConnection bus, const QString& name, const QString& desktopEntry = {});
    ~FakeMprisPlayer() override;

    bool isRegistered() const { return m_registered; }
    QString busName() const { return m_busName; }

    // Metadata of a track: "mpris:trackid", "xesam:title", "xesam:artist" (a list), "xesam:album",
    // "mpris:length" (microseconds) and, when given, "mpris:artUrl".
    static QVariantMap track(const QString& id, const QString& title, const QStringList& artists,
                             const QString& album, qlonglong lengthMicros, const QString& artUrl = {});

    void setMetadata(const QVariantMap& metadata);
    void setStatus(const QString& status);
    // The position moves silently, as it does while a player plays.
    void setPosition(qlonglong micros) { m_controls->position = micros; }
    // A jump: the new position and the Seeked signal.
    void jumpTo(qlonglong micros);
    // Gives up the bus name, as a player does when it quits.
    void leave();

    // Received commands: "Next", "PlayPause", "Seek <offset>", "SetPosition <track> <position>", ...
    QStringList calls;

private:
    friend class FakeMprisControls;
    void announce(const QVariantMap& changed);

    QDBusConnection m_bus;
    QString m_busName;
    FakeMprisRoot* m_root;
    FakeMprisControls* m_controls;
    bool m_registered = false;
};
