#include "design/Design.hpp"
#include "PageHost.hpp"
#include "shelf/TrayDrop.hpp"
#include "shell/HotKeys.hpp"
#include "shell/LanguageSwitch.hpp"
#include "shell/Onboarding.hpp"
#include "shell/ToolSettings.hpp"
#include "shell/UpdaterService.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "TestPanel.hpp"
#include "WideFont.hpp"
#include "ToolNames.hpp"
#include "tools/information/WeatherService.hpp"

#include <QQmlComponent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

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

    void show(bool reduceMotion = true)
    {
        QQuickItem* view = host.load(QStringLiteral("notch/NotchView.qml"),
                                     {{"vm", QVariant::fromValue(panel->vm())},
                                      {"services", QVariant::fromValue(panel->services())},
                                      {"reduceMotion", reduceMotion}},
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
    // The one of the items with this name that shows (menus and rows come and go).
    QQuickItem* findShown(const QString& name) const
    {
        QQuickItem* shown = nullptr;
        for (QQuickItem* candidate : host.items(name)) {
            if (candidate->isVisible())
                shown = candidate;
        }
        return shown;
    }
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
    // The entry of a picker's menu for the choice at `index`, once the menu is open.
    QQuickItem* openChoice(const char* picker, int index) const
    {
        return findShown(QStringLiteral("%1_choice_%2").arg(QLatin1String(picker)).arg(index));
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

// A label longer than its row ends in its ellipsis before the switch's track, never under it.
TEST_F(PanelUi, ASwitchsLongLabelEndsBeforeTheTrack)
{
    QQmlComponent component(&host.engine());
    component.setData("import QtQuick\nimport Quillmaren\nSettingsSwitch { width: 200; text: '"
                      + QByteArray(80, 'W') + "' }\n",
                      QUrl(QStringLiteral("file:///tests/Switch.qml")));
    std::unique_ptr<QQuickItem> control(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(control) << component.errorString().toStdString();
    const auto* label = control->property("contentItem").value<QQuickItem*>();
    const auto* track = control->property("indicator").value<QQuickItem*>();
    ASSERT_TRUE(label && track);
    EXPECT_TRUE(label->property("truncated").toBool());
    EXPECT_LE(label->x() + label->width(), track->x());
    EXPECT_EQ(track->x() + track->width(), control->width());
}

TEST_F(PanelUi, ToolsPageMovesThroughTheMenuAndSwitchesTools)
{
    show();
    openSettings();
    click("page_2");
    ASSERT_TRUE(shows("toolRow_shelf"));

    // The first row cannot go further up.
    click("moveMenuButton_shelf");
    QQuickItem* top = findShown("moveItem_0");
    ASSERT_TRUE(top) << "the first row's menu is open";
    EXPECT_FALSE(top->isEnabled());
    QTest::keyClick(&host.window(), Qt::Key_Escape);
    host.settle();

    // "Move Down" on the fourth row.
    click("moveMenuButton_timers");
    QQuickItem* down = findShown("moveItem_2");
    ASSERT_TRUE(down);
    EXPECT_TRUE(down->isEnabled());
    host.click(down);
    host.settle();
    EXPECT_EQ(tools().order().indexOf(Tool(Tool::timers)), 4);

    // The last row's menu opens upwards, inside the list (only the panel takes the pointer).
    QQuickItem* list = find("toolOrderList");
    list->setProperty("contentY", list->property("contentHeight").toDouble() - list->height());
    host.settle();
    click("moveMenuButton_system");
    QQuickItem* bottom = findShown("moveItem_3");
    ASSERT_TRUE(bottom);
    const QRectF listArea = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    const QRectF entryArea = bottom->mapRectToScene(QRectF(0, 0, bottom->width(), bottom->height()));
    EXPECT_TRUE(listArea.contains(entryArea)) << entryArea.y() << " in " << listArea.y() << "+" << listArea.height();
    EXPECT_FALSE(bottom->isEnabled()) << "the last row cannot go further down";
    QTest::keyClick(&host.window(), Qt::Key_Escape);
    list->setProperty("contentY", 0);
    host.settle();

    // Switching tools off down to the last one; its switch is then off limits.
    for (Tool tool : Tool::allCases()) {
        if (tool != Tool(Tool::system))
            tools().setEnabled(tool, false);
    }
    host.settle();
    EXPECT_FALSE(find("toolSwitch_system")->isEnabled());
    EXPECT_TRUE(find("toolSwitch_quickNote")->isEnabled());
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
    QQuickItem* marker = findShown("insertionMarker");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->parentItem(), target);
    QTest::mouseRelease(&host.window(), Qt::LeftButton, {}, QPoint(start.x(), end.y()));
    host.settle();
    EXPECT_EQ(toolNames(tools().order()).mid(0, 5),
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
    EXPECT_EQ(toolNames(tools().order()).mid(0, 2), (QStringList{"weather", "emoji"}));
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
    const QStringList order = toolNames(tools().order());
    click("keepSetupButton");
    EXPECT_FALSE(onboarding().isPresented());
    EXPECT_TRUE(panel->test.defaults.boolValue(Onboarding::completedKey, false));
    EXPECT_EQ(toolNames(tools().order()), order);
}


TEST_F(PanelUi, PanelPageShowsTheStoredChoicesAndOpeningItChangesNothing)
{
    int rebuilds = 0;
    panel->services()->setWindowRebuilder([&] { ++rebuilds; });
    panel->services()->weather()->setPlace(WeatherPlace{QStringLiteral("Berlin"), {}, 52.52, 13.41});
    UserDefaults::standard().setValue(QStringLiteral("accentColor"), QStringLiteral("bogus"));
    show();
    openSettings();
    click("page_1");
    ASSERT_TRUE(shows("panelSettingsPage"));
    host.settle();

    const auto title = [this](const char* picker) {
        for (QQuickItem* part : host.items(QStringLiteral("pickerTitle"))) {
            if (part->parentItem()->parentItem()->objectName() == QLatin1String(picker))
                return part->property("text").toString();
        }
        return QStringLiteral("(none)");
    };
    EXPECT_EQ(title("closeOnLeavePicker"), QStringLiteral("Quickly"));
    EXPECT_EQ(title("weatherUnitsPicker"), QStringLiteral("Automatic"));
    EXPECT_EQ(title("displayPicker"), QStringLiteral("Notched Display"));
    EXPECT_TRUE(find("fullScreenSwitch")->property("checked").toBool());
    EXPECT_EQ(find("panelSizePicker")->property("currentIndex").toInt(), 0);
    EXPECT_EQ(panel->services()->weather()->status(), WeatherService::Status::idle);
    EXPECT_EQ(rebuilds, 0);

    // A stored text that names no accent: no swatch is chosen, the panel is mint.
    for (Design::Accent option : Design::allAccents()) {
        const QString accent = Design::rawValue(option);
        EXPECT_FALSE(find("swatch_" + accent)->property("isSelected").toBool()) << accent.toStdString();
    }
    EXPECT_EQ(Design::chosenAccent(UserDefaults::standard()), Design::Accent::mint);
    click("swatch_blue");
    EXPECT_EQ(UserDefaults::standard().stringValue(QStringLiteral("accentColor")), QStringLiteral("blue"));
    EXPECT_TRUE(find("swatch_blue")->property("isSelected").toBool());

    // °F fetches the forecast.
    click("weatherUnitsPicker");
    QQuickItem* fahrenheit = openChoice("weatherUnitsPicker", 2);
    ASSERT_TRUE(fahrenheit);
    host.click(fahrenheit);
    EXPECT_EQ(UserDefaults::standard().stringValue(QStringLiteral("weatherUnits")), QStringLiteral("fahrenheit"));
    EXPECT_EQ(panel->services()->weather()->status(), WeatherService::Status::loading);
    EXPECT_EQ(title("weatherUnitsPicker"), QStringLiteral("°F"));

    // Another display rebuilds the panel window once, after the page's handler.
    click("displayPicker");
    QQuickItem* menuBar = openChoice("displayPicker", 1);
    ASSERT_TRUE(menuBar);
    host.click(menuBar);
    host.settle();
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(UserDefaults::standard().stringValue(QStringLiteral("panelDisplay")), QStringLiteral("main"));
    click("fullScreenSwitch");
    host.settle();
    EXPECT_EQ(rebuilds, 2);
    EXPECT_FALSE(UserDefaults::standard().boolValue(QStringLiteral("showInFullScreen"), true));
}

TEST_F(PanelUi, ClickModeDisablesTheHoverChoicesAndKeepsTheirValues)
{
    panel->vm()->setAutoCloseDelay(1.5);
    panel->vm()->setHoverDelay(0.4);
    show();
    openSettings();
    EXPECT_TRUE(find("hoverDelayPicker")->isEnabled());
    click("openMode_1");
    EXPECT_EQ(panel->vm()->openMode(), NotchViewModel::OpenMode::click);
    EXPECT_FALSE(find("hoverDelayPicker")->isEnabled());
    click("page_1");
    EXPECT_FALSE(find("closeOnLeavePicker")->isEnabled());
    EXPECT_EQ(panel->vm()->autoCloseDelay(), 1.5);

    click("page_0");
    click("openMode_0");
    EXPECT_TRUE(find("hoverDelayPicker")->isEnabled());
    EXPECT_EQ(panel->vm()->hoverDelay(), 0.4);
    click("page_1");
    EXPECT_TRUE(find("closeOnLeavePicker")->isEnabled());
    EXPECT_EQ(panel->vm()->autoCloseDelay(), 1.5);
}

TEST_F(PanelUi, LargeWidensToolPagesButNotTheSettings)
{
    show();
    openSettings();
    click("page_1");
    click("panelSize_1");
    EXPECT_TRUE(panel->vm()->largePanel());
    EXPECT_EQ(panel->vm()->openedPanelSize().width(), 640);
    panel->vm()->setContentType(NotchViewModel::ContentType::normal);
    EXPECT_EQ(panel->vm()->openedPanelSize().width(), 760);
}

TEST_F(PanelUi, ActivityChoicesDimWhileActivityIsOffAndKeepTheirValues)
{
    show();
    openSettings();
    click("page_3");
    const char* kinds[] = {"showMusic", "showMeetings", "showReminders", "showBattery"};
    const bool defaults[] = {true, false, true, true};
    EXPECT_TRUE(find("showActivity")->property("checked").toBool());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(find(kinds[i])->property("checked").toBool(), defaults[i]) << kinds[i];
    EXPECT_FALSE(find("compactActivity")->property("checked").toBool());

    click("showMeetings");
    EXPECT_TRUE(panel->services()->showMeetingStatus());
    click("showActivity");
    EXPECT_FALSE(panel->services()->showNotchActivity());
    for (const char* name : {"showMusic", "showMeetings", "showReminders", "showBattery", "compactActivity"})
        EXPECT_FALSE(find(name)->isEnabled()) << name;
    click("showMusic");
    EXPECT_TRUE(panel->services()->showMusicStatus()) << "a dimmed choice does not react";
    EXPECT_TRUE(panel->services()->showMeetingStatus());
    EXPECT_TRUE(find("showActivity")->isEnabled());

    // Changed elsewhere: the page follows.
    panel->services()->setShowNotchActivity(true);
    host.settle();
    EXPECT_TRUE(find("showMusic")->isEnabled());
    EXPECT_TRUE(find("showActivity")->property("checked").toBool());
    const QQuickItem* footer = find("activityFooter");
    EXPECT_FALSE(footer->property("truncated").toBool());
    EXPECT_GT(footer->property("lineCount").toInt(), 1);
}

TEST_F(PanelUi, CompactActivityNarrowsTheWingsOfATextBadge)
{
    panel->setDueReminder(QVariantMap{{"title", "Call the dentist"}, {"dueIn", 600}});
    show();
    host.settle();
    EXPECT_EQ(panel->vm()->closedWingWidth(), 100) << "the notch grows by 200";
    openSettings();
    click("page_3");
    click("compactActivity");
    EXPECT_TRUE(UserDefaults::standard().boolValue(QStringLiteral("compactActivity"), false));
    panel->setOpened(false);
    host.settle();
    EXPECT_EQ(panel->vm()->closedWingWidth(), 80) << "the notch grows by 160";
}

TEST_F(PanelUi, GeneralPageShowsTheDefaults)
{
    show();
    openSettings();
    const auto title = [this](const char* picker) {
        return find(QString::fromLatin1(picker))->findChild<QQuickItem*>(QStringLiteral("pickerTitle"))->property("text").toString();
    };
    EXPECT_EQ(find("openModePicker")->property("currentIndex").toInt(), 0) << "On Hover";
    EXPECT_EQ(title("hoverDelayPicker"), QStringLiteral("Fast"));
    EXPECT_EQ(title("languagePicker"), QStringLiteral("Follow System"));
    EXPECT_TRUE(find("hapticSwitch")->property("checked").toBool());
    EXPECT_FALSE(find("launchAtLoginSwitch")->property("checked").toBool());
    for (const char* name : {"recorder_toggleNotch", "recorder_grabText", "recorder_screenshot"})
        EXPECT_TRUE(find(name)->isVisible()) << name;
    EXPECT_EQ(find("recorder_toggleNotch")->findChild<QQuickItem*>("recorderText")->property("text").toString(),
              QStringLiteral("Ctrl+Alt+N"));

    // A stored delay that is none of the choices selects none.
    panel->vm()->setHoverDelay(0.7);
    EXPECT_EQ(title("hoverDelayPicker"), QString());
}

TEST_F(PanelUi, ARecorderStoresTheNextChordPressed)
{
    show();
    openSettings();
    click("recorder_toggleNotch");
    QQuickItem* field = find("recorder_toggleNotch");
    // The field's text as drawn: a text cut short shows so.
    const auto shownText = [field] {
        const QQuickItem* text = field->findChild<QQuickItem*>("recorderText");
        return text->property("text").toString() + (text->property("truncated").toBool() ? "…" : "");
    };
    EXPECT_TRUE(field->property("capturesAllKeys").toBool());
    EXPECT_EQ(shownText(), QStringLiteral("Press a shortcut"));
    QTest::keyClick(&host.window(), Qt::Key_J);
    EXPECT_TRUE(field->property("capturesAllKeys").toBool()) << "a bare letter is refused";
    QTest::keyClick(&host.window(), Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    host.settle();
    EXPECT_TRUE(field->property("capturesAllKeys").toBool()) << "Grab Text's chord is refused";
    EXPECT_EQ(shownText(), QStringLiteral("Already in use"));
    QTest::keyClick(&host.window(), Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    host.settle();
    EXPECT_FALSE(field->property("capturesAllKeys").toBool());
    EXPECT_EQ(panel->services()->hotKeys()->shortcutText(HotKeys::toggleNotch), QStringLiteral("Ctrl+Alt+J"));
    EXPECT_EQ(shownText(), QStringLiteral("Ctrl+Alt+J"));

    click("clearShortcut");
    EXPECT_EQ(panel->services()->hotKeys()->shortcutText(HotKeys::toggleNotch), QString());
    EXPECT_EQ(shownText(), QStringLiteral("Record Shortcut"));
}

TEST_F(PanelUi, LanguageChangesCloseThePanelAndOfferTheRestartOnce)
{
    show();
    openSettings();
    // The language in use: nothing happens.
    click("languagePicker");
    host.click(openChoice("languagePicker", 0));
    EXPECT_EQ(panel->vm()->status(), NotchViewModel::Status::opened);
    EXPECT_TRUE(panel->panelServices.appliedLanguages.empty());

    click("languagePicker");
    QQuickItem* german = openChoice("languagePicker", 2);
    ASSERT_TRUE(german);
    host.click(german);
    EXPECT_EQ(panel->vm()->selectedLanguage(), Language::german);
    EXPECT_EQ(panel->vm()->status(), NotchViewModel::Status::closed);
    ASSERT_EQ(panel->panelServices.appliedLanguages, std::vector<Language>{Language::german});

    // What the panel hands the application's language switch.
    panel->services()->languages()->apply(Language::german);
    EXPECT_EQ(panel->test.defaults.stringListValue("AppleLanguages"), QStringList{"de"});
    panel->advance(0.4);
    EXPECT_EQ(panel->test.restartPrompt.offers, 0);
    panel->advance(0.1);
    EXPECT_EQ(panel->test.restartPrompt.offers, 1);

    // "Later": the program goes on; the next start is in German.
    EXPECT_EQ(panel->test.quits, 0);
    SilentRestartPrompt prompt;
    LanguageSwitch nextStart(panel->test.defaults, panel->scheduler, prompt, [] { return QStringList{"en"}; });
    EXPECT_EQ(nextStart.effectiveCode(), QStringLiteral("de"));
    // The same language again offers nothing more.
    panel->services()->languages()->apply(Language::german);
    panel->advance(1);
    EXPECT_EQ(panel->test.restartPrompt.offers, 1);
}

TEST_F(PanelUi, LaunchAtLoginShowsAndChangesTheRegistration)
{
    panel->platform.login.enabled = true;
    show();
    openSettings();
    PersistWriter::shared().flush();
    host.settle();
    EXPECT_TRUE(find("launchAtLoginSwitch")->property("checked").toBool()) << "an existing registration shows as on";
    click("launchAtLoginSwitch");
    PersistWriter::shared().flush();
    host.settle();
    EXPECT_FALSE(panel->platform.login.enabled);
    EXPECT_FALSE(find("launchAtLoginSwitch")->property("checked").toBool());

    // A change the desktop refuses shows the registration as it is.
    panel->platform.login.failing = true;
    click("launchAtLoginSwitch");
    PersistWriter::shared().flush();
    host.settle();
    EXPECT_FALSE(find("launchAtLoginSwitch")->property("checked").toBool());
}

TEST_F(PanelUi, HapticAndUpdateSwitchesWriteThrough)
{
    show();
    openSettings();
    click("hapticSwitch");
    EXPECT_FALSE(panel->vm()->hapticFeedback());
    click("automaticUpdatesSwitch");
    EXPECT_FALSE(panel->services()->updater()->automaticallyChecks());
    click("automaticUpdatesSwitch");
    EXPECT_TRUE(panel->services()->updater()->automaticallyChecks());
}

TEST_F(PanelUi, KeepFilesShowsTheCustomAmountOnlyForCustomAndKeepsIt)
{
    TrayDrop& shelf = *panel->services()->shelf();
    shelf.setSelectedFileStorageTime(TrayDrop::FileStorageTime::oneDay);
    shelf.setCustomStorageTime(1);
    shelf.setCustomStorageTimeUnit(TrayDrop::CustomstorageTimeUnit::days);
    show();
    openSettings();
    const auto title = [this](const char* picker) {
        return find(QString::fromLatin1(picker))->findChild<QQuickItem*>(QStringLiteral("pickerTitle"))->property("text").toString();
    };
    EXPECT_EQ(title("keepFilesPicker"), QStringLiteral("1 Day"));
    EXPECT_FALSE(shows("keepAmountField"));
    EXPECT_FALSE(shows("keepUnitPicker"));

    click("keepFilesPicker");
    host.click(openChoice("keepFilesPicker", 6));
    EXPECT_EQ(shelf.selectedFileStorageTime(), TrayDrop::FileStorageTime::custom);
    ASSERT_TRUE(shows("keepAmountField"));
    EXPECT_EQ(find("keepAmountField")->property("text").toString(), QStringLiteral("1"));
    EXPECT_EQ(title("keepUnitPicker"), QStringLiteral("Days"));

    // Typed amounts: any whole number; other text gives way to the amount kept.
    const auto type = [this](const QString& text) {
        click("keepAmountField");
        QQuickItem* field = find("keepAmountField");
        field->setProperty("text", text);
        QTest::keyClick(&host.window(), Qt::Key_Return);
        host.settle();
        return field->property("text").toString();
    };
    EXPECT_EQ(type(QStringLiteral("12")), QStringLiteral("12"));
    EXPECT_EQ(shelf.customStorageTime(), 12);
    for (const QString& refused : {QStringLiteral("abc"), QStringLiteral("2.5"), QStringLiteral("")}) {
        EXPECT_EQ(type(refused), QStringLiteral("12")) << refused.toStdString();
        EXPECT_EQ(shelf.customStorageTime(), 12);
    }
    for (const qint64 taken : {0LL, 1000LL, -5LL, 12LL}) {
        EXPECT_EQ(type(QString::number(taken)), QString::number(taken));
        EXPECT_EQ(shelf.customStorageTime(), taken);
    }
    click("keepUnitPicker");
    host.click(openChoice("keepUnitPicker", 2));
    EXPECT_EQ(shelf.customStorageTimeUnit(), TrayDrop::CustomstorageTimeUnit::weeks);
    EXPECT_EQ(shelf.keepInterval(), 12.0 * 7 * 86400);

    // An amount typed and left without Return is kept as Return would keep it: when the user
    // leaves the settings, and when the panel closes on them.
    for (const bool closing : {false, true}) {
        const QString typed = closing ? QStringLiteral("40") : QStringLiteral("30");
        click("keepAmountField");
        find("keepAmountField")->setProperty("text", typed);
        if (closing)
            panel->setOpened(false);
        else
            panel->vm()->setContentType(NotchViewModel::ContentType::normal);
        host.settle();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shows("keepAmountField"); }, 2000));
        EXPECT_EQ(shelf.customStorageTime(), typed.toInt()) << (closing ? "closing" : "leaving");
        openSettings();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shows("keepAmountField"); }, 2000));
        EXPECT_EQ(find("keepAmountField")->property("text").toString(), typed);
    }
    EXPECT_EQ(type(QStringLiteral("12")), QStringLiteral("12"));

    // Another choice hides the custom controls and keeps their values.
    click("keepFilesPicker");
    host.click(openChoice("keepFilesPicker", 4));
    EXPECT_EQ(title("keepFilesPicker"), QStringLiteral("1 Week"));
    EXPECT_FALSE(shows("keepAmountField"));
    EXPECT_EQ(shelf.customStorageTime(), 12);
    EXPECT_EQ(shelf.customStorageTimeUnit(), TrayDrop::CustomstorageTimeUnit::weeks);

    shelf.setSelectedFileStorageTime(TrayDrop::FileStorageTime::oneDay);
    shelf.setCustomStorageTime(1);
    shelf.setCustomStorageTimeUnit(TrayDrop::CustomstorageTimeUnit::days);
}

