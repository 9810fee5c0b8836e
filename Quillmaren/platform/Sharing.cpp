#include "platform/Sharing.hpp"

#include <QFileInfo>

bool Sharing::canPerform(const SharingService& service, const QStringList& files)
{
    if (files.isEmpty())
        return false;
    for (const QString& file : files) {
        const QFileInfo info(file);
        if (!info.isAbsolute() || !(info.isFile() || (service.acceptsFolders && info.isDir())))
            return false;
    }
    return true;
}
