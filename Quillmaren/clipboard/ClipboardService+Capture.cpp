// Watching the clipboard and turning each change into at most one clip.
#include "clipboard/ClipboardService.hpp"

#include "clipboard/ClipboardTexts.hpp"
#include "ClipboardClassifier.hpp"
#include "ClipboardHash.hpp"
#include "ClipboardPrivacy.hpp"
#include "ClipboardSecrets.hpp"
#include "Clock.hpp"
#include "platform/Pasteboard.hpp"
#include "platform/TextRecognizer.hpp"
#include "platform/WorkQueue.hpp"
#include "storage/AtomicFile.hpp"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPointer>

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

const QString pngType = QStringLiteral("image/png");
const QString tiffType = QStringLiteral("image/tiff");
// The most a file clip's paths may take of the history's document (about 20,000 files).
constexpr qint64 maximumFileListBytes = 1 << 20;

bool isPNG(const QByteArray& data)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!data.startsWith(signature))
        return false;
    QByteArray copy = data;
    QBuffer buffer(&copy);
    QImageReader reader(&buffer, "png");
    return reader.canRead() && reader.size().isValid();
}

// The image as PNG: PNG data unchanged, anything else Qt can read re-encoded from its first frame
// (upright, when it records an orientation). Nothing for data that is not an image.
std::optional<QByteArray> normalizedPNG(const QByteArray& data)
{
    if (isPNG(data))
        return data;
    QByteArray copy = data;
    QBuffer input(&copy);
    QImageReader reader(&input);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    QByteArray png;
    QBuffer output(&png);
    output.open(QIODevice::WriteOnly);
    QImageWriter writer(&output, "png");
    if (!writer.write(image))
        return std::nullopt;
    return png;
}

// What one change becomes, as read from its owner: files, else a text, else an image's data (at
// most one of them), or nothing.
struct CapturedContent {
    QStringList files;
    std::optional<QString> text;
    std::optional<QByteArray> image;
};

// The data of the image the types offer: PNG, else TIFF, else any other image type Qt reads.
std::optional<QByteArray> capturedImage(PasteboardOffer& offer, const QStringList& types)
{
    if (types.contains(pngType))
        return offer.data(pngType);
    if (types.contains(tiffType))
        return offer.data(tiffType);
    // Many Linux programs offer only other image types: any that Qt reads is kept as PNG too.
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QString& type : types) {
        if (type.startsWith(QLatin1String("image/")) && readable.contains(type.toLatin1()))
            return offer.data(type);
    }
    return std::nullopt;
}

// Where the clipboard reads (off the main thread, for another program's content): the content of
// one change, screened by the types its owner offers. The offer answers only for the owner that
// told the types, so nothing a later owner holds is ever recorded under these.
CapturedContent capturedContent(PasteboardOffer& offer, const std::optional<QString>& source)
{
    const QStringList types = offer.types();
    if (ClipboardPrivacy::shouldSkip(types, source))
        return {};
    CapturedContent content;
    content.files = offer.filePaths();
    if (!content.files.isEmpty()) {
        // The paths stay inside the history's document: a list that would take a large part of
        // it (hundreds of thousands of files) is not kept, or a few of them would keep every
        // later save from landing. Its text is that list again: nothing is recorded.
        qint64 bytes = 0;
        for (const QString& file : std::as_const(content.files))
            bytes += file.size() + 4;
        if (bytes > maximumFileListBytes)
            return {};
        return content;
    }
    std::optional<QString> text = offer.text();
    if (text && std::any_of(text->cbegin(), text->cend(), [](QChar c) { return !c.isSpace(); })) {
        content.text = std::move(text);
        return content;
    }
    // No text, or only white space: the image.
    content.image = capturedImage(offer, types);
    if (content.image && content.image->isEmpty())
        content.image.reset();
    return content;
}

// On the image queue: the PNG file of one image capture, its recognised text and its clip.
// Nothing, and no file left behind, once the capture is `abandoned` (the program quits): it is
// looked at before each long step and after the last.
std::optional<ClipboardItem> storeImage(const QByteArray& data, const QString& imagesDirectory, Date copiedAt,
                                        const std::optional<QString>& sourceApp, const TextRecognizer& recognizer,
                                        const std::atomic<bool>& abandoned)
{
    if (abandoned)
        return std::nullopt;
    const std::optional<QByteArray> png = normalizedPNG(data);
    if (!png || abandoned)
        return std::nullopt;
    const QString fileName = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
    const QString path = imagesDirectory + QLatin1Char('/') + fileName;
    if (!AtomicFile::makeDirectory(imagesDirectory) || !AtomicFile::write(path, *png))
        return std::nullopt;
    // Once the file is there, giving up takes it away.
    const auto givenUp = [&] { return abandoned && (QFile::remove(path), true); };
    if (givenUp())
        return std::nullopt;
    QString text = recognizer.recognizeFile(path);
    if (givenUp())
        return std::nullopt;
    return ClipboardItem(QUuid::createUuid(), ClipboardItem::Kind::image, std::nullopt, {}, fileName,
                         ClipboardHash::of(*png), copiedAt, sourceApp,
                         text.isEmpty() ? std::nullopt : std::optional<QString>(std::move(text)));
}

} // namespace

