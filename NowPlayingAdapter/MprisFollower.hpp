#pragma once

#include "Artwork.hpp"
#include "MprisPlayer.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMap>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <optional>

// Stream mode: follows every MPRIS player on the bus and writes one record whenever what the
// preferred player reports changes (the first record holds the whole state).
//
// The preferred player is the one that most recently started playing; while none plays, the
// one already reported stays, else a paused one before a stopped one, else the newest. Players
// are found when they appear (NameOwnerChanged) and dropped when they leave. A change they announce
// (PropertiesChanged) counts at once, in the order announced, and their properties are then read
// again, which also re-reads the position, since players do not announce its steady progress. A seek (Seeked) carries the new
// position. `lost` is emitted when the bus connection goes away (its Disconnected signal; nothing
// is polled, so the stream sleeps while no player changes). On the bus it answers which player it
// reports (`ShownPlayer`, under the adapter's name), for the one-shot modes.
//
// Players are read without waiting for them: each read is an asynchronous call, one at a time per
// player and interface (changes announced meanwhile are read once it is answered), so a player
// that is slow to answer or never does delays neither what is reported of the others nor the
// answer to `ShownPlayer`. A player takes part in the choice once its first reads are answered (or
// have timed out); an answer meant for a player that has left or been replaced since is dropped.
// The first record waits for the players present at the start to be read, but not longer than
// `firstRecordPatience`, so that a restarted stream does not report "nothing" for a moment.
class MprisFollower : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quillmaren.Quillmaren.NowPlaying") // Mpris::adapterInterface

public:
    using Writer = std::function<void(const QByteArray& line)>;

    static constexpr int firstRecordPatience = 500; // milliseconds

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
    // A read of one interface of a player: at most one call under way, and whether a change
    // announced meanwhile asks for another.
    struct Read {
        bool underway = false;
        bool again = false;
        bool answered = false; // at least once, if only by an error or a time-out
    };
    struct Entry {
        QString owner;          // unique connection name, the sender of its signals
        quint64 appearance = 0; // this appearance of the name; answers for an earlier one are dropped
        MprisPlayer player;
        quint64 playingSince = 0; // when it last turned to playing (a sequence number); 0 never
        quint64 seen = 0;         // when it appeared or last changed
        Read root;
        Read controls;

        // Both interfaces have been read, so it takes part in the choice.
        bool known() const { return root.answered && controls.answered; }
    };
    enum class Interface { root, player };
    enum class Change { read, announced };

    void addPlayer(const QString& name, const QString& owner);
    void read(Entry& entry, Interface interface);
    void answered(const QString& name, quint64 appearance, Interface interface, const QDBusMessage& reply);
    void change(Entry& entry, const QVariantMap& values, Change how);
    Entry* entryOfSender(const QString& sender);
    QString preferred() const;
    void publish();
    void allowFirstRecord();

    QDBusConnection m_bus;
    Writer m_write;
    QMap<QString, Entry> m_players; // by bus name
    QString m_current;
    quint64 m_sequence = 0;
    quint64 m_appearances = 0;
    Artwork m_artwork;
    std::optional<QVariantMap> m_sent;
    bool m_recording = false; // the first record may be written
    QTimer m_firstRecordDue;
};
