#include "shell/TemporaryDrop.hpp"

#include "JSONCoding.hpp"
#include "platform/DropItemProvider.hpp"
#include "shell/Alerts.hpp"
#include "shell/AtomicFile.hpp"
#include "shell/Places.hpp"
#include "shell/ScratchFolder.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUuid>

#include <unistd.h>

namespace App {
namespace {

// The last path component the way a file location names it: trailing slashes do not count.
QString lastComponent(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

bool copyLink(const QString& source, const QString& destination)
{
    const QByteArray from = QFile::encodeName(source);
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink(from.constData(), target.data(), static_cast<size_t>(target.size()));
    if (length < 0 || length >= target.size())
        return false;
    target.truncate(length);
    return ::symlink(target.constData(), QFile::encodeName(destination).constData()) == 0;
}

// Copies a file, or a folder with everything in it; links inside a folder stay links. Pipes,
// sockets and devices are no documents (reading a pipe could block for ever): a folder leaves them
// out, and on their own they fail.
bool copyItem(const QString& source, const QString& destination)
{
    const QFileInfo info(source);
    if (info.isFile())
        return QFile::copy(source, destination);
    if (!info.isDir())
        return false;
    if (!QDir().mkdir(destination))
        return false;
    const QDir folder(source);
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const QString to = destination + QLatin1Char('/') + entry.fileName();
        if (!entry.isSymLink() && !entry.isFile() && !entry.isDir())
            continue;
        const bool copied = entry.isSymLink() ? copyLink(entry.filePath(), to) : copyItem(entry.filePath(), to);
        if (!copied)
            return false;
    }
    return true;
}

void showLoadFailureLater()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app,
        [app] {
            QTimer::singleShot(500, app, [] {
                showErrorAlert(QCoreApplication::translate("TemporaryDrop", "One or more files failed to load"));
            });
        },
        Qt::QueuedConnection);
}

} // namespace

std::optional<QString> copyToTemporaryDrop(const std::optional<QString>& source)
{
    if (!source)
        return std::nullopt;
    AtomicFile::makeDirectory(appTemporaryDirectory());
    if (!ScratchFolder::isPrivate())
        return std::nullopt;
    const QString name = lastComponent(*source);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name == QLatin1String("/"))
        return std::nullopt;
    const QString folder = appTemporaryDirectory() + QStringLiteral("/TemporaryDrop/")
                           + JSONCoding::uuidText(QUuid::createUuid());
    AtomicFile::makeDirectory(folder);
    const QString destination = folder + QLatin1Char('/') + name;
    if (!copyItem(*source, destination))
        return std::nullopt;
    return destination;
}

std::optional<QString> fileURL(DropItemProvider& provider)
{
    std::optional<QString> kept;
    provider.loadFileLocation([&](const std::optional<QString>& location) { kept = copyToTemporaryDrop(location); });
    if (kept)
        return kept;
    provider.loadDataFile([&](const std::optional<QString>& location) { kept = copyToTemporaryDrop(location); });
    return kept;
}

std::optional<QStringList> fileURLs(const std::vector<std::shared_ptr<DropItemProvider>>& providers,
                                    const std::function<void()>& onFailure)
{
    QStringList copies;
    for (const auto& provider : providers) {
        if (const std::optional<QString> copy = fileURL(*provider))
            copies.append(*copy);
    }
    if (copies.size() == static_cast<qsizetype>(providers.size()))
        return copies;
    if (onFailure)
        onFailure();
    else
        showLoadFailureLater();
    return std::nullopt;
}

} // namespace App
