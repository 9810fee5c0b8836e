#include "NowPlayingStreamState.hpp"

namespace {

// One line of the adapter's stream.
struct Message {
    QString type;
    bool diff = false;
    NowPlayingStreamState::Fields payload;

    static Message fromJson(const JSONCoding::Json& json)
    {
        JSONCoding::ObjectReader reader(json);
        return Message{reader.required<QString>("type"), reader.required<bool>("diff"),
                       reader.required<NowPlayingStreamState::Fields>("payload")};
    }
};

std::optional<Message> decodeMessage(QByteArrayView line)
{
    try {
        return Message::fromJson(JSONCoding::parse(line));
    } catch (const JSONCoding::DecodeError&) {
        return std::nullopt;
    } catch (const JSONCoding::Json::exception&) {
        return std::nullopt;
    }
}

std::optional<QString> stringField(const NowPlayingStreamState::Fields& fields, const char* key)
{
    const auto it = fields.find(QString::fromLatin1(key));
    return it == fields.end() ? std::nullopt : it->second.stringValue();
}

std::optional<double> numberField(const NowPlayingStreamState::Fields& fields, const char* key)
{
    const auto it = fields.find(QString::fromLatin1(key));
    return it == fields.end() ? std::nullopt : it->second.numberValue();
}

std::optional<bool> boolField(const NowPlayingStreamState::Fields& fields, const char* key)
{
    const auto it = fields.find(QString::fromLatin1(key));
    return it == fields.end() ? std::nullopt : it->second.boolValue();
}

std::optional<QString> nonEmpty(std::optional<QString> text)
{
    if (text && text->isEmpty())
        return std::nullopt;
    return text;
}

bool isBase64Character(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'
           || c == '=';
}

// Base64 with every character outside its alphabet ignored; nothing when what remains does not decode.
std::optional<QByteArray> decodeArtwork(const QString& text)
{
    // A character outside ASCII is never one of the alphabet, in whatever encoding.
    QByteArray kept(text.size(), Qt::Uninitialized);
    char* end = kept.data();
    for (const QChar c : text) {
        if (c.unicode() < 0x80 && isBase64Character(char(c.unicode())))
            *end++ = char(c.unicode());
    }
    kept.truncate(end - kept.constData());
    auto decoded = QByteArray::fromBase64Encoding(kept, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

// The track the fields describe, all but its artwork.
std::optional<NowPlayingTrack> trackWithoutArtwork(const NowPlayingStreamState::Fields& fields, const Clock& clock)
{
    const auto bundleIdentifier = stringField(fields, "bundleIdentifier");
    const auto title = stringField(fields, "title");
    if (!bundleIdentifier || !title)
        return std::nullopt;

    NowPlayingTrack track;
    track.bundleIdentifier = *bundleIdentifier;
    track.title = *title;
    track.artist = nonEmpty(stringField(fields, "artist"));
    track.album = nonEmpty(stringField(fields, "album"));
    track.isPlaying = boolField(fields, "playing").value_or(false);

    const auto rate = numberField(fields, "playbackRate");
    track.playbackRate = rate && *rate > 0 ? *rate : (track.isPlaying ? 1.0 : 0.0);

    const auto timestampMicros = numberField(fields, "timestampEpochMicros");
    track.timestamp = timestampMicros ? Date::fromUnixSeconds(*timestampMicros / 1'000'000.0) : clock.now();

    if (const auto durationMicros = numberField(fields, "durationMicros"))
        track.duration = *durationMicros / 1'000'000.0;
    track.elapsed = numberField(fields, "elapsedTimeMicros").value_or(0.0) / 1'000'000.0;
    return track;
}

} // namespace

bool NowPlayingStreamState::apply(QByteArrayView line, const Clock& clock)
{
    const auto message = decodeMessage(line);
    if (!message || message->type != QLatin1String("data"))
        return false;

    if (message->diff) {
        for (const auto& [key, value] : message->payload) {
            if (value.isNull())
                fields.erase(key);
            else
                fields.insert_or_assign(key, value);
        }
    } else {
        fields.clear();
        for (const auto& [key, value] : message->payload)
            if (!value.isNull())
                fields.emplace(key, value);
    }
    const auto artwork = stringField(fields, "artworkData");
    if (!artwork)
        m_decodedArtwork.reset(); // nothing holds on to a text that is gone
    track = trackWithoutArtwork(fields, clock);
    if (track && artwork) {
        if (!m_decodedArtwork || m_decodedArtwork->text != *artwork)
            m_decodedArtwork = DecodedArtwork{*artwork, decodeArtwork(*artwork)};
        track->artworkData = m_decodedArtwork->bytes;
    }
    return true;
}

std::optional<NowPlayingTrack> NowPlayingStreamState::makeTrack(const Fields& fields, const Clock& clock)
{
    auto track = trackWithoutArtwork(fields, clock);
    if (const auto artwork = stringField(fields, "artworkData"); track && artwork)
        track->artworkData = decodeArtwork(*artwork);
    return track;
}