void ClipboardService::start()
{
    if (m_watching)
        return;
    m_watching = true;
    skipCurrentContent();
    if (const auto front = m_frontmost.current())
        observeActivation(*front);
    m_activationObserver =
        connect(&m_frontmost, &FrontmostApplication::activated, this, &ClipboardService::observeActivation);
    QPointer<ClipboardService> self(this);
    m_announced = m_pasteboard.observeChanges([self] {
        if (self && self->isPolling())
            self->poll();
    });
    if (!m_announced) {
        m_timer = m_scheduler.every(
            pollInterval,
            [self] {
                if (self)
                    self->poll();
            },
            pollTolerance);
    }
    // Schedules the first wait for an expiry on an announcing clipboard.
    expireItems();
    emit isPollingChanged();
}

void ClipboardService::stop()
{
    m_captureGeneration = QUuid::createUuid();
    disconnect(m_activationObserver);
    if (!m_watching)
        return;
    m_watching = false;
    m_pasteboard.observeChanges({});
    m_timer.cancel();
    emit isPollingChanged();
}

void ClipboardService::scheduleExpiryCheck()
{
    if (!m_watching || !m_announced)
        return;
    // A poll does nothing until the history is in; its arrival runs expiry and comes back here.
    if (!m_historyLoaded) {
        m_timer.cancel();
        return;
    }
    std::optional<Date> due = m_nextExpiry;
    Date earliest = m_lastExpiryCheck + expiryInterval;
    // A reading before the last check's: the clock was set back, and that check's time says
    // nothing of the spacing now.
    if (m_clock.now() < m_lastExpiryCheck)
        earliest = m_clock.now();
    if (m_access != Access::allowed)
        due = earliest;
    if (!due) {
        m_timer.cancel();
        return;
    }
    // Suspended time counts: a secret copied before a night's sleep goes when the lid opens.
    const Date at = std::max(*due, earliest);
    QPointer<ClipboardService> self(this);
    m_timer = m_scheduler.afterContinuous(std::max(0.0, at - m_clock.now()), [self] {
        if (!self)
            return;
        self->poll();
        self->scheduleExpiryCheck();
    });
}

void ClipboardService::clockWasSet()
{
    scheduleExpiryCheck();
}

void ClipboardService::observeActivation(const AppProcess& app)
{
    if (app.isRegular && app.processId != m_ownProcess)
        m_pasteTarget = app;
}

void ClipboardService::poll()
{
    // Copies made while the stored history is being read are taken once it is in.
    if (!m_historyLoaded)
        return;
    // Due fifteen seconds after the last check, or at once when the clock was set back past it.
    const double sinceCheck = m_clock.now() - m_lastExpiryCheck;
    if (sinceCheck >= expiryInterval || sinceCheck < 0)
        expireItems();
    const qint64 count = m_pasteboard.changeCount();
    if (count == m_lastChangeCount) {
        if (m_access != Access::allowed)
            refreshAccess();
        return;
    }
    // Handled whatever happens next: a change seen while paused, excluded or without access is
    // never captured later.
    m_lastChangeCount = count;
    refreshAccess();
    if (m_access == Access::allowed && !m_capturePaused)
        capture();
}

void ClipboardService::refreshAccess()
{
    switch (m_pasteboard.access()) {
    case Pasteboard::Access::allowed: setAccess(Access::allowed); break;
    case Pasteboard::Access::needsPermission: setAccess(Access::needsPermission); break;
    case Pasteboard::Access::denied: setAccess(Access::denied); break;
    }
}

void ClipboardService::askForAccess()
{
    (void)m_pasteboard.text();
    refreshAccess();
}

