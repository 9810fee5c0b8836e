// The clipboard page in a window over the test panel's services: which content, header buttons,
// bars, rows and empty states show in each state of the service and the session.
#include "FakeDigitKeys.hpp"
#include "PageHost.hpp"
#include "TemporaryHome.hpp"
#include "TestPanel.hpp"
#include "clipboard/ClipboardService.hpp"
#include "shell/AppCatalog.hpp"
#include "shell/ToolSession.hpp"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using ClipKind = ClipboardItem::Kind;

class ClipboardViewUi : public PageTest {
protected:
    ClipboardViewUi() { panel.setSelected(QStringLiteral("clipboard")); }

    FakeDigitKeys digitKeys;

    QQuickItem* load()
    {
        // As the panel shows it: the page has appeared.
        clipboard()->setPageShown(true);
        QQuickItem* page = host.load(QStringLiteral("clipboard/ClipboardView.qml"),
                                     {{"clipboard", QVariant::fromValue<ClipboardService*>(clipboard())},
                                      {"apps", QVariant::fromValue(panel.services()->apps())},
                                      {"digitKeys", QVariant::fromValue<DigitKeys*>(&digitKeys)},
                                      {"vm", QVariant::fromValue(panel.vm())},
                                      {"session", QVariant::fromValue(session())}},
                                     QSize(608, 320));
        EXPECT_TRUE(page) << host.warnings.join(u'\n').toStdString();
        host.settle();
        return page;
    }

    FakeClipboardService* clipboard() const { return panel.test.clipboard; }
    ToolSession* session() const { return panel.services()->toolSession(Tool(Tool::clipboard)); }

    ClipboardItem text(const QString& text, int minutesAgo = 1)
    {
        return ClipboardItem(QUuid::createUuid(), ClipKind::text, text, {}, std::nullopt, text,
                             panel.scheduler.now() - minutesAgo * 60.0, std::nullopt, std::nullopt);
    }
    void show(const QList<ClipboardItem>& clips)
    {
        clipboard()->setHistory(ClipboardHistory(clips, ClipboardService::defaultLimit));
        host.settle();
    }

    bool shown(const char* name) const { return PageHost::shown(item(name)); }

    // The shown rows' titles and shortcut hints, top to bottom.
    QStringList shownRows() const
    {
        QStringList rows;
        for (QQuickItem* row : host.visibleItemsNamedLike(QStringLiteral("clipboardRow"))) {
            const QString title = PageHost::within(row, QStringLiteral("clipTitle"))->property("text").toString();
            QQuickItem* hint = PageHost::within(row, QStringLiteral("shortcutHint"));
            rows << (PageHost::shown(hint) ? title + u' ' + hint->property("text").toString() : title);
        }
        return rows;
    }

    TemporaryHome home;
    TestPanel panel;
};

TEST_F(ClipboardViewUi, AnEmptyHistoryHasNoClearButton)
{
    ASSERT_TRUE(load());
    EXPECT_TRUE(shown("clipboardHeader"));
    EXPECT_FALSE(shown("clearButton"));
    EXPECT_EQ(host.shownTexts(QStringLiteral("emptyStateTitle")), QStringList{"Nothing copied yet"});

    show({text(QStringLiteral("alpha"))});
    EXPECT_TRUE(shown("clearButton"));
    EXPECT_FALSE(shown("clipboardEmptyState"));

    host.click(item("clearButton"));
    host.settle();
    EXPECT_EQ(clipboard()->history().items.size(), 0);
    EXPECT_FALSE(shown("clearButton"));
    EXPECT_TRUE(shown("undoBar"));
    EXPECT_EQ(host.shownTexts(QStringLiteral("undoMessage")), QStringList{"1 clips deleted"});
}

TEST_F(ClipboardViewUi, ASearchThatHidesEveryClipShowsNoMatches)
{
    show({text(QStringLiteral("alpha")), text(QStringLiteral("beta"))});
    ASSERT_TRUE(load());
    EXPECT_EQ(shownRows().size(), 2);
    session()->setQuery(QStringLiteral("zzz"));
    host.settle();
    EXPECT_TRUE(shownRows().isEmpty());
    EXPECT_EQ(host.shownTexts(QStringLiteral("emptyStateTitle")), QStringList{"No matches"});
    EXPECT_TRUE(shown("clearButton"));
    session()->setQuery({});
    host.settle();
    EXPECT_EQ(shownRows().size(), 2);
}

TEST_F(ClipboardViewUi, AccessDeniedAndNeedsPermissionShowTheirCards)
{
    struct Case {
        Pasteboard::Access access;
        const char* title;
        bool allowButton;
    };
    for (const Case& c : {Case{Pasteboard::Access::denied, "Clipboard access is off", false},
                          Case{Pasteboard::Access::needsPermission, "Allow clipboard access", true}}) {
        clipboard()->fakePasteboard().accessValue = c.access;
        ASSERT_TRUE(load());
        EXPECT_TRUE(shown("accessCard"));
        EXPECT_FALSE(shown("clipboardHeader"));
        EXPECT_EQ(host.shownTexts(QStringLiteral("emptyStateTitle")), QStringList{QString::fromUtf8(c.title)});
        EXPECT_EQ(shown("allowAccessButton"), c.allowButton);
        EXPECT_TRUE(shown("checkAgainButton"));
        host.unload();
    }

    // Access given elsewhere: "Check Again" brings the history.
    clipboard()->fakePasteboard().accessValue = Pasteboard::Access::denied;
    ASSERT_TRUE(load());
    clipboard()->fakePasteboard().accessValue = Pasteboard::Access::allowed;
    host.click(item("checkAgainButton"));
    host.settle();
    EXPECT_FALSE(shown("accessCard"));
    EXPECT_TRUE(shown("clipboardHeader"));
}

