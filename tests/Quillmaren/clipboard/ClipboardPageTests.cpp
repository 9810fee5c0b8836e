// The clipboard page's state over the real service on fakes: which content shows, the listed
// rows with their shortcut numbers, the bars and the empty states.
#include "ClipboardTesting.hpp"
#include "clipboard/ClipboardPage.hpp"
#include "clipboard/ClipboardTool.hpp"
#include "FakeDigitKeys.hpp"
#include "FakeInstalledApplications.hpp"
#include "shell/AppCatalog.hpp"
#include "shell/ToolSession.hpp"

#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using ClipKind = ClipboardItem::Kind;
using PasteboardAccess = Pasteboard::Access;

class ClipboardPageTest : public ::testing::Test {
protected:
    ClipboardPageTest()
    {
        test.make();
        page.setClipboard(test.service.get());
        page.setSession(&session);
    }

    // A text clip copied `minutesAgo` before now, with its text as its content hash.
    ClipboardItem text(const QString& text, double minutesAgo = 1)
    {
        return ClipboardItem(QUuid::createUuid(), ClipKind::text, text, {}, std::nullopt, text,
                             test.scheduler.now() - minutesAgo * 60, std::nullopt, std::nullopt);
    }

    // A history of the clips, newest first as given.
    void show(const QList<ClipboardItem>& clips)
    {
        test.service->setHistory(ClipboardHistory(clips, ClipboardService::defaultLimit));
    }

    QStringList titles() const
    {
        QStringList shown;
        for (const ClipboardPage::Row& row : page.rows())
            shown << row.title;
        return shown;
    }

    ClipboardTesting test;
    ToolSession session;
    ClipboardPage page;
};

