#include "clipboard/ClipboardTexts.hpp"

#include "ClipboardClassifier.hpp"
#include "ClipboardHash.hpp"
#include "ClipboardSecrets.hpp"
#include "Utf8.hpp"
#include "storage/AtomicFile.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <numeric>
#include <utime.h>

namespace ClipboardTexts {
namespace {

bool isHashText(const QString& hash)
{
    return hash.size() == 64
           && std::all_of(hash.cbegin(), hash.cend(), [](QChar c) { return c.isDigit() || (c >= u'a' && c <= u'f'); });
}

bool isTextual(const ClipboardItem& clip)
{
    return clip.kind() == ClipboardItem::Kind::text || clip.kind() == ClipboardItem::Kind::link;
}

// Writes the bytes unless the file is there already (a file is named by its content); a file
// found there is touched, so that the start's sweep, which spares files newer than the history it
// read, keeps it.
bool writeOnce(const QString& file, const QByteArray& utf8)
{
    const QFileInfo existing(file);
    if (existing.isFile() && !existing.isSymLink() && existing.size() == utf8.size()
        && ::utime(QFile::encodeName(file).constData(), nullptr) == 0)
        return true;
    return AtomicFile::write(file, utf8);
}

bool keepInFile(ClipboardItem& clip, const QString& folder, const QByteArray& utf8, bool secret)
{
    const QString name = fileName(isHashText(clip.contentHash()) ? clip.contentHash() : JSONCoding::uuidText(clip.id()));
    if (!writeOnce(path(folder, name), utf8))
        return false;
    clip.keepTextInFile(name, beginning(clip.text().value_or(QString())), secret);
    return true;
}

} // namespace

QString fileName(const QString& contentHash)
{
    return contentHash + QStringLiteral(".txt");
}

QString beginning(const QString& text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

QString path(const QString& folder, const std::optional<QString>& name)
{
    if (!name || name->isEmpty() || name->contains(u'/') || name->contains(QChar(0)) || *name == QLatin1String(".")
        || *name == QLatin1String(".."))
        return {};
    return folder + QLatin1Char('/') + *name;
}

std::optional<ClipboardItem> capture(const QString& text, const QUuid& id, Date copiedAt,
                                     const std::optional<QString>& sourceApp, bool refuseSecrets, const QString& folder)
{
    if (refuseSecrets && ClipboardSecrets::isSecret(text))
        return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    ClipboardItem clip(id, ClipboardClassifier::kind(text), text, {}, std::nullopt, ClipboardHash::of(utf8), copiedAt,
                       sourceApp, std::nullopt);
    // Worked out here, off the main thread, once: the answer travels with the clip.
    const bool secret = clip.isSecret();
    if (utf8.size() > largeTextBytes && !keepInFile(clip, folder, utf8, secret))
        return std::nullopt;
    return clip;
}

bool keepInFile(ClipboardItem& clip, const QString& folder)
{
    if (clip.textFileName() || !isTextual(clip))
        return true;
    const bool secret = clip.isSecret();
    return keepInFile(clip, folder, clip.text().value_or(QString()).toUtf8(), secret);
}

std::optional<QByteArray> storedDocument(const ClipboardHistory& history, const QString& folder, qint64 maximumBytes,
                                         QString* error)
{
    ClipboardHistory stored = history;
    // What each clip adds to the document, to find the largest texts without encoding it again
    // and again.
    std::vector<qint64> sizes(size_t(stored.items.size()));
    for (qsizetype i = 0; i < stored.items.size(); ++i) {
        ClipboardItem& clip = stored.items[i];
        if (isTextual(clip) && !clip.textFileName() && clip.text() && clip.text()->size() * 3 > largeTextBytes
            && clip.text()->toUtf8().size() > largeTextBytes && !keepInFile(clip, folder)) {
            if (error)
                *error = QStringLiteral("cannot write the text file of a clip");
            return std::nullopt;
        }
        sizes[size_t(i)] = JSONCoding::encodeDocument(clip).size() + 1;
    }
    QByteArray document = JSONCoding::encodeDocument(stored);
    if (document.size() > maximumBytes) {
        std::vector<qsizetype> order(sizes.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return sizes[size_t(a)] > sizes[size_t(b)]; });
        qint64 total = document.size();
        for (const qsizetype index : order) {
            if (total <= maximumBytes)
                break;
            ClipboardItem& clip = stored.items[index];
            if (!isTextual(clip) || clip.textFileName())
                continue;
            if (!keepInFile(clip, folder)) {
                if (error)
                    *error = QStringLiteral("cannot write the text file of a clip");
                return std::nullopt;
            }
            total -= sizes[size_t(index)] - (JSONCoding::encodeDocument(clip).size() + 1);
        }
        document = JSONCoding::encodeDocument(stored);
    }
    if (!AtomicFile::fitsLimit(document.size(), maximumBytes, error))
        return std::nullopt;
    return document;
}

std::optional<QString> wholeText(const ClipboardItem& clip, const QString& folder)
{
    if (!clip.textFileName())
        return clip.text();
    const QString file = path(folder, clip.textFileName());
    if (file.isEmpty())
        return std::nullopt;
    const AtomicFile::Document document = AtomicFile::read(file, std::numeric_limits<qint64>::max() / 2);
    if (document.state != AtomicFile::Document::State::read)
        return std::nullopt;
    return Utf8::text(document.bytes);
}

QSet<QString> fileNames(const ClipboardHistory& history)
{
    QSet<QString> names;
    for (const ClipboardItem& clip : history.items) {
        if (clip.textFileName())
            names.insert(*clip.textFileName());
    }
    return names;
}

void removeUnreferenced(const QString& folder, const QSet<QString>& inUse, const QDateTime& readAt)
{
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        if (!inUse.contains(file.fileName()) && file.lastModified() < readAt)
            QFile::remove(file.filePath());
    }
}

} // namespace ClipboardTexts
