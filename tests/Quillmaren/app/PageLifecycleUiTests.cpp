// Every page of the real panel works only while it is on screen: opened, it starts what it shows;
// the panel closed over it, that work stops (nothing left scheduled, the camera off, the sampler
// and the stocks timer stopped, the teleprompter paused, the ring and the relative-time ticks
// still, no place searched for); shown again, it refreshes what it shows. However the panel
// comes to a page (a tab, quick search, back from the settings, the menu or the grid, opened
// again) and leaves it, the page is told once that it came and once that it went. Over the real
// services container and the platform's recording fakes.
#include "FakeGlobalInput.hpp"
#include "FakeNotchServices.hpp"
#include "FakePanelWindowSystem.hpp"
#include "FakePointerState.hpp"
#include "ManualScheduler.hpp"
#include "notch/NotchActivityModel.hpp"
#include "notch/NotchViewModel.hpp"
#include "notch/NotchWindowController.hpp"
#include "QuickItems.hpp"
#include "settings/LaunchAtLogin.hpp"
#include "settings/NotchSettingsModel.hpp"
#include "settings/QuickSearchPage.hpp"
#include "shell/EventMonitors.hpp"
#include "shell/Onboarding.hpp"
#include "shell/ToolSession.hpp"
#include "storage/PersistWriter.hpp"
#include "TemporaryHome.hpp"
#include "RealPanelFixture.hpp"
#include "TestPanel.hpp"
#include "tools/information/CameraService.hpp"
#include "tools/information/ConverterModel.hpp"
#include "tools/information/CurrencyService.hpp"
#include "tools/information/StocksService.hpp"
#include "tools/information/SystemService.hpp"
#include "tools/information/WeatherPage.hpp"
#include "tools/information/WeatherService.hpp"
#include "tools/planning/CalendarPage.hpp"
#include "tools/planning/CalendarService.hpp"
#include "tools/planning/RemindersPage.hpp"
#include "tools/planning/RemindersService.hpp"
#include "tools/planning/TeleprompterService.hpp"
#include "tools/planning/TimerService.hpp"
#include "tools/planning/TimersPage.hpp"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int patience = 10000; // ms; for a loaded machine, never a timing assertion

class PageLifecycle : public RealPanelFixture {
public:
    NotchViewModel& vm() const { return *controller->vm(); }
    AppServices& app() const { return *container.services; }
    FakePlatform& platform() { return container.platform; }

    // The page's root item (by its view's objectName), laid out.
    QQuickItem* page(const QString& name) const
    {
        controller->window()->grabWindow();
        if (QQuickItem* shown = findQuickItem(controller->window()->contentItem(), name))
            return shown;
        // Once the closed panel has faded, its content is kept out of the window.
        QObject* root = controller->window()->rootObject();
        return root ? root->findChild<QQuickItem*>(name) : nullptr;
    }
    // A model the page made for itself.
    template <typename Model>
    Model* model(const QString& name) const
    {
        QQuickItem* root = page(name);
        return root ? root->findChild<Model*>() : nullptr;
    }