TEST_F(ClipboardPageTest, ContentFollowsAccessThenTheSnippetsSwitch)
{
    struct AccessCase {
        PasteboardAccess access;
        bool snippets;
        ClipboardPage::Content content;
        const char* title;
        bool offersAllow;
    };
    for (const AccessCase& c : {AccessCase{PasteboardAccess::allowed, false, ClipboardPage::Content::history, "Allow clipboard access", false},
                          AccessCase{PasteboardAccess::allowed, true, ClipboardPage::Content::snippets, "Allow clipboard access", false},
                          AccessCase{PasteboardAccess::needsPermission, true, ClipboardPage::Content::accessCard,
                               "Allow clipboard access", true},
                          AccessCase{PasteboardAccess::denied, false, ClipboardPage::Content::accessCard, "Clipboard access is off",
                               false}}) {
        test.pasteboard.accessValue = c.access;
        session.setShowSnippets(c.snippets);
        page.refreshAccess();
        EXPECT_EQ(page.content(), c.content) << int(c.access) << c.snippets;
        EXPECT_EQ(page.accessTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(page.offersAllowAccess(), c.offersAllow);
    }
}

TEST_F(ClipboardPageTest, AccessIsReadAgainWhenThePageIsBuilt)
{
    test.pasteboard.accessValue = PasteboardAccess::denied;
    page.componentComplete();
    EXPECT_TRUE(page.showsAccessCard());
    test.pasteboard.accessValue = PasteboardAccess::allowed;
    page.componentComplete();
    EXPECT_TRUE(page.showsHistory());
}

TEST_F(ClipboardPageTest, SearchPromptFollowsTheMode)
{
    EXPECT_EQ(page.searchPrompt(), "Search");
    session.setShowSnippets(true);
    EXPECT_EQ(page.searchPrompt(), "Search snippets");
}

TEST_F(ClipboardPageTest, PinnedFirstAndOnlyTheFirstNineRowsHaveShortcuts)
{
    QList<ClipboardItem> clips;
    for (int i = 1; i <= 12; ++i)
        clips << text(QStringLiteral("clip %1").arg(i), i);
    show(clips);
    test.service->togglePin(clips.at(10).id()); // "clip 11"
    test.service->togglePin(clips.at(4).id());  // "clip 5"

    ASSERT_EQ(page.count(), 12);
    EXPECT_EQ(titles().first(3), (QStringList{"clip 5", "clip 11", "clip 1"}));
    for (int i = 0; i < 12; ++i) {
        const ClipboardPage::Row row = page.row(i);
        EXPECT_EQ(row.shortcut, i < 9 ? i + 1 : 0) << i;
        EXPECT_EQ(row.shortcutHint, i < 9 ? QStringLiteral("Ctrl+%1").arg(i + 1) : QString()) << i;
    }
    EXPECT_TRUE(page.rows().at(0).isPinned);
    EXPECT_FALSE(page.rows().at(2).isPinned);
}

TEST_F(ClipboardPageTest, ShortcutHelpFollowsTheClickSetting)
{
    show({text(QStringLiteral("a")), text(QStringLiteral("b")), text(QStringLiteral("c"))});
    page.setPasteOnClick(false);
    EXPECT_EQ(page.rows().at(2).shortcutHelp, "Press Ctrl+3 to copy");
    EXPECT_EQ(page.clickHelp(), "Click to copy");
    page.setPasteOnClick(true);
    EXPECT_EQ(page.rows().at(2).shortcutHelp, "Press Ctrl+3 to paste");
    EXPECT_EQ(page.clickHelp(), "Click to paste");
    EXPECT_EQ(page.copiedMark(), "Selected");
}

TEST_F(ClipboardPageTest, FiltersNarrowTheRowsAndTheEmptyStateSaysWhy)
{
    EXPECT_FALSE(page.hasHistory());
    EXPECT_EQ(page.emptyTitle(), "Nothing copied yet");
    EXPECT_EQ(page.emptySymbol(), "list.clipboard");
    EXPECT_EQ(page.emptyMessage(), "Copy something and it shows up here.");

    show({text(QStringLiteral("alpha")), text(QStringLiteral("beta"))});
    EXPECT_TRUE(page.hasHistory());
    EXPECT_EQ(page.emptyTitle(), "");

    session.setQuery(QStringLiteral("  ALP \n"));
    EXPECT_EQ(titles(), QStringList{"alpha"});
    session.setQuery(QStringLiteral("gamma"));
    EXPECT_EQ(page.count(), 0);
    EXPECT_EQ(page.emptyTitle(), "No matches");
    EXPECT_EQ(page.emptySymbol(), "magnifyingglass");
    EXPECT_EQ(page.emptyMessage(), "");
    session.setQuery({});

    session.setPinnedOnly(true);
    EXPECT_EQ(page.emptyTitle(), "No matches");
    session.setPinnedOnly(false);
    EXPECT_EQ(page.count(), 2);
}

TEST_F(ClipboardPageTest, AChipNeverDeselectsItselfOnlyAllClears)
{
    page.setFilterIndex(2);
    EXPECT_EQ(session.filter(), ClipKind::link);
    EXPECT_EQ(page.filterIndex(), 2);
    page.setFilterIndex(2);
    EXPECT_EQ(session.filter(), ClipKind::link);
    page.setFilterIndex(0);
    EXPECT_EQ(session.filter(), std::nullopt);
    session.setFilter(ClipKind::file);
    EXPECT_EQ(page.filterIndex(), 4);

    const QVariantList options = ClipboardPage::filterOptions();
    QStringList symbols;
    for (const QVariant& option : options)
        symbols << option.toMap().value(QStringLiteral("symbol")).toString();
    EXPECT_EQ(symbols, (QStringList{"square.grid.2x2", "text.alignleft", "link", "photo", "doc"}));
}

TEST_F(ClipboardPageTest, SelectedCountCountsOnlyListedClips)
{
    show({text(QStringLiteral("alpha")), text(QStringLiteral("beta")), text(QStringLiteral("gamma"))});
    const QString alpha = page.rows().at(0).id;
    const QString gamma = page.rows().at(2).id;
    page.setSelectedIDs({gamma, alpha});
    EXPECT_EQ(page.selectedCount(), 2);
    EXPECT_EQ(page.selectedListedIDs(), (QStringList{alpha, gamma})); // list order, not selection order
    EXPECT_TRUE(page.rows().at(0).isSelected);
    EXPECT_EQ(page.selectionText(), "2 selected");

    QSignalSpy changes(&page, &ClipboardPage::selectionChanged);
    session.setQuery(QStringLiteral("gam"));
    EXPECT_EQ(page.selectedCount(), 1);
    EXPECT_EQ(page.selectedIDs().size(), 2);
    EXPECT_GE(changes.count(), 1);
    session.setQuery({});
    EXPECT_EQ(page.selectedCount(), 2);

    page.setSelectedIDs({gamma});
    EXPECT_EQ(page.selectedIDs(), QStringList{gamma});
    page.setSelectedIDs({});
    EXPECT_EQ(page.selectedCount(), 0);
}

// The actions get the first nine listed clips and the selected ones, in list order: what
// Ctrl+1..9 and the selection reach, without every identifier of a long list.
TEST_F(ClipboardPageTest, TheActionsGetTheFirstNineAndTheSelectedClips)
{
    QList<ClipboardItem> clips;
    for (int i = 0; i < 14; ++i)
        clips << text(QStringLiteral("clip %1").arg(i), i + 1);
    show(clips);
    const auto id = [&](int i) { return JSONCoding::uuidText(clips.at(i).id()); };
    QStringList firstNine;
    for (int i = 0; i < 9; ++i)
        firstNine << id(i);
    EXPECT_EQ(page.actionIDs(), firstNine);

    QSignalSpy changes(&page, &ClipboardPage::actionIDsChanged);
    page.setSelectedIDs({id(12), id(2), JSONCoding::uuidText(QUuid::createUuid()), id(10)});
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(page.actionIDs(), firstNine + QStringList({id(10), id(12)}));
    EXPECT_EQ(page.selectedListedIDs(), (QStringList{id(2), id(10), id(12)}));

    // A search moves clip 12 into the first nine.
    session.setQuery(QStringLiteral("clip 1"));
    EXPECT_EQ(titles().first(), QStringLiteral("clip 1"));
    EXPECT_EQ(page.actionIDs(), (QStringList{id(1), id(10), id(11), id(12), id(13)}));
}

TEST_F(ClipboardPageTest, BarsFollowTheService)
{
    show({text(QStringLiteral("alpha")), text(QStringLiteral("beta"))});
    EXPECT_EQ(page.undoMessage(), "");
    test.service->clearUnpinned();
    EXPECT_EQ(page.undoMessage(), "2 clips deleted");
    test.service->undoDelete();
    EXPECT_EQ(page.undoMessage(), "");

    EXPECT_FALSE(page.showsPausedBanner());
    test.service->setCapturePaused(true);
    EXPECT_TRUE(page.showsPausedBanner());
}

TEST_F(ClipboardPageTest, StatusLineHidesWhatWentWellAndKeepsTheLastFailure)
{
    const ClipboardItem words = text(QStringLiteral("words"));
    const ClipboardItem picture(QUuid::createUuid(), ClipKind::image, std::nullopt, {}, QStringLiteral("Gone.png"),
                                QStringLiteral("img"), test.scheduler.now(), std::nullopt, std::nullopt);
    show({words, picture});
    EXPECT_EQ(page.statusMessage(), "");
    test.service->copy(words);
    EXPECT_EQ(page.statusMessage(), "");
    test.service->copy(picture);
    EXPECT_EQ(page.statusMessage(), "Image file is missing");
    test.service->copy(words);
    EXPECT_EQ(page.statusMessage(), "");

    // The language switched since: a copy that went well still needs no words.
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/quillmaren_de")));
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(page.statusMessage(), "");
    QCoreApplication::removeTranslator(&german);
}

TEST_F(ClipboardPageTest, RowsChangeInPlaceWhenClipsArriveAndLeave)
{
    const ClipboardItem a = text(QStringLiteral("alpha"), 3);
    const ClipboardItem b = text(QStringLiteral("beta"), 2);
    show({b, a});
    QSignalSpy resets(&page, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&page, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&page, &QAbstractItemModel::rowsRemoved);
    const ClipboardItem c = text(QStringLiteral("gamma"), 1);
    show({c, b, a});
    EXPECT_EQ(inserts.count(), 1);
    show({c, a});
    EXPECT_EQ(removals.count(), 1);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(titles(), (QStringList{"gamma", "alpha"}));
    // The shortcut numbers follow the new places.
    EXPECT_EQ(page.rows().at(1).shortcut, 2);
}

TEST_F(ClipboardPageTest, RunsOfArrivingAndLeavingRowsMoveTogetherAScatterStartsOver)
{
    QList<ClipboardItem> clips;
    for (int i = 0; i < 80; ++i)
        clips << text(QStringLiteral("clip %1").arg(i), i + 1);
    show(clips);
    QSignalSpy resets(&page, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&page, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&page, &QAbstractItemModel::rowsRemoved);

    // Two runs leave (2..5 and 8), three clips arrive on top as one run.
    QList<ClipboardItem> next = clips;
    next.remove(8);
    next.remove(2, 4);
    next = QList<ClipboardItem>{text(QStringLiteral("new a"), 0), text(QStringLiteral("new b"), 0),
                                text(QStringLiteral("new c"), 0)}
        + next;
    show(next);
    EXPECT_EQ(removals.count(), 2);
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(titles().first(6), (QStringList{"new a", "new b", "new c", "clip 0", "clip 1", "clip 6"}));
    EXPECT_EQ(page.count(), 78);

    // Every other clip leaving is too many steps: the list starts over, once.
    QList<ClipboardItem> scattered;
    for (qsizetype i = 0; i < next.size(); i += 2)
        scattered << next.at(i);
    show(scattered);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(removals.count(), 2);
    EXPECT_EQ(page.count(), 39);
}

TEST_F(ClipboardPageTest, AgesAreWorkedOutWhenShownAndKeptCurrentWhileShown)
{
    show({text(QStringLiteral("a"), 5), text(QStringLiteral("b"), 3 * 60)});
    EXPECT_EQ(page.row(0).ageText, "5m");
    QSignalSpy changes(&page, &QAbstractItemModel::dataChanged);

    // The tick comes when the newest age reads differently: at 6 minutes.
    test.scheduler.advance(59);
    EXPECT_EQ(changes.count(), 0);
    test.scheduler.advance(1.5);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first().at(2).value<QList<int>>(), QList<int>{ClipboardPage::ageTextRole});
    EXPECT_EQ(page.row(0).ageText, "6m");
    EXPECT_EQ(page.row(1).ageText, "3h");

    // Hidden, nothing ticks; the ages stay as they were last shown.
    page.setShown(false);
    changes.clear();
    test.scheduler.advance(3600);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(page.row(0).ageText, "6m");
    // Shown again, they are worked out at once.
    page.setShown(true);
    EXPECT_EQ(page.row(0).ageText, "1h");
    EXPECT_EQ(page.row(1).ageText, "4h");
}

