#pragma once

#include <QDBusConnection>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// One MPRIS media player on the session bus, as the adapter reads it: its bus name, its desktop
// entry and the properties of its player interface. The one-shot modes read with blocking calls
// with a short time-out (nothing else waits on them); the stream sends the same calls without
// waiting, so that a player that is slow to answer holds up nothing but itself.
namespace Mpris {

inline constexpr const char* namePrefix = "org.mpris.MediaPlayer2.";
inline constexpr const char* objectPath = "/org/mpris/MediaPlayer2";
inline constexpr const char* rootInterface = "org.mpris.MediaPlayer2";
inline constexpr const char* playerInterface = "org.mpris.MediaPlayer2.Player";
inline constexpr int callTimeout = 2000; // milliseconds

// Where a running stream answers which player it reports (`ShownPlayer`), so that the one-shot
// modes command the player whose track is on screen. The newest stream holds the name. A stream
// answers at once (it never waits on a player), so the time-out only ends the wait on one that is
// stuck.
inline constexpr const char* adapterName = "org.quillmaren.Quillmaren.NowPlaying";
inline constexpr const char* adapterPath = "/org/quillmaren/Quillmaren/NowPlaying";
inline constexpr const char* adapterInterface = "org.quillmaren.Quillmaren.NowPlaying";
inline constexpr int adapterTimeout = 2000; // milliseconds

// Whether a bus name is an MPRIS player's ("org.mpris.MediaPlayer2.vlc").
bool isPlayerName(const QString& busName);

// A value received from the bus with every nested D-Bus container unpacked into plain maps,
// lists and scalars.
QVariant plain(const QVariant& value);

// The call that reads all properties of one interface of the player.
QDBusMessage getAll(const QString& busName, const char* interface);

// The properties a reply to `getAll` carries, unpacked; empty for an error or a time-out.
QVariantMap propertiesOf(const QDBusMessage& reply);

// All properties of one interface of the player, unpacked; empty when the call fails. Blocks for
// up to `callTimeout`.
QVariantMap properties(const QDBusConnection& bus, const QString& busName, const char* interface);

// The MPRIS players on the bus, by bus name in ascending order.
QStringList playerNames(const QDBusConnection& bus);

} // namespace Mpris

// What the adapter knows of one player.
struct MprisPlayer {
    QString busName;               // "org.mpris.MediaPlayer2.vlc"
    QString desktopEntry;          // the player's desktop entry (no ".desktop"); may be empty
    QVariantMap metadata;          // the current track's metadata ("xesam:title", "mpris:length", ...)
    QString playbackStatus;        // "Playing", "Paused" or "Stopped"
    double rate = 1.0;
    qint64 positionMicros = 0;     // the position when it was read
    qint64 positionReadAtMicros = 0; // when that was, in microseconds since 1970 (wall clock)
    bool reportsPosition = false;  // whether the player ever told its position

    bool isPlaying() const { return playbackStatus == QLatin1String("Playing"); }

    // The application identifier the stream reports: the desktop entry, else the part of the bus
    // name after the MPRIS prefix.
    QString bundleIdentifier() const;
    // The track identifier of the metadata, when it names a track.
    std::optional<QString> trackId() const;

    // Applies the properties of the player interface (any subset of them). A player that does not
    // tell its position (a live stream, some browsers) is taken to be at the start of its track
    // when the track is first seen: its elapsed time counts from then.
    void applyPlayerProperties(const QVariantMap& values, qint64 nowMicros);
    // Applies a change the player announced (PropertiesChanged), which seldom carries the position:
    // without it, a player that was playing has moved on at its rate since it was read, and it is
    // there when the change (a pause, another rate) takes effect, until a read tells it again.
    void applyAnnouncedProperties(const QVariantMap& values, qint64 nowMicros);
};

// The wall clock in microseconds since 1970.
qint64 currentMicros();