    // Lets queued work (the queues' results, deferred deletions) land.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

// One page: how it is reached, what it is set up with, what "working" means for it and what
// showing it again refreshes.
struct PageCase {
    const char* name;
    const char* view;                                   // the view's objectName
    std::function<void(PageLifecycle&)> open;           // opens the panel on the page
    std::function<void(PageLifecycle&)> arrange = {};   // before the first opening
    std::function<bool(PageLifecycle&)> working = {};   // true while the page works (empty: no work)
    bool resumes = true;                                // works again when shown again
    std::function<void(PageLifecycle&)> whileClosed = {}; // changes the world behind the closed panel
    std::function<bool(PageLifecycle&)> refreshed = {}; // whether the second showing refreshed
    int inFlight = 0; // work the first showing started that may finish behind the closed panel
};

void openTool(PageLifecycle& t, Tool tool)
{
    t.app().tools()->setEnabled(tool, true);
    t.app().tools()->select(tool);
    t.vm().notchOpen(NotchViewModel::OpenReason::click);
}

std::function<void(PageLifecycle&)> tool(Tool::Case value)
{
    return [value](PageLifecycle& t) { openTool(t, Tool(value)); };
}

void openSettings(PageLifecycle& t)
{
    t.vm().notchOpen(NotchViewModel::OpenReason::click);
    t.vm().setContentType(NotchViewModel::ContentType::settings);
}

void openSearch(PageLifecycle& t)
{
    t.vm().notchOpen(NotchViewModel::OpenReason::click);
    t.vm().toggleSearch();
}

void openOnboarding(PageLifecycle& t)
{
    t.app().onboarding()->setPresented(true);
    t.vm().notchOpen(NotchViewModel::OpenReason::boot);
}

// Moves the world's clock on while the panel is closed (past every "not again so soon").
std::function<void(PageLifecycle&)> later(double seconds)
{
    return [seconds](PageLifecycle& t) { t.container.scheduler.advance(seconds); };
}

const PageCase pageCases[] = {
    {"shelf", "shelfView", tool(Tool::shelf)},
    {"clipboard", "clipboardView", tool(Tool::clipboard)},
    {"nowPlaying", "nowPlayingView", tool(Tool::nowPlaying), {},
     [](PageLifecycle& t) { return t.app().musicViewCount() > 0; }},
    {"timers", "timersView", tool(Tool::timers), [](PageLifecycle& t) { t.app().timers()->toggle(); },
     [](PageLifecycle& t) {
         auto* ring = t.model<TimersPage>("timersView");
         return ring && ring->isRefreshing();
     }},
    {"quickNote", "quickNotePage", tool(Tool::quickNote)},
    {"todos", "todosView", tool(Tool::todos)},
    {"calendar", "calendarView", tool(Tool::calendar), {},
     [](PageLifecycle& t) {
         auto* page = t.model<CalendarPage>("calendarView");
         return page && page->isTicking();
     },
     true, [](PageLifecycle& t) { t.platform().calendars.eventStatus = CalendarStore::denied; },
     [](PageLifecycle& t) { return t.app().calendar()->access() == EventKitAccess::denied; }},
    {"reminders", "remindersView", tool(Tool::reminders), {},
     [](PageLifecycle& t) {
         auto* page = t.model<RemindersPage>("remindersView");
         return page && page->isTicking();
     },
     true, [](PageLifecycle& t) { t.platform().calendars.reminderFetches = 0; },
     [](PageLifecycle& t) { return t.platform().calendars.reminderFetches > 0; }},
    {"weather", "weatherView", tool(Tool::weather),
     [](PageLifecycle& t) {
         t.app().weather()->setPlace(WeatherPlace{QStringLiteral("Lyon"), QStringLiteral("France"), 45.76, 4.84});
     },
     {}, true,
     [](PageLifecycle& t) {
         // Whatever the first showing fetched failed by now (the test's address reaches nothing).
         static_cast<void>(QTest::qWaitFor(
             [&] { return t.app().weather()->status() != WeatherService::Status::loading; }, patience));
     },
     [](PageLifecycle& t) { return t.app().weather()->status() == WeatherService::Status::loading; },
     1 /* the second attempt of the download the first showing started */},
    {"weather's place search", "weatherView", tool(Tool::weather),
     [](PageLifecycle& t) {
         // The forecast's download the row above left ends (its second attempt fails).
         t.container.scheduler.advance(WeatherService::retryDelay);
         static_cast<void>(QTest::qWaitFor(
             [&] { return t.app().weather()->status() != WeatherService::Status::loading; }, patience));
         // A place typed: its search waits for a pause in typing, then goes out.
         ToolSession& session = *t.app().toolSession(Tool::weather);
         session.setSearching(true);
         session.setQuery(QStringLiteral("Paris"));
     },
     [](PageLifecycle& t) {
         auto* search = t.model<PlaceSearchModel>("weatherView");
         return search && search->isSearching();
     },
     true, {}, {}, 1 /* the second attempt of the forecast's download */},
    {"stocks", "stocksView", tool(Tool::stocks), {},
     [](PageLifecycle& t) { return t.app().stocks()->isRefreshTimerRunning(); }},
    {"converter", "converterView", tool(Tool::converter), {},
     [](PageLifecycle& t) {
         auto* converter = t.model<ConverterModel>("converterView");
         return converter && converter->isTicking();
     },
     true, [](PageLifecycle& t) { t.app().toolSession(Tool::converter)->setFrom(std::nullopt); },
     [](PageLifecycle& t) { return t.app().toolSession(Tool::converter)->from().has_value(); }},
    {"emoji", "emojiView", tool(Tool::emoji), {}, {}, true,
     [](PageLifecycle& t) { t.platform().keys.refreshes = 0; },
     [](PageLifecycle& t) { return t.platform().keys.refreshes > 0; }},
    {"shortcuts", "shortcutsPage", tool(Tool::shortcuts), {}, {}, true, later(301),
     [](PageLifecycle& t) {
         // The first showing listed them; the second, five minutes on, lists them again.
         return QTest::qWaitFor([&] { return t.platform().shortcuts.listings() >= 2; }, patience);
     }},
    {"teleprompter", "teleprompterPage", tool(Tool::teleprompter),
     [](PageLifecycle& t) {
         TeleprompterService& prompter = *t.app().teleprompter();
         prompter.setScript(QStringLiteral("A script long enough to read.\n").repeated(40));
         prompter.setEditing(false);
         t.container.scheduler.advance(5); // the script is written
     },
     [](PageLifecycle& t) { return t.app().teleprompter()->isRunning(); }, false},
    {"mirror", "mirrorView", tool(Tool::mirror), {},
     [](PageLifecycle& t) { return t.platform().cameraDevice.isRunning(); }},
    {"system", "systemView", tool(Tool::system), {},
     [](PageLifecycle& t) { return t.app().system()->isSampling(); }},
    {"settings", "notchSettingsView", openSettings, {}, {}, true,
     [](PageLifecycle& t) { t.platform().login.enabled = true; },
     [](PageLifecycle& t) {
         return QTest::qWaitFor([&] { return t.app().launchAtLogin()->isEnabled(); }, patience);
     }},
    {"search", "quickSearchPage", openSearch, {}, {}, true, later(61),
     [](PageLifecycle& t) {
         // The first showing scanned the applications; the second, a minute on, scans again.
         return QTest::qWaitFor([&] { return t.platform().applications.scans >= 2; }, patience);
     }},
    {"onboarding", "onboardingView", openOnboarding},
};

// How often the pages the fakes can tell about came on screen and went: the camera's page starts
// the camera once each time it comes (asking for access) and stops it once each time it goes; the
// settings read the login item each time they come.
struct Tally {
    int mirrorCame = 0;
    int mirrorWent = 0;
    int settingsCame = 0;

