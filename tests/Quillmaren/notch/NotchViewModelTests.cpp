#include "FakeGlobalInput.hpp"
#include "FakeNotchServices.hpp"
#include "FakePointerState.hpp"
#include "ManualScheduler.hpp"
#include "notch/NotchViewModel.hpp"
#include "shell/EventMonitors.hpp"
#include "storage/FileStorage.hpp"
#include "storage/PersistWriter.hpp"
#include "TemporaryHome.hpp"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <string>

void PrintTo(const QSizeF& size, std::ostream* out)
{
    *out << size.width() << " x " << size.height();
}

void PrintTo(const QRectF& rect, std::ostream* out)
{
    *out << rect.x() << ", " << rect.y() << " " << rect.width() << " x " << rect.height();
}

using Status = NotchViewModel::Status;
using Reason = NotchViewModel::OpenReason;
using Content = NotchViewModel::ContentType;
using Mode = NotchViewModel::OpenMode;

namespace {

// One 1920 × 1080 display at the origin with the virtual notch 180 × 24 at the top centre. With
// the clipboard page (320 high) the opened panel spans x 640…1280, y 0…320.
constexpr QPointF onNotch{960, 12};
constexpr QPointF insidePanel{700, 200};
constexpr QPointF outside{100, 600};

class PanelTest : public ::testing::Test {
public:
    void SetUp() override
    {
        services->toolSettings.select(Tool::clipboard);
        vm = make();
    }

    void TearDown() override
    {
        vm.reset();
        PersistWriter::shared().flush();
    }

    std::unique_ptr<NotchViewModel> make(qreal inset = 0)
    {
        NotchEnvironment environment;
        environment.services = services.get();
        environment.scheduler = &scheduler;
        environment.clock = &scheduler;
        environment.monitors = &monitors;
        environment.pointer = &pointer;
        environment.isEditingText = [this] { return editingText; };
        environment.isComposingText = [this] { return composingText; };
        environment.isPointerOnPopUp = [this] { return pointerOnPopUp; };
        environment.isNotchCovered = [this] {
            ++coverAsked;
            return notchCovered;
        };
        auto model = std::make_unique<NotchViewModel>(std::move(environment), inset);
        model->setDeviceNotchRect({870, 0, 180, 24});
        model->setScreenRect({0, 0, 1920, 1080});
        return model;
    }

    void moveTo(QPointF point)
    {
        pointer.position = point;
        input.moveTo(point);
    }
    void click(QPointF point)
    {
        pointer.position = point;
        emit input.leftButtonPressed();
    }
    // Pops the notch and lets the hover delay pass; the pointer ends inside the opened panel.
    void hoverOpen()
    {
        moveTo(onNotch);
        scheduler.advance(vm->hoverDelay());
        ASSERT_EQ(vm->status(), Status::opened);
    }

    TemporaryHome home;
    ManualScheduler scheduler;
    FakeGlobalInput input;
    EventMonitors monitors{&input};
    FakePointerState pointer;
    std::unique_ptr<FakeNotchServices> services = std::make_unique<FakeNotchServices>();
    bool editingText = false;
    bool composingText = false;
    bool pointerOnPopUp = false;
    bool notchCovered = false;
    int coverAsked = 0;
    std::unique_ptr<NotchViewModel> vm;
};

} // namespace

TEST_F(PanelTest, FreshModelIsClosedOnTheToolPageWithTheDefaultSettings)
{
    EXPECT_EQ(vm->status(), Status::closed);
    EXPECT_EQ(vm->openReason(), Reason::unknown);
    EXPECT_EQ(vm->contentType(), Content::normal);
    EXPECT_TRUE(vm->notchVisible());
    EXPECT_FALSE(vm->isPinned());
    EXPECT_FALSE(vm->isExpanded());
    EXPECT_FALSE(vm->notice().has_value());
    EXPECT_EQ(vm->openMode(), Mode::hover);
    EXPECT_DOUBLE_EQ(vm->hoverDelay(), 0.15);
    EXPECT_DOUBLE_EQ(vm->autoCloseDelay(), 0.3);
    EXPECT_TRUE(vm->hapticFeedback());
    EXPECT_FALSE(vm->largePanel());
    EXPECT_EQ(vm->selectedLanguage(), Language::system);
    EXPECT_EQ(vm->spacing(), 16);
}