TEST_F(ClipboardViewUi, TheSnippetsSwitchHidesTheHistoryControlsAndKeepsTheSearch)
{
    show({text(QStringLiteral("alpha"))});
    session()->setQuery(QStringLiteral("alp"));
    ASSERT_TRUE(load());
    clipboard()->setCapturePaused(true);
    host.settle();
    EXPECT_TRUE(shown("filterBar"));
    EXPECT_TRUE(shown("pausedBanner"));
    EXPECT_EQ(shownRows(), QStringList{"alpha Ctrl+1"});

    host.click(item("snippetsButton"));
    host.settle();
    EXPECT_TRUE(session()->showSnippets());
    for (const char* hidden : {"filterBar", "favoritesButton", "settingsMenuButton", "clearButton", "pausedBanner",
                               "clipList", "clipboardEmptyState"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(shown("snippetsArea"));
    EXPECT_TRUE(shown("snippetsButton"));
    QQuickItem* field = item("clipboardSearchField");
    EXPECT_EQ(field->property("text").toString(), "alp");
    EXPECT_EQ(field->property("placeholder").toString(), "Search snippets");

    host.click(item("snippetsButton"));
    host.settle();
    EXPECT_EQ(session()->query(), "alp");
    EXPECT_EQ(shownRows(), QStringList{"alpha Ctrl+1"});
}

TEST_F(ClipboardViewUi, ShortcutHintsOnTheFirstNineRowsPinnedFirst)
{
    QList<ClipboardItem> clips;
    for (int i = 1; i <= 12; ++i)
        clips << text(QStringLiteral("clip %1").arg(i), i);
    show(clips);
    clipboard()->togglePin(clips.at(11).id());
    ASSERT_TRUE(load());

    QQuickItem* list = item("clipList");
    ASSERT_TRUE(list);
    // Every row built: the list is tall enough in the test for a few; scroll through it.
    QStringList seen;
    for (int step = 0; step < 20 && seen.size() < 12; ++step) {
        for (const QString& row : shownRows()) {
            if (!seen.contains(row))
                seen << row;
        }
        list->setProperty("contentY", list->property("contentY").toDouble() + 100);
        host.settle();
    }
    QStringList expected{"clip 12 Ctrl+1"};
    for (int i = 1; i <= 8; ++i)
        expected << QStringLiteral("clip %1 Ctrl+%2").arg(i).arg(i + 1);
    expected << "clip 9" << "clip 10" << "clip 11";
    EXPECT_EQ(seen, expected);
}

TEST_F(ClipboardViewUi, FilterChipsNeverDeselectThemselves)
{
    show({text(QStringLiteral("alpha"))});
    ASSERT_TRUE(load());
    host.click(item("filterChip_link"));
    host.settle();
    EXPECT_EQ(session()->filter(), ClipKind::link);
    EXPECT_EQ(host.shownTexts(QStringLiteral("emptyStateTitle")), QStringList{"No matches"});
    host.click(item("filterChip_link"));
    host.settle();
    EXPECT_EQ(session()->filter(), ClipKind::link);
    host.click(item("filterChip_square.grid.2x2"));
    host.settle();
    EXPECT_EQ(session()->filter(), std::nullopt);
    EXPECT_EQ(shownRows().size(), 1);
}

TEST_F(ClipboardViewUi, AClickCopiesAndMarksTheRowASelectionShowsItsBar)
{
    const ClipboardItem alpha = text(QStringLiteral("alpha"));
    show({alpha, text(QStringLiteral("beta"))});
    ASSERT_TRUE(load());
    EXPECT_FALSE(shown("selectionBar"));

    host.click(host.visibleItemsNamedLike(QStringLiteral("clipboardRow")).at(0));
    host.settle();
    EXPECT_EQ(clipboard()->fakePasteboard().text().value_or(QString()), "alpha");
    EXPECT_TRUE(shown("copiedMark"));
    EXPECT_FALSE(shown("statusLine")); // "Copied" needs no words

    QObject* actions = host.page()->property("actions").value<QObject*>();
    ASSERT_TRUE(actions);
    QMetaObject::invokeMethod(actions, "toggleSelection", Q_ARG(QString, JSONCoding::uuidText(alpha.id())));
    host.settle();
    EXPECT_TRUE(shown("selectionBar"));
    EXPECT_EQ(host.shownTexts(QStringLiteral("selectionCount")), QStringList{"1 selected"});
    host.click(item("clearSelectionButton"));
    host.settle();
    EXPECT_FALSE(shown("selectionBar"));
}

} // namespace
