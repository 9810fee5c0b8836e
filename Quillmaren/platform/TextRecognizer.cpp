#include "platform/TextRecognizer.hpp"

#include <QImageReader>

QString TextRecognizer::recognizeFile(const QString& path) const
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maximumPixels)
        return {};
    const QImage image = reader.read();
    if (image.isNull() || qint64(image.width()) * image.height() > maximumPixels)
        return {};
    return recognize(image);
}