TEST_F(PanelTest, PersistedSettingsSurviveARebuildAndAStrangeModeCountsAsHover)
{
    vm->setOpenMode(Mode::click);
    vm->setHoverDelay(0.5);
    vm->setLargePanel(true);
    vm.reset();
    PersistWriter::shared().flush();
    QFile file(FileStorage::configDirectory() + QStringLiteral("/openMode"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\"click\""));
    file.close();

    vm = make();
    EXPECT_EQ(vm->openMode(), Mode::click);
    EXPECT_DOUBLE_EQ(vm->hoverDelay(), 0.5);
    EXPECT_TRUE(vm->largePanel());

    vm.reset();
    // The rebuilt model wrote its start values back; let those land before the file is spoiled.
    PersistWriter::shared().flush();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("\"sideways\"");
    file.close();
    vm = make();
    EXPECT_EQ(vm->openMode(), Mode::hover);
}

TEST_F(PanelTest, OpenedPanelSizes)
{
    struct Case {
        const char* name;
        std::function<void(NotchViewModel&, FakeNotchServices&)> setUp;
        QSizeF size;
        const char* tip; // nullptr: no tip
    };
    const Case cases[] = {
        {"clipboard page", [](auto&, auto&) {}, {640, 320}, nullptr},
        {"large clipboard page", [](auto& m, auto&) { m.setLargePanel(true); }, {760, 368}, nullptr},
        {"notice on the clipboard page", [](auto& m, auto&) { m.showNotice(QStringLiteral("Saved"), Tool::clipboard); },
         {640, 356}, nullptr},
        {"pin tip", [](auto& m, auto&) { m.setPinned(true); }, {640, 372}, "pin"},
        {"notice wins over the tip",
         [](auto& m, auto&) {
             m.setPinned(true);
             m.showNotice(QStringLiteral("Saved"), Tool::clipboard);
         },
         {640, 356}, "pin"},
        {"notice of another tool", [](auto& m, auto&) { m.showNotice(QStringLiteral("Done"), Tool::timers); },
         {640, 320}, nullptr},
        {"system page", [](auto&, auto& s) { s.toolSettings.select(Tool::system); }, {640, 186}, nullptr},
        {"converter in currency",
         [](auto&, auto& s) {
             s.toolSettings.select(Tool::converter);
             s.defaults.setValue(QStringLiteral("converterCategory"), QStringLiteral("currency"));
         },
         {640, 236}, nullptr},
        {"menu page", [](auto& m, auto&) { m.toggleMenu(); }, {640, 210}, nullptr},
        {"large menu page",
         [](auto& m, auto&) {
             m.setLargePanel(true);
             m.toggleMenu();
         },
         {760, 258}, nullptr},
        {"large menu page on a display 720 wide",
         [](auto& m, auto&) {
             m.setScreenRect({0, 0, 720, 1280});
             m.setLargePanel(true);
             m.toggleMenu();
         },
         {656, 258}, nullptr},
        {"large menu page on a display 600 wide",
         [](auto& m, auto&) {
             m.setScreenRect({0, 0, 600, 800});
             m.setLargePanel(true);
             m.toggleMenu();
         },
         {640, 258}, nullptr},
        {"tools page", [](auto& m, auto&) { m.toggleTools(); }, {640, 246}, nullptr},
        {"settings page ignores the large panel",
         [](auto& m, auto&) {
             m.setLargePanel(true);
             m.toggleSettings();
         },
         {640, 284}, nullptr},
        {"settings page with its tools list",
         [](auto& m, auto&) {
             m.setLargePanel(true);
             m.toggleSettings();
             m.setSettingsShowsTools(true);
         },
         {640, 380}, nullptr},
        {"search page with its tip",
         [](auto& m, auto&) {
             m.notchOpen(Reason::hotkey);
             m.toggleSearch();
         },
         {640, 302}, "search"},
        {"expanded clipboard page", [](auto& m, auto&) { m.setExpanded(true); }, {800, 480}, "expand"},
        {"expanded before the display is known",
         [](auto& m, auto&) {
             m.setScreenRect({});
             m.setExpanded(true);
         },
         {800, 480}, "expand"},
        {"expanded on a small display",
         [](auto& m, auto&) {
             m.setScreenRect({0, 0, 700, 500});
             m.setExpanded(true);
         },
         {636, 420}, "expand"},
        {"expanded and large", [](auto& m, auto&) {
             m.setLargePanel(true);
             m.setExpanded(true);
         },
         {800, 480}, "expand"},
        {"expanded quick note", [](auto& m, auto& s) {
             s.toolSettings.select(Tool::quickNote);
             m.setExpanded(true);
         },
         {800, 480}, "expand"},
        {"expansion ignored on the menu page",
         [](auto& m, auto&) {
             m.setExpanded(true);
             m.toggleMenu();
         },
         {640, 210}, nullptr},
        {"expansion ignored on the timers page",
         [](auto& m, auto& s) {
             s.toolSettings.select(Tool::timers);
             m.setExpanded(true);
         },
         {640, 210}, nullptr},
        {"dismissed expand tip leaves no tip at all",
         [](auto& m, auto& s) {
             s.onboardingState.dismissTip(QStringLiteral("expand"));
             m.setExpanded(true);
             m.setPinned(true);
         },
         {800, 480}, nullptr},
        {"dismissed pin tip",
         [](auto& m, auto& s) {
             s.onboardingState.dismissTip(QStringLiteral("pin"));
             m.setPinned(true);
         },
         {640, 320}, nullptr},
        {"onboarding", [](auto& m, auto& s) {
             s.onboardingState.setPresented(true);
             m.setPinned(true);
             m.toggleMenu();
         },
         {640, 396}, nullptr},
        {"quick guide",
         [](auto& m, auto& s) {
             s.onboardingState.setPresented(true);
             s.onboardingState.setQuickGuide(true);
             m.setLargePanel(true);
         },
         {640, 344}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        services = std::make_unique<FakeNotchServices>();
        services->toolSettings.select(Tool::clipboard);
        vm = make();
        vm->setLargePanel(false); // persisted by an earlier case
        c.setUp(*vm, *services);
        EXPECT_EQ(vm->openedPanelSize(), c.size);
        const std::optional<NotchViewModel::Tip> tip = vm->currentTip();
        EXPECT_EQ(tip ? tip->id : QString(), c.tip ? QString::fromLatin1(c.tip) : QString());
    }
}

TEST_F(PanelTest, GeometryHangsFromTheDisplaysTopEdge)
{
    // The top inset: notch height + 8 - spacing, never below 0.
    const struct {
        qreal notchHeight;
        qreal inset;
    } insets[] = {{32, 24}, {24, 16}, {4, 0}};
    for (const auto& c : insets) {
        vm->setDeviceNotchRect({870, 0, 180, c.notchHeight});
        EXPECT_EQ(vm->topInset(), c.inset) << c.notchHeight;
    }

    // A second display right of and below the first: centred on it, at its top edge.
    vm->setScreenRect({1920, 200, 1512, 982});
    EXPECT_EQ(vm->openedPanelRect(), QRectF(1920 + (1512 - 640) / 2.0, 200, 640, 320));

    // The hot rectangle: the notch with its wings, grown by 4 on a display with a housing.
    vm->setDeviceNotchRect({870, 0, 180, 24});
    vm->setClosedWingWidth(44);
    EXPECT_EQ(vm->notchHotRect(), QRectF(826, 0, 268, 24));
    auto housing = make(-4);
    housing->setClosedWingWidth(44);
    EXPECT_EQ(housing->notchHotRect(), QRectF(822, -4, 276, 32));
}

TEST_F(PanelTest, HoverPopsAtOnceAndOpensAfterTheDelayUnlessThePointerLeaves)
{
    QSignalSpy statuses(vm.get(), &NotchViewModel::statusChanged);
    moveTo(outside);
    EXPECT_EQ(vm->status(), Status::closed);
    EXPECT_EQ(statuses.count(), 0);

    moveTo(onNotch);
    EXPECT_EQ(vm->status(), Status::popping);
    EXPECT_EQ(vm->openReason(), Reason::unknown);
    moveTo(onNotch + QPointF(20, 0)); // still on the notch: the open keeps its time
    scheduler.advance(0.1);
    EXPECT_EQ(vm->status(), Status::popping);
    scheduler.advance(0.05);
    EXPECT_EQ(vm->status(), Status::opened);
    EXPECT_EQ(vm->openReason(), Reason::hover);
    EXPECT_TRUE(vm->pointerVisitedOpenedPanel());

    // Leaving before the delay: closed again, and the open never comes.
    vm->notchClose();
    moveTo(onNotch);
    scheduler.advance(0.1);
    moveTo(outside);
    EXPECT_EQ(vm->status(), Status::closed);
    EXPECT_FALSE(vm->isHoverOpenPending());
    scheduler.advance(1);
    EXPECT_EQ(vm->status(), Status::closed);
}

// A window stacked over the notch (a full-screen one) hides the panel: hover, drags and clicks,
// followed wherever the pointer is (the click went to that window), would open it out of sight.
// The hot key and the start open it all the same.
TEST_F(PanelTest, OnlyTheHotKeyAndTheStartOpenThePanelBehindAWindowCoveringTheNotch)
{
    const struct Case {
        const char* name;
        std::function<void(PanelTest&)> open;
        Reason reason;
        bool opensWhenCovered;
    } cases[] = {
        {"hover",
         [](PanelTest& t) {
             t.moveTo(onNotch);
             t.scheduler.advance(t.vm->hoverDelay());
         },
         Reason::hover, false},
        {"a drag entering the notch", [](PanelTest& t) { t.vm->notchOpen(Reason::drag); }, Reason::drag, false},
        {"the hot key", [](PanelTest& t) { t.vm->notchOpen(Reason::hotkey); }, Reason::hotkey, true},
        {"a click on the notch", [](PanelTest& t) { t.click(onNotch); }, Reason::click, false},
        {"the start", [](PanelTest& t) { t.vm->notchOpen(Reason::boot); }, Reason::boot, true},
    };
    for (const Case& c : cases) {
        for (const bool covered : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (covered ? ", covered" : ", not covered"));
            notchCovered = covered;
            c.open(*this);
            const bool opens = !covered || c.opensWhenCovered;
            EXPECT_EQ(vm->status() == Status::opened, opens);
            if (opens) {
                EXPECT_EQ(vm->openReason(), c.reason);
            }
            vm->notchClose();
            moveTo(outside);
        }
    }
}

