#include "design/RoundedPicture.hpp"

#include "PaintedPictures.hpp"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// A picture half red (left) and half blue (right).
QImage redBlue(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::red);
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), Qt::blue);
    return picture;
}

class PendingResponse final : public QQuickImageResponse {
public:
    QQuickTextureFactory* textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(image);
    }
    void answer(QImage picture)
    {
        image = std::move(picture);
        emit finished();
    }
    QImage image;
};

// Answers each request when the test says so.
class LaterProvider final : public QQuickAsyncImageProvider {
public:
    QQuickImageResponse* requestImageResponse(const QString& id, const QSize&) override
    {
        auto* response = new PendingResponse;
        pending.append({id, response});
        return response;
    }
    QList<QPair<QString, QPointer<PendingResponse>>> pending;
};

struct Fixture {
    QQmlEngine engine;
    LaterProvider* provider = new LaterProvider;

    Fixture() { engine.addImageProvider(QStringLiteral("later"), provider); }

    std::unique_ptr<RoundedPicture> make(const QString& source)
    {
        QQmlComponent component(&engine);
        component.setData(QByteArrayLiteral("import Quillmaren\nRoundedPicture { "
                                            "width: 40; height: 40; radius: 8 }"),
            QUrl(QStringLiteral("qrc:/RoundedPictureTest.qml")));
        std::unique_ptr<RoundedPicture> picture(
            qobject_cast<RoundedPicture*>(component.createWithInitialProperties({{"source", source}})));
        EXPECT_TRUE(picture) << component.errorString().toStdString();
        return picture;
    }
};

QString dataUrl(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

} // namespace

TEST(RoundedPicture, CropsAroundTheCentreKeepingTheProportions)
{
    const struct {
        QSizeF picture;
        QSizeF bounds;
        QRectF source;
    } cases[] = {
        {{200, 100}, {50, 50}, {50, 0, 100, 100}},
        {{100, 200}, {100, 50}, {0, 75, 100, 50}},
        {{300, 150}, {60, 30}, {0, 0, 300, 150}},
        {{0, 0}, {50, 50}, {}},
        {{100, 100}, {0, 10}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundedPicture::croppedSource(c.picture, c.bounds), c.source)
            << c.picture.width() << "×" << c.picture.height() << " in " << c.bounds.width() << "×" << c.bounds.height();
}

TEST(RoundedPicture, ReadsTheBytesOfDataUrls)
{
    const struct {
        const char* url;
        std::optional<QByteArray> bytes;
    } cases[] = {
        {"data:image/png;base64,aGVsbG8=", QByteArray("hello")},
        {"data:text/plain,a%20b", QByteArray("a b")},
        {"data:image/png;base64", QByteArray()},
        {"file:///tmp/a.png", std::nullopt},
        {"image://later/a", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundedPicture::dataUrlBytes(QUrl(QString::fromLatin1(c.url))), c.bytes) << c.url;
}

TEST(RoundedPicture, WaitsForAProviderThatAnswersLaterAndDropsStaleAnswers)
{
    Fixture fixture;
    auto picture = fixture.make(QStringLiteral("image://later/first"));
    ASSERT_TRUE(picture);
    ASSERT_EQ(fixture.provider->pending.size(), 1);
    EXPECT_EQ(fixture.provider->pending[0].first, QStringLiteral("first"));
    EXPECT_EQ(picture->status(), RoundedPicture::Loading);

    // The source changes before the first answer comes: that answer is never shown.
    picture->setSource(QUrl(QStringLiteral("image://later/second")));
    ASSERT_EQ(fixture.provider->pending.size(), 2);
    if (PendingResponse* stale = fixture.provider->pending[0].second)
        stale->answer(redBlue({10, 10}));
    QCoreApplication::processEvents();
    EXPECT_EQ(picture->status(), RoundedPicture::Loading);

    fixture.provider->pending[1].second->answer(redBlue({80, 20}));
    QCoreApplication::processEvents();
    EXPECT_EQ(picture->status(), RoundedPicture::Ready);
    EXPECT_EQ(picture->implicitWidth(), 80);
    EXPECT_EQ(picture->implicitHeight(), 20);

    // Gone while its picture is on the way: the answer lands nowhere.
    auto third = fixture.make(QStringLiteral("image://later/third"));
    QPointer<PendingResponse> pending = fixture.provider->pending.last().second;
    third.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pending);
}

TEST(RoundedPicture, SourcesThatAreNoPictureEndInError)
{
    Fixture fixture;
    for (const char* source :
        {"data:image/png;base64,bm90IGEgcGljdHVyZQ==", "file:///no/such/picture.png", "image://unknown/a"}) {
        auto picture = fixture.make(QString::fromLatin1(source));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->status(), RoundedPicture::Error) << source;
        EXPECT_TRUE(PaintedPictures::painted(*picture).pixelColor(20, 20).alpha() == 0) << source;
    }
    auto none = fixture.make(QString());
    EXPECT_EQ(none->status(), RoundedPicture::Null);
}

TEST(RoundedPicture, PaintsThePictureInsideRoundedCornersAndMirrorsIt)
{
    Fixture fixture;
    auto picture = fixture.make(dataUrl(redBlue({40, 40})));
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->status(), RoundedPicture::Ready);
    QImage image = PaintedPictures::painted(*picture);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0); // the rounded corner
    EXPECT_EQ(image.pixelColor(39, 39).alpha(), 0);
    EXPECT_EQ(image.pixelColor(8, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(32, 20), QColor(Qt::blue));

    picture->setMirrored(true);
    image = PaintedPictures::painted(*picture);
    EXPECT_EQ(image.pixelColor(8, 20), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(32, 20), QColor(Qt::red));
}

TEST(RoundedPicture, ShowsTheLatestVideoFrameOverItsSource)
{
    Fixture fixture;
    auto picture = fixture.make(QString());
    ASSERT_TRUE(picture);
    QVideoSink* sink = picture->videoSink();
    ASSERT_TRUE(sink);
    EXPECT_EQ(picture->videoSink(), sink);
    QVideoFrame frame(QVideoFrameFormat({64, 48}, QVideoFrameFormat::Format_BGRA8888));
    ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
    for (int y = 0; y < 48; ++y) {
        auto* line = reinterpret_cast<quint32*>(frame.bits(0) + y * frame.bytesPerLine(0));
        std::fill(line, line + 64, 0xff00ff00u); // opaque green, B G R A in memory
    }
    frame.unmap();
    sink->setVideoFrame(frame);
    EXPECT_EQ(picture->implicitWidth(), 64);
    EXPECT_EQ(PaintedPictures::painted(*picture).pixelColor(20, 20), QColor(Qt::green));
}
