#include "shell/FileStorage.hpp"

#include "shell/AtomicFile.hpp"
#include "shell/Places.hpp"

FileStorage::FileStorage() : m_folder(configDirectory()) {}

QString FileStorage::configDirectory()
{
    return App::supportDirectory() + QStringLiteral("/Config");
}

QString FileStorage::pathForKey(const QString& key)
{
    AtomicFile::makeDirectory(m_folder);
    return m_folder + QLatin1Char('/') + key;
}
