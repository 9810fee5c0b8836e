#include "NotchTesting.hpp"
#include "TemporaryHome.hpp"
#include "TestPanel.hpp"
#include "WarningLog.hpp"
#include "notch/NotchShadow.hpp"
#include "shell/Onboarding.hpp"
#include "shell/ToolSettings.hpp"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A window holding one notch view over a whole test panel (the real view model and services
// container on the fake platform) set up by the test.
class NotchViewUi : public ::testing::Test {
protected:
    NotchViewUi()
    {
        registerNotchTestingTypes();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }

    void load(const QByteArray& panelSetup)
    {
        window.reset();
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Quillmaren\nimport QuillmarenTesting\n"
                          "Window {\n"
                          "  width: 900; height: 400; visible: true; color: 'gray'\n"
                          "  property alias panel: panel\n"
                          "  TestPanel { id: panel\n" +
                              panelSetup +
                              "\n}\n"
                              "  NotchView { objectName: 'view'; anchors.fill: parent; vm: panel.vm;"
                              " services: panel.services; reduceMotion: true }\n"
                              "}\n",
                          QUrl(QStringLiteral("file:///tests/NotchViewUi.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        panel = window->property("panel").value<TestPanel*>();
        ASSERT_TRUE(panel);
        vm = panel->vm();
        tools = panel->tools();
    }

    // Every item of the window's visual tree (Repeater and Loader items included).
    QList<QQuickItem*> items() const
    {
        QList<QQuickItem*> all;
        QList<QQuickItem*> pending{window->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* next = pending.takeFirst();
            all << next;
            pending << next->childItems();
        }
        return all;
    }

    QQuickItem* item(const QString& name) const
    {
        for (QQuickItem* found : items()) {
            if (found->objectName() == name)
                return found;
        }
        return nullptr;
    }

    bool shows(const QString& name) const
    {
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }

    void click(const QString& name) { clickPlaceOf(name, true); }

    // A click where the item stands, whether it shows (`mustShow`: it has to) or is hidden.
    void clickPlaceOf(const QString& name, bool mustShow = false)
    {
        // A frame lays out whatever the last change rebuilt.
        window->grabWindow();
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name.toStdString();
        if (mustShow) {
            ASSERT_TRUE(target->isVisible()) << name.toStdString();
        }
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseMove(window.get(), centre.toPoint());
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
        // The pointer leaves again, as a hand would on the way to the next target, so no help tag
        // stays up over the next click.
        QTest::mouseMove(window.get(), QPoint(1, window->height() - 1));
        QCoreApplication::processEvents();
    }

    QStringList tabs() const
    {
        QStringList names;
        for (QQuickItem* found : items()) {
            if (found->objectName().startsWith(QLatin1String("tab_")) && found->isVisible())
                names << found->objectName().mid(4);
        }
        return names;
    }

    QStringList gridTiles() const
    {
        QStringList names;
        for (QQuickItem* found : items()) {
            if (found->objectName().startsWith(QLatin1String("toolTile_")))
                names << found->objectName().mid(9);
        }
        return names;
    }

    TemporaryHome home;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    TestPanel* panel = nullptr;
    NotchViewModel* vm = nullptr;
    ToolSettings* tools = nullptr;
};

QStringList rawValues(const QList<Tool>& list)
{
    QStringList names;
    for (Tool tool : list)
        names << tool.rawValue();
    return names;
}

} // namespace

using Content = NotchViewModel::ContentType;

TEST_F(NotchViewUi, OpenedPanelShowsTheTabsAndSwitchingTabsChangesThePage)
{
    load("opened: true; selected: 'clipboard'");
    ASSERT_TRUE(shows("notchHeader"));
    // A 640 panel beside the 180 virtual notch has room for seven items: six tabs and More Tools.
    EXPECT_EQ(tabs(), (QStringList{"shelf", "clipboard", "nowPlaying", "timers", "quickNote", "todos"}));
    EXPECT_TRUE(shows("moreTools"));
    EXPECT_TRUE(item("toolPage_clipboard"));
    EXPECT_TRUE(shows("headerButton_expand")) << "the clipboard's page may grow";

    click("tab_timers");
    EXPECT_EQ(tools->selectedTool(), Tool(Tool::timers));
    EXPECT_TRUE(item("toolPage_timers"));
    EXPECT_FALSE(item("toolPage_clipboard"));
    EXPECT_FALSE(item("headerButton_expand"));
}

TEST_F(NotchViewUi, TheFirstRunFlowBlocksClicksOnlyWhereThePanelShowsIt)
{
    load("opened: true; selected: 'clipboard'; onboardingShown: false");
    click("tab_timers");
    EXPECT_EQ(tools->selectedTool(), Tool(Tool::timers));

    // Under the flow the header is hidden; a click where its tab stands reaches nothing.
    load("opened: true; selected: 'clipboard'; onboardingShown: true");
    EXPECT_FALSE(shows("tab_timers"));
    clickPlaceOf("tab_timers");
    EXPECT_EQ(tools->selectedTool(), Tool(Tool::clipboard));
}

TEST_F(NotchViewUi, ToolsGridListsTheToolsWithoutATabAndOpensOne)
{
    load("opened: true");
    click("moreTools");
    EXPECT_EQ(vm->contentType(), Content::tools);
    ASSERT_TRUE(shows("notchToolsView"));
    EXPECT_EQ(gridTiles(), rawValues(tools->split(7).overflow));
    EXPECT_EQ(gridTiles().size(), 10);

    click("toolTile_weather");
    EXPECT_EQ(tools->selectedTool(), Tool(Tool::weather));
    EXPECT_EQ(vm->contentType(), Content::normal);
    EXPECT_TRUE(item("toolPage_weather"));
    // The selected tool takes the last tab's place.
    EXPECT_EQ(tabs(), (QStringList{"shelf", "clipboard", "nowPlaying", "timers", "quickNote", "weather"}));
}

TEST_F(NotchViewUi, HeaderButtonsAndPageTitles)
{
    load("opened: true");
    EXPECT_FALSE(item("headerButton_expand"));
    click("headerButton_pin");
    EXPECT_TRUE(vm->isPinned());

    click("headerButton_menu");
    EXPECT_EQ(vm->contentType(), Content::menu);
    ASSERT_TRUE(shows("notchMenuView"));
    EXPECT_FALSE(shows("toolTabStrip"));
    EXPECT_EQ(item("pageTitleText")->property("text").toString(), QStringLiteral("Quillmaren"));

    click("menuTile_settings");
    EXPECT_EQ(vm->contentType(), Content::settings);
    EXPECT_EQ(item("pageTitleText")->property("text").toString(), QStringLiteral("Settings"));
    EXPECT_EQ(item("pageTitleVersion")->property("text").toString(), QStringLiteral(QUILLMAREN_VERSION));

    click("headerButton_search");
    EXPECT_EQ(vm->contentType(), Content::search);
    EXPECT_EQ(item("pageTitleText")->property("text").toString(), QStringLiteral("Quick Search"));
    // Back on the tool page, the tabs return.
    vm->toggleSearch();
    EXPECT_EQ(vm->contentType(), Content::normal);
    EXPECT_TRUE(shows("toolTabStrip"));
}

TEST_F(NotchViewUi, NoticeBarDismisses)
{
    load("opened: true; notice: 'Focus started for your task'");
    ASSERT_TRUE(shows("noticeBar"));
    EXPECT_EQ(item("noticeText")->property("text").toString(), QStringLiteral("Focus started for your task"));
    click("dismissNotice");
    EXPECT_FALSE(vm->notice().has_value());
    EXPECT_FALSE(shows("noticeBar"));
}

TEST_F(NotchViewUi, BatteryBadgeWidensTheHoverAreaAndOpensTheSystemPage)
{
    load("lowBatteryPercent: 5");
    ASSERT_TRUE(shows("batteryBadge"));
    EXPECT_EQ(item("batteryText")->property("text").toString(), QStringLiteral("5%"));
    EXPECT_EQ(vm->closedWingWidth(), 44);
    EXPECT_FALSE(shows("panelContainer"));

    click("batteryBadgeTap");
    EXPECT_EQ(vm->status(), NotchViewModel::Status::opened);
    EXPECT_EQ(vm->openReason(), NotchViewModel::OpenReason::click);
    EXPECT_EQ(tools->selectedTool(), Tool(Tool::system));
    EXPECT_FALSE(item("batteryBadge"));
    EXPECT_TRUE(shows("notchHeader")) << "the panel opened from closed shows its content";
    // The hover area keeps the closed width while the panel is open.
    EXPECT_EQ(vm->closedWingWidth(), 44);

    vm->notchClose();
    EXPECT_FALSE(shows("notchHeader"));
    EXPECT_TRUE(shows("batteryBadge"));
}

// The pointer coming onto a badge makes the notch pop, and the badge goes with it: a click there
// opens the panel on the badge's tool all the same, as a tap on the badge does; with no badge (or
// the timer's, which takes no taps) the panel opens on the tool it had.
TEST_F(NotchViewUi, AClickOnTheNotchAsItPopsOverABadgeOpensTheBadgesTool)
{
    for (const bool badge : {true, false}) {
        SCOPED_TRACE(badge);
        load(badge ? "selected: 'clipboard'; lowBatteryPercent: 5" : "selected: 'clipboard'");
        ASSERT_EQ(shows("batteryBadge"), badge);
        const QPointF onTheNotch = vm->notchHotRect().center();
        panel->platform.pointer.position = onTheNotch;
        panel->platform.input.location = onTheNotch;
        emit panel->platform.input.pointerMoved();
        ASSERT_EQ(vm->status(), NotchViewModel::Status::popping);
        EXPECT_FALSE(shows("batteryBadge")) << "the badge goes as the notch pops";

        WarningLog warnings;
        emit panel->platform.input.leftButtonPressed();
        EXPECT_EQ(vm->status(), NotchViewModel::Status::opened);
        EXPECT_EQ(tools->selectedTool(), badge ? Tool(Tool::system) : Tool(Tool::clipboard));
        EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.messages().join(u'\n').toStdString();
    }
}

TEST_F(NotchViewUi, NowPlayingPageCountsAsAMusicViewWhileItShows)
{
    load("opened: true; selected: 'clipboard'");
    AppServices* services = panel->services();
    EXPECT_EQ(services->musicViewCount(), 0);

    click("tab_nowPlaying");
    EXPECT_TRUE(item("toolPage_nowPlaying"));
    EXPECT_EQ(services->musicViewCount(), 1);

    click("headerButton_menu");
    EXPECT_EQ(services->musicViewCount(), 0) << "leaving the page ends the view";
    vm->toggleMenu();
    EXPECT_EQ(services->musicViewCount(), 1);
    vm->notchClose();
    EXPECT_EQ(services->musicViewCount(), 0) << "closing the panel ends it too";
}

TEST_F(NotchViewUi, TipBarDismissesItsTipForGood)
{
    load("opened: true; pinned: true");
    ASSERT_TRUE(shows("noticeBar"));
    ASSERT_TRUE(vm->currentTip().has_value());
    const QString tip = vm->currentTip()->id;
    EXPECT_EQ(item("tipText")->property("text").toString(), vm->currentTip()->text);
    click("dismissTip");
    EXPECT_TRUE(panel->services()->onboarding()->dismissedTips().contains(tip));
    EXPECT_FALSE(vm->currentTip().has_value());
}

// The bar's buttons take no keyboard focus: dismissing the quick search's tip leaves the typing
// in the search field, and dismissing a notice leaves it where it was.
TEST_F(NotchViewUi, DismissingTheTipLeavesTheKeyboardInTheSearchField)
{
    load("opened: true");
    vm->toggleSearch();
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(shows("dismissTip"));
    QQuickItem* field = item("quickSearchField");
    ASSERT_TRUE(field);
    click("dismissTip");
    EXPECT_FALSE(vm->currentTip().has_value());
    for (const char key : {'c', 'o', 'n', 'v'})
        QTest::keyClick(window.get(), key);
    EXPECT_EQ(field->property("text").toString(), "conv");
}

TEST_F(NotchViewUi, ClosedShapeIsDrawnOverItsWholeBody)
{
    // The notch is 180 wide, so the closed body is 176 wide, centred in the 900-wide view; with a
    // badge both wings add 44.
    for (const QByteArray& battery : {QByteArray(), QByteArray("lowBatteryPercent: 15")}) {
        load(battery);
        const double wing = battery.isEmpty() ? 0 : 44;
        const QImage image = window->grabWindow();
        const double scale = image.width() / double(window->width());
        auto pixel = [&](double x, double y) { return image.pixelColor(int(x * scale), int(y * scale)); };
        const double left = (900 - 176) / 2.0 - wing;
        const double right = left + 176 + 2 * wing;
        EXPECT_EQ(pixel(left + 2, 12), QColor(Qt::black)) << "wing " << wing;
        EXPECT_EQ(pixel(right - 3, 12), QColor(Qt::black)) << "wing " << wing;
        EXPECT_NE(pixel(left - 3, 20), QColor(Qt::black)) << "wing " << wing;
        EXPECT_NE(pixel(right + 2, 20), QColor(Qt::black)) << "wing " << wing;
    }
}

// A window cut to the panel's outline shows none of its shadow: opening and closing it make no
// picture of the shadow. Once the window blends, the opened panel casts its shadow below it.
TEST_F(NotchViewUi, AShadowTheWindowCannotShowIsNeverMade)
{
    load({});
    vm->setWindowBlended(false);
    const int madeBefore = NotchShadowImage::picturesMade();
    for (int round = 0; round < 2; ++round) {
        vm->notchOpen(NotchViewModel::OpenReason::hotkey);
        window->grabWindow();
        vm->notchClose();
        window->grabWindow();
    }
    EXPECT_EQ(NotchShadowImage::picturesMade(), madeBefore);

    vm->setWindowBlended(true);
    vm->notchOpen(NotchViewModel::OpenReason::hotkey);
    const QImage image = window->grabWindow();
    const double scale = image.width() / double(window->width());
    const QColor below = image.pixelColor(int(450 * scale), int((vm->openedPanelSize().height() + 3) * scale));
    EXPECT_LT(below.lightness(), QColor(Qt::gray).lightness()) << "the shadow below the opened panel";
}

// Half a second after a close the idle notch dims to 0.3 as one shape: its overlapping pieces
// (the body's two rectangles, its corners, the shoulders) must not darken where they overlap, as
// they do with the opacity applied to each piece.
TEST_F(NotchViewUi, TheIdleNotchDimsEvenlyAsOneShape)
{
    load({});
    vm->notchOpen(NotchViewModel::OpenReason::hotkey);
    vm->notchClose();
    panel->advance(1);
    ASSERT_FALSE(vm->notchVisible());
    const QImage image = window->grabWindow();
    const double scale = image.width() / double(window->width());
    auto pixel = [&](double x, double y) { return image.pixelColor(int(x * scale), int(y * scale)); };
    const double left = (900 - 176) / 2.0;
    const QColor centre = pixel(450, 8);
    EXPECT_NE(centre, QColor(Qt::black)) << "dimmed";
    EXPECT_NE(centre, QColor(Qt::gray)) << "but drawn";
    EXPECT_EQ(pixel(450, 21), centre) << "the body's bottom band";
    EXPECT_EQ(pixel(left + 3, 8), centre) << "the body's side";
    EXPECT_EQ(pixel(left + 12, 21), centre) << "beside a bottom corner";
}

TEST_F(NotchViewUi, HelpTagsHideOnPressAndFollowTheState)
{
    load("opened: true");
    window->grabWindow();
    QQuickItem* pin = item("headerButton_pin");
    ASSERT_TRUE(pin);
    QObject* tag = pin->findChild<QObject*>("helpTag");
    ASSERT_TRUE(tag);
    tag->setProperty("delay", 0); // the resting time is not what this test is about
    const QPoint centre = pin->mapToScene(QPointF(pin->width() / 2, pin->height() / 2)).toPoint();

    QTest::mouseMove(window.get(), centre);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tag->property("visible").toBool(); }));
    EXPECT_EQ(tag->property("text").toString(), QStringLiteral("Keep open"));

    QTest::mousePress(window.get(), Qt::LeftButton, {}, centre);
    EXPECT_FALSE(tag->property("visible").toBool()) << "a press hides the tag";
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, centre);
    ASSERT_TRUE(vm->isPinned());
    QCoreApplication::processEvents();
    EXPECT_FALSE(tag->property("visible").toBool()) << "and it stays hidden while the pointer stays";
    EXPECT_EQ(tag->property("text").toString(), QStringLiteral("Unpin panel")) << "the text follows the state";

    QTest::mouseMove(window.get(), QPoint(1, window->height() - 1));
    QTest::mouseMove(window.get(), centre);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tag->property("visible").toBool(); }));
    EXPECT_EQ(tag->property("text").toString(), QStringLiteral("Unpin panel"));
}

