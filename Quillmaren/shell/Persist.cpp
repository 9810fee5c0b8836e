#include "shell/Persist.hpp"

#include "shell/AtomicFile.hpp"

#include <QFile>

namespace PersistDetail {

std::optional<QByteArray> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void setAside(const QString& path)
{
    AtomicFile::moveAside(path);
}

void write(const QString& path, const QByteArray& bytes)
{
    AtomicFile::write(path, bytes);
}

} // namespace PersistDetail
