#include "ProgramPanel.hpp"

#include "ScreenPictures.hpp"
#include "XTestDriver.hpp"
#include "platform/linux/TesseractTextRecognizer.hpp"
#include "shell/AtomicFile.hpp"
#include "shell/Places.hpp"
#include "shell/UserDefaults.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace ProgramPanel {

namespace {

constexpr int panelWidth = 640;
constexpr int margin = 16;
constexpr int headerHeight = 56;

QRect display()
{
    return QGuiApplication::primaryScreen()->geometry();
}

QString recognise(const QImage& screen, const QRect& area)
{
    // Light text on the dark panel (its fields and buttons a little lighter), enlarged and turned
    // into dark text on white: the brightest channel of a pixel decides, the backgrounds (up to
    // 40) become white, secondary text (from 110) black.
    QImage part = screen.copy(area)
                      .convertToFormat(QImage::Format_RGB32)
                      .scaled(area.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            const int light = std::max({qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
            const int ink = std::clamp((light - 40) * 255 / 70, 0, 255);
            line[x] = qRgb(255 - ink, 255 - ink, 255 - ink);
        }
    }
    static const TesseractTextRecognizer recognizer({QStringLiteral("en-US")});
    return recognizer.recognize(part);
}

} // namespace

void prepareHome(const QString& tool, const QStringList& flags)
{
    UserDefaults defaults(App::configDirectory() + QStringLiteral("/Quillmaren.conf"));
    defaults.setValue(QStringLiteral("hasCompletedOnboarding"), true);
    for (const QString& flag : flags)
        defaults.setValue(flag, true);
    defaults.sync();
    if (!tool.isEmpty()) {
        QString error;
        ASSERT_TRUE(AtomicFile::write(App::supportDirectory() + QStringLiteral("/Config/selectedTool"),
                                      '"' + tool.toUtf8() + '"', &error))
            << error.toStdString();
    }
}

QPoint topCentre()
{
    return {display().x() + display().width() / 2, display().y()};
}

QPoint pageOrigin()
{
    return topCentre() + QPoint(-panelWidth / 2 + margin, headerHeight);
}

QRect openArea(int height)
{
    return {topCentre().x() - panelWidth / 2, display().y(), panelWidth, height};
}

QRect pageArea(int height)
{
    return {pageOrigin(), QSize(panelWidth - 2 * margin, height)};
}

QRect closedStrip()
{
    return {topCentre().x() - panelWidth / 2, display().y(), panelWidth, 40};
}

void click(XTestDriver& driver, QPoint at)
{
    driver.moveTo(at.x(), at.y());
    driver.pressButton(1);
    driver.releaseButton(1);
}

void type(XTestDriver& driver, const QString& text)
{
    for (const QChar c : text)
        driver.tap({c.unicode()});
}

bool waitForText(const QRect& area, const QString& text)
{
    QString seen;
    const bool found = QTest::qWaitFor(
        [&] {
            seen = recognise(ScreenPictures::screen(), area);
            return seen.contains(text);
        },
        patience);
    if (!found)
        ADD_FAILURE() << "\"" << text.toStdString() << "\" not seen; the screen read: " << seen.toStdString();
    return found;
}

bool showsSomething(const QRect& area)
{
    return ScreenPictures::showsSomething(ScreenPictures::screen().copy(area));
}

} // namespace ProgramPanel
