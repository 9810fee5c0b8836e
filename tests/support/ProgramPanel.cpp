#include "ProgramPanel.hpp"

#include "ScreenPictures.hpp"
#include "ScreenText.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"
#include "XTestDriver.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace ProgramPanel {

namespace {

constexpr int panelWidth = 640;
constexpr int margin = 16;
constexpr int headerHeight = 56;

QRect display()
{
    return QGuiApplication::primaryScreen()->geometry();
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
    const QString seen = ScreenText::waitFor(
        area, [&](const QString& read) { return read.contains(text); }, patience, ScreenText::readPanelText);
    const bool found = seen.contains(text);
    if (!found)
        ADD_FAILURE() << "\"" << text.toStdString() << "\" not seen; the screen read: " << seen.toStdString();
    return found;
}

bool showsSomething(const QRect& area)
{
    return ScreenPictures::showsSomething(ScreenPictures::screen().copy(area));
}

} // namespace ProgramPanel
