#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The cover art a player names in its metadata ("mpris:artUrl"), read for the stream: only from a
// local file (a "file:" URL naming a regular file), never from the network and never through a
// shell, and only up to `maximumSize` bytes. The last file read is kept, so a record that repeats
// the same unchanged file does not read it again.
class Artwork {
public:
    // Large enough for any real cover, small enough that its stream line stays a few megabytes.
    static constexpr qint64 maximumSize = 8 * 1024 * 1024;

    explicit Artwork(qint64 maximum = maximumSize) : m_maximum(maximum) {}

    // The file's bytes in Base64, or nothing for an empty or non-local URL, a missing, special or
    // oversized file, or one that cannot be read.
    std::optional<QByteArray> base64(const QString& artUrl);

private:
    qint64 m_maximum;
    QString m_path;
    qint64 m_size = -1;
    QDateTime m_modified;
    std::optional<QByteArray> m_encoded;
};
