#include "shell/FileStorage.hpp"

#include "shell/AtomicFile.hpp"
#include "shell/Places.hpp"

QString FileStorage::configDirectory()
{
    return App::supportDirectory() + QStringLiteral("/Config");
}

QString FileStorage::pathForKey(const QString& key)
{
    const QString folder = configDirectory();
    AtomicFile::makeDirectory(folder);
    return folder + QLatin1Char('/') + key;
}
