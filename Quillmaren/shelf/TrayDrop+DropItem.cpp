#include "shelf/TrayDrop+DropItem.hpp"

#include "design/ImageHelpers.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/FileCopy.hpp"
#include "storage/Places.hpp"
#include "storage/ScratchFolder.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHashFunctions>
#include <QMimeDatabase>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

bool existsOrIsLink(const QFileInfo& info)
{
    return info.exists() || info.isSymLink();
}

void warnOutside(const TrayDropItem& item)
{
    const QByteArray line = QStringLiteral("[!] shelf item %1 does not lie in its own folder; its files are left alone\n")
                                .arg(JSONCoding::uuidText(item.id))
                                .toUtf8();
    std::fputs(line.constData(), stdout);
}

} // namespace

QString TrayDropItem::copiedItemsDirectory()
{
    return App::supportDirectory() + QStringLiteral("/CopiedItems");
}

QString TrayDropItem::folder() const
{
    return copiedItemsDirectory() + QLatin1Char('/') + JSONCoding::uuidText(id);
}

QString TrayDropItem::storageURL() const
{
    return folder() + QLatin1Char('/') + fileName;
}

QString TrayDropItem::previewFile() const
{
    return copiedItemsDirectory() + QLatin1Char('/') + JSONCoding::uuidText(id) + QStringLiteral(".png");
}

bool TrayDropItem::isUsableFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'));
}

bool TrayDropItem::isInsideOwnFolder() const
{
    if (id.isNull() || !isUsableFileName(fileName))
        return false;
    const QString base = QFileInfo(copiedItemsDirectory()).canonicalFilePath();
    if (base.isEmpty())
        return false; // no shelf folder at all: nothing of ours to touch
    const QString own = base + QLatin1Char('/') + JSONCoding::uuidText(id);
    const QFileInfo folderInfo(folder());
    if (!existsOrIsLink(folderInfo))
        return true; // nothing there, nothing to reach through
    if (folderInfo.isSymLink() || folderInfo.canonicalFilePath() != own)
        return false;
    const QFileInfo copy(storageURL());
    if (!existsOrIsLink(copy))
        return true;
    // A link as the copy (only a crafted list makes one) must not lead out of the folder.
    const QString resolved = copy.canonicalFilePath();
    return !resolved.isEmpty() && resolved.startsWith(own + QLatin1Char('/'));
}

