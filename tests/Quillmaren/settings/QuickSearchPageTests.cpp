#include "QtPrinters.hpp"
#include "settings/QuickSearchPage.hpp"
#include "shell/AppCatalog.hpp"
#include "shell/ToolSession.hpp"
#include "shell/ToolSettings.hpp"
#include "TemporaryHome.hpp"
#include "TestPanel.hpp"
#include "tools/planning/TimerService.hpp"

#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using ContentType = NotchViewModel::ContentType;

// Quick search over a whole test panel, opened on the search page, with a few applications in the
// catalogue.
class QuickSearchPageTest : public ::testing::Test {
protected:
    QuickSearchPageTest()
    {
        vm.notchOpen(NotchViewModel::OpenReason::click);
        vm.setContentType(ContentType::search);
        catalog().setApps({app("Paint Studio"), app("Timekeeper"), app("Dash - - Board"), app("Notepad")});
        attach(page);
    }

    // Gives a page the panel and the services quick search lists.
    void attach(QuickSearchPage& searchPage)
    {
        searchPage.setVm(&vm);
        searchPage.setSession(&session);
        searchPage.setTools(panel.services()->tools());
        searchPage.setTimers(panel.services()->timers());
        searchPage.setCapture(panel.services()->capture());
        searchPage.setApps(panel.services()->apps());
    }

    static InstalledApp app(const QString& name) { return FakeInstalledApplications::app(name); }
    AppCatalog& catalog() { return *panel.services()->apps(); }

    QStringList ids()
    {
        QStringList result;
        for (const QuickSearchPage::Entry& entry : page.entries())
            result << entry.id;
        return result;
    }
    QStringList rowIds() const
    {
        QStringList result;
        for (int row = 0; row < page.rowCount(); ++row)
            result << page.data(page.index(row), QuickSearchPage::EntryIdRole).toString();
        return result;
    }
    QString title(const QString& id)
    {
        for (const QuickSearchPage::Entry& entry : page.entries()) {
            if (entry.id == id)
                return entry.title;
        }
        return {};
    }
    static QStringList toolIds(const QList<Tool>& tools)
    {
        QStringList result;
        for (Tool tool : tools)
            result << tool.rawValue();
        return result;
    }
    static QString appId(const QString& name) { return QStringLiteral("app:") + app(name).id; }

    TemporaryHome home; // the timer saves its settings
    TestPanel panel;
    NotchViewModel& vm = *panel.vm();
    ToolSettings& tools = *panel.tools();
    ToolSession& session = *panel.services()->searchSession();
    FakeCaptureService& capture = *panel.test.capture;
    FakeInstalledApplications& installed = panel.platform.applications;
    QuickSearchPage page;
};

} // namespace

