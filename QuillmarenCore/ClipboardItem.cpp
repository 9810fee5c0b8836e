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
    switch (kind) {
    case Kind::text:
    case Kind::link: {
        if (!text)
            return {};
        // \R is every line break: LF, VT, FF, CR, CR LF, NEL, LINE and PARAGRAPH SEPARATOR.
        static const QRegularExpression lineBreak(QStringLiteral("\\R"));
        qsizetype start = 0;
        QRegularExpressionMatchIterator breaks = lineBreak.globalMatch(*text);
        while (breaks.hasNext()) {
            const QRegularExpressionMatch found = breaks.next();
            if (found.capturedStart() > start)
                return text->mid(start, found.capturedStart() - start);
            start = found.capturedEnd();
        }
        return text->mid(start);
    }
    case Kind::image: return QStringLiteral("Image");
    case Kind::file: {
        QStringList names;
        names.reserve(filePaths.size());
        for (const QString& path : filePaths)
            names.append(lastPathComponent(path).toString());
        return names.join(QStringLiteral(", "));
    }
    }
    return {};
}

bool ClipboardItem::isSecret() const
{
    return kind == Kind::text && ClipboardSecrets::isSecret(text.value_or(QString()));
}

Json ClipboardItem::toJson() const
{
    return ObjectWriter()
        .field("id", id)
        .field("kind", kind)
        .optional("text", text)
        .field("filePaths", filePaths)
        .optional("imageFileName", imageFileName)
        .field("contentHash", contentHash)
        .field("copiedAt", copiedAt)
        .optional("sourceApp", sourceApp)
        .optional("ocrText", ocrText)
        .take();
}

ClipboardItem ClipboardItem::fromJson(const Json& json)
{
    const ObjectReader reader(json);
    return ClipboardItem{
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
}

ClipboardItem::Kind JSONCoding::Coder<ClipboardItem::Kind>::decode(const Json& json)
{
    const QString raw = Coder<QString>::decode(json);
    const auto kind = ClipboardItem::kindFromRawValue(raw);
    if (!kind)
        throw DecodeError("unknown clip kind: " + toStdString(raw));
    return *kind;
}

size_t qHash(const ClipboardItem& item, size_t seed) noexcept
{
    return Hasher(seed)
        .add(item.id)
        .add(item.kind)
        .add(item.text)
        .add(item.filePaths)
        .add(item.imageFileName)
        .add(item.contentHash)
        .add(item.copiedAt)
        .add(item.sourceApp)
        .add(item.ocrText)
        .value();
}
