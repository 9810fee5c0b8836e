#pragma once

#include "MprisPlayer.hpp"

#include <QByteArray>
#include <QVariantMap>

#include <optional>

// The stream's records: one JSON object per line, {"type": "data", "diff": <bool>, "payload": {...}},
// whose payload keys are the ones the application's stream state reads ("bundleIdentifier",
// "title", "artist", "album", "playing", "playbackRate", "timestampEpochMicros", "durationMicros",
// "elapsedTimeMicros", "artworkData"). Times and durations are in microseconds.
namespace StreamRecord {

// The payload describing `player` (its artwork, in Base64, handed in); no player gives the empty
// payload, which tells the reader that nothing is playing.
QVariantMap payload(const MprisPlayer* player, const std::optional<QByteArray>& artworkBase64);

// The line (without its newline) that takes a reader from `previous` to `next`: the whole payload
// when nothing was sent before, else a diff holding each changed key and null for each key that is
// gone; nothing when the two are equal.
std::optional<QByteArray> line(const std::optional<QVariantMap>& previous, const QVariantMap& next);

} // namespace StreamRecord
