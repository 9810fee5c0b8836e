#include "WebServiceHarness.hpp"

#include "storage/Places.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray WebServiceHarness::file(const QString& relativePath) const
{
    QFile file(App::supportDirectory() + QLatin1Char('/') + relativePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WebServiceHarness::writeFile(const QString& relativePath, const QByteArray& bytes) const
{
    const QString path = App::supportDirectory() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
