#include "ClipboardHash.hpp"

#include <QCryptographicHash>

namespace ClipboardHash {

QString of(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QString of(const QString& text)
{
    return of(text.toUtf8());
}

QString of(const QStringList& filePaths)
{
    return of(filePaths.join(u'\n'));
}

} // namespace ClipboardHash