TEST(QuickSearch, TokensSplitAtWhiteSpaceAndHyphens)
{
    struct Case {
        const char16_t* query;
        QStringList tokens;
    };
    const Case cases[] = {
        {u"", {}},
        {u"   ", {}},
        {u"- -", {}},
        {u"to-dos", {"to", "dos"}},
        {u"  grab   text ", {"grab", "text"}},
        {u"a\tb\nc", {"a", "b", "c"}},
        {u"25-minute\u00a0timer", {"25", "minute", "timer"}}, // a no-break space is white space too
        {u"note_book.txt", {"note_book.txt"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuickSearch::tokens(QString::fromUtf16(c.query)), c.tokens) << QString::fromUtf16(c.query).toStdString();
}

TEST(QuickSearch, EveryTokenMustBeInTheTitleOrTheKeywords)
{
    struct Case {
        QStringList tokens;
        const char16_t* title;
        const char16_t* keywords;
        bool matches;
    };
    const Case cases[] = {
        {{}, u"Anything", u"", true},
        {{"grab", "text"}, u"Grab Text from Screen", u"ocr copy text", true},
        {{"grab", "text"}, u"Take Screenshot", u"screenshot capture screen grab image shelf", false},
        {{"ÉMOJI"}, u"Emoji", u"emoji", true},
        {{"cafe"}, u"Café", u"", true},
        {{"timer"}, u"Timers", u"timers", true},
        // The title and the keywords are one text with a space between them.
        {{"dos todos"}, u"To-Dos", u"todos", true},
        {{"dostodos"}, u"To-Dos", u"todos", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuickSearch::matches(c.tokens, QString::fromUtf16(c.title), QString::fromUtf16(c.keywords)),
                  c.matches)
            << c.tokens.join(u'|').toStdString() << " / " << QString::fromUtf16(c.title).toStdString();
    }
}

TEST_F(QuickSearchPageTest, TheQueryFiltersTheBuiltInEntriesAndAsksTheCatalogueForApplications)
{
    const QStringList actions{"toggleTimer", "focus25", "grabText", "screenshot", "settings"};
    const QStringList allTools = toolIds(tools.enabledTools());
    struct Case {
        const char16_t* query;
        QStringList disabled;
        QStringList ids;
    };
    const Case cases[] = {
        {u"to-dos", {}, {"todos"}},
        {u"jot", {}, {"quickNote"}},
        {u"grab text", {}, {"grabText"}},
        {u"ÉMOJI", {}, {"emoji"}},
        {u"screen", {}, {"grabText", "screenshot"}},
        {u"emoji", {"emoji"}, {}},
        {u"preferences", {}, {"settings"}},
        // Applications come after the built-in entries; they are found for the query as typed.
        {u"pa", {}, {appId("Paint Studio"), appId("Notepad")}},
        {u"paint studio", {}, {appId("Paint Studio")}},
        {u"note", {}, {"quickNote", appId("Notepad")}},
        {u"nowhere", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.query).toStdString());
        for (const QString& name : c.disabled)
            tools.setEnabled(*Tool::fromRawValue(name), false);
        session.setQuery(QString::fromUtf16(c.query));
        EXPECT_EQ(ids(), c.ids);
        EXPECT_EQ(rowIds(), c.ids) << "the rows follow";
        EXPECT_EQ(page.count(), c.ids.size());
        for (const QString& name : c.disabled)
            tools.setEnabled(*Tool::fromRawValue(name), true);
    }

    // A query of white space or hyphens has no tokens: every built-in entry stays, and the
    // catalogue searches the text as typed (which trims only spaces and tabs).
    session.setQuery(QStringLiteral("   "));
    EXPECT_EQ(ids(), allTools + actions);
    session.setQuery(QStringLiteral("- -"));
    EXPECT_EQ(ids(), allTools + actions + QStringList{appId("Dash - - Board")});
}

TEST_F(QuickSearchPageTest, TitlesSymbolsAndKeywords)
{
    for (const QuickSearchPage::Entry& entry : page.entries()) {
        SCOPED_TRACE(entry.id.toStdString());
        if (const auto tool = Tool::fromRawValue(entry.id)) {
            EXPECT_EQ(entry.title, tool->title());
            EXPECT_EQ(entry.symbol, tool->symbol());
            EXPECT_EQ(entry.keywords, *tool == Tool(Tool::quickNote) ? QStringLiteral("quickNote new note write jot")
                                                                    : tool->rawValue());
        }
        EXPECT_TRUE(entry.icon.isNull());
    }
    EXPECT_EQ(title("toggleTimer"), "Start or resume timer");
    EXPECT_EQ(title("focus25"), "Start 25-minute timer");
    EXPECT_EQ(title("grabText"), "Grab Text from Screen");
    EXPECT_EQ(title("screenshot"), "Take Screenshot");
    EXPECT_EQ(title("settings"), "Open Settings");

    // A disabled tool is never listed; the order is the user's.
    tools.setEnabled(Tool::weather, false);
    tools.setOrder({Tool::system, Tool::shelf});
    const QStringList listed = ids();
    EXPECT_FALSE(listed.contains("weather"));
    EXPECT_EQ(listed.mid(0, 2), (QStringList{"system", "shelf"}));
}

TEST_F(QuickSearchPageTest, TheTimerActionsFollowTheTimer)
{
    TimerService& timers = *panel.services()->timers();
    const QStringList actions{"grabText", "screenshot", "settings"};
    const QStringList allTools = toolIds(tools.enabledTools());

    // Idle, with all sixteen tools: 21 entries and no application for the empty query.
    ASSERT_EQ(allTools.size(), Tool::count);
    EXPECT_EQ(ids(), (allTools + QStringList{"toggleTimer", "focus25"} + actions));

    timers.toggle();
    ASSERT_EQ(timers.timer().status, PomodoroTimer::Status::running);
    EXPECT_EQ(ids(), allTools + QStringList{"toggleTimer"} + actions);
    EXPECT_EQ(title("toggleTimer"), "Pause timer");
    EXPECT_EQ(rowIds(), ids()) << "the rows follow the timer";

    timers.toggle();
    ASSERT_EQ(timers.timer().status, PomodoroTimer::Status::paused);
    EXPECT_EQ(ids(), allTools + QStringList{"toggleTimer"} + actions);
    EXPECT_EQ(title("toggleTimer"), "Start or resume timer");

    tools.setEnabled(Tool::timers, false);
    EXPECT_EQ(ids(), toolIds(tools.enabledTools()) + actions);
    session.setQuery(QStringLiteral("timer"));
    EXPECT_EQ(ids(), QStringList{});
    for (const QuickSearchPage::Entry& entry : page.entries())
        EXPECT_FALSE(entry.id == "toggleTimer" || entry.id == "focus25");
}

TEST_F(QuickSearchPageTest, TheTimerActionsRunTheTimerAndShowItsPage)
{
    TimerService& timers = *panel.services()->timers();
    timers.setFocusMinutes(50);
    timers.toggle();
    timers.toggle(); // paused, part of a 50-minute run gone
    panel.advance(0);

    // Start or resume: the paused timer runs again, and its page shows.
    session.setQuery(QStringLiteral("resume"));
    page.runSelected();
    EXPECT_EQ(timers.timer().status, PomodoroTimer::Status::running);
    EXPECT_EQ(tools.selectedTool(), Tool(Tool::timers));
    EXPECT_EQ(vm.contentType(), ContentType::normal);
    EXPECT_EQ(vm.status(), NotchViewModel::Status::opened);

    // Pause.
    vm.setContentType(ContentType::search);
    tools.select(Tool::shelf);
    session.setQuery(QStringLiteral("pause"));
    page.runSelected();
    EXPECT_EQ(timers.timer().status, PomodoroTimer::Status::paused);
    EXPECT_EQ(tools.selectedTool(), Tool(Tool::timers));

    // A fresh 25-minute focus run, from idle: the length is kept for the next runs too.
    timers.reset();
    vm.setContentType(ContentType::search);
    tools.select(Tool::shelf);
    session.setQuery(QStringLiteral("25"));
    page.runSelected();
    EXPECT_EQ(timers.timer().status, PomodoroTimer::Status::running);
    EXPECT_EQ(timers.timer().config.focus, 25 * 60);
    EXPECT_EQ(timers.timer().phase, PomodoroPhase::focus);
    EXPECT_EQ(tools.selectedTool(), Tool(Tool::timers));
    EXPECT_EQ(vm.contentType(), ContentType::normal);
    EXPECT_EQ(vm.status(), NotchViewModel::Status::opened);
}

TEST_F(QuickSearchPageTest, AtMostSixApplicationsWithTheirIconsKeptByTheCatalogue)
{
    QList<InstalledApp> apps;
    for (int i = 1; i <= 8; ++i)
        apps << app(QStringLiteral("Studio %1").arg(i));
    QPixmap red(16, 16);
    red.fill(Qt::red);
    installed.icons.insert(apps[0].id, QIcon(red));
    catalog().setApps(apps);

    session.setQuery(QStringLiteral("studio"));
    const QList<QuickSearchPage::Entry> entries = page.entries();
    ASSERT_EQ(entries.size(), QuickSearchPage::applicationLimit);
    EXPECT_EQ(entries[0].id, QStringLiteral("app:") + apps[0].id);
    EXPECT_EQ(entries[0].title, "Studio 1");
    EXPECT_EQ(entries[0].symbol, "app");
    EXPECT_FALSE(entries[0].icon.isNull());
    EXPECT_TRUE(entries[1].icon.isNull()) << "no icon: the symbol stands in";
    EXPECT_EQ(entries[5].title, "Studio 6");

    const int lookups = installed.iconLookups;
    page.entries();
    page.entries();
    EXPECT_EQ(installed.iconLookups, lookups) << "each application's icon is looked up once";
}

TEST_F(QuickSearchPageTest, ArrowsMoveTheSelectionWithWrapAround)
{
    session.setQuery(QStringLiteral("screen")); // grabText, screenshot
    session.setSelectedID(std::nullopt);
    struct Step {
        int delta;
        const char* selected;
    };
    // Up with no explicit selection goes to the last row, Down on the last row to the first.
    const Step steps[] = {{-1, "screenshot"}, {+1, "grabText"}, {+1, "screenshot"}, {+1, "grabText"}, {-1, "screenshot"}};
    for (const Step& step : steps) {
        page.moveSelection(step.delta);
        EXPECT_EQ(session.selectedID(), QString::fromLatin1(step.selected));
        EXPECT_EQ(page.selectedEntryID(), QString::fromLatin1(step.selected));
    }

    // Down with no selection goes to the second row; a selection filtered away counts as none.
    session.setSelectedID(std::nullopt);
    page.moveSelection(+1);
    EXPECT_EQ(session.selectedID(), QStringLiteral("screenshot"));
    session.setSelectedID(QStringLiteral("todos"));
    EXPECT_EQ(page.selectedEntryID(), QStringLiteral("grabText"));
    EXPECT_EQ(page.property("selectedEntryID"), QVariant(QStringLiteral("grabText")));
    page.moveSelection(-1);
    EXPECT_EQ(session.selectedID(), QStringLiteral("screenshot"));

    // Nothing to move in an empty list.
    session.setQuery(QStringLiteral("nowhere"));
    page.moveSelection(+1);
    EXPECT_EQ(session.selectedID(), std::nullopt);
    EXPECT_EQ(page.selectedEntryID(), std::nullopt);
    EXPECT_FALSE(page.property("selectedEntryID").isValid());
}

TEST_F(QuickSearchPageTest, ReturnRunsTheSelectedEntryOrTheFirst)
{
    tools.select(Tool::shelf);
    session.setQuery(QStringLiteral("jot"));
    session.setSelectedID(std::nullopt);
    page.runSelected();
    EXPECT_EQ(tools.selectedTool(), Tool(Tool::quickNote));
    EXPECT_EQ(vm.contentType(), ContentType::normal);
    EXPECT_EQ(vm.status(), NotchViewModel::Status::opened);

    // Return with no results does nothing.
    vm.setContentType(ContentType::search);
    session.setQuery(QStringLiteral("nowhere"));
    page.runSelected();
    EXPECT_EQ(vm.contentType(), ContentType::search);
    EXPECT_EQ(vm.status(), NotchViewModel::Status::opened);
    EXPECT_EQ(tools.selectedTool(), Tool(Tool::quickNote));
    EXPECT_TRUE(capture.calls.isEmpty());

    // The explicit selection wins over the first row.
    session.setQuery(QStringLiteral("screen"));
    page.moveSelection(+1);
    page.runSelected();
    EXPECT_EQ(capture.calls, QStringList{"screenshot"});
}

TEST_F(QuickSearchPageTest, WhatEachKindOfEntryDoes)
{
    struct Case {
        const char* id;
        ContentType content;
        bool staysOpen;
        QStringList captureCalls;
    };
    const Case cases[] = {
        {"weather", ContentType::normal, true, {}},
        {"settings", ContentType::settings, true, {}},
        {"grabText", ContentType::search, false, {"grabText"}},
        {"screenshot", ContentType::search, false, {"screenshot"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        capture.calls.clear();
        vm.notchOpen(NotchViewModel::OpenReason::click);
        vm.setContentType(ContentType::search);
        session.setSelectedID(QStringLiteral("shelf"));
        page.run(QString::fromLatin1(c.id));
        EXPECT_EQ(vm.status() == NotchViewModel::Status::opened, c.staysOpen);
        EXPECT_EQ(vm.contentType(), c.content);
        EXPECT_EQ(capture.calls, c.captureCalls);
        EXPECT_EQ(session.selectedID(), QStringLiteral("shelf")) << "a click leaves the selection alone";
    }
    EXPECT_EQ(tools.selectedTool(), Tool(Tool::weather));

    // An application is opened through the catalogue, then the panel closes.
    vm.notchOpen(NotchViewModel::OpenReason::click);
    session.setQuery(QStringLiteral("paint"));
    page.run(appId("Paint Studio"));
    EXPECT_EQ(installed.opened, QList<InstalledApp>{app("Paint Studio")});
    EXPECT_EQ(vm.status(), NotchViewModel::Status::closed);

    // An id that is not listed (any more) does nothing.
    vm.notchOpen(NotchViewModel::OpenReason::click);
    page.run(QStringLiteral("weather"));
    page.run(QStringLiteral("app:/nowhere"));
    EXPECT_EQ(vm.status(), NotchViewModel::Status::opened);
    EXPECT_EQ(installed.opened.size(), 1);
}

TEST_F(QuickSearchPageTest, AQueryChangeSelectsTheFirstEntryAndASelectionChangeScrollsToIt)
{
    QSignalSpy scrolls(&page, &QuickSearchPage::scrollRequested);
    QSignalSpy selection(&page, &QuickSearchPage::selectedEntryIDChanged);

    session.setQuery(QStringLiteral("screen"));
    EXPECT_EQ(session.selectedID(), QStringLiteral("grabText"));
    // The selection's own scroll to the centre comes first; the query's scroll to the top last.
    ASSERT_EQ(scrolls.size(), 2);
    EXPECT_EQ(scrolls.last(), (QVariantList{0, true}));

    scrolls.clear();
    page.moveSelection(+1);
    EXPECT_EQ(scrolls, (QList<QVariantList>{{1, false}}));
    EXPECT_EQ(page.property("selectedEntryID"), QVariant(QStringLiteral("screenshot")));
    EXPECT_GE(selection.size(), 2);

    // No match: no selection and nothing to scroll to.
    scrolls.clear();
    session.setQuery(QStringLiteral("nowhere"));
    EXPECT_EQ(session.selectedID(), std::nullopt);
    EXPECT_TRUE(scrolls.isEmpty());
    EXPECT_EQ(page.count(), 0);
}

TEST_F(QuickSearchPageTest, AFreshPageTouchesNeitherTheSelectionNorTheScrollPosition)
{
    session.setQuery(QStringLiteral("screen"));
    session.setSelectedID(QStringLiteral("screenshot"));

    QuickSearchPage fresh;
    QSignalSpy scrolls(&fresh, &QuickSearchPage::scrollRequested);
    fresh.classBegin();
    attach(fresh);
    fresh.componentComplete();
    EXPECT_TRUE(scrolls.isEmpty());
    EXPECT_EQ(session.selectedID(), QStringLiteral("screenshot"));
    EXPECT_EQ(fresh.property("selectedEntryID"), QVariant(QStringLiteral("screenshot")));
    EXPECT_EQ(fresh.count(), 2);
}

TEST_F(QuickSearchPageTest, TheRowsFollowTheToolsAndTheCatalogue)
{
    session.setQuery(QStringLiteral("s"));
    QSignalSpy resets(&page, &QAbstractItemModel::modelReset);
    ASSERT_TRUE(rowIds().contains("stocks"));
    tools.setEnabled(Tool::stocks, false);
    EXPECT_FALSE(rowIds().contains("stocks"));
    EXPECT_EQ(rowIds(), ids());

    catalog().setApps({app("Sketchbook")});
    EXPECT_EQ(rowIds().last(), appId("Sketchbook"));
    EXPECT_EQ(resets.size(), 2);
}