    friend bool operator==(const Tally&, const Tally&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Tally& tally)
    {
        return out << "{mirror came " << tally.mirrorCame << ", went " << tally.mirrorWent << "; settings came "
                   << tally.settingsCame << "}";
    }
};

Tally tally(PageLifecycle& t)
{
    // The settings read the login item on the writer's queue.
    PersistWriter::shared().flush();
    PageLifecycle::settle();
    const FakeCamera& camera = t.platform().cameraDevice;
    return {camera.accessChecks, static_cast<int>(camera.calls.count(QStringLiteral("stop"))),
            t.platform().login.reads};
}

// Runs quick search's row `id` as Return does.
void runSearchRow(PageLifecycle& t, const QString& id)
{
    auto* search = t.model<QuickSearchPage>(QStringLiteral("quickSearchPage"));
    ASSERT_TRUE(search) << "quick search is shown";
    search->run(id);
}

void openMirror(PageLifecycle& t) { openTool(t, Tool::mirror); }

// The battery low, so that the closed notch shows its badge (a tap there opens the system page);
// `lowBattery(t, false)` takes it away again.
void lowBattery(PageLifecycle& t, bool low = true)
{
    t.app().tools()->setEnabled(Tool::system, true);
    t.platform().power.reading =
        low ? std::optional<BatteryReading>(BatteryReading{0.05, false}) : std::optional<BatteryReading>();
    t.app().setShowBatteryStatus(low);
    t.app().refreshActivity();
    PageLifecycle::settle();
}
void lowBatteryClosed(PageLifecycle& t) { lowBattery(t); }

void openMenu(PageLifecycle& t)
{
    t.vm().notchOpen(NotchViewModel::OpenReason::click);
    t.vm().toggleMenu();
}

} // namespace