std::optional<TrayDropItem> TrayDropItem::create(const QString& file, Date now, QString* error)
{
    TrayDropItem item;
    item.id = QUuid::createUuid();
    item.fileName = FileCopy::lastComponent(file);
    if (!isUsableFileName(item.fileName)) {
        if (error)
            *error = FileCopy::failure(file, FileCopy::notAFileOrFolder());
        return std::nullopt;
    }
    const QFileInfo info(file);
    // A folder's own size says nothing about its contents on Linux: it counts as 0.
    item.size = info.isFile() ? info.size() : 0;
    item.copiedDate = now;
    // Off the main thread only the picture of an image can be made; a file type's icon comes from
    // the desktop's theme, which belongs to the main thread: the shelf adds it when it publishes.
    item.workspacePreviewImageData = App::pngData(App::imageThumbnail(file)).value_or(QByteArray());

    if (!AtomicFile::makeDirectory(item.folder())) {
        // Said like any other failed copy, with the system's reason in the user's language.
        if (error)
            *error = FileCopy::failure(file, QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    if (!FileCopy::copyItem(file, item.storageURL(), error)) {
        FileCopy::removeItem(item.folder());
        return std::nullopt;
    }
    return item;
}

void TrayDropItem::addTypeIcon()
{
    if (!workspacePreviewImageData.isEmpty())
        return;
    // A type's icon is the same for every file of the type: drawn and encoded once per type and
    // run (a drop of thousands of files spent seconds of the main thread on one picture).
    static QHash<QString, QByteArray> icons; // main thread only, as the icons themselves
    const QFileInfo file(storageURL());
    const QString type = (file.isDir() ? QStringLiteral("folder:") : QStringLiteral("file:"))
        + QMimeDatabase().mimeTypeForFile(file).name();
    auto found = icons.constFind(type);
    if (found == icons.cend())
        found = icons.insert(type, App::pngData(App::fileIcon(storageURL())).value_or(QByteArray()));
    workspacePreviewImageData = *found;
}

bool TrayDropItem::expired(bool copyExists, double keepInterval, double age)
{
    if (!copyExists)
        return true;
    if (!(keepInterval > 0)) // also NaN
        return true;
    return age > keepInterval;
}

bool TrayDropItem::shouldClean(double keepInterval, Date now) const
{
    // A copy that cannot be looked at now (its folder locked for a while) is not gone: the item
    // stays, and so does the copy, which would otherwise be deleted as nobody's.
    return expired(!FileCopy::isMissing(storageURL()), keepInterval, now - copiedDate);
}

void TrayDropItem::removeFiles() const
{
    if (!isInsideOwnFolder()) {
        warnOutside(*this);
        return;
    }
    FileCopy::removeItem(storageURL());
    QFile::remove(previewFile());
    const QString support = QDir::cleanPath(App::supportDirectory());
    QString current = QDir::cleanPath(folder());
    for (;;) {
        const QFileInfo info(current);
        if (info.fileName() == QLatin1String("CopiedItems") || current == support)
            return;
        if (!info.isDir() || info.isSymLink() || !info.isReadable())
            return;
        const QDir dir(current);
        if (!dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty())
            return;
        if (!QDir().rmdir(current))
            return;
        const QString parent = info.path();
        if (parent == current)
            return;
        current = parent;
    }
}

std::optional<QString> TrayDropItem::exportCopy(QString* error) const
{
    if (!isInsideOwnFolder()) {
        warnOutside(*this);
        if (error)
            *error = FileCopy::failure(fileName, FileCopy::notAFileOrFolder());
        return std::nullopt;
    }
    const QString exportFolder =
        App::appTemporaryDirectory() + QLatin1Char('/') + JSONCoding::uuidText(QUuid::createUuid());
    AtomicFile::makeDirectory(exportFolder); // a failure shows in the copy that follows
    if (!ScratchFolder::isPrivate()) {
        if (error)
            *error = FileCopy::failure(fileName, QCoreApplication::translate("FileCopy", "The temporary folder is not private."));
        return std::nullopt;
    }
    const QString destination = exportFolder + QLatin1Char('/') + fileName;
    if (!FileCopy::copyItem(storageURL(), destination, error)) {
        FileCopy::removeItem(exportFolder);
        return std::nullopt;
    }
    return destination;
}

void TrayDropItem::removeExport(const QString& exported)
{
    ScratchFolder::removeCopy(exported, App::appTemporaryDirectory());
}

JSONCoding::Json TrayDropItem::toJson() const
{
    return JSONCoding::ObjectWriter()
        .field("id", id)
        .field("fileName", fileName)
        .field("size", size)
        .field("copiedDate", copiedDate)
        .field("workspacePreviewImageData", workspacePreviewImageData)
        .take();
}

TrayDropItem TrayDropItem::fromJson(const JSONCoding::Json& json)
{
    const JSONCoding::ObjectReader reader(json);
    TrayDropItem item;
    item.id = reader.required<QUuid>("id");
    item.fileName = reader.required<QString>("fileName");
    if (!isUsableFileName(item.fileName))
        throw JSONCoding::DecodeError("\"fileName\": not a plain file name");
    item.size = reader.required<qint64>("size");
    item.copiedDate = reader.required<Date>("copiedDate");
    item.workspacePreviewImageData = reader.required<QByteArray>("workspacePreviewImageData");
    return item;
}

size_t qHash(const TrayDropItem& item, size_t seed) noexcept
{
    return qHashMulti(seed, item.id, item.fileName, item.size, item.copiedDate, item.workspacePreviewImageData);
}

JSONCoding::Json TrayDropItemList::toJson() const
{
    JSONCoding::Json list = JSONCoding::Json::array();
    for (const TrayDropItem& item : items) {
        JSONCoding::Json entry = item.toJson();
        if (!item.workspacePreviewImageData.isEmpty()) {
            // A picture never changes once made: a file already there holds it.
            const QFileInfo existing(item.previewFile());
            const bool stored = (existing.isFile() && !existing.isSymLink()
                                 && existing.size() == item.workspacePreviewImageData.size())
                                || AtomicFile::write(item.previewFile(), item.workspacePreviewImageData);
            if (stored)
                entry["workspacePreviewImageData"] = "";
        }
        list.push_back(std::move(entry));
    }
    return list;
}

TrayDropItemList TrayDropItemList::fromJson(const JSONCoding::Json& json)
{
    TrayDropItemList list{JSONCoding::decode<QList<TrayDropItem>>(json)};
    for (TrayDropItem& item : list.items) {
        if (!item.workspacePreviewImageData.isEmpty())
            continue;
        const AtomicFile::Document preview = AtomicFile::read(item.previewFile(), previewLimit);
        if (preview.state == AtomicFile::Document::State::read)
            item.workspacePreviewImageData = preview.bytes;
    }
    QSet<TrayDropItem> seen;
    for (const TrayDropItem& item : list.items) {
        if (seen.contains(item))
            throw JSONCoding::DecodeError("two equal shelf items");
        seen.insert(item);
    }
    return list;
}
