#include "storage/JSONStore.hpp"

#include "storage/AtomicFile.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/Places.hpp"

#include <QFileInfo>

#include <cstdio>

namespace JSONStoreDetail {

QString locationBelowSupport(const QString& relativePath)
{
    return App::supportDirectory() + QLatin1Char('/') + relativePath;
}

void reportSaveFailure(const QString& url, const QString& error)
{
    const QByteArray line = QStringLiteral("[!] failed to save %1: %2\n").arg(QFileInfo(url).fileName(), error).toUtf8();
    std::fputs(line.constData(), stdout);
    std::fflush(stdout);
}

bool write(const QString& url, const QByteArray& bytes)
{
    QString error;
    if (AtomicFile::write(url, bytes, &error))
        return true;
    reportSaveFailure(url, error);
    return false;
}

void writeInBackground(const QString& url, const QByteArray& bytes)
{
    PersistWriter::documents().run([url, bytes] {
        QString error;
        const bool landed = AtomicFile::write(url, bytes, &error);
        PersistWriter::noteWrite(url, bytes, landed, error);
    });
}

} // namespace JSONStoreDetail
