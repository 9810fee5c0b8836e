#include "PageHost.hpp"
#include "TemporaryHome.hpp"
#include "TestPanel.hpp"
#include "shell/Onboarding.hpp"
#include "shell/ToolSettings.hpp"

#include <QQmlComponent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList names(const QList<Tool>& tools)
{
    QStringList list;
    for (Tool tool : tools)
        list << tool.rawValue();
    return list;
}

// The whole panel (the real notch view over a test panel) opened in a window, for the settings
// page and the onboarding flow as the panel shows them. Fails on any QML warning.
class PanelUi : public PageTest {
protected:
    void SetUp() override { panel = std::make_unique<TestPanel>(); }
    void TearDown() override
    {
        PageTest::TearDown();
        panel.reset();
    }

    void show()
    {
        QQuickItem* view = host.load(QStringLiteral("notch/NotchView.qml"),
                                     {{"vm", QVariant::fromValue(panel->vm())},
                                      {"services", QVariant::fromValue(panel->services())},
                                      {"reduceMotion", true}},
                                     QSize(900, 480));
        ASSERT_TRUE(view) << host.warnings.join(u'\n').toStdString();
    }
    void openSettings()
    {
        panel->setOpened(true);
        panel->vm()->setContentType(NotchViewModel::ContentType::settings);
        host.settle();
    }

    QQuickItem* find(const QString& name) const { return host.item(name); }
    bool shows(const QString& name) const
    {
        QQuickItem* found = find(name);
        return found && found->isVisible();
    }
    void click(const QString& name)
    {
        host.settle();
        QQuickItem* target = find(name);
        ASSERT_TRUE(target && target->isVisible()) << name.toStdString();
        host.click(target);
    }
    double panelHeight() const { return panel->vm()->openedPanelSize().height(); }
    ToolSettings& tools() const { return *panel->tools(); }
    Onboarding& onboarding() const { return *panel->services()->onboarding(); }

    TemporaryHome home;
    std::unique_ptr<TestPanel> panel;
};

} // namespace

TEST_F(PanelUi, SettingsOpenOnGeneralAndThePanelIsTallerForTheTools)
{
    show();
    openSettings();
    ASSERT_TRUE(shows("notchSettingsView"));
    EXPECT_TRUE(shows("generalSettingsPage"));
    EXPECT_EQ(panel->vm()->openedPanelSize(), QSizeF(640, 284));

    click("page_2");
    EXPECT_TRUE(shows("toolsSettingsPage"));
    EXPECT_FALSE(find("generalSettingsPage"));
    EXPECT_TRUE(panel->vm()->settingsShowsTools());
    EXPECT_EQ(panelHeight(), 380);

    click("page_3");
    EXPECT_TRUE(shows("activitySettingsPage"));
    EXPECT_EQ(panelHeight(), 284);

    // Left while on Tools: the panel takes its normal height back, and the next opening starts
    // on General again.
    click("page_2");
    EXPECT_EQ(panelHeight(), 380);
    panel->vm()->setContentType(NotchViewModel::ContentType::normal);
    host.settle();
    EXPECT_FALSE(panel->vm()->settingsShowsTools());
    EXPECT_FALSE(find("notchSettingsView"));
    openSettings();
    EXPECT_TRUE(shows("generalSettingsPage"));
    EXPECT_FALSE(panel->vm()->settingsShowsTools());

    // Large panels leave the settings at 640 wide.
    panel->vm()->setLargePanel(true);
    EXPECT_EQ(panel->vm()->openedPanelSize(), QSizeF(640, 284));
}

TEST_F(PanelUi, QuickGuideReplacesTheSettingsAndDoneClosesItOnly)
{
    onboarding().setStep(1);
    show();
    openSettings();
    click("quickGuideButton");
    EXPECT_EQ(panel->vm()->contentType(), NotchViewModel::ContentType::normal);
    EXPECT_TRUE(onboarding().isQuickGuide());
    EXPECT_TRUE(onboarding().isPresented());
    EXPECT_EQ(onboarding().step(), 1);
    EXPECT_TRUE(shows("quickGuide"));
    EXPECT_FALSE(find("firstRun"));
    EXPECT_EQ(panelHeight(), 328 + panel->vm()->topInset());

    click("doneButton");
    EXPECT_FALSE(onboarding().isPresented());
    EXPECT_FALSE(panel->test.defaults.contains(Onboarding::completedKey));
    EXPECT_FALSE(shows("quickGuide"));
    EXPECT_TRUE(panel->vm()->status() == NotchViewModel::Status::opened);
}

