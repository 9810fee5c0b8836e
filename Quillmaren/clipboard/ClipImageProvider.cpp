#include "clipboard/ClipImageProvider.hpp"

#include "clipboard/ClipboardService.hpp"
#include "platform/WorkQueue.hpp"
#include "shell/AppCatalog.hpp"

#include <QCoreApplication>
#include <QIcon>
#include <QMimeDatabase>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QQuickTextureFactory>
#include <QThread>

namespace {

QString hexOfText(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toHex());
}

QString textOfHex(QStringView text)
{
    return QString::fromUtf8(QByteArray::fromHex(text.toLatin1()));
}

} // namespace

// One picture on its way. It is made on the engine's image thread and then lives on the main
// thread, where its work runs; a response the engine drops before the work ran is never touched.
class ClipImageResponse final : public QQuickImageResponse {
public:
    explicit ClipImageResponse(QSize requestedSize) : m_requestedSize(requestedSize) {}
    ~ClipImageResponse() override { m_request.cancel(); }

    QQuickTextureFactory* textureFactory() const override
    {
        QMutexLocker lock(&m_mutex);
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }

    void finish(QImage image)
    {
        {
            QMutexLocker lock(&m_mutex);
            if (image.isNull()) {
                // Not an error to the engine (which would log one): one clear pixel.
                image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
            } else if (m_requestedSize.isValid() && image.size() != m_requestedSize) {
                image = image.scaled(m_requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            }
            m_image = std::move(image);
        }
        emit finished();
    }

    ClipboardService::ThumbnailRequest m_request;

private:
    QSize m_requestedSize;
    mutable QMutex m_mutex;
    QImage m_image;
};

struct ClipImageProvider::Sources {
    QMutex mutex;
    QList<QPointer<ClipboardService>> clipboards;
    QList<QPointer<AppCatalog>> apps;
    TypeOfFile typeOfFile;
    std::unique_ptr<WorkQueue> fileTypes; // none once the provider is gone
};

ClipImageProvider::ClipImageProvider(TypeOfFile typeOfFile) : m_sources(std::make_shared<Sources>())
{
    m_sources->typeOfFile = typeOfFile ? std::move(typeOfFile)
                                       : [](const QString& path) { return QMimeDatabase().mimeTypeForFile(path); };
    m_sources->fileTypes = WorkQueue::serial(QStringLiteral("org.quillmaren.Quillmaren.fileTypes"));
}

ClipImageProvider::~ClipImageProvider()
{
    std::unique_ptr<WorkQueue> fileTypes;
    {
        QMutexLocker lock(&m_sources->mutex);
        fileTypes = std::move(m_sources->fileTypes);
    }
    WorkQueue::leaveAtTheEnd(std::move(fileTypes));
}

ClipImageProvider& ClipImageProvider::of(QQmlEngine& engine)
{
    const QString id = QString::fromLatin1(name);
    if (auto* existing = dynamic_cast<ClipImageProvider*>(engine.imageProvider(id)))
        return *existing;
    auto* provider = new ClipImageProvider;
    engine.addImageProvider(id, provider);
    return *provider;
}

QString ClipImageProvider::thumbnailSource(const QString& clipId)
{
    return QStringLiteral("image://%1/thumbnail/%2").arg(QLatin1String(name), clipId);
}

QString ClipImageProvider::fileIconSource(const QString& path)
{
    return QStringLiteral("image://%1/file/%2").arg(QLatin1String(name), hexOfText(path));
}

QString ClipImageProvider::appIconSource(const QString& identifier)
{
    return QStringLiteral("image://%1/app/%2").arg(QLatin1String(name), hexOfText(identifier));
}

void ClipImageProvider::addClipboard(ClipboardService* clipboard)
{
    QMutexLocker lock(&m_sources->mutex);
    m_sources->clipboards.removeAll(nullptr);
    if (clipboard && !m_sources->clipboards.contains(clipboard))
        m_sources->clipboards.append(clipboard);
}

void ClipImageProvider::addApps(AppCatalog* apps)
{
    QMutexLocker lock(&m_sources->mutex);
    m_sources->apps.removeAll(nullptr);
    if (apps && !m_sources->apps.contains(apps))
        m_sources->apps.append(apps);
}

QQuickImageResponse* ClipImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    auto* response = new ClipImageResponse(requestedSize);
    const qsizetype slash = id.indexOf(u'/');
    const QString kind = id.left(slash);
    const QString argument = slash < 0 ? QString() : id.mid(slash + 1);

    std::function<void()> work;
    if (kind == QLatin1String("thumbnail")) {
        const QUuid clipId(argument);
        work = [sources = m_sources, response, clipId] {
            QList<QPointer<ClipboardService>> clipboards;
            {
                QMutexLocker lock(&sources->mutex);
                clipboards = sources->clipboards;
            }
            for (const QPointer<ClipboardService>& clipboard : clipboards) {
                if (!clipboard)
                    continue;
                for (const ClipboardItem& clip : clipboard->history().items) {
                    if (clip.id() != clipId)
                        continue;
                    const QPointer<ClipImageResponse> alive(response);
                    response->m_request = clipboard->thumbnail(clip, [alive](QImage image) {
                        if (alive)
                            alive->finish(std::move(image));
                    });
                    return;
                }
            }
            response->finish({});
        };
    } else if (kind == QLatin1String("file")) {
        work = [sources = m_sources, response, path = textOfHex(argument)] {
            QMutexLocker lock(&sources->mutex);
            if (!sources->fileTypes) {
                response->finish({});
                return;
            }
            sources->fileTypes->run(
                response,
                [typeOfFile = sources->typeOfFile, path] {
                    const QMimeType type = typeOfFile(path);
                    return std::pair(type.iconName(), type.genericIconName());
                },
                [response](std::pair<QString, QString> names) {
                    const QIcon icon = QIcon::fromTheme(names.first, QIcon::fromTheme(names.second));
                    response->finish(icon.isNull() ? QImage() : icon.pixmap(fileIconSide, fileIconSide).toImage());
                });
        };
    } else if (kind == QLatin1String("app")) {
        work = [sources = m_sources, response, identifier = textOfHex(argument)] {
            QList<QPointer<AppCatalog>> catalogues;
            {
                QMutexLocker lock(&sources->mutex);
                catalogues = sources->apps;
            }
            for (const QPointer<AppCatalog>& apps : catalogues) {
                const QIcon icon = apps ? apps->iconOfInstalled(identifier) : QIcon();
                if (!icon.isNull()) {
                    response->finish(icon.pixmap(appIconSide, appIconSide).toImage());
                    return;
                }
            }
            response->finish({});
        };
    } else {
        work = [response] { response->finish({}); };
    }
    QThread* main = QCoreApplication::instance()->thread();
    response->moveToThread(main);
    QMetaObject::invokeMethod(response, std::move(work), Qt::QueuedConnection);
    return response;
}
