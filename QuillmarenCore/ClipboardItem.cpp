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

ClipboardItem::Fields::Fields(const Fields& other)
    : QSharedData(other),
      m_id(other.m_id),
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

const QSharedDataPointer<ClipboardItem::Fields>& ClipboardItem::emptyFields()
{
    static const QSharedDataPointer<Fields> empty(new Fields);
    return empty;
}

ClipboardItem::ClipboardItem()
    : d(emptyFields())
{
}

ClipboardItem::ClipboardItem(QUuid id, Kind kind, std::optional<QString> text, QStringList filePaths,
                             std::optional<QString> imageFileName, QString contentHash, Date copiedAt,
                             std::optional<QString> sourceApp, std::optional<QString> ocrText)
    : d(new Fields)
{
    d->m_id = id;
    d->m_kind = kind;
    d->m_text = std::move(text);
    d->m_filePaths = std::move(filePaths);
    d->m_imageFileName = std::move(imageFileName);
    d->m_contentHash = std::move(contentHash);
    d->m_copiedAt = copiedAt;
    d->m_sourceApp = std::move(sourceApp);
    d->m_ocrText = std::move(ocrText);
}

bool operator==(const ClipboardItem& a, const ClipboardItem& b)
{
    const ClipboardItem::Fields& x = *a.d;
    const ClipboardItem::Fields& y = *b.d;
    if (&x == &y)
        return true;
    return x.m_id == y.m_id && x.m_kind == y.m_kind && x.m_text == y.m_text && x.m_filePaths == y.m_filePaths
           && x.m_imageFileName == y.m_imageFileName && x.m_contentHash == y.m_contentHash
           && x.m_copiedAt == y.m_copiedAt && x.m_sourceApp == y.m_sourceApp && x.m_ocrText == y.m_ocrText
           && x.m_textFileName == y.m_textFileName;
}

void ClipboardItem::keepTextInFile(QString fileName, QString beginning, bool secret)
{
    d->m_textFileName = std::move(fileName);
    d->m_text = std::move(beginning);
    d->m_secrecy.store(d->m_kind == Kind::text ? (secret ? Secrecy::secret : Secrecy::notSecret) : Secrecy::unknown,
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
    switch (d->m_kind) {
    case Kind::text:
    case Kind::link: {
        if (!d->m_text)
            return {};
        // \R is every line break: LF, VT, FF, CR, CR LF, NEL, LINE and PARAGRAPH SEPARATOR.
        static const QRegularExpression lineBreak(QStringLiteral("\\R"));
        qsizetype start = 0;
        const QString& text = *d->m_text;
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
        names.reserve(d->m_filePaths.size());
        for (const QString& path : d->m_filePaths)
            names.append(lastPathComponent(path).toString());
        return names.join(QStringLiteral(", "));
    }
    }
    return {};
}

bool ClipboardItem::isSecret() const
{
    if (d->m_kind != Kind::text)
        return false;
    std::uint8_t known = d->m_secrecy.load(std::memory_order_relaxed);
    if (known == unknown) {
        known = ClipboardSecrets::isSecret(d->m_text.value_or(QString())) ? secret : notSecret;
        d->m_secrecy.store(known, std::memory_order_relaxed);
    }
    return known == secret;
}

Json ClipboardItem::toJson() const
{
    return ObjectWriter()
        .field("id", d->m_id)
        .field("kind", d->m_kind)
        .optional("text", d->m_text)
        .field("filePaths", d->m_filePaths)
        .optional("imageFileName", d->m_imageFileName)
        .field("contentHash", d->m_contentHash)
        .field("copiedAt", d->m_copiedAt)
        .optional("sourceApp", d->m_sourceApp)
        .optional("ocrText", d->m_ocrText)
        .optional("textFileName", d->m_textFileName)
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
    clip.d->m_textFileName = reader.optional<QString>("textFileName");
    return clip;
}

void ClipboardItem::write(Writer& writer) const
{
    // Keys in byte order, as the tree form has them.
    FieldWriter(writer)
        .field("contentHash", d->m_contentHash)
        .field("copiedAt", d->m_copiedAt)
        .field("filePaths", d->m_filePaths)
        .field("id", d->m_id)
        .optional("imageFileName", d->m_imageFileName)
        .field("kind", d->m_kind)
        .optional("ocrText", d->m_ocrText)
        .optional("sourceApp", d->m_sourceApp)
        .optional("text", d->m_text)
        .optional("textFileName", d->m_textFileName)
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
    clip.d->m_textFileName = std::move(textFileName);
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
