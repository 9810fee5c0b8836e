// Thumbnails, recognised text and dragging clips out of the panel.
#include "clipboard/ClipboardService.hpp"

#include "platform/Pasteboard.hpp"
#include "platform/TextRecognizer.hpp"
#include "platform/WorkQueue.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/FileCopy.hpp"
#include "storage/Places.hpp"
#include "storage/ScratchFolder.hpp"

#include <QFile>
#include <QImageReader>
#include <QUrl>

#include <cmath>

namespace {

// The picture at most `side` pixels on its longer side (never enlarged), upright.
QImage decodeThumbnail(const QString& path, int side)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid() && reader.transformation() == QImageIOHandler::TransformationNone) {
        // Decoded straight at the small size where the format can.
        const int longer = std::max(stored.width(), stored.height());
        if (longer > side) {
            const double factor = double(side) / longer;
            reader.setScaledSize(QSize(std::max(1, int(std::lround(stored.width() * factor))),
                                       std::max(1, int(std::lround(stored.height() * factor)))));
        }
        return reader.read();
    }
    const QImage image = reader.read();
    if (image.isNull() || std::max(image.width(), image.height()) <= side)
        return image;
    return image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

ClipboardService::ThumbnailRequest ClipboardService::thumbnail(const ClipboardItem& clip,
                                                               std::function<void(QImage)> done)
{
    const QString path = imagePath(clip.imageFileName());
    if (path.isEmpty()) {
        done({});
        return {};
    }
    const QString key = *clip.imageFileName();
    if (m_images.contains(key)) {
        done(m_images.find(key));
        return {};
    }
    auto cancelled = std::make_shared<bool>(false);
    m_imageQueue->run(
        this, [path] { return decodeThumbnail(path, thumbnailSize); },
        [this, cancelled, key, id = clip.id(), done = std::move(done)](QImage image) {
            if (*cancelled)
                return;
            const bool stillListed = std::any_of(m_history.items.cbegin(), m_history.items.cend(),
                                                 [&](const ClipboardItem& item) { return item.id() == id; });
            if (image.isNull() || !stillListed) {
                done({});
                return;
            }
            m_images.insert(key, image, qint64(image.bytesPerLine()) * image.height());
            done(image);
        });
    return ThumbnailRequest(cancelled);
}

QString ClipboardService::recognizeText(const QString& path) const
{
    return m_recognizer.recognizeFile(path);
}

void ClipboardService::copyTextInImage(const ClipboardItem& clip)
{
    if (!clip.imageFileName())
        return;
    auto copyText = [this](const QString& text) {
        m_lastChangeCount = m_pasteboard.write(PasteboardContent{text, std::nullopt, {}});
        setActionMessage(tr("Copied text in image"));
    };
    if (clip.ocrText() && !clip.ocrText()->isEmpty()) {
        copyText(*clip.ocrText());
        return;
    }
    m_imageQueue->run(
        this,
        [path = imagePath(clip.imageFileName()), recognizer = &m_recognizer] {
            return path.isEmpty() ? QString() : recognizer->recognizeFile(path);
        },
        [this, id = clip.id(), copyText](const QString& text) {
            if (text.isEmpty()) {
                setActionMessage(tr("No text found in image"));
                return;
            }
            const ClipboardHistory before = m_history;
            m_history.setOCRText(text, id);
            if (m_history != before)
                emit historyChanged();
            scheduleSave();
            copyText(text);
        });
}

QVariantMap ClipboardService::itemProvider(const ClipboardItem& clip) const
{
    switch (clip.kind()) {
    case ClipboardItem::Kind::text:
    case ClipboardItem::Kind::link:
        return {{QStringLiteral("text/plain"), wholeText(clip).value_or(QString())}};
    case ClipboardItem::Kind::file:
        if (clip.filePaths().isEmpty())
            return {};
        return {{QStringLiteral("text/uri-list"), QUrl::fromLocalFile(clip.filePaths().first()).toString()}};
    case ClipboardItem::Kind::image: {
        // A copy named for the receiver, in a fresh folder of the private scratch folder.
        const QString source = imagePath(clip.imageFileName());
        if (source.isEmpty() || !ScratchFolder::isPrivate())
            return {};
        const QString folder = App::appTemporaryDirectory() + QStringLiteral("/TemporaryDrop/")
            + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        const QString copy = folder + QStringLiteral("/Clipboard Image.png");
        if (!AtomicFile::makeDirectory(folder) || !FileCopy::copyItem(source, copy))
            return {};
        return {{QStringLiteral("text/uri-list"), QUrl::fromLocalFile(copy).toString()}};
    }
    }
    return {};
}

void ClipboardService::copyTextInImage(const QString& id)
{
    if (const auto clip = item(id))
        copyTextInImage(*clip);
}

QVariantMap ClipboardService::itemProvider(const QString& id) const
{
    const auto clip = item(id);
    return clip ? itemProvider(*clip) : QVariantMap();
}
