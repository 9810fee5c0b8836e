#include "platform/linux/MimeDropItems.hpp"

#include "platform/linux/WholeSaveFile.hpp"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <unistd.h>

namespace {
// A plain file name: no folders, nothing hidden, never empty.
QString safeName(const QString& name, const QString& fallback)
{
    QString clean = QFileInfo(name).fileName();
    while (clean.startsWith(QLatin1Char('.')))
        clean.remove(0, 1);
    return clean.isEmpty() ? fallback : clean;
}

// This machine's name, as file URLs may name it.
QString machineName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return QString::fromLocal8Bit(name);
}
} // namespace

UrlDropItem::UrlDropItem(QUrl url, QByteArray data, QString dataName)
    : m_url(std::move(url)), m_data(std::move(data)), m_dataName(std::move(dataName))
{
}

void UrlDropItem::loadFileLocation(const Receiver& receive)
{
    const std::optional<QString> path = MimeDropItems::localPath(m_url);
    if (path && QFileInfo::exists(*path))
        receive(path);
    else
        receive(std::nullopt);
}

void UrlDropItem::loadDataFile(const Receiver& receive)
{
    if (m_data.isEmpty()) {
        receive(std::nullopt);
        return;
    }
    QTemporaryDir folder; // private (0700), removed when done
    const QString path = folder.filePath(safeName(m_dataName, QStringLiteral("item")));
    QSaveFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(m_data) != m_data.size()
        || !commitWhole(file)) {
        receive(std::nullopt);
        return;
    }
    receive(path);
}

namespace MimeDropItems {

Providers fromUrls(const QList<QUrl>& urls)
{
    Providers providers;
    for (const QUrl& url : urls)
        providers.push_back(std::make_shared<UrlDropItem>(url));
    return providers;
}

QList<QUrl> uriList(const QByteArray& document)
{
    QList<QUrl> urls;
    QByteArray lines = document;
    lines.replace('\0', '\n');
    for (const QByteArray& line : lines.split('\n')) {
        const QByteArray url = line.trimmed();
        if (!url.isEmpty() && !url.startsWith('#'))
            urls.append(QUrl::fromEncoded(url));
    }
    return urls;
}

std::optional<QString> localPath(const QUrl& url)
{
    if (!url.isValid() || !url.isLocalFile())
        return std::nullopt;
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0
        && host.compare(machineName(), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // Qt names files in UTF-8: a name written in another encoding (Latin-1 "caf\xe9.txt" from an old
    // archive) has no text that names the same file, and a path with U+FFFD in its place would name
    // none. Such a file is left out rather than named wrongly.
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString path = utf8(bytes);
    if (path.isEmpty() || utf8.hasError())
        return std::nullopt;
    return path;
}

Providers fromMimeData(const QMimeData& mime)
{
    const QString uriListType = QStringLiteral("text/uri-list");
    const QList<QUrl> urls = mime.hasFormat(uriListType) ? uriList(mime.data(uriListType)) : mime.urls();
    QByteArray png;
    if (mime.hasImage() && (urls.isEmpty() || (urls.size() == 1 && !localPath(urls.first())))) {
        const QImage image = qvariant_cast<QImage>(mime.imageData());
        QBuffer buffer(&png);
        if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
            png.clear();
    }
    if (urls.isEmpty()) {
        // Data that holds no file (a text, a page's HTML, a type nobody reads, a list of nothing
        // but comments, data its source never handed over) is an item all the same, one that
        // yields no file: the drop fails as a whole and says so, instead of taking the source's
        // data as a copy and keeping nothing.
        if (png.isEmpty())
            return mime.formats().isEmpty() ? Providers{} : Providers{std::make_shared<UrlDropItem>(QUrl())};
        return {std::make_shared<UrlDropItem>(QUrl(), png, QStringLiteral("image.png"))};
    }
    if (!png.isEmpty()) {
        const QString base = QFileInfo(urls.first().path()).completeBaseName();
        const QString name = (base.isEmpty() ? QStringLiteral("image") : base) + QStringLiteral(".png");
        return {std::make_shared<UrlDropItem>(urls.first(), png, name)};
    }
    return fromUrls(urls);
}

} // namespace MimeDropItems