// The window is cut to the panel's shape: every help tag of the header and the clipboard page
// (whose clear button sits at the panel's right side) shows whole inside the opened panel, and
// one with room to spare stays centred over its button.
// The meeting's title beside the closed notch: a short one centred in its wing, a long one
// taking the free middle too (no camera housing here) and cut only where that ends.
TEST_F(NotchViewUi, AMeetingsTitleUsesTheRoomItHasBesideTheClosedNotch)
{
    struct Case {
        const char* title;
        bool cut;
    };
    for (const Case& each : {Case{"Design review", false},
                             Case{"Quarterly planning review with the entire extended team", true},
                             Case{"Quarterly planning review", false}}) {
        SCOPED_TRACE(each.title);
        load(QByteArray("upcomingEvent: ({ title: \"") + each.title
             + "\", start: new Date(Date.now() + 600000), isAllDay: false })");
        QQuickItem* title = item(QStringLiteral("activityTitle"));
        QQuickItem* row = item(QStringLiteral("activityRow"));
        ASSERT_TRUE(title && row && title->isVisible());
        QTest::qWait(50);
        const qreal drawn = title->property("contentWidth").toReal();
        const qreal wing = row->property("wing").toReal();
        EXPECT_EQ(title->property("truncated").toBool(), each.cut) << "drawn " << drawn << " of " << title->width();
        EXPECT_LE(title->x() + title->width(), row->width()) << "inside the closed panel";
        if (each.cut) {
            EXPECT_GT(drawn, title->width() - 16) << "a cut title fills its room";
        }
        if (drawn > wing) {
            EXPECT_LT(title->x(), row->width() - wing) << "a title wider than the wing reaches into the middle";
        }
    }
}