TEST_F(PanelUi, StepChangesAnimateUnlessMotionIsReduced)
{
    for (bool reduced : {false, true}) {
        onboarding().setStep(0);
        show(reduced);
        onboarding().setPresented(true);
        host.settle();
        ASSERT_TRUE(shows("firstRun"));
        QObject* animation = host.page()->findChild<QObject*>(QStringLiteral("stepAnimation"));
        ASSERT_TRUE(animation);
        // The flow takes the pointer only inside the black shape, which grows as the panel opens.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            QQuickItem* shape = find("notchShape");
            return shape && shape->height() == panel->vm()->openedPanelSize().height();
        }, 5000));
        QQuickItem* next = find("primaryButton");
        const QPointF centre = next->mapToScene(QPointF(next->width() / 2, next->height() / 2));
        QTest::mouseClick(&host.window(), Qt::LeftButton, {}, centre.toPoint());
        EXPECT_EQ(onboarding().step(), 1);
        EXPECT_EQ(animation->property("running").toBool(), !reduced) << (reduced ? "reduced" : "animated");
        onboarding().setPresented(false);
        host.unload();
    }
}

TEST_F(PanelUi, ThePanelFollowsTheDesktopsAnimationSetting)
{
    QQuickItem* root = host.load(QStringLiteral("notch/NotchRoot.qml"),
                                 {{"vm", QVariant::fromValue(panel->vm())},
                                  {"services", QVariant::fromValue(panel->services())}},
                                 QSize(900, 480));
    ASSERT_TRUE(root) << host.warnings.join(u'\n').toStdString();
    QQuickItem* view = find("notchView");
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->property("reduceMotion").toBool());
    panel->platform.motion.setReduced(true);
    EXPECT_TRUE(panel->services()->reducesMotion());
    EXPECT_TRUE(view->property("reduceMotion").toBool());
    panel->platform.motion.setReduced(false);
    EXPECT_FALSE(view->property("reduceMotion").toBool());
}