TEST_F(PageLifecycle, EveryPageWorksOnlyWhileShownAndRefreshesWhenShownAgain)
{
    for (const PageCase& row : pageCases) {
        SCOPED_TRACE(row.name);
        if (row.arrange)
            row.arrange(*this);
        settle();
        // What runs before the page is first opened is all that may run once it is closed.
        const int before = container.scheduler.pendingCount();

        row.open(*this);
        settle();
        QQuickItem* view = page(QString::fromLatin1(row.view));
        ASSERT_TRUE(view) << "the page is built";
        const bool takesShown = view->property("shown").isValid();
        if (takesShown) {
            EXPECT_TRUE(view->property("shown").toBool());
        }
        // The teleprompter runs once the user plays it.
        if (QString::fromLatin1(row.name) == QLatin1String("teleprompter"))
            app().teleprompter()->play();
        if (row.working) {
            EXPECT_TRUE(row.working(*this)) << "works while shown";
        }

        vm().notchClose();
        settle();
        EXPECT_EQ(page(QString::fromLatin1(row.view)), view) << "kept while the panel is closed";
        if (takesShown) {
            EXPECT_FALSE(view->property("shown").toBool());
        }
        if (row.working) {
            EXPECT_FALSE(row.working(*this)) << "stopped behind the closed panel";
        }
        EXPECT_EQ(container.scheduler.pendingCount(), before + row.inFlight) << "nothing left scheduled";

        if (row.whileClosed)
            row.whileClosed(*this);
        row.open(*this);
        settle();
        // The page kept while closed, or (where opening goes back to the tool's page first) anew.
        view = page(QString::fromLatin1(row.view));
        ASSERT_TRUE(view);
        if (takesShown) {
            EXPECT_TRUE(view->property("shown").toBool());
        }
        if (row.working) {
            EXPECT_EQ(row.working(*this), row.resumes) << "shown again";
        }
        if (row.refreshed) {
            EXPECT_TRUE(row.refreshed(*this)) << "refreshed when shown again";
        }

        vm().notchClose();
        app().onboarding()->setPresented(false);
        settle();
    }
}

