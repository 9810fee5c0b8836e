#include "shelf/CaptureService.hpp"

#include "Clock.hpp"
#include "platform/Pasteboard.hpp"
#include "platform/RegionGrabber.hpp"
#include "platform/SystemSounds.hpp"
#include "platform/TextRecognizer.hpp"
#include "platform/WorkQueue.hpp"
#include "shelf/TrayDrop.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "storage/ScratchFolder.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <cstdlib>

CaptureService::CaptureService(Facilities facilities, Options options, QObject* parent)
    : QObject(parent),
      m_grabber(facilities.grabber),
      m_recognizer(facilities.recognizer),
      m_pasteboard(facilities.pasteboard),
      m_sounds(facilities.sounds),
      m_shelf(options.shelf),
      m_clock(options.clock ? *options.clock : Clock::system()),
      m_queue(options.queue ? std::move(options.queue)
                            : WorkQueue::serial(QLatin1String(App::bundleIdentifier) + QStringLiteral(".capture"))),
      m_locale(options.locale ? std::move(options.locale) : [] { return QLocale(); }),
      m_timeZone(options.timeZone ? std::move(options.timeZone) : [] { return localTimeZone(); })
{
}

CaptureService::~CaptureService()
{
    // Recognising a capture's text can take seconds, and its result would reach nobody once the
    // program ends; a screenshot cut short on its way to the shelf goes at the next start.
    WorkQueue::leaveAtTheEnd(std::move(m_queue));
}

TrayDrop& CaptureService::shelf() const
{
    return m_shelf ? *m_shelf : TrayDrop::shared();
}

QString CaptureService::fileName(Date date, const QLocale& locale, const QTimeZone& zone)
{
    const QDateTime moment = date.toDateTime().toTimeZone(zone);
    return QStringLiteral("Screenshot ") + locale.toString(moment, QLatin1String(fileNamePattern))
        + QStringLiteral(".png");
}

void CaptureService::setCapturing(bool capturing)
{
    if (m_capturing == capturing)
        return;
    m_capturing = capturing;
    emit isCapturingChanged();
}

void CaptureService::grabText()
{
    QPointer<CaptureService> self(this);
    capture([self](const QString& imageFile, std::function<void()> finished) {
        if (!self)
            return;
        TextRecognizer& recognizer = self->m_recognizer;
        self->m_queue->run(
            self.data(),
            // Line breaks inside the text stay; only its ends are trimmed.
            [&recognizer, imageFile] { return recognizer.recognizeFile(imageFile).trimmed(); },
            [self, finished = std::move(finished)](const QString& text) {
                self->copyRecognizedText(text);
                finished();
            });
    });
}

void CaptureService::screenshot()
{
    QPointer<CaptureService> self(this);
    capture([self](const QString& imageFile, std::function<void()> finished) {
        if (self)
            self->saveScreenshot(imageFile, std::move(finished));
    });
}

QString CaptureService::preparePicturePath()
{
    // The picture never lies at a path another user could predict or prepare: a folder of its
    // own, made with a random name and mode 0700 inside the private scratch folder.
    const QString scratch = App::appTemporaryDirectory();
    AtomicFile::makeDirectory(scratch);
    if (!ScratchFolder::isPrivate())
        return {};
    QByteArray folder = QFile::encodeName(scratch + QStringLiteral("/Capture-XXXXXX"));
    if (!::mkdtemp(folder.data()))
        return {};
    const QString path = QFile::decodeName(folder) + u'/' + fileName(m_clock.now(), m_locale(), m_timeZone());
    // Whatever lies at the path is not ours: only what the grabber writes there is the capture.
    QFile::remove(path);
    return path;
}

void CaptureService::capture(Work work)
{
    if (m_capturing)
        return;
    setCapturing(true);
    const QString path = preparePicturePath();
    if (path.isEmpty()) {
        setCapturing(false);
        return;
    }
    QPointer<CaptureService> self(this);
    auto freeze = [self, path, work = std::move(work)] {
        if (!self) {
            QDir(QFileInfo(path).absolutePath()).removeRecursively();
            return;
        }
        self->m_grabber.grab(path, [self, path, work](bool saved) {
            if (!self) {
                QDir(QFileInfo(path).absolutePath()).removeRecursively();
                return;
            }
            const QFileInfo picture(path);
            if (!saved || !picture.isFile() || picture.isSymLink()) {
                self->end(path);
                return;
            }
            work(path, [self, path] {
                if (self)
                    self->end(path);
            });
        });
    };
    if (beforeFreeze)
        beforeFreeze(std::move(freeze));
    else
        freeze();
}

void CaptureService::end(const QString& picturePath)
{
    // The picture and anything else the grabber left beside it; links inside are removed, not followed.
    QDir(QFileInfo(picturePath).absolutePath()).removeRecursively();
    setCapturing(false);
}

void CaptureService::copyRecognizedText(const QString& text)
{
    if (text.isEmpty()) {
        m_sounds.beep();
        return;
    }
    PasteboardContent content;
    content.text = text;
    m_pasteboard.write(content);
    if (onTextCopied)
        onTextCopied();
}

void CaptureService::saveScreenshot(const QString& imageFile, std::function<void()> finished)
{
    const Date now = m_clock.now();
    m_queue->run(
        this, [imageFile, now] { return TrayDrop::DropItem::create(imageFile, now); },
        [this, finished = std::move(finished)](std::optional<TrayDrop::DropItem> item) {
            if (!item) {
                m_sounds.beep();
                finished();
                return;
            }
            item->addTypeIcon();
            QList<TrayDrop::DropItem> items = shelf().items();
            TrayDrop::updateOrInsert(items, *item, 0);
            shelf().setItems(std::move(items));
            if (onScreenshotSaved)
                onScreenshotSaved();
            finished();
        });
}
