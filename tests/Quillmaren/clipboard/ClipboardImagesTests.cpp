// Thumbnails, recognised text, dragging out, application names and the keystroke permission.
#include "../../QuillmarenCore/ClipboardFixtures.hpp"
#include "ClipboardTesting.hpp"

#include "clipboard/ThumbnailCache.hpp"

#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

using namespace ClipboardFixtures;

namespace {

class ClipboardImagesTest : public ::testing::Test, public ClipboardTesting {
protected:
    // One image clip with its file, in the history.
    ClipboardItem storedImage(const QByteArray& bytes, std::optional<QString> ocr = std::nullopt)
    {
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
        writeFile(imagePath(name), bytes);
        ClipboardItem clip = imageClip(bytes, name, scheduler.now().sinceReference);
        clip.setOCRText(std::move(ocr));
        ClipboardHistory history = service ? service->history() : ClipboardHistory({}, 100);
        history.items.prepend(clip);
        if (service)
            service->setHistory(history);
        else
            storeHistory(history);
        return clip;
    }

    QImage thumbnailOf(const ClipboardItem& clip)
    {
        QImage result;
        bool delivered = false;
        service->thumbnail(clip, [&](QImage image) {
            result = image;
            delivered = true;
        });
        EXPECT_TRUE(delivered);
        return result;
    }
};

} // namespace

TEST_F(ClipboardImagesTest, ThumbnailsFitIn102PixelsKeepTheirShapeAndNeverGrow)
{
    make();
    const struct {
        QSize size;
        QSize expected;
    } cases[] = {
        {{4000, 3000}, {102, 77}}, {{300, 1200}, {26, 102}}, {{102, 50}, {102, 50}}, {{40, 30}, {40, 30}},
    };
    for (const auto& c : cases) {
        const ClipboardItem clip = storedImage(image(Qt::darkCyan, c.size.width(), c.size.height()));
        EXPECT_EQ(thumbnailOf(clip).size(), c.expected) << c.size.width() << "x" << c.size.height();
    }
}

TEST_F(ClipboardImagesTest, ThumbnailsApplyTheStoredOrientation)
{
    make();
    // A landscape photo stored with "rotate 90°" in its metadata shows upright: portrait.
    QImage photo(400, 200, QImage::Format_RGB32);
    photo.fill(Qt::white);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(photo));
    const QImage thumbnail = thumbnailOf(storedImage(jpeg));
    EXPECT_EQ(thumbnail.size(), QSize(51, 102));
}

TEST_F(ClipboardImagesTest, ASecondRequestIsServedFromTheCacheWithoutTheFile)
{
    make();
    const ClipboardItem clip = storedImage(image(Qt::red, 300, 300));
    EXPECT_FALSE(thumbnailOf(clip).isNull());
    const int decodes = imageQueue->jobsQueued;
    QFile::remove(imagePath(*clip.imageFileName()));
    EXPECT_EQ(thumbnailOf(clip).size(), QSize(102, 102));
    EXPECT_EQ(imageQueue->jobsQueued, decodes);

    // Removing the clip's files evicts its thumbnail.
    service->removeImageFiles({clip});
    EXPECT_TRUE(thumbnailOf(clip).isNull());
}

TEST_F(ClipboardImagesTest, NoThumbnailIsCachedForAClipDeletedMeanwhileOrARequestCancelled)
{
    make();
    const ClipboardItem deleted = storedImage(image(Qt::red, 200, 100));
    const ClipboardItem cancelled = storedImage(image(Qt::blue, 200, 100));
    imageQueue->held = true;

    std::optional<QImage> first;
    service->thumbnail(deleted, [&](QImage image) { first = image; });
    service->deleteItem(deleted);
    bool cancelledDelivered = false;
    auto request = service->thumbnail(cancelled, [&](QImage) { cancelledDelivered = true; });
    request.cancel();
    imageQueue->runAll();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isNull());
    EXPECT_FALSE(cancelledDelivered);

    // Neither was cached: the next requests decode again.
    service->undoDelete();
    const int before = imageQueue->jobsQueued;
    service->thumbnail(deleted, [](QImage) {});
    service->thumbnail(cancelled, [](QImage) {});
    EXPECT_EQ(imageQueue->jobsQueued, before + 2);
}

TEST_F(ClipboardImagesTest, ClipsWithoutAReadableImageHaveNoThumbnail)
{
    make();
    EXPECT_TRUE(thumbnailOf(textClip(QStringLiteral("text"))).isNull());
    EXPECT_TRUE(thumbnailOf(storedImage("this is no picture")).isNull());
    EXPECT_TRUE(thumbnailOf(imageClip("x", QStringLiteral("../../etc/passwd"))).isNull());
}