TEST_F(PanelTest, WhetherTheNotchIsCoveredIsAskedOnlyAsAHoverIsAboutToOpenThePanel)
{
    // The pointer moving over the notch asks nothing: only the open at the end of the delay does.
    notchCovered = true;
    moveTo(onNotch);
    for (int step = 1; step <= 5; ++step) {
        moveTo(onNotch + QPointF(step, 0));
        scheduler.advance(0.02);
    }
    EXPECT_EQ(coverAsked, 0);
    scheduler.advance(vm->hoverDelay());
    EXPECT_EQ(coverAsked, 1);
    EXPECT_EQ(vm->status(), Status::popping);

    // Refused once, it is not asked again while the pointer stays on the notch, nor once it left.
    for (int step = 1; step <= 5; ++step) {
        moveTo(onNotch - QPointF(step, 0));
        scheduler.advance(0.1);
    }
    moveTo(outside);
    scheduler.advance(2);
    EXPECT_EQ(coverAsked, 1);
    EXPECT_EQ(vm->status(), Status::closed);

    // Uncovered, the next visit opens it.
    notchCovered = false;
    hoverOpen();
    EXPECT_EQ(coverAsked, 2);
    EXPECT_EQ(vm->openReason(), Reason::hover);
}

TEST_F(PanelTest, ClickModeOpensOnAClickOnTheNotchAndClosesOnTheNextOne)
{
    vm->setOpenMode(Mode::click);
    QSignalSpy ticks(vm.get(), &NotchViewModel::hapticPerformed);
    moveTo(onNotch);
    EXPECT_EQ(vm->status(), Status::popping);
    EXPECT_EQ(ticks.count(), 1);
    scheduler.advance(2);
    EXPECT_EQ(vm->status(), Status::popping);

    click(outside);
    EXPECT_EQ(vm->status(), Status::popping);
    click(onNotch);
    EXPECT_EQ(vm->status(), Status::opened);
    EXPECT_EQ(vm->openReason(), Reason::click);

    click(insidePanel);
    EXPECT_EQ(vm->status(), Status::opened);
    click(onNotch);
    EXPECT_EQ(vm->status(), Status::closed);

    // Leaving never closes in click mode.
    click(onNotch);
    moveTo(insidePanel);
    moveTo(outside);
    scheduler.advance(2);
    EXPECT_EQ(vm->status(), Status::opened);
}

