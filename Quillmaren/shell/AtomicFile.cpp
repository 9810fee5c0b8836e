#include "shell/AtomicFile.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace AtomicFile {
namespace {
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}
} // namespace

bool makeDirectory(const QString& path, QString* error)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(clean).isDir())
        return true;
    // Walk down from the first missing folder so that every folder we create is 0700.
    QStringList missing;
    QString current = clean;
    while (!current.isEmpty() && !QFileInfo::exists(current)) {
        missing.prepend(current);
        const QString parent = QFileInfo(current).path();
        if (parent == current)
            break;
        current = parent;
    }
    for (const QString& folder : missing) {
        const QByteArray native = QFile::encodeName(folder);
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
            setError(error, QStringLiteral("cannot create folder %1: %2")
                                .arg(folder, QString::fromLocal8Bit(std::strerror(errno))));
            return false;
        }
    }
    if (!QFileInfo(clean).isDir()) {
        setError(error, QStringLiteral("%1 is not a folder").arg(clean));
        return false;
    }
    return true;
}

bool write(const QString& path, const QByteArray& bytes, QString* error)
{
    if (!makeDirectory(QFileInfo(path).absolutePath(), error))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, file.errorString());
        return false;
    }
    // The temporary file gets its final mode before the rename, so the document is never readable
    // by others, not even for a moment (QSaveFile copies an existing file's looser mode).
    if (::fchmod(file.handle(), 0600) != 0) {
        setError(error, QString::fromLocal8Bit(std::strerror(errno)));
        file.cancelWriting();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        setError(error, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

bool moveAside(const QString& path)
{
    const QString aside = path + QStringLiteral(".corrupt");
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(aside);
    return std::rename(from.constData(), to.constData()) == 0;
}

} // namespace AtomicFile
