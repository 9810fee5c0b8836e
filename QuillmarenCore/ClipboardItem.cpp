#include "ClipboardItem.hpp"

#include "ClipboardSecrets.hpp"

#include <QRegularExpression>

using namespace JSONCoding;

QString ClipboardItem::rawValue(Kind kind)
{
    switch (kind) {
    case Kind::text: return QStringLiteral("text");
    case Kind::link: return QStringLiteral("link");
    case Kind::image: return QStringLiteral("image");
    case Kind::file: return QStringLiteral("file");
    }
    return {};
}

std::optional<ClipboardItem::Kind> ClipboardItem::kindFromRawValue(QStringView raw)
{
    for (const Kind kind : allKinds) {
        if (raw == rawValue(kind))
            return kind;
    }
    return std::nullopt;
}

ClipboardItem::ClipboardItem(QUuid id, Kind kind, std::optional<QString> text, QStringList filePaths,
                             std::optional<QString> imageFileName, QString contentHash, Date copiedAt,
                             std::optional<QString> sourceApp, std::optional<QString> ocrText)
    : m_id(id),
      m_kind(kind),
      m_text(std::move(text)),
      m_filePaths(std::move(filePaths)),
      m_imageFileName(std::move(imageFileName)),
      m_contentHash(std::move(contentHash)),
      m_copiedAt(copiedAt),
      m_sourceApp(std::move(sourceApp)),
      m_ocrText(std::move(ocrText))
{
}

ClipboardItem::ClipboardItem(const ClipboardItem& other)
    : m_id(other.m_id),
      m_kind(other.m_kind),
      m_text(other.m_text),
      m_filePaths(other.m_filePaths),
      m_imageFileName(other.m_imageFileName),
      m_contentHash(other.m_contentHash),
      m_copiedAt(other.m_copiedAt),
      m_sourceApp(other.m_sourceApp),
      m_ocrText(other.m_ocrText),
      m_textFileName(other.m_textFileName),
      m_secrecy(other.m_secrecy.load(std::memory_order_relaxed))
{
}

ClipboardItem::ClipboardItem(ClipboardItem&& other) noexcept
    : m_id(other.m_id),
      m_kind(other.m_kind),
      m_text(std::move(other.m_text)),
      m_filePaths(std::move(other.m_filePaths)),
      m_imageFileName(std::move(other.m_imageFileName)),
      m_contentHash(std::move(other.m_contentHash)),
      m_copiedAt(other.m_copiedAt),
      m_sourceApp(std::move(other.m_sourceApp)),
      m_ocrText(std::move(other.m_ocrText)),
      m_textFileName(std::move(other.m_textFileName)),
      m_secrecy(other.m_secrecy.load(std::memory_order_relaxed))
{
}

ClipboardItem& ClipboardItem::operator=(const ClipboardItem& other)
{
    if (this != &other)
        *this = ClipboardItem(other);
    return *this;
}

ClipboardItem& ClipboardItem::operator=(ClipboardItem&& other) noexcept
{
    m_id = other.m_id;
    m_kind = other.m_kind;
    m_text = std::move(other.m_text);
    m_filePaths = std::move(other.m_filePaths);
    m_imageFileName = std::move(other.m_imageFileName);
    m_contentHash = std::move(other.m_contentHash);
    m_copiedAt = other.m_copiedAt;
    m_sourceApp = std::move(other.m_sourceApp);
    m_ocrText = std::move(other.m_ocrText);
    m_textFileName = std::move(other.m_textFileName);
    m_secrecy.store(other.m_secrecy.load(std::memory_order_relaxed), std::memory_order_relaxed);
    return *this;
}

bool operator==(const ClipboardItem& a, const ClipboardItem& b)
{
    return a.m_id == b.m_id && a.m_kind == b.m_kind && a.m_text == b.m_text && a.m_filePaths == b.m_filePaths
           && a.m_imageFileName == b.m_imageFileName && a.m_contentHash == b.m_contentHash
           && a.m_copiedAt == b.m_copiedAt && a.m_sourceApp == b.m_sourceApp && a.m_ocrText == b.m_ocrText
           && a.m_textFileName == b.m_textFileName;
}

void ClipboardItem::keepTextInFile(QString fileName, QString beginning, bool secret)
{
    m_textFileName = std::move(fileName);
    m_text = std::move(beginning);
    m_secrecy.store(m_kind == Kind::text ? (secret ? Secrecy::secret : Secrecy::notSecret) : Secrecy::unknown,
                    std::memory_order_relaxed);
}

namespace {

// The part of a path after its last slash, a trailing slash ignored.
QStringView lastPathComponent(QStringView path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0 || path.size() == 1)
        return path;
    return path.mid(slash + 1);
}

} // namespace

QString ClipboardItem::title() const
{
    switch (m_kind) {
    case Kind::text:
    case Kind::link: {
        if (!m_text)
            return {};
        // \R is every line break: LF, VT, FF, CR, CR LF, NEL, LINE and PARAGRAPH SEPARATOR.
        static const QRegularExpression lineBreak(QStringLiteral("\\R"));
        qsizetype start = 0;
        const QString& text = *m_text;
        QRegularExpressionMatchIterator breaks = lineBreak.globalMatch(text);
        while (breaks.hasNext()) {
            const QRegularExpressionMatch found = breaks.next();
            if (found.capturedStart() > start)
                return text.mid(start, found.capturedStart() - start);
            start = found.capturedEnd();
        }
        return text.mid(start);
    }
    case Kind::image: return QStringLiteral("Image");
    case Kind::file: {
        QStringList names;
        names.reserve(m_filePaths.size());
        for (const QString& path : m_filePaths)
            names.append(lastPathComponent(path).toString());
        return names.join(QStringLiteral(", "));
    }
    }
    return {};
}

