#include "storage/ScratchFolder.hpp"

#include "storage/AtomicFile.hpp"
#include "storage/FileCopy.hpp"
#include "storage/Places.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace ScratchFolder {
namespace {
QByteArray nativePath()
{
    return QFile::encodeName(App::appTemporaryDirectory());
}
} // namespace

void remove()
{
    const QByteArray path = nativePath();
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return;
    if (!S_ISDIR(info.st_mode)) {
        ::unlink(path.constData());
        return;
    }
    if (info.st_uid == ::getuid())
        QDir(App::appTemporaryDirectory()).removeRecursively(); // links inside are removed, not followed
}

bool isPrivate()
{
    struct stat info {};
    return ::lstat(nativePath().constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
           && (info.st_mode & 077) == 0;
}

bool prepare()
{
    remove();
    AtomicFile::makeDirectory(App::appTemporaryDirectory());
    struct stat info {};
    if (::lstat(nativePath().constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid())
        ::chmod(nativePath().constData(), 0700);
    if (isPrivate())
        return true;
    // Someone else's folder or link in its place, which only a shared temporary folder allows
    // (no XDG_RUNTIME_DIR): a folder beside it whose name nobody can know beforehand instead.
    const QByteArray usual = nativePath();
    QByteArray own = usual + "-XXXXXX";
    if (::mkdtemp(own.data())) {
        App::useTemporaryDirectory(QFile::decodeName(own));
        std::fprintf(stdout, "[!] the scratch folder %s is not private to this user; using %s instead\n",
                     usual.constData(), own.constData());
        std::fflush(stdout);
        if (isPrivate())
            return true;
    }
    std::fprintf(stdout, "[!] the scratch folder %s is not private to this user; dropped files are not copied\n",
                 nativePath().constData());
    std::fflush(stdout);
    return false;
}

void removeCopy(const QString& copy, const QString& place)
{
    const QFileInfo file(copy);
    const QString name = file.fileName();
    const QFileInfo folder(file.absolutePath());
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || QUuid::fromString(folder.fileName()).isNull() || folder.absolutePath() != QDir(place).absolutePath()
        || folder.isSymLink())
        return;
    FileCopy::removeItem(folder.absoluteFilePath());
}

} // namespace ScratchFolder
