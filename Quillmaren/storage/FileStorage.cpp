#include "storage/FileStorage.hpp"

#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"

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
