#pragma once

#include "ClipboardHash.hpp"
#include "ClipboardItem.hpp"
#include "QtPrinters.hpp"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>
#include <ostream>

// Readable failure messages.
inline void PrintTo(const ClipboardItem& item, std::ostream* out)
{
    *out << ClipboardItem::rawValue(item.kind()).toStdString() << " \"" << item.title().toStdString() << "\" @"
         << item.copiedAt().sinceReference;
}

// Small builders for clipboard records in tests.
namespace ClipboardFixtures {

inline ClipboardItem textClip(const QString& text, double copiedAt = 0,
                              ClipboardItem::Kind kind = ClipboardItem::Kind::text)
{
    return ClipboardItem{QUuid::createUuid(), kind, text, {}, std::nullopt, ClipboardHash::of(text),
                         Date{copiedAt}, std::nullopt, std::nullopt};
}

inline ClipboardItem linkClip(const QString& url, double copiedAt = 0)
{
    return textClip(url, copiedAt, ClipboardItem::Kind::link);
}

inline ClipboardItem imageClip(const QByteArray& png, std::optional<QString> fileName, double copiedAt = 0)
{
    return ClipboardItem{QUuid::createUuid(), ClipboardItem::Kind::image, std::nullopt, {}, std::move(fileName),
                         ClipboardHash::of(png), Date{copiedAt}, std::nullopt, std::nullopt};
}

inline ClipboardItem fileClip(const QStringList& paths, double copiedAt = 0)
{
    return ClipboardItem{QUuid::createUuid(), ClipboardItem::Kind::file, std::nullopt, paths, std::nullopt,
                         ClipboardHash::of(paths), Date{copiedAt}, std::nullopt, std::nullopt};
}

// The nine fields of a clip, to make a variant of one.
struct Fields {
    QUuid id;
    ClipboardItem::Kind kind;
    std::optional<QString> text;
    QStringList filePaths;
    std::optional<QString> imageFileName;
    QString contentHash;
    Date copiedAt;
    std::optional<QString> sourceApp;
    std::optional<QString> ocrText;
};

template <typename Change>
ClipboardItem changed(const ClipboardItem& item, Change&& change)
{
    Fields f{item.id(),          item.kind(),     item.text(),      item.filePaths(), item.imageFileName(),
             item.contentHash(), item.copiedAt(), item.sourceApp(), item.ocrText()};
    change(f);
    return ClipboardItem{f.id,          f.kind,     f.text,      f.filePaths, f.imageFileName,
                         f.contentHash, f.copiedAt, f.sourceApp, f.ocrText};
}

// A synthetic credential of the key-type-prefix form: "sk_live_" and 24 letters.
inline QString fakeApiKey()
{
    return QStringLiteral("sk_live_") + QString(24, u'Q');
}

} // namespace ClipboardFixtures