void ClipboardService::capture()
{
    const std::optional<AppProcess> front = m_frontmost.current();
    const std::optional<QString> source = front ? front->bundleIdentifier : std::nullopt;
    if (source && m_excludedApps.contains(*source))
        return;

    // The content may be megabytes, or its owner slow: where the clipboard can, it is read off
    // the main thread, all of it from one owner, and the captures after it wait their turn.
    const Date now = m_clock.now();
    const QUuid generation = m_captureGeneration;
    const std::shared_ptr<CaptureStep> step = startCaptureStep();
    m_pasteboard.read(
        this, [source](PasteboardOffer& offer) { return capturedContent(offer, source); },
        [this, step, now, source, generation](CapturedContent content) {
            if (!content.files.isEmpty()) {
                const ClipboardItem clip(QUuid::createUuid(), ClipboardItem::Kind::file, std::nullopt, content.files,
                                         std::nullopt, ClipboardHash::of(content.files), now, source, std::nullopt);
                finishCaptureStep(step, [this, clip, generation] { enqueueClip(clip, generation); });
            } else if (content.text) {
                finishCaptureStep(step, [this, text = std::move(*content.text), now, source, generation] {
                    enqueueText(text, now, source, generation);
                });
            } else if (content.image) {
                finishCaptureStep(step, [this, data = std::move(*content.image), now, source, generation] {
                    enqueueImage(data, now, source, generation);
                });
            } else {
                finishCaptureStep(step, {});
            }
        });
}

std::shared_ptr<ClipboardService::CaptureStep> ClipboardService::startCaptureStep()
{
    m_captureSteps.push_back(std::make_shared<CaptureStep>());
    return m_captureSteps.back();
}

void ClipboardService::finishCaptureStep(const std::shared_ptr<CaptureStep>& step, std::function<void()> then)
{
    step->then = std::move(then);
    step->ready = true;
    while (!m_captureSteps.empty() && m_captureSteps.front()->ready) {
        const std::shared_ptr<CaptureStep> first = m_captureSteps.front();
        m_captureSteps.pop_front();
        if (first->then)
            first->then();
    }
}

void ClipboardService::enqueueImage(const QByteArray& data, Date copiedAt, const std::optional<QString>& source,
                                    const QUuid& generation)
{
    m_imageQueue->run(
        this,
        [data, folder = m_imagesDirectory, copiedAt, source, recognizer = &m_recognizer,
         abandoned = m_capturesAbandoned] {
            return storeImage(data, folder, copiedAt, source, *recognizer, *abandoned);
        },
        [this, generation](std::optional<ClipboardItem> clip) {
            if (clip)
                insertCapturedImage(generation, *clip);
        });
}

void ClipboardService::enqueueClip(const ClipboardItem& clip, const QUuid& generation)
{
    // Through the image queue, behind any image still being stored, so clips keep the copy order.
    m_imageQueue->run(this, [] {}, [this, generation, clip] { insertCaptured(generation, clip); });
}

void ClipboardService::enqueueText(const QString& text, Date copiedAt, const std::optional<QString>& source,
                                   const QUuid& generation)
{
    // A copy can be megabytes: the secret check, the kind, the hash and a large text's file are
    // worked out on the queue, in copy order with the other captures; the main thread only hands
    // the text over.
    m_imageQueue->run(
        this,
        [text, copiedAt, source, refuseSecrets = m_secretPolicy == SecretPolicy::never, folder = m_textsDirectory] {
            return ClipboardTexts::capture(text, QUuid::createUuid(), copiedAt, source, refuseSecrets, folder);
        },
        [this, generation](std::optional<ClipboardItem> clip) {
            if (!clip)
                return;
            if (generation == m_captureGeneration) {
                insertCaptured(generation, *clip);
                return;
            }
            // Overtaken by a stop, a pause, an exclusion change or a clearing: its file goes too,
            // unless a clip of the history holds the same text.
            if (clip->textFileName() && !ClipboardTexts::fileNames(m_history).contains(*clip->textFileName()))
                removeImageFiles({*clip});
        });
}

void ClipboardService::insertCaptured(const QUuid& generation, const ClipboardItem& clip)
{
    if (generation != m_captureGeneration)
        return;
    QList<ClipboardItem> dropped = m_history.add(clip);
    emit historyChanged();
    removeImageFiles(dropped);
    scheduleSave();
    // Only the new clip can bring the next expiry closer.
    m_nextExpiry = earlier(m_nextExpiry, expiryOf(clip, underSecretPolicy(clip)));
    scheduleExpiryCheck();
}

void ClipboardService::insertCapturedImage(const QUuid& generation, const ClipboardItem& clip)
{
    if (generation == m_captureGeneration) {
        insertCaptured(generation, clip);
        return;
    }
    // Captured before a stop, a pause, an exclusion change or a clearing: the clip is dropped,
    // and with it its file.
    const QString path = imagePath(clip.imageFileName());
    if (!path.isEmpty())
        m_imageQueue->run([path] { QFile::remove(path); });
}
