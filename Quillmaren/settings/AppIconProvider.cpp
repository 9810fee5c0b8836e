#include "settings/AppIconProvider.hpp"

#include <QIcon>
#include <QMutexLocker>
#include <QQmlEngine>

AppIconProvider::AppIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

AppIconProvider& AppIconProvider::of(QQmlEngine& engine)
{
    const QString id = QString::fromLatin1(name);
    if (auto* existing = dynamic_cast<AppIconProvider*>(engine.imageProvider(id)))
        return *existing;
    auto* provider = new AppIconProvider;
    engine.addImageProvider(id, provider);
    return *provider;
}

QString AppIconProvider::source(const QString& appId, const QIcon& icon)
{
    if (icon.isNull())
        return {};
    // Hexadecimal: an application's id is a path, and a URL would read its slashes and
    // percent signs its own way.
    const QString id = QString::fromLatin1(appId.toUtf8().toHex());
    QMutexLocker lock(&m_mutex);
    if (!m_images.contains(id)) {
        lock.unlock();
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        lock.relock();
        m_images.insert(id, image);
    }
    return QStringLiteral("image://%1/%2").arg(QLatin1String(name), id);
}

QImage AppIconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage image;
    {
        QMutexLocker lock(&m_mutex);
        image = m_images.value(id);
    }
    if (size)
        *size = image.size();
    if (!image.isNull() && requestedSize.isValid() && requestedSize != image.size())
        return image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}