TEST_F(NotchViewUi, HelpTagsShowWholeInsideThePanel)
{
    load("opened: true; selected: 'clipboard'");
    const QString clip = QStringLiteral("Meeting notes");
    panel->test.clipboard->setHistory(ClipboardHistory(
        {ClipboardItem(QUuid::createUuid(), ClipKind::text, clip, {}, std::nullopt, clip, panel->scheduler.now() - 60,
                       std::nullopt, std::nullopt)},
        ClipboardService::defaultLimit));
    window->grabWindow();
    QQuickItem* container = item("panelContainer");
    ASSERT_TRUE(container);
    const QRectF bounds = container->mapRectToScene(QRectF(0, 0, container->width(), container->height()));
    QStringList shown;
    for (QQuickItem* owner : items()) {
        if (!owner->isVisible())
            continue;
        for (QObject* tag : owner->children()) {
            if (tag->objectName() != QLatin1String("helpTag") || tag->property("text").toString().isEmpty())
                continue;
            const QString text = tag->property("text").toString();
            SCOPED_TRACE(text.toStdString());
            tag->setProperty("delay", 0);
            tag->setProperty("hovered", true);
            EXPECT_TRUE(QTest::qWaitFor([&] { return tag->property("opened").toBool(); }));
            const QRectF at = owner->mapRectToScene(QRectF(tag->property("x").toReal(), 0, tag->property("width").toReal(), 1));
            EXPECT_GE(at.left(), bounds.left());
            EXPECT_LE(at.right(), bounds.right());
            if (text == QLatin1String("Keep open")) {
                const qreal ownerCentre = owner->mapToScene(QPointF(owner->width() / 2, 0)).x();
                EXPECT_NEAR(at.center().x(), ownerCentre, 1) << "room on both sides: centred";
            }
            tag->setProperty("hovered", false);
            shown << text;
        }
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("Clear unpinned clips"))) << shown.join(", ").toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Keep open"))) << shown.join(", ").toStdString();
}