bool ClipboardItem::isSecret() const
{
    if (m_kind != Kind::text)
        return false;
    std::uint8_t known = m_secrecy.load(std::memory_order_relaxed);
    if (known == unknown) {
        known = ClipboardSecrets::isSecret(m_text.value_or(QString())) ? secret : notSecret;
        m_secrecy.store(known, std::memory_order_relaxed);
    }
    return known == secret;
}

Json ClipboardItem::toJson() const
{
    return ObjectWriter()
        .field("id", m_id)
        .field("kind", m_kind)
        .optional("text", m_text)
        .field("filePaths", m_filePaths)
        .optional("imageFileName", m_imageFileName)
        .field("contentHash", m_contentHash)
        .field("copiedAt", m_copiedAt)
        .optional("sourceApp", m_sourceApp)
        .optional("ocrText", m_ocrText)
        .optional("textFileName", m_textFileName)
        .take();
}

ClipboardItem ClipboardItem::fromJson(const Json& json)
{
    const ObjectReader reader(json);
    ClipboardItem clip{
        reader.required<QUuid>("id"),
        reader.required<Kind>("kind"),
        reader.optional<QString>("text"),
        reader.required<QStringList>("filePaths"),
        reader.optional<QString>("imageFileName"),
        reader.required<QString>("contentHash"),
        reader.required<Date>("copiedAt"),
        reader.optional<QString>("sourceApp"),
        reader.optional<QString>("ocrText"),
    };
    clip.m_textFileName = reader.optional<QString>("textFileName");
    return clip;
}

void ClipboardItem::write(Writer& writer) const
{
    // Keys in byte order, as the tree form has them.
    FieldWriter(writer)
        .field("contentHash", m_contentHash)
        .field("copiedAt", m_copiedAt)
        .field("filePaths", m_filePaths)
        .field("id", m_id)
        .optional("imageFileName", m_imageFileName)
        .field("kind", m_kind)
        .optional("ocrText", m_ocrText)
        .optional("sourceApp", m_sourceApp)
        .optional("text", m_text)
        .optional("textFileName", m_textFileName)
        .end();
}

ClipboardItem ClipboardItem::read(Reader& reader)
{
    std::optional<QUuid> id;
    std::optional<Kind> kind;
    std::optional<QString> text;
    std::optional<QStringList> filePaths;
    std::optional<QString> imageFileName;
    std::optional<QString> contentHash;
    std::optional<Date> copiedAt;
    std::optional<QString> sourceApp;
    std::optional<QString> ocrText;
    std::optional<QString> textFileName;
    FieldReader fields(reader);
    while (const auto key = fields.next()) {
        if (*key == "id")
            fields.read(id);
        else if (*key == "kind")
            fields.read(kind);
        else if (*key == "text")
            fields.read(text);
        else if (*key == "filePaths")
            fields.read(filePaths);
        else if (*key == "imageFileName")
            fields.read(imageFileName);
        else if (*key == "contentHash")
            fields.read(contentHash);
        else if (*key == "copiedAt")
            fields.read(copiedAt);
        else if (*key == "sourceApp")
            fields.read(sourceApp);
        else if (*key == "ocrText")
            fields.read(ocrText);
        else if (*key == "textFileName")
            fields.read(textFileName);
        else
            fields.skip();
    }
    ClipboardItem clip{
        FieldReader::required(id, "id"),
        FieldReader::required(kind, "kind"),
        std::move(text),
        FieldReader::required(filePaths, "filePaths"),
        std::move(imageFileName),
        FieldReader::required(contentHash, "contentHash"),
        FieldReader::required(copiedAt, "copiedAt"),
        std::move(sourceApp),
        std::move(ocrText),
    };
    clip.m_textFileName = std::move(textFileName);
    return clip;
}

namespace {
ClipboardItem::Kind kindFromText(const QString& raw)
{
    const auto kind = ClipboardItem::kindFromRawValue(raw);
    if (!kind)
        throw DecodeError("unknown clip kind: " + toStdString(raw));
    return *kind;
}
} // namespace

ClipboardItem::Kind JSONCoding::Coder<ClipboardItem::Kind>::decode(const Json& json)
{
    return kindFromText(Coder<QString>::decode(json));
}

ClipboardItem::Kind JSONCoding::Coder<ClipboardItem::Kind>::read(Reader& reader)
{
    return kindFromText(reader.readString());
}

size_t qHash(const ClipboardItem& item, size_t seed) noexcept
{
    return Hasher(seed)
        .add(item.id())
        .add(item.kind())
        .add(item.text())
        .add(item.filePaths())
        .add(item.imageFileName())
        .add(item.contentHash())
        .add(item.copiedAt())
        .add(item.sourceApp())
        .add(item.ocrText())
        .add(item.textFileName())
        .value();
}
