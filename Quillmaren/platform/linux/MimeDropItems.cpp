#include "platform/linux/MimeDropItems.hpp"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {
// A plain file name: no folders, nothing hidden, never empty.
QString safeName(const QString& name, const QString& fallback)
{
    QString clean = QFileInfo(name).fileName();
    while (clean.startsWith(QLatin1Char('.')))
        clean.remove(0, 1);
    return clean.isEmpty() ? fallback : clean;
}
} // namespace

UrlDropItem::UrlDropItem(QUrl url, QByteArray data, QString dataName)
    : m_url(std::move(url)), m_data(std::move(data)), m_dataName(std::move(dataName))
{
}

void UrlDropItem::loadFileLocation(const Receiver& receive)
{
    if (m_url.isLocalFile() && QFileInfo::exists(m_url.toLocalFile()))
        receive(m_url.toLocalFile());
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
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(m_data) != m_data.size() || !file.commit()) {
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

Providers fromMimeData(const QMimeData& mime)
{
    const QList<QUrl> urls = mime.urls();
    QByteArray png;
    if (mime.hasImage() && (urls.isEmpty() || (urls.size() == 1 && !urls.first().isLocalFile()))) {
        const QImage image = qvariant_cast<QImage>(mime.imageData());
        QBuffer buffer(&png);
        if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
            png.clear();
    }
    if (urls.isEmpty()) {
        Providers providers;
        if (!png.isEmpty())
            providers.push_back(std::make_shared<UrlDropItem>(QUrl(), png, QStringLiteral("image.png")));
        return providers;
    }
    if (!png.isEmpty()) {
        const QString base = QFileInfo(urls.first().path()).completeBaseName();
        const QString name = (base.isEmpty() ? QStringLiteral("image") : base) + QStringLiteral(".png");
        return {std::make_shared<UrlDropItem>(urls.first(), png, name)};
    }
    return fromUrls(urls);
}

} // namespace MimeDropItems