// A font far wider than the usual one (the user's choice of a wide family, or a long translation):
// every switch of the Activity page stays on the panel and its footer can be scrolled to, the
// Quick Guide link keeps off the page picker, and the guide's tips keep off its footer.
TEST_F(PanelUi, AWideFontPushesNothingOffThePanelOrOverAnotherText)
{
    const WideFont wide;
    show();
    openSettings();
    const auto right = [](const QQuickItem* item) { return item->mapToScene(QPointF(item->width(), 0)).x(); };

    click("page_3");
    const QQuickItem* page = find("activitySettingsPage");
    ASSERT_TRUE(page);
    for (const char* name :
         {"showActivity", "showMusic", "showMeetings", "showReminders", "showBattery", "compactActivity"})
        EXPECT_LE(right(find(QString::fromLatin1(name))), right(page) + 0.5) << name;
    const QQuickItem* footer = find("activityFooter");
    EXPECT_FALSE(footer->property("truncated").toBool());
    const QQuickItem* content = page->childItems().first();
    EXPECT_GE(page->property("contentHeight").toDouble(),
              footer->mapToItem(content, QPointF(0, footer->height())).y() - 0.5)
        << "the footer is within the page's reach";

    const QQuickItem* picker = find("pagePicker");
    EXPECT_LE(right(picker), find("quickGuideButton")->mapToScene(QPointF(0, 0)).x());

    click("quickGuideButton");
    const QQuickItem* tips = find("quickGuideTips");
    ASSERT_TRUE(tips);
    EXPECT_LE(tips->mapToScene(QPointF(0, tips->height())).y(),
              find("quickGuideFooter")->mapToScene(QPointF(0, 0)).y());
}
