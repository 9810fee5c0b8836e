#include "design/ImageHelpers.hpp"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace App {
namespace {

constexpr int thumbnailSide = 128;

QImage readScaled(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // A picture of one bit a pixel is scaled by the reader in one bit a pixel (a grey checker
    // where the picture was red): one of a page scan's size or less is read whole and scaled in
    // colour (16 megapixels: 64 MB for the moment).
    const QImage::Format format = reader.imageFormat();
    const bool oneBit = (format == QImage::Format_Mono || format == QImage::Format_MonoLSB) && size.isValid()
                        && qint64(size.width()) * size.height() <= 16'000'000;
    if (!oneBit && size.isValid() && (size.width() > thumbnailSide || size.height() > thumbnailSide))
        reader.setScaledSize(size.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (!image.isNull() && (image.width() > thumbnailSide || image.height() > thumbnailSide)) {
        if (image.depth() < 8)
            image.convertTo(QImage::Format_ARGB32);
        image = image.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

// The value of a PNG text chunk. Qt's reader splits keys at ':', so "Thumb::MTime" is read here.
std::optional<QByteArray> pngText(const QString& path, QByteArrayView key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray png = file.read(1 << 20); // text chunks come before the image data
    qsizetype at = 8;
    while (at + 12 <= png.size()) {
        const auto byte = [&](qsizetype i) { return static_cast<quint32>(static_cast<quint8>(png[i])); };
        const quint32 length = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
        const QByteArrayView type(png.constData() + at + 4, 4);
        if (type == "IDAT" || type == "IEND" || length > static_cast<quint32>(png.size() - at - 12))
            break;
        if (type == "tEXt") {
            const QByteArrayView body(png.constData() + at + 8, length);
            const qsizetype zero = body.indexOf('\0');
            if (zero >= 0 && body.first(zero) == key)
                return body.sliced(zero + 1).toByteArray();
        }
        at += 12 + static_cast<qsizetype>(length);
    }
    return std::nullopt;
}

// The thumbnail a file manager stored for the file, when it still matches the file's time stamp.
QImage cachedThumbnail(const QFileInfo& file)
{
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(cache))
        cache = QDir::homePath() + QStringLiteral("/.cache");
    const QByteArray uri = QUrl::fromLocalFile(file.absoluteFilePath()).toEncoded();
    const QString name = QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex())
                         + QStringLiteral(".png");
    const qint64 modified = file.lastModified().toSecsSinceEpoch();
    for (const char* size : {"normal", "large"}) {
        const QString path = cache + QStringLiteral("/thumbnails/") + QLatin1String(size) + QLatin1Char('/') + name;
        if (pngText(path, "Thumb::MTime") != QByteArray::number(modified))
            continue;
        QImageReader reader(path, "png");
        const QImage image = reader.read();
        if (!image.isNull())
            return image.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return {};
}

QImage iconFor(const QFileInfo& file)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (icon.isNull())
        icon = QFileIconProvider().icon(file);
    if (icon.isNull() && qobject_cast<QApplication*>(QCoreApplication::instance()))
        icon = QApplication::style()->standardIcon(file.isDir() ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
    QImage image = icon.pixmap(thumbnailSide, thumbnailSide).toImage();
    if (image.isNull()) {
        image = QImage(thumbnailSide, thumbnailSide, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    return image;
}

// to[i] += from[i] * weight for every i below `count`, four at a time: each value gets exactly the
// product and the sum it would one at a time.
void addScaled(float* to, const float* from, int count, float weight)
{
    using Lanes = float __attribute__((vector_size(16)));
    constexpr int lanes = int(sizeof(Lanes) / sizeof(float));
    int i = 0;
    for (; i + lanes <= count; i += lanes) {
        Lanes sum;
        Lanes term;
        std::memcpy(&sum, to + i, sizeof sum);
        std::memcpy(&term, from + i, sizeof term);
        sum += term * weight;
        std::memcpy(to + i, &sum, sizeof sum);
    }
    for (; i < count; ++i)
        to[i] += from[i] * weight;
}

} // namespace

std::optional<QByteArray> pngData(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

QImage imageThumbnail(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return {};
    QImage image = readScaled(path);
    if (image.isNull())
        image = cachedThumbnail(file);
    return image;
}

QImage fileIcon(const QString& path)
{
    return iconFor(QFileInfo(path));
}

QImage fileThumbnail(const QString& path)
{
    QImage image = imageThumbnail(path);
    return image.isNull() ? fileIcon(path) : image;
}

std::vector<float> coveragePlane(const QPainterPath& path, QSize size, QPointF offset)
{
    if (size.isEmpty())
        return {};
    QImage coverage(size, QImage::Format_Alpha8);
    coverage.fill(0);
    {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(offset);
        painter.fillPath(path, Qt::black);
    }
    const int width = size.width();
    std::vector<float> plane(std::size_t(width) * std::size_t(size.height()));
    for (int y = 0; y < size.height(); ++y) {
        const uchar* line = coverage.constScanLine(y);
        for (int x = 0; x < width; ++x)
            plane[std::size_t(y * width + x)] = line[x] / 255.0f;
    }
    return plane;
}

std::vector<float> gaussianBlurred(const std::vector<float>& plane, int width, int height, int reach, double deviation)
{
    std::vector<float> weights(std::size_t(2 * reach + 1));
    float sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        const float w = float(std::exp(-(i * i) / (2 * deviation * deviation)));
        weights[std::size_t(i + reach)] = w;
        sum += w;
    }
    for (float& w : weights)
        w /= sum;
    // Each pass adds the shifted plane, weighted, to its result, one weight after the other: every
    // value gets its terms in the order of a sum over the weights, while the work runs along whole
    // rows, in memory order. What lies beyond the edges adds nothing.
    const std::size_t rowLength = std::size_t(width);
    std::vector<float> alongRows(plane.size(), 0.0f);
    for (int y = 0; y < height; ++y) {
        const float* from = plane.data() + std::size_t(y) * rowLength;
        float* to = alongRows.data() + std::size_t(y) * rowLength;
        for (int k = -reach; k <= reach; ++k) {
            const int first = std::max(0, -k);
            const int last = std::min(width, width - k);
            if (first < last)
                addScaled(to + first, from + first + k, last - first, weights[std::size_t(k + reach)]);
        }
    }
    std::vector<float> result(plane.size(), 0.0f);
    for (int y = 0; y < height; ++y) {
        float* to = result.data() + std::size_t(y) * rowLength;
        for (int k = std::max(-reach, -y); k <= reach && y + k < height; ++k)
            addScaled(to, alongRows.data() + std::size_t(y + k) * rowLength, width, weights[std::size_t(k + reach)]);
    }
    return result;
}

} // namespace App
