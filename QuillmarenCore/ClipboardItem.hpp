#pragma once

#include "Date.hpp"
#include "Hashing.hpp"
#include "JSONCoding.hpp"

#include <QSharedData>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

// One remembered clip of the clipboard history. Everything but the copy time and the recognised
// text is fixed when the clip is made. A value: copies share one record until one of them is
// changed, so handing out lists of clips (the page's rows, a filter's result) copies no text.
class ClipboardItem {
public:
    // What was copied. Stored by its raw value ("text", "link", "image", "file").
    enum class Kind { text, link, image, file };

    // Every kind, in declaration order.
    static constexpr std::array<Kind, 4> allKinds{Kind::text, Kind::link, Kind::image, Kind::file};

    static QString rawValue(Kind kind);
    // Nothing for any text other than the four raw values (exact, case-sensitive).
    static std::optional<Kind> kindFromRawValue(QStringView raw);

    // An empty text clip, for containers; real clips are made with all nine values.
    ClipboardItem();
    ClipboardItem(QUuid id, Kind kind, std::optional<QString> text, QStringList filePaths,
                  std::optional<QString> imageFileName, QString contentHash, Date copiedAt,
                  std::optional<QString> sourceApp, std::optional<QString> ocrText);

    // A moved-from clip is still a whole clip (moving shares or swaps the record), never a shell.
    ClipboardItem(const ClipboardItem& other) = default;
    ClipboardItem(ClipboardItem&& other) noexcept : d(other.d) {}
    ClipboardItem& operator=(const ClipboardItem& other) = default;
    ClipboardItem& operator=(ClipboardItem&& other) noexcept
    {
        d.swap(other.d);
        return *this;
    }
    ~ClipboardItem() = default;

    // Identity of this record; every capture makes a fresh one.
    const QUuid& id() const { return d->m_id; }
    Kind kind() const { return d->m_kind; }
    // The copied text of a text or link clip.
    const std::optional<QString>& text() const { return d->m_text; }
    // Absolute paths of a file clip, in clipboard order; empty for the other kinds.
    const QStringList& filePaths() const { return d->m_filePaths; }
    // Bare name of an image clip's PNG file in "Clipboard/Images".
    const std::optional<QString>& imageFileName() const { return d->m_imageFileName; }
    // SHA-256 of the content as 64 lower-case hex digits (ClipboardHash).
    const QString& contentHash() const { return d->m_contentHash; }
    // When the content was copied; restarted when a pinned secret is unpinned.
    Date copiedAt() const { return d->m_copiedAt; }
    void setCopiedAt(Date date) { d->m_copiedAt = date; }
    // Identifier of the application that was in front when the content was copied.
    const std::optional<QString>& sourceApp() const { return d->m_sourceApp; }
    // Text recognised in an image clip, filled in later.
    const std::optional<QString>& ocrText() const { return d->m_ocrText; }
    void setOCRText(std::optional<QString> text) { d->m_ocrText = std::move(text); }

    // A text too large for the history document is kept in a file of its own beside it: then
    // `text` holds only its beginning and this names the file (bare name, stored as
    // "textFileName", a key readers of the plain form pass over). Absent for every other clip.
    const std::optional<QString>& textFileName() const { return d->m_textFileName; }
    // Makes this clip one whose whole text lies in `fileName`: `text` becomes `beginning`, and the
    // secret check, worked out on the whole text, is remembered.
    void keepTextInFile(QString fileName, QString beginning, bool secret);

    // The line a clip row shows: the first non-empty line of a text or link, "Image" for an image,
    // the file names joined with ", " for files.
    QString title() const;

    // A text clip whose text holds a credential. Links, images and files never are.
    // The answer is worked out once per record (the text never changes) and travels with copies,
    // so searching and expiring a large history do not run the patterns again and again.
    bool isSecret() const;

    JSONCoding::Json toJson() const;
    static ClipboardItem fromJson(const JSONCoding::Json& json);
    // The same form written and read without the tree, for large histories.
    void write(JSONCoding::Writer& writer) const;
    static ClipboardItem read(JSONCoding::Reader& reader);

    // All nine fields and the text's file; the remembered secret check is no part of the value.
    friend bool operator==(const ClipboardItem& a, const ClipboardItem& b);

private:
    enum Secrecy : std::uint8_t { unknown, notSecret, secret };

    struct Fields : QSharedData {
        Fields() = default;
        Fields(const Fields& other);
        Fields& operator=(const Fields&) = delete;

        QUuid m_id;
        Kind m_kind = Kind::text;
        std::optional<QString> m_text;
        QStringList m_filePaths;
        std::optional<QString> m_imageFileName;
        QString m_contentHash;
        Date m_copiedAt;
        std::optional<QString> m_sourceApp;
        std::optional<QString> m_ocrText;
        std::optional<QString> m_textFileName;
        // Atomic: records are shared between threads read-only, and a read may fill this in.
        mutable std::atomic<std::uint8_t> m_secrecy = unknown;
    };
    static const QSharedDataPointer<Fields>& emptyFields();

    QSharedDataPointer<Fields> d;
};

size_t qHash(const ClipboardItem& item, size_t seed = 0) noexcept;

template <>
struct JSONCoding::Coder<ClipboardItem::Kind> {
    static Json encode(ClipboardItem::Kind kind) { return toStdString(ClipboardItem::rawValue(kind)); }
    static ClipboardItem::Kind decode(const Json& json);
    static void write(Writer& writer, ClipboardItem::Kind kind) { writer.string(ClipboardItem::rawValue(kind)); }
    static ClipboardItem::Kind read(Reader& reader);
};