TEST_F(ClipboardImagesTest, ThumbnailCacheKeepsWithinItsCostAndCount)
{
    ThumbnailCache cache(100, 3);
    const QImage picture(1, 1, QImage::Format_RGB32);
    cache.insert("a", picture, 40);
    cache.insert("b", picture, 40);
    EXPECT_FALSE(cache.find("a").isNull()); // a is now the most recently used
    cache.insert("c", picture, 40);
    EXPECT_FALSE(cache.contains("b")) << "over the cost: the least recently used goes";
    EXPECT_TRUE(cache.contains("a"));
    cache.insert("d", picture, 1);
    cache.insert("e", picture, 1);
    EXPECT_EQ(cache.count(), 3) << "over the count";
    EXPECT_LE(cache.totalCost(), 100);
    cache.insert("huge", picture, 101);
    EXPECT_FALSE(cache.contains("huge"));
}

TEST_F(ClipboardImagesTest, CopyingTheTextInAnImage)
{
    make();
    const ClipboardItem known = storedImage(image(Qt::red), QStringLiteral("already known"));
    service->copyTextInImage(known);
    EXPECT_EQ(service->actionMessage(), QStringLiteral("Copied text in image"));
    EXPECT_EQ(pasteboard.writes.last().text, QStringLiteral("already known"));
    EXPECT_EQ(recognizer.calls, 0);

    recognizer.text = QStringLiteral("found now");
    const ClipboardItem unknown = storedImage(image(Qt::blue));
    service->copyTextInImage(unknown);
    EXPECT_EQ(pasteboard.writes.last().text, QStringLiteral("found now"));
    EXPECT_EQ(service->history().items.first().ocrText(), QStringLiteral("found now")) << "kept on the clip";
    scheduler.advance(ClipboardService::saveDelay);
    EXPECT_EQ(savedHistory()->items.first().ocrText(), QStringLiteral("found now"));

    recognizer.text.clear();
    const int writes = pasteboard.writes.size();
    service->copyTextInImage(storedImage(image(Qt::green)));
    EXPECT_EQ(service->actionMessage(), QStringLiteral("No text found in image"));
    EXPECT_EQ(pasteboard.writes.size(), writes) << "the clipboard is untouched";

    service->start();
    scheduler.advance(ClipboardService::pollInterval);
    EXPECT_EQ(service->history().items.size(), 3) << "copied text is never captured";
}

TEST_F(ClipboardImagesTest, DraggingOutOffersTheTextTheFirstFileOrANamedCopyOfTheImage)
{
    make();
    EXPECT_EQ(service->itemProvider(textClip(QStringLiteral("words"))),
              (QVariantMap{{"text/plain", QStringLiteral("words")}}));
    EXPECT_EQ(service->itemProvider(fileClip({"/tmp/one", "/tmp/two", "/tmp/three"})),
              (QVariantMap{{"text/uri-list", QStringLiteral("file:///tmp/one")}}));
    EXPECT_TRUE(service->itemProvider(fileClip({})).isEmpty());

    QDir().mkpath(App::appTemporaryDirectory());
    QFile::setPermissions(App::appTemporaryDirectory(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray png = image(Qt::red);
    const ClipboardItem picture = storedImage(png);
    const QVariantMap offered = service->itemProvider(picture);
    const QString path = QUrl(offered.value(QStringLiteral("text/uri-list")).toString()).toLocalFile();
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Clipboard Image.png"));
    EXPECT_TRUE(path.startsWith(App::appTemporaryDirectory() + QStringLiteral("/TemporaryDrop/")));
    EXPECT_EQ(readFile(path), png);
}

TEST_F(ClipboardImagesTest, NamesOfApplicationsAndTheKeystrokePermission)
{
    applications.names.insert(QStringLiteral("org.gnome.gedit"), QStringLiteral("Text Editor"));
    keys.trusted = false;
    ClipboardService& clipboard = make();
    EXPECT_EQ(clipboard.appDisplayName(QStringLiteral("org.gnome.gedit")), QStringLiteral("Text Editor"));
    EXPECT_EQ(clipboard.appDisplayName(QStringLiteral("com.example.gone")), QStringLiteral("com.example.gone"));

    EXPECT_FALSE(clipboard.canPasteDirectly());
    QSignalSpy changed(&clipboard, &ClipboardService::canPasteDirectlyChanged);
    keys.trusted = true;
    clipboard.requestAccessibility();
    EXPECT_EQ(keys.refreshes, 1);
    EXPECT_TRUE(clipboard.canPasteDirectly());
    EXPECT_EQ(changed.count(), 1);
}
