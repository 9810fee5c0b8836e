#include "ProgramPanel.hpp"

#include "ScreenPictures.hpp"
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

std::optional<AccessibleItem> waitForItem(AccessibleTree& tree, const AccessibleTree::Match& match,
                                          const QString& what)
{
    const std::optional<AccessibleItem> item = tree.waitFor(match, patience);
    if (!item)
        ADD_FAILURE() << what.toStdString() << " not on screen; the program's accessibility tree held:\n"
                      << tree.lastRead().toStdString();
    return item;
}

bool clickItem(XTestDriver& driver, AccessibleTree& tree, const AccessibleTree::Match& match, const QString& what)
{
    const std::optional<AccessibleItem> item = tree.waitForStill(match, patience);
    if (!item) {
        ADD_FAILURE() << what.toStdString() << " never stood still on screen; the program's accessibility tree held:\n"
                      << tree.lastRead().toStdString();
        return false;
    }
    click(driver, item->centre());
    return true;
}

bool chooseOnTheMenu(XTestDriver& driver, AccessibleTree& tree, const QString& title)
{
    return clickItem(driver, tree, AccessibleTree::named(QStringLiteral("Menu"), QStringLiteral("push button")),
                     QStringLiteral("the header's menu button"))
        && clickItem(driver, tree, AccessibleTree::named(title), QStringLiteral("the menu's \"%1\" tile").arg(title));
}

bool showsSomething(const QRect& area)
{
    return ScreenPictures::showsSomething(ScreenPictures::screen().copy(area));
}

bool waitForPageDrawn()
{
    if (!QTest::qWaitFor([] { return showsSomething(QRect(pageOrigin(), QSize(panelWidth - 2 * margin, 120))); }, patience))
        return false;
    QTest::qWait(500); // the opening's animation
    return true;
}

} // namespace ProgramPanel
