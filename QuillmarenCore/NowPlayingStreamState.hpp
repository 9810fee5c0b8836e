#pragma once

#include "Clock.hpp"
#include "JSONValue.hpp"
#include "NowPlayingTrack.hpp"

#include <QByteArrayView>
#include <QString>

#include <map>
#include <optional>

// The now-playing adapter's key-value state, merged line by line from its stream of JSON
// objects {"type", "diff", "payload"}, and the track built from it.
//
// The artwork comes as several megabytes of Base64 text that most records leave as it is (a
// progress update, a pause): the state remembers the text it decoded last and what that gave, and
// decodes only a text that differs.
struct NowPlayingStreamState {
    using Fields = std::map<QString, JSONValue>;

    std::optional<NowPlayingTrack> track; // absent when the fields lack a bundle identifier or title
    Fields fields;

    // Folds one line (without its newline) into the state. Only "data" lines apply: a diff
    // updates the fields (a null value removes its key), any other line replaces them without
    // their null entries; the track is then rebuilt. Answers true exactly when a "data" line was
    // applied. A line that is not such a JSON object, or of another type, changes nothing.
    // `clock` stamps a track that arrives without a timestamp.
    bool apply(QByteArrayView line, const Clock& clock = Clock::system());

    // The track the fields describe, or nothing without a string bundle identifier and title.
    static std::optional<NowPlayingTrack> makeTrack(const Fields& fields, const Clock& clock = Clock::system());

    // Equal tracks and fields; what was decoded last is no part of the value.
    friend bool operator==(const NowPlayingStreamState& a, const NowPlayingStreamState& b)
    {
        return a.track == b.track && a.fields == b.fields;
    }

private:
    struct DecodedArtwork {
        QString text;
        std::optional<QByteArray> bytes;
    };
    std::optional<DecodedArtwork> m_decodedArtwork; // the artwork text of the last track, decoded
};
