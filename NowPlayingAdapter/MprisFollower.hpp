#pragma once

#include "Artwork.hpp"
#include "MprisPlayer.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMap>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <optional>

// Stream mode: follows every MPRIS player on the bus and writes one record whenever what the
// preferred player reports changes (the first record holds the whole state).
//
// The preferred player is the one that most recently started playing; while none plays, the
// one already reported stays, else a paused one before a stopped one, else the newest. Players
// are found when they appear (NameOwnerChanged) and dropped when they leave; their properties are
// read again whenever they announce a change (PropertiesChanged), which also re-reads the
// position, since players do not announce its steady progress. A seek (Seeked) carries the new
// position. `lost` is emitted when the bus connection goes away (its Disconnected signal; nothing
// is polled, so the stream sleeps while no player changes). On the bus it answers which player it
// reports (`ShownPlayer`, under the adapter's name), for the one-shot modes.
class MprisFollower : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quillmaren.Quillmaren.NowPlaying") // Mpris::adapterInterface

public:
    using Writer = std::function<void(const QByteArray& line)>;

    MprisFollower(QDBusConnection bus, Writer write, QObject* parent = nullptr);

    // Subscribes to the bus's signals, reads the players there and writes the first record.
    // False when the bus is not connected.
    bool start();

public Q_SLOTS:
    // The bus name of the player whose state the stream reports; empty while there is none.
    Q_SCRIPTABLE QString ShownPlayer() const { return m_current; }

signals:
    void lost();

private Q_SLOTS:
    void nameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);
    void propertiesChanged(const QDBusMessage& message);
    void seeked(const QDBusMessage& message);
    void disconnected();

private:
    struct Entry {
        QString owner;          // unique connection name, the sender of its signals
        MprisPlayer player;
        quint64 playingSince = 0; // when it last turned to playing (a sequence number); 0 never
        quint64 seen = 0;         // when it appeared or last changed
    };

    void addPlayer(const QString& name, const QString& owner);
    void refresh(Entry& entry);
    Entry* entryOfSender(const QString& sender);
    QString preferred() const;
    void publish();

    QDBusConnection m_bus;
    Writer m_write;
    QMap<QString, Entry> m_players; // by bus name
    QString m_current;
    quint64 m_sequence = 0;
    Artwork m_artwork;
    std::optional<QVariantMap> m_sent;
};