TEST_F(ClipboardPageTest, AHiddenPageCatchesUpWithTheHistoryWhenShownAgain)
{
    show({text(QStringLiteral("alpha"))});
    EXPECT_TRUE(page.isCurrent());
    page.setShown(false);
    QSignalSpy inserts(&page, &QAbstractItemModel::rowsInserted);
    show({text(QStringLiteral("beta"), 0), text(QStringLiteral("gamma"), 0)});
    session.setQuery(QStringLiteral("a"));
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(titles(), QStringList{"alpha"});
    EXPECT_FALSE(page.isCurrent()) << "its rows are behind the history";

    // Current again once the rows are in: what follows it (the empty state) sees them.
    QList<int> countsWhenCurrent;
    QObject::connect(&page, &ClipboardPage::currentChanged, [&] { countsWhenCurrent << page.count(); });
    page.setShown(true);
    EXPECT_EQ(titles(), (QStringList{"beta", "gamma"}));
    EXPECT_TRUE(page.isCurrent());
    EXPECT_EQ(countsWhenCurrent, QList<int>{2});
}

// A long history takes a while to read at the start: until it is in, the page does not say that
// nothing was ever copied.
TEST(ClipboardPageLoading, UntilTheStoredHistoryIsReadThePageIsNotCurrent)
{
    ClipboardTesting test;
    ClipboardTesting::storeHistory(ClipboardHistory(
        {ClipboardItem(QUuid::createUuid(), ClipKind::text, QStringLiteral("kept"), {}, std::nullopt,
                       QStringLiteral("kept"), test.scheduler.now() - 60, std::nullopt, std::nullopt)},
        ClipboardService::defaultLimit));
    test.holdHistoryRead = true;
    test.make();
    ClipboardPage page;
    page.setClipboard(test.service.get());
    ToolSession session;
    page.setSession(&session);
    EXPECT_EQ(page.count(), 0);
    EXPECT_FALSE(page.isCurrent()) << "an empty page here would say \"Nothing copied yet\"";

    QList<int> countsWhenCurrent;
    QObject::connect(&page, &ClipboardPage::currentChanged, [&] { countsWhenCurrent << page.count(); });
    test.saveQueue->runAll();
    EXPECT_TRUE(page.isCurrent());
    EXPECT_EQ(countsWhenCurrent, QList<int>{1});
}

