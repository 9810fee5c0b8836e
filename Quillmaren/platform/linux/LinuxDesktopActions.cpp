#include "platform/linux/LinuxDesktopActions.hpp"

#include "platform/linux/MimeDropItems.hpp"

#include <QClipboard>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace {

constexpr int fileManagerTimeout = 10000; // ms: a file manager started for the call may be slow

QList<QUrl> fileUrls(const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    return urls;
}

// A drag's data whose file is made when a receiver first asks for it (at the drop), so that
// starting a drag copies nothing.
class ExportingMimeData final : public QMimeData {
public:
    explicit ExportingMimeData(DesktopActions::Export exportFile) : m_export(std::move(exportFile)) {}

    QStringList formats() const override { return {QStringLiteral("text/uri-list")}; }
    bool hasFormat(const QString& mimeType) const override { return mimeType == QLatin1String("text/uri-list"); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        if (mimeType != QLatin1String("text/uri-list"))
            return {};
        if (!m_exported) {
            m_exported = true;
            if (m_export) {
                // The export may keep the main thread's events running while it waits for its
                // file, and the drag may go with this data meanwhile: it runs from a copy of its
                // own, and the answer is made without this object.
                const QPointer<const QObject> self(this);
                const DesktopActions::Export exportFile = m_export;
                const std::optional<QString> file = exportFile();
                if (!self)
                    return uriList(file, type);
                m_file = file;
            }
        }
        return uriList(m_file, type);
    }

private:
    static QVariant uriList(const std::optional<QString>& file, QMetaType type)
    {
        if (!file)
            return {};
        const QUrl url = QUrl::fromLocalFile(*file);
        if (type.id() == QMetaType::QByteArray || type.id() == QMetaType::QString)
            return url.toEncoded() + "\r\n";
        return QVariant(QList<QVariant>{url});
    }

    DesktopActions::Export m_export;
    mutable bool m_exported = false;
    mutable std::optional<QString> m_file;
};

} // namespace

LinuxDesktopActions::LinuxDesktopActions(std::function<void(const QUrl&)> openUrl, const QDBusConnection& bus)
    : m_openUrl(openUrl ? std::move(openUrl) : [](const QUrl& url) { QDesktopServices::openUrl(url); }), m_bus(bus)
{
}

void LinuxDesktopActions::open(const QString& path)
{
    m_openUrl(QUrl::fromLocalFile(path));
}

void LinuxDesktopActions::showInFileManager(const QString& path)
{
    QDBusMessage call = QDBusMessage::createMethodCall(fileManagerService, fileManagerPath, fileManagerService,
                                                       QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, fileManagerTimeout));
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
    auto openUrl = m_openUrl;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [openUrl, folder](QDBusPendingCallWatcher* self) {
        if (self->isError())
            openUrl(folder);
        self->deleteLater();
    });
}

QMimeData* LinuxDesktopActions::copiedFiles(const QStringList& paths)
{
    auto* mime = new QMimeData;
    const QList<QUrl> urls = fileUrls(paths);
    mime->setUrls(urls);
    QByteArray gnome("copy");
    for (const QUrl& url : urls)
        gnome += '\n' + url.toEncoded();
    mime->setData(QStringLiteral("x-special/gnome-copied-files"), gnome);
    return mime;
}

void LinuxDesktopActions::copyFiles(const QStringList& paths)
{
    QGuiApplication::clipboard()->setMimeData(copiedFiles(paths), QClipboard::Clipboard);
}

DesktopActions::Providers LinuxDesktopActions::droppedItems(const QMimeData& drop)
{
    return MimeDropItems::fromMimeData(drop);
}

QMimeData* LinuxDesktopActions::dragData(Export exportFile)
{
    return new ExportingMimeData(std::move(exportFile));
}