TEST_F(PageLifecycle, TheCameraIsReleasedWhenThePanelClosesTheToolChangesOrTheScreenLocks)
{
    FakeCamera& camera = platform().cameraDevice;
    const struct {
        const char* name;
        std::function<void(PageLifecycle&)> leave;
    } rows[] = {
        {"panel closed", [](PageLifecycle& t) { t.vm().notchClose(); }},
        {"another tool", [](PageLifecycle& t) { t.app().tools()->select(Tool::system); }},
        {"the settings", [](PageLifecycle& t) { t.vm().setContentType(NotchViewModel::ContentType::settings); }},
        {"screen locked", [](PageLifecycle& t) { t.vm().setScreenLocked(true); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        openTool(*this, Tool::mirror);
        settle();
        ASSERT_TRUE(camera.isRunning());
        camera.calls.clear();
        row.leave(*this);
        settle();
        EXPECT_FALSE(camera.isRunning());
        EXPECT_EQ(camera.calls, QStringList{"stop"});
        EXPECT_FALSE(app().camera()->isLive());

        // Behind the lock screen nothing opens again; unlocked, the page films once shown.
        vm().notchOpen(NotchViewModel::OpenReason::click);
        settle();
        EXPECT_EQ(vm().status() == NotchViewModel::Status::opened, !vm().screenLocked());
        vm().setScreenLocked(false);
        vm().notchClose();
        settle();
        EXPECT_FALSE(camera.isRunning());
    }
}

TEST_F(PageLifecycle, TheFirstRunFlowHidesThePageBelowIt)
{
    openTool(*this, Tool::system);
    settle();
    EXPECT_TRUE(app().system()->isSampling());
    app().onboarding()->setPresented(true);
    settle();
    EXPECT_TRUE(vm().onboardingShown());
    EXPECT_FALSE(vm().pageShown());
    EXPECT_FALSE(app().system()->isSampling()) << "the flow covers the page";
    app().onboarding()->setPresented(false);
    settle();
    EXPECT_TRUE(app().system()->isSampling());
}

// The camera's page stands for every tool's page: each page is built and told the same way.
TEST_F(PageLifecycle, EveryWayOntoAPageAndOffItTellsThePageOnce)
{
    using ContentType = NotchViewModel::ContentType;
    const struct {
        const char* name;
        std::function<void(PageLifecycle&)> from; // puts the panel on the page the way starts from
        std::function<void(PageLifecycle&)> way;
        Tally told; // what the way told the pages
    } rows[] = {
        // Onto a tool's page.
        {"quick search's row", openSearch, [](PageLifecycle& t) { runSearchRow(t, QStringLiteral("mirror")); },
         {1, 0, 0}},
        {"back from the settings", openSettings, [](PageLifecycle& t) { t.vm().toggleSettings(); }, {1, 0, 0}},
        {"back from the menu", openMenu, [](PageLifecycle& t) { t.vm().toggleMenu(); }, {1, 0, 0}},
        {"a tile of the tools grid",
         [](PageLifecycle& t) {
             openTool(t, Tool::system);
             t.vm().toggleTools();
         },
         [](PageLifecycle& t) {
             t.app().tools()->select(Tool::mirror);
             t.vm().setContentType(ContentType::normal);
         },
         {1, 0, 0}},
        {"another tool's tab", tool(Tool::system), [](PageLifecycle& t) { t.app().tools()->select(Tool::mirror); },
         {1, 0, 0}},
        {"opened again, closed on the settings",
         [](PageLifecycle& t) {
             openSettings(t);
             t.vm().notchClose();
         },
         [](PageLifecycle& t) { t.vm().notchOpen(NotchViewModel::OpenReason::hotkey); }, {1, 0, 0}},
        {"opened again, closed on quick search",
         [](PageLifecycle& t) {
             openSearch(t);
             t.vm().notchClose();
         },
         [](PageLifecycle& t) { t.vm().notchOpen(NotchViewModel::OpenReason::click); }, {1, 0, 0}},
        {"its hot key, open on the settings", openSettings,
         [](PageLifecycle& t) {
             t.app().tools()->select(Tool::mirror);
             t.vm().notchOpen(NotchViewModel::OpenReason::hotkey);
         },
         {1, 0, 0}},
        {"opened again, closed on it",
         [](PageLifecycle& t) {
             openMirror(t);
             t.vm().notchClose();
         },
         [](PageLifecycle& t) { t.vm().notchOpen(NotchViewModel::OpenReason::hotkey); }, {1, 0, 0}},
        // Onto a badge's tool from the closed notch, the mirror selected last: the mirror is never
        // shown on the way.
        {"a click on the notch as it pops over a badge", lowBatteryClosed,
         [](PageLifecycle& t) {
             t.vm().notchOpen(NotchViewModel::OpenReason::click);
             EXPECT_EQ(t.app().tools()->selectedTool(), Tool(Tool::system));
             lowBattery(t, false);
         },
         {0, 0, 0}},
        {"a tap on a badge", lowBatteryClosed,
         [](PageLifecycle& t) {
             QObject* view = t.page(QStringLiteral("notchView"));
             auto* activity = view ? view->findChild<NotchActivityModel*>() : nullptr;
             ASSERT_TRUE(activity);
             QMetaObject::invokeMethod(view, "openTool", Q_ARG(QVariant, activity->tapTool()));
             EXPECT_EQ(t.vm().status(), NotchViewModel::Status::opened);
             EXPECT_EQ(t.app().tools()->selectedTool(), Tool(Tool::system));
             lowBattery(t, false);
         },
         {0, 0, 0}},
        // Off it.
        {"to quick search", openMirror, [](PageLifecycle& t) { t.vm().toggleSearch(); }, {0, 1, 0}},
        {"to the settings", openMirror, [](PageLifecycle& t) { t.vm().toggleSettings(); }, {0, 1, 1}},
        {"to the menu", openMirror, [](PageLifecycle& t) { t.vm().toggleMenu(); }, {0, 1, 0}},
        {"to the tools grid", openMirror, [](PageLifecycle& t) { t.vm().toggleTools(); }, {0, 1, 0}},
        {"to another tool's tab", openMirror, [](PageLifecycle& t) { t.app().tools()->select(Tool::system); },
         {0, 1, 0}},
        {"the panel closed", openMirror, [](PageLifecycle& t) { t.vm().notchClose(); }, {0, 1, 0}},
        // The quick guide from the settings covers the panel: the tool page comes back below it
        // unseen and is shown once, when the guide ends.
        {"the quick guide from the settings, then done", openSettings,
         [](PageLifecycle& t) {
             auto* settings = t.model<NotchSettingsModel>(QStringLiteral("notchSettingsView"));
             ASSERT_TRUE(settings);
             settings->showQuickGuide();
             ASSERT_TRUE(t.app().onboarding()->isPresented());
             t.app().onboarding()->finish();
             ASSERT_FALSE(t.app().onboarding()->isPresented());
         },
         {1, 0, 0}},
        // Between the other pages.
        {"quick search's settings row", openSearch,
         [](PageLifecycle& t) { runSearchRow(t, QStringLiteral("settings")); }, {0, 0, 1}},
        {"the settings from the menu", openMenu, [](PageLifecycle& t) { t.vm().toggleSettings(); }, {0, 0, 1}},
    };
    app().tools()->setEnabled(Tool::mirror, true);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The ways onto a tool's page end on the selected one.
        app().tools()->select(Tool::mirror);
        row.from(*this);
        const Tally before = tally(*this);
        row.way(*this);
        const Tally after = tally(*this);
        EXPECT_EQ((Tally{after.mirrorCame - before.mirrorCame, after.mirrorWent - before.mirrorWent,
                         after.settingsCame - before.settingsCame}),
                  row.told);

        vm().notchClose();
        settle();
    }
}
