#include "shell/TemporaryDrop.hpp"

#include "JSONCoding.hpp"
#include "platform/DropItemProvider.hpp"
#include "shell/Alerts.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/FileCopy.hpp"
#include "storage/Places.hpp"
#include "storage/ScratchFolder.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUuid>

namespace App {
namespace {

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

QString temporaryDropDirectory()
{
    return appTemporaryDirectory() + QStringLiteral("/TemporaryDrop");
}

} // namespace

std::optional<QString> copyToTemporaryDrop(const std::optional<QString>& source)
{
    if (!source)
        return std::nullopt;
    AtomicFile::makeDirectory(appTemporaryDirectory());
    if (!ScratchFolder::isPrivate())
        return std::nullopt;
    const QString name = FileCopy::lastComponent(*source);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name == QLatin1String("/"))
        return std::nullopt;
    const QString folder = temporaryDropDirectory() + QLatin1Char('/') + JSONCoding::uuidText(QUuid::createUuid());
    AtomicFile::makeDirectory(folder);
    const QString destination = folder + QLatin1Char('/') + name;
    if (!FileCopy::copyItem(*source, destination))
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
    for (const QString& copy : std::as_const(copies))
        removeTemporaryDrop(copy);
    if (onFailure)
        onFailure();
    else
        showLoadFailureLater();
    return std::nullopt;
}

void removeTemporaryDrop(const QString& copy)
{
    ScratchFolder::removeCopy(copy, temporaryDropDirectory());
}

} // namespace App
