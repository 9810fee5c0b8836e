#include "storage/Places.hpp"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace App {
namespace {

struct Places {
    QString support;
    QString temporary;
    QString config;
    QString autostart;
};

QString fromEnvironment(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    // The XDG base-directory rules ignore relative paths.
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

Places resolve()
{
    const QString home = QDir::homePath();
    QString data = fromEnvironment("XDG_DATA_HOME");
    if (data.isEmpty())
        data = home + QStringLiteral("/.local/share");
    QString config = fromEnvironment("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = home + QStringLiteral("/.config");
    QString runtime = fromEnvironment("XDG_RUNTIME_DIR");
    QString temporary;
    if (!runtime.isEmpty()) {
        temporary = runtime + QLatin1Char('/') + QLatin1String(bundleIdentifier);
    } else {
        // Never a shared, predictable name: the user id keeps users apart and the folder is
        // created 0700 by whoever makes it.
        temporary = QDir::tempPath() + QLatin1Char('/') + QLatin1String(bundleIdentifier) + QLatin1Char('-')
            + QString::number(::getuid());
    }
    const QString id = QLatin1String(bundleIdentifier);
    return Places{data + QLatin1Char('/') + id, temporary, config + QLatin1Char('/') + id,
                  config + QStringLiteral("/autostart/") + id + QStringLiteral(".desktop")};
}

Places& places()
{
    static Places value = resolve();
    return value;
}

} // namespace

QString displayName()
{
    return QStringLiteral("Quillmaren");
}

QString supportDirectory()
{
    return places().support;
}

QString appTemporaryDirectory()
{
    return places().temporary;
}

void useTemporaryDirectory(const QString& path)
{
    places().temporary = path;
}

QString processIdentifierFile()
{
    return supportDirectory() + QStringLiteral("/ProcessIdentifier");
}

QString configDirectory()
{
    return places().config;
}

QString autostartFile()
{
    return places().autostart;
}

void resolvePlaces()
{
    places() = resolve();
}

} // namespace App