TEST_F(PanelTest, AutomaticCloseIsTimedFromTheFirstLeave)
{
    hoverOpen();
    scheduler.advance(1);
    moveTo(outside);
    EXPECT_TRUE(vm->isAutoClosePending());
    scheduler.advance(0.2);
    moveTo(outside + QPointF(50, 0)); // a later move outside does not push the close back
    scheduler.advance(0.09);
    EXPECT_EQ(vm->status(), Status::opened);
    scheduler.advance(0.01);
    EXPECT_EQ(vm->status(), Status::closed);
    EXPECT_EQ(vm->openReason(), Reason::unknown);
}

TEST_F(PanelTest, ComingBackCancelsTheCloseAndTheNextLeaveStartsAnew)
{
    hoverOpen();
    moveTo(outside);
    scheduler.advance(0.2);
    moveTo(insidePanel);
    EXPECT_FALSE(vm->isAutoClosePending());
    scheduler.advance(0.5);
    EXPECT_EQ(vm->status(), Status::opened);

    moveTo(outside);
    scheduler.advance(0.29);
    EXPECT_EQ(vm->status(), Status::opened);
    scheduler.advance(0.01);
    EXPECT_EQ(vm->status(), Status::closed);
}

TEST_F(PanelTest, AutomaticCloseChecksAgainWhenItRuns)
{
    // The pointer is back inside when the close runs (no move was reported): it stays open.
    hoverOpen();
    moveTo(outside);
    pointer.position = insidePanel;
    scheduler.advance(0.3);
    EXPECT_EQ(vm->status(), Status::opened);

    // A condition that no longer holds when the close runs: it stays open, and a later leave
    // (once the condition is gone) schedules a new close.
    moveTo(outside);
    editingText = true;
    scheduler.advance(0.3);
    EXPECT_EQ(vm->status(), Status::opened);
    editingText = false;
    moveTo(outside);
    scheduler.advance(0.3);
    EXPECT_EQ(vm->status(), Status::closed);
}

