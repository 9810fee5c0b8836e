#include "Artwork.hpp"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

std::optional<QByteArray> Artwork::base64(const QString& artUrl)
{
    const QUrl url(artUrl);
    if (artUrl.isEmpty() || !url.isValid() || !url.isLocalFile())
        return std::nullopt;
    const QString path = url.toLocalFile();
    const QFileInfo info(path);
    // A regular file only: a FIFO or a device would block or never end.
    if (!info.isFile() || info.size() <= 0 || info.size() > m_maximum)
        return std::nullopt;
    const QDateTime modified = info.lastModified();
    if (path == m_path && info.size() == m_size && modified == m_modified)
        return m_encoded;

    std::optional<QByteArray> encoded;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.read(m_maximum + 1);
        if (!bytes.isEmpty() && bytes.size() <= m_maximum)
            encoded = bytes.toBase64();
    }
    m_path = path;
    m_size = info.size();
    m_modified = modified;
    m_encoded = encoded;
    return encoded;
}
