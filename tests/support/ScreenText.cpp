#include "ScreenText.hpp"

#include "ScreenPictures.hpp"
#include "platform/linux/TesseractTextRecognizer.hpp"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <algorithm>

namespace ScreenText {

QRect panelArea()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int halfWidth = 360;
    return QRect(screen.center().x() - halfWidth, screen.y(), 2 * halfWidth, std::min(screen.height(), 720));
}

namespace {

QString recognise(const QImage& part)
{
    static const TesseractTextRecognizer recognizer({QStringLiteral("en-US")}, TesseractTextRecognizer::Languages::interfaceOnly);
    return recognizer.recognize(part);
}

} // namespace

QString read(const QImage& picture, const QRect& region)
{
    QImage part = (region.isNull() ? picture : picture.copy(region)).convertToFormat(QImage::Format_RGB32);
    if (part.isNull())
        return {};
    part.invertPixels();
    part = part.scaled(part.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return recognise(part);
}

QString readPanelText(const QImage& picture, const QRect& region)
{
    QImage part = (region.isNull() ? picture : picture.copy(region)).convertToFormat(QImage::Format_RGB32);
    if (part.isNull())
        return {};
    part = part.scaled(part.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            const int light = std::max({qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
            const int ink = std::clamp((light - 40) * 255 / 70, 0, 255);
            line[x] = qRgb(255 - ink, 255 - ink, 255 - ink);
        }
    }
    return recognise(part);
}

namespace {

QString comparable(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text.toCaseFolded();
}

} // namespace

bool waitForEach(const QRect& region, const QStringList& parts, int patience, QString* lastRead)
{
    QStringList missing = parts;
    QString frames;
    const bool all = QTest::qWaitFor(
        [&] {
            const QImage picture = ScreenPictures::screen();
            for (const auto reader : {readPanelText, read}) {
                const QString text = reader(picture, region);
                frames = text;
                missing.removeIf([&](const QString& part) { return comparable(text).contains(comparable(part)); });
            }
            return missing.isEmpty();
        },
        patience);
    if (lastRead)
        *lastRead = QStringLiteral("%1 (not read: %2)").arg(frames, missing.join(QStringLiteral(", ")));
    return all;
}

} // namespace ScreenText