TEST_F(PanelTest, PanelOpenedElsewhereClosesOnlyAfterThePointerVisitedIt)
{
    pointer.position = outside;
    vm->notchOpen(Reason::hotkey);
    EXPECT_FALSE(vm->pointerVisitedOpenedPanel());
    moveTo(outside + QPointF(0, 10));
    scheduler.advance(2);
    EXPECT_EQ(vm->status(), Status::opened);

    moveTo(insidePanel);
    moveTo(outside);
    scheduler.advance(0.3);
    EXPECT_EQ(vm->status(), Status::closed);
}

TEST_F(PanelTest, ConditionsThatKeepThePanelOpenWhenThePointerLeaves)
{
    struct Case {
        const char* name;
        std::function<void(PanelTest&)> setUp;
    };
    const Case cases[] = {
        {"pinned", [](PanelTest& t) { t.vm->setPinned(true); }},
        {"settings page", [](PanelTest& t) { t.vm->toggleSettings(); }},
        {"opened by a drag", [](PanelTest& t) { t.vm->notchOpen(Reason::drag); }},
        {"typing in the panel", [](PanelTest& t) { t.editingText = true; }},
        {"a button held", [](PanelTest& t) { t.pointer.buttonHeld = true; }},
        {"onboarding shown", [](PanelTest& t) { t.services->onboardingState.setPresented(true); }},
        {"teleprompter reading",
         [](PanelTest& t) {
             t.services->toolSettings.select(Tool::teleprompter);
             t.services->holds[Tool::teleprompter] = PanelHold::againstLeaving;
         }},
        {"close delay 0", [](PanelTest& t) { t.vm->setAutoCloseDelay(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hoverOpen();
        c.setUp(*this);
        moveTo(insidePanel);
        moveTo(outside);
        EXPECT_FALSE(vm->isAutoClosePending());
        scheduler.advance(2);
        EXPECT_EQ(vm->status(), Status::opened);

        // Once the condition is gone, the next move outside closes it as usual.
        vm->notchClose();
        editingText = false;
        pointer.buttonHeld = false;
        services->onboardingState.setPresented(false);
        services->toolSettings.select(Tool::clipboard);
        services->holds.clear();
        vm->setAutoCloseDelay(0.3);
    }

    // The teleprompter's editing mode does not keep it open.
    services->toolSettings.select(Tool::teleprompter);
    hoverOpen();
    moveTo(outside);
    scheduler.advance(0.3);
    EXPECT_EQ(vm->status(), Status::closed);
}

TEST_F(PanelTest, ButtonHeldWhileLeavingSchedulesNothingUntilTheNextMoveAfterRelease)
{
    hoverOpen();
    moveTo(outside);
    pointer.buttonHeld = true;
    moveTo(outside); // a move while held cancels the pending close
    EXPECT_FALSE(vm->isAutoClosePending());
    scheduler.advance(1);
    EXPECT_EQ(vm->status(), Status::opened);
    pointer.buttonHeld = false;
    moveTo(outside);
    scheduler.advance(0.3);
    EXPECT_EQ(vm->status(), Status::closed);
}

TEST_F(PanelTest, ClicksOutsideCloseUnlessPinnedOrAPageHoldsThePanel)
{
    struct Case {
        const char* name;
        std::function<void(PanelTest&)> setUp;
        Status after;
    };
    const Case cases[] = {
        {"plain", [](PanelTest&) {}, Status::closed},
        {"close delay 0", [](PanelTest& t) { t.vm->setAutoCloseDelay(0); }, Status::closed},
        {"settings page", [](PanelTest& t) { t.vm->toggleSettings(); }, Status::closed},
        {"pinned", [](PanelTest& t) { t.vm->setPinned(true); }, Status::opened},
        {"teleprompter scrolling",
         [](PanelTest& t) {
             t.services->toolSettings.select(Tool::teleprompter);
             t.services->holds[Tool::teleprompter] = PanelHold::againstLeavingAndClicksOutside;
         },
         Status::opened},
        {"teleprompter reading, paused",
         [](PanelTest& t) {
             t.services->toolSettings.select(Tool::teleprompter);
             t.services->holds[Tool::teleprompter] = PanelHold::againstLeaving;
         },
         Status::closed},
        // The press picks a word from the input method's candidate list, a window of its own.
        {"a word being composed, a press on its list",
         [](PanelTest& t) {
             t.composingText = true;
             t.pointerOnPopUp = true;
         },
         Status::opened},
        {"a word being composed, a press into another window", [](PanelTest& t) { t.composingText = true; },
         Status::closed},
        {"a press on a pop-up, nothing composed", [](PanelTest& t) { t.pointerOnPopUp = true; }, Status::closed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        composingText = false;
        pointerOnPopUp = false;
        pointer.position = insidePanel;
        vm->notchOpen(Reason::hotkey);
        c.setUp(*this);
        click(insidePanel);
        EXPECT_EQ(vm->status(), Status::opened);
        click(outside);
        EXPECT_EQ(vm->status(), c.after);
        vm->notchClose();
        vm->setAutoCloseDelay(0.3);
        services->toolSettings.select(Tool::clipboard);
        services->holds.clear();
    }
}

TEST_F(PanelTest, EscapeClosesExceptAnUnpinnedSettingsPage)
{
    struct Case {
        Content page;
        bool pinned;
        Status after;
    };
    const Case cases[] = {
        {Content::normal, false, Status::closed},  {Content::menu, false, Status::closed},
        {Content::tools, false, Status::closed},   {Content::settings, false, Status::opened},
        {Content::settings, true, Status::closed}, {Content::normal, true, Status::closed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.page) << " pinned " << c.pinned);
        vm->notchOpen(Reason::hotkey);
        vm->setContentType(c.page);
        vm->setPinned(c.pinned);
        emit monitors.escapeKey();
        EXPECT_EQ(vm->status(), c.after);
        vm->notchClose();
    }

    // Closed or popping: nothing.
    emit monitors.escapeKey();
    EXPECT_EQ(vm->status(), Status::closed);
    moveTo(onNotch);
    emit monitors.escapeKey();
    EXPECT_EQ(vm->status(), Status::popping);
}

TEST_F(PanelTest, ClosingUnpinsFlushesTheNoteAndKeepsPageAndExpansion)
{
    QSignalSpy statuses(vm.get(), &NotchViewModel::statusChanged);
    vm->notchOpen(Reason::hotkey);
    vm->setPinned(true);
    vm->setExpanded(true);
    vm->toggleMenu();
    vm->showNotice(QStringLiteral("Copied"), Tool::clipboard);
    vm->notchClose();
    EXPECT_EQ(vm->status(), Status::closed);
    EXPECT_EQ(vm->openReason(), Reason::unknown);
    EXPECT_FALSE(vm->isPinned());
    EXPECT_TRUE(vm->isExpanded());
    EXPECT_EQ(vm->contentType(), Content::menu);
    EXPECT_FALSE(vm->notice().has_value());
    EXPECT_EQ(services->pageFlushes, 1);

    // The status is announced on every assignment, also of the same value.
    vm->notchClose();
    EXPECT_EQ(statuses.count(), 3);

    // The next opening shows the tool page, expanded again.
    vm->notchOpen(Reason::click);
    EXPECT_EQ(vm->contentType(), Content::normal);
    EXPECT_EQ(vm->openedPanelSize(), QSizeF(800, 480));
}

TEST_F(PanelTest, PageToggles)
{
    // Menu, settings and tools switch in any status; twice returns to the tool page.
    vm->toggleMenu();
    EXPECT_EQ(vm->contentType(), Content::menu);
    vm->toggleTools();
    EXPECT_EQ(vm->contentType(), Content::tools);
    vm->toggleTools();
    EXPECT_EQ(vm->contentType(), Content::normal);
    vm->toggleSettings();
    vm->toggleSettings();
    EXPECT_EQ(vm->contentType(), Content::normal);

    // Search only while opened and no first-run flow is shown.
    vm->toggleSearch();
    EXPECT_EQ(vm->contentType(), Content::normal);
    moveTo(onNotch);
    vm->toggleSearch();
    EXPECT_EQ(vm->contentType(), Content::normal);
    vm->notchOpen(Reason::hotkey);
    vm->toggleSearch();
    EXPECT_EQ(vm->contentType(), Content::search);
    vm->toggleSearch();
    EXPECT_EQ(vm->contentType(), Content::normal);
    services->onboardingState.setPresented(true);
    vm->toggleSearch();
    EXPECT_EQ(vm->contentType(), Content::normal);
}

TEST_F(PanelTest, NoticeShowsOnItsToolsPageForFourSeconds)
{
    vm->showNotice(QStringLiteral("First"), Tool::clipboard);
    EXPECT_EQ(vm->visibleNotice(), QStringLiteral("First"));
    scheduler.advance(3);
    vm->showNotice(QStringLiteral("Second"), Tool::clipboard); // replaces and restarts the time
    scheduler.advance(3.9);
    EXPECT_EQ(vm->visibleNotice(), QStringLiteral("Second"));
    scheduler.advance(0.1);
    EXPECT_FALSE(vm->notice().has_value());
    EXPECT_FALSE(vm->noticeTool().has_value());

    vm->showNotice(QStringLiteral("Timer done"), Tool::timers);
    EXPECT_TRUE(vm->notice().has_value());
    EXPECT_FALSE(vm->visibleNotice().has_value());
    services->toolSettings.select(Tool::timers);
    EXPECT_EQ(vm->visibleNotice(), QStringLiteral("Timer done"));
    vm->toggleMenu();
    EXPECT_FALSE(vm->visibleNotice().has_value());
}

TEST_F(PanelTest, HapticTicksAtMostOncePerHalfSecond)
{
    QSignalSpy ticks(vm.get(), &NotchViewModel::hapticPerformed);
    auto pop = [this] {
        moveTo(onNotch);
        moveTo(outside);
    };
    pop();
    pop();
    scheduler.advance(0.4);
    pop();
    EXPECT_EQ(ticks.count(), 1);
    scheduler.advance(0.1);
    pop();
    EXPECT_EQ(ticks.count(), 2);

    // A drag onto the notch asks for a tick through the same throttle.
    vm->requestHaptic();
    EXPECT_EQ(ticks.count(), 2);
    scheduler.advance(0.5);
    vm->requestHaptic();
    EXPECT_EQ(ticks.count(), 3);

    // A pop with a button held, and any pop with haptics off: none.
    scheduler.advance(1);
    pointer.buttonHeld = true;
    pop();
    pointer.buttonHeld = false;
    scheduler.advance(1);
    vm->setHapticFeedback(false);
    pop();
    EXPECT_EQ(ticks.count(), 3);
}

TEST_F(PanelTest, NotchDimsHalfASecondAfterTheLastClose)
{
    scheduler.advance(0.5);
    EXPECT_TRUE(vm->notchVisible()); // never assigned yet

    moveTo(onNotch);
    moveTo(outside);
    scheduler.advance(0.3);
    moveTo(onNotch); // popping again within 0.5 s
    EXPECT_TRUE(vm->notchVisible());
    moveTo(outside);
    scheduler.advance(0.49);
    EXPECT_TRUE(vm->notchVisible());
    scheduler.advance(0.01);
    EXPECT_FALSE(vm->notchVisible());

    moveTo(onNotch);
    EXPECT_TRUE(vm->notchVisible());
    scheduler.advance(0.15); // opened: stays visible
    scheduler.advance(2);
    EXPECT_TRUE(vm->notchVisible());
}

TEST_F(PanelTest, NewLanguageClosesThePanelAndIsApplied)
{
    vm->notchOpen(Reason::hotkey);
    vm->setSelectedLanguage(Language::system);
    vm->setSelectedLanguageRaw(QStringLiteral("Klingon"));
    EXPECT_EQ(vm->status(), Status::opened);
    EXPECT_TRUE(services->appliedLanguages.empty());

    vm->setSelectedLanguageRaw(QStringLiteral("German"));
    EXPECT_EQ(vm->status(), Status::closed);
    EXPECT_EQ(services->appliedLanguages, std::vector<Language>{Language::german});
    vm.reset();
    PersistWriter::shared().flush();
    QFile file(FileStorage::configDirectory() + QStringLiteral("/selectedLanguage"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\"German\""));
}

TEST_F(PanelTest, DestroyEndsPendingWorkAndSubscriptions)
{
    vm->showNotice(QStringLiteral("Saved"), Tool::clipboard);
    moveTo(onNotch);
    ASSERT_TRUE(vm->isHoverOpenPending());
    vm->destroy();
    vm->destroy();
    EXPECT_EQ(scheduler.pendingCount(), 0);
    scheduler.advance(5);
    EXPECT_EQ(vm->status(), Status::popping);
    moveTo(outside);
    click(onNotch);
    EXPECT_EQ(vm->status(), Status::popping);
}