TEST_F(PanelUi, SectionsDrawDividersOnlyBetweenRows)
{
    for (int rows : {1, 2, 3}) {
        QByteArray source = "import QtQuick\nimport Quillmaren\nSettingsSection { width: 300\n";
        for (int i = 0; i < rows; ++i)
            source += "  SettingsRow { title: 'Row' }\n";
        source += "}\n";
        QQmlComponent component(&host.engine());
        component.setData(source, QUrl(QStringLiteral("file:///tests/Section.qml")));
        std::unique_ptr<QQuickItem> section(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(section) << component.errorString().toStdString();
        int dividers = 0;
        for (QQuickItem* row : section->childItems()) {
            EXPECT_EQ(row->height(), 32);
            for (QQuickItem* part : row->childItems())
                dividers += part->objectName() == QLatin1String("sectionDivider") && part->isVisible();
        }
        EXPECT_EQ(dividers, rows - 1) << rows << " rows";
    }
}

TEST_F(PanelUi, ToolsPageMovesThroughTheMenuAndSwitchesTools)
{
    show();
    openSettings();
    click("page_2");
    ASSERT_TRUE(shows("toolRow_shelf"));

    // The first row cannot go further up.
    click("moveMenuButton_shelf");
    QList<QQuickItem*> entries;
    for (QQuickItem* entry : host.items(QStringLiteral("moveItem_0"))) {
        if (entry->isVisible())
            entries << entry;
    }
    ASSERT_EQ(entries.size(), 1) << "the first row's menu is open";
    EXPECT_FALSE(entries.constFirst()->isEnabled());
    QTest::keyClick(&host.window(), Qt::Key_Escape);
    host.settle();

    // "Move Down" on the fourth row.
    click("moveMenuButton_timers");
    QQuickItem* down = nullptr;
    for (QQuickItem* entry : host.items(QStringLiteral("moveItem_2"))) {
        if (entry->isVisible())
            down = entry;
    }
    ASSERT_TRUE(down);
    EXPECT_TRUE(down->isEnabled());
    host.click(down);
    host.settle();
    EXPECT_EQ(tools().order().indexOf(Tool(Tool::timers)), 4);

    // Switching tools off down to the last one; its switch is then off limits.
    for (Tool tool : Tool::allCases()) {
        if (tool != Tool(Tool::system))
            tools().setEnabled(tool, false);
    }
    host.settle();
    EXPECT_FALSE(find("toolSwitch_system")->isEnabled());
    EXPECT_TRUE(find("toolSwitch_quickNote")->isEnabled());
    // (The list shows the moved row in its middle, so the fourth row is on screen.)
    click("toolSwitch_quickNote");
    EXPECT_TRUE(tools().isEnabled(Tool::quickNote));
    EXPECT_TRUE(find("toolSwitch_system")->isEnabled());
}

TEST_F(PanelUi, DraggingAHandleMovesTheToolIntoTheMarkedGap)
{
    show();
    openSettings();
    click("page_2");
    host.settle();
    QQuickItem* handle = find("dragHandle_shelf");
    QQuickItem* target = find("toolRow_quickNote");
    ASSERT_TRUE(handle && target);
    const QPoint start = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    // The top edge of the fifth row: the gap between the fourth and the fifth.
    const QPoint end = target->mapToScene(QPointF(14, 2)).toPoint();

    QTest::mousePress(&host.window(), Qt::LeftButton, {}, start);
    QTest::mouseMove(&host.window(), start + QPoint(0, 2));
    host.settle();
    EXPECT_FALSE(shows("insertionMarker")) << "a drag starts after 4 points";
    for (int y = start.y() + 5; y <= end.y(); y += 10)
        QTest::mouseMove(&host.window(), QPoint(start.x(), y));
    QTest::mouseMove(&host.window(), QPoint(start.x(), end.y()));
    host.settle();
    QQuickItem* marker = nullptr;
    for (QQuickItem* candidate : host.items(QStringLiteral("insertionMarker"))) {
        if (candidate->isVisible())
            marker = candidate;
    }
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->parentItem(), target);
    QTest::mouseRelease(&host.window(), Qt::LeftButton, {}, QPoint(start.x(), end.y()));
    host.settle();
    EXPECT_EQ(names(tools().order()).mid(0, 5),
              (QStringList{"clipboard", "nowPlaying", "timers", "shelf", "quickNote"}));
    EXPECT_FALSE(shows("insertionMarker"));
}

