#pragma once

#include "Date.hpp"
#include "Hashing.hpp"
#include "JSONCoding.hpp"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <array>
#include <optional>

// One remembered clip of the clipboard history.
struct ClipboardItem {
    // What was copied. Stored by its raw value ("text", "link", "image", "file").
    enum class Kind { text, link, image, file };

    // Every kind, in declaration order.
    static constexpr std::array<Kind, 4> allKinds{Kind::text, Kind::link, Kind::image, Kind::file};

    static QString rawValue(Kind kind);
    // Nothing for any text other than the four raw values (exact, case-sensitive).
    static std::optional<Kind> kindFromRawValue(QStringView raw);

    QUuid id;
    Kind kind = Kind::text;
    // The copied text of a text or link clip.
    std::optional<QString> text;
    // Absolute paths of a file clip, in clipboard order; empty for the other kinds.
    QStringList filePaths;
    // Bare name of an image clip's PNG file in "Clipboard/Images".
    std::optional<QString> imageFileName;
    // SHA-256 of the content as 64 lower-case hex digits (ClipboardHash).
    QString contentHash;
    // When the content was copied; restarted when a pinned secret is unpinned.
    Date copiedAt;
    // Identifier of the application that was in front when the content was copied.
    std::optional<QString> sourceApp;
    // Text recognised in an image clip, filled in later.
    std::optional<QString> ocrText;

    // The line a clip row shows: the first non-empty line of a text or link, "Image" for an image,
    // the file names joined with ", " for files.
    QString title() const;

    // A text clip whose text holds a credential. Links, images and files never are.
    bool isSecret() const;

    JSONCoding::Json toJson() const;
    static ClipboardItem fromJson(const JSONCoding::Json& json);

    friend bool operator==(const ClipboardItem&, const ClipboardItem&) = default;
};

size_t qHash(const ClipboardItem& item, size_t seed = 0) noexcept;

template <>
struct JSONCoding::Coder<ClipboardItem::Kind> {
    static Json encode(ClipboardItem::Kind kind) { return toStdString(ClipboardItem::rawValue(kind)); }
    static ClipboardItem::Kind decode(const Json& json);
};