// The snippets' search shares the page's query: while they show, the history is not filtered for
// every key typed (with 10,000 clips a tenth of a second a key), and catches up when it shows again.
TEST_F(ClipboardPageTest, TheHistoryBehindTheSnippetsCatchesUpWhenItShowsAgain)
{
    show({text(QStringLiteral("alpha")), text(QStringLiteral("bravo"))});
    session.setShowSnippets(true);
    QSignalSpy resets(&page, &QAbstractItemModel::modelReset);
    QSignalSpy removals(&page, &QAbstractItemModel::rowsRemoved);
    session.setQuery(QStringLiteral("al"));
    show({text(QStringLiteral("charlie"), 0), text(QStringLiteral("alpha")), text(QStringLiteral("bravo"))});
    EXPECT_EQ(resets.count() + removals.count(), 0);
    EXPECT_EQ(titles(), (QStringList{"alpha", "bravo"}));
    EXPECT_FALSE(page.isCurrent());

    session.setShowSnippets(false);
    EXPECT_EQ(titles(), QStringList{"alpha"});
    EXPECT_TRUE(page.isCurrent());
}

TEST_F(ClipboardPageTest, TheServiceSaysWhetherThePageIsShown)
{
    // The tool's page description tells the service; the view binds the page to it.
    FakeInstalledApplications installed;
    AppCatalog apps(installed);
    FakeDigitKeys digitKeys;
    const PanelPage described = ClipboardTool::page(*test.service, apps, digitKeys);
    EXPECT_FALSE(test.service->isPageShown());
    described.appeared();
    EXPECT_TRUE(test.service->isPageShown());
    described.disappeared();
    EXPECT_FALSE(test.service->isPageShown());
}

} // namespace