TEST_F(PanelUi, FirstRunPicksFavouritesAndFinishesWithGetStarted)
{
    tools().setEnabled(Tool::weather, false);
    show();
    onboarding().setPresented(true);
    host.settle();
    EXPECT_EQ(panel->vm()->status(), NotchViewModel::Status::opened) << "the first run opens the panel";
    EXPECT_EQ(panel->vm()->openReason(), NotchViewModel::OpenReason::boot);
    ASSERT_TRUE(shows("firstRun"));
    EXPECT_EQ(panel->vm()->openedPanelSize(), QSizeF(640, 380 + panel->vm()->topInset()));
    EXPECT_EQ(find("stepCounter")->property("text").toString(), QStringLiteral("1 of 2"));
    EXPECT_EQ(find("favoritesCounter")->property("text").toString(),
              QStringLiteral("4 of 5 selected · Change the order anytime in Settings → Tools."));
    EXPECT_TRUE(shows("keepSetupButton"));
    EXPECT_FALSE(shows("backButton"));

    // Down to no favourite: no going on.
    for (const char* name : {"favorite_shelf", "favorite_clipboard", "favorite_nowPlaying", "favorite_timers"})
        click(QString::fromLatin1(name));
    EXPECT_TRUE(onboarding().favorites().isEmpty());
    EXPECT_FALSE(find("primaryButton")->isEnabled());
    EXPECT_DOUBLE_EQ(find("primaryButton")->opacity(), 0.4);

    click("favorite_weather");
    click("favorite_emoji");
    EXPECT_TRUE(find("primaryButton")->isEnabled());
    click("primaryButton");
    EXPECT_EQ(find("stepCounter")->property("text").toString(), QStringLiteral("2 of 2"));
    EXPECT_TRUE(shows("backButton"));
    EXPECT_FALSE(shows("keepSetupButton"));
    EXPECT_EQ(find("openHint")->property("text").toString(), QStringLiteral("Hover over the notch to open it.  Ctrl+Alt+N"));
    click("backButton");
    EXPECT_EQ(onboarding().step(), 0);
    EXPECT_EQ(onboarding().favorites().size(), 2) << "the choice survives going back";
    click("primaryButton");
    click("primaryButton");

    EXPECT_FALSE(onboarding().isPresented());
    EXPECT_TRUE(panel->test.defaults.boolValue(Onboarding::completedKey, false));
    EXPECT_EQ(names(tools().order()).mid(0, 2), (QStringList{"weather", "emoji"}));
    EXPECT_TRUE(tools().isEnabled(Tool::weather));
    EXPECT_EQ(tools().selectedTool(), Tool(Tool::weather));
    EXPECT_FALSE(shows("firstRun"));
    EXPECT_TRUE(shows("notchHeader"));
}

TEST_F(PanelUi, KeepMySetupLeavesTheToolsAsTheyAre)
{
    show();
    onboarding().setPresented(true);
    host.settle();
    click("favorite_mirror");
    const QStringList order = names(tools().order());
    click("keepSetupButton");
    EXPECT_FALSE(onboarding().isPresented());
    EXPECT_TRUE(panel->test.defaults.boolValue(Onboarding::completedKey, false));
    EXPECT_EQ(names(tools().order()), order);
}
