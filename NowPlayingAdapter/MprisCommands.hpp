#pragma once

#include <QDBusConnection>
#include <QString>

#include <optional>

// The one-shot modes: a transport command or a seek sent to the player a running stream reports
// (the one whose track is on screen), and to no other: while that stream shows no player, or does
// not answer within `Mpris::adapterTimeout`, nothing is sent. Only without a stream on the bus do
// they choose for themselves: a player that is playing, else a paused one, else any (by bus name
// among equals).
namespace MprisCommands {

// The player interface's method for a command's number: 0 Play, 1 Pause, 2 PlayPause, 3 Stop,
// 4 Next, 5 Previous; nothing for any other number.
std::optional<QString> methodFor(int command);

// The player a one-shot command goes to; empty when there is none or it cannot be known.
QString preferredPlayer(const QDBusConnection& bus);

// Sends the command; false when there is no player or it refused.
bool send(const QDBusConnection& bus, int command);

// Moves the playing track to `positionMicros`: SetPosition with the track's identifier, or, for a
// player that names no track, Seek by the distance from its current position. False when there
// is no player or it refused.
bool seek(const QDBusConnection& bus, qint64 positionMicros);

} // namespace MprisCommands
