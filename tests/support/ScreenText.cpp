#include "ScreenText.hpp"

#include "ScreenPictures.hpp"
#include "platform/linux/TesseractTextRecognizer.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace ScreenText {

QRect panelArea()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int halfWidth = 360;
    return QRect(screen.center().x() - halfWidth, screen.y(), 2 * halfWidth, std::min(screen.height(), 720));
}

QString read(const QImage& picture, const QRect& region)
{
    QImage part = (region.isNull() ? picture : picture.copy(region)).convertToFormat(QImage::Format_RGB32);
    if (part.isNull())
        return {};
    part.invertPixels();
    part = part.scaled(part.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    static const TesseractTextRecognizer recognizer({QStringLiteral("en-US")});
    return recognizer.recognize(part);
}

QString waitFor(const QRect& region, const std::function<bool(const QString&)>& matches, int patience)
{
    QString text;
    QTest::qWaitFor(
        [&] {
            text = read(ScreenPictures::screen(), region);
            return matches(text);
        },
        patience);
    return text;
}

} // namespace ScreenText
