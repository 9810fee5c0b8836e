#include "design/ImageHelpers.hpp"
#include "TemporaryHome.hpp"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

// A PNG with one tEXt chunk right after the header, as thumbnailers write them.
QByteArray pngWithText(const QImage& image, const QByteArray& key, const QByteArray& value)
{
    QByteArray png = *App::pngData(image);
    const QByteArray body = "tEXt" + key + '\0' + value;
    const QByteArray chunk = bigEndian(static_cast<quint32>(body.size() - 4)) + body + bigEndian(crc32(body));
    const qsizetype afterHeader = 8 + 4 + 4 + 13 + 4;
    png.insert(afterHeader, chunk);
    return png;
}

} // namespace

TEST(ImageHelpers, PngDataRoundTripsAndRefusesAnEmptyImage)
{
    EXPECT_EQ(App::pngData(QImage()), std::nullopt);
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30, 128));
    const auto png = App::pngData(image);
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->startsWith("\x89PNG"));
    const QImage back = QImage::fromData(*png, "PNG").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(back, image);
}

TEST(ImageHelpers, ThumbnailsAreSmallAndNeverEmpty)
{
    TemporaryHome home;
    const QString picture = home.path() + "/wide.png";
    QImage wide(400, 200, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    ASSERT_TRUE(wide.save(picture));
    EXPECT_EQ(App::fileThumbnail(picture).size(), QSize(128, 64));

    // A picture of one bit a pixel (a palette of two colours, both red here): scaled as it was
    // read, it came out a grey black-and-white checker.
    const QString oneBit = home.path() + "/red.png";
    QImage red(300, 200, QImage::Format_Mono);
    red.setColorTable({qRgb(255, 0, 0), qRgb(255, 0, 0)});
    red.fill(0);
    ASSERT_TRUE(red.save(oneBit));
    const QImage redThumbnail = App::imageThumbnail(oneBit).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(redThumbnail.size(), QSize(128, 85));
    for (const QPoint at : {QPoint(0, 0), QPoint(1, 0), QPoint(64, 42), QPoint(127, 84)})
        EXPECT_EQ(QColor(redThumbnail.pixel(at)), QColor(Qt::red)) << at.x() << "," << at.y();

    const QString text = home.path() + "/notes.txt";
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("plain");
    file.close();
    const QImage icon = App::fileThumbnail(text);
    EXPECT_FALSE(icon.isNull());
    EXPECT_LE(icon.width(), 128);
    EXPECT_FALSE(App::fileThumbnail(home.path() + "/missing").isNull());

    // A fresh thumbnail a file manager left in the cache is used for a file Qt cannot read.
    const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toUtf8());
    const QByteArray uri = QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath()).toEncoded();
    const QString cached = home.path() + "/cache/thumbnails/normal/"
                           + QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + ".png";
    QDir().mkpath(QFileInfo(cached).absolutePath());
    QImage thumbnail(128, 96, QImage::Format_RGB32);
    thumbnail.fill(Qt::green);
    QFile cache(cached);
    ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
    cache.write(pngWithText(thumbnail, "Thumb::MTime",
                            QByteArray::number(QFileInfo(text).lastModified().toSecsSinceEpoch())));
    cache.close();
    const QImage fromCache = App::fileThumbnail(text);
    qputenv("XDG_CACHE_HOME", savedCache);
    EXPECT_EQ(fromCache.size(), QSize(128, 96));
    EXPECT_EQ(fromCache.pixelColor(5, 5), QColor(Qt::green));
}

// The blur as its definition reads: each value the sum, over the kernel, of the weighted
// neighbours along the row, then the same along the column, nothing beyond the edges. The fast
// blur has to give exactly these values, edges and the odd last columns of a row included.
TEST(ImageHelpers, GaussianBlurGivesTheValuesOfItsDefinition)
{
    struct Case {
        int width;
        int height;
        int reach;
    };
    const Case cases[] = {{13, 9, 3}, {4, 4, 0}, {7, 3, 5}, {1, 1, 2}, {37, 2, 16}, {2, 23, 4}};
    for (const Case& c : cases) {
        std::vector<float> plane(std::size_t(c.width * c.height));
        for (std::size_t i = 0; i < plane.size(); ++i)
            plane[i] = float((i * 7919) % 101) / 100.0f;
        const double deviation = (c.reach + 1) / 3.3333;
        std::vector<float> weights;
        float sum = 0;
        for (int k = -c.reach; k <= c.reach; ++k) {
            weights.push_back(float(std::exp(-(k * k) / (2 * deviation * deviation))));
            sum += weights.back();
        }
        for (float& w : weights)
            w /= sum;
        const auto at = [&](const std::vector<float>& p, int x, int y) {
            return x < 0 || y < 0 || x >= c.width || y >= c.height ? 0.0f : p[std::size_t(y * c.width + x)];
        };
        std::vector<float> rows(plane.size());
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                float total = 0;
                for (int k = -c.reach; k <= c.reach; ++k)
                    total += at(plane, x + k, y) * weights[std::size_t(k + c.reach)];
                rows[std::size_t(y * c.width + x)] = total;
            }
        }
        const std::vector<float> blurred = App::gaussianBlurred(plane, c.width, c.height, c.reach, deviation);
        ASSERT_EQ(blurred.size(), plane.size());
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                float total = 0;
                for (int k = -c.reach; k <= c.reach; ++k)
                    total += at(rows, x, y + k) * weights[std::size_t(k + c.reach)];
                EXPECT_FLOAT_EQ(blurred[std::size_t(y * c.width + x)], total)
                    << c.width << "×" << c.height << " reach " << c.reach << " at " << x << "," << y;
            }
        }
    }
}
