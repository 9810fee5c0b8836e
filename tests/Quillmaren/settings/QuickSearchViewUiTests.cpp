#include "PageHost.hpp"
#include "SearchTesting.hpp"
#include "shell/AppCatalog.hpp"
#include "shell/ToolSession.hpp"
#include "shell/ToolSettings.hpp"
#include "TestPanel.hpp"

#include <QFileInfo>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using ContentType = NotchViewModel::ContentType;

class QuickSearchViewUi : public PageTest {
protected:
    QuickSearchViewUi()
    {
        vm.notchOpen(NotchViewModel::OpenReason::click);
        vm.setContentType(ContentType::search);
        SearchSamples::installApplications(panel);
    }

    QQuickItem* load()
    {
        QQuickItem* page = host.load(QStringLiteral("settings/QuickSearchView.qml"),
                                     {{QStringLiteral("vm"), QVariant::fromValue(&vm)},
                                      {QStringLiteral("session"), QVariant::fromValue(&session)},
                                      {QStringLiteral("tools"), QVariant::fromValue(panel.services()->tools())},
                                      {QStringLiteral("timers"), QVariant::fromValue(panel.services()->timers())},
                                      {QStringLiteral("capture"), QVariant::fromValue(panel.services()->capture())},
                                      {QStringLiteral("apps"), QVariant::fromValue(panel.services()->apps())}},
                                     QSize(608, 200));
        EXPECT_TRUE(page) << host.warnings.join(u'\n').toStdString();
        // Shown as the panel shows it.
        panel.services()->pageAppeared(QStringLiteral("search"));
        host.settle();
        return page;
    }
    QQuickItem* row(const QString& id) const { return host.item(QStringLiteral("quickSearchRow_") + id); }
    // The ids of the rows the list has made, top to bottom.
    QStringList rows() const
    {
        QStringList ids;
        for (QQuickItem* each : host.visibleItemsNamedLike(QStringLiteral("quickSearchRow_")))
            ids << each->objectName().mid(15);
        return ids;
    }
    QString selectedRow() const
    {
        for (const QString& id : rows()) {
            if (row(id)->property("selected").toBool())
                return id;
        }
        return {};
    }
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(&host.window(), c.toLatin1());
        host.settle();
    }
    void press(Qt::Key key)
    {
        QTest::keyClick(&host.window(), key);
        host.settle();
    }
    static QString appId(const QString& fileName)
    {
        return QStringLiteral("app:")
            + QFileInfo(SearchSamples::folder() + QStringLiteral("/applications/") + fileName).canonicalFilePath();
    }

    TestPanel panel;
    NotchViewModel& vm = *panel.vm();
    ToolSettings& tools = *panel.tools();
    ToolSession& session = *panel.services()->searchSession();
};

} // namespace

TEST_F(QuickSearchViewUi, TypingFiltersAndTheKeysChooseAndRun)
{
    ASSERT_TRUE(load());
    QQuickItem* field = item("quickSearchField");
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->hasActiveFocus()) << "the field has the keyboard at once";
    EXPECT_EQ(rows().first(), "shelf");
    EXPECT_EQ(selectedRow(), "shelf");

    type(QStringLiteral("tim"));
    EXPECT_EQ(session.query(), "tim");
    const QStringList found = rows();
    ASSERT_GE(found.size(), 3);
    EXPECT_EQ(found.first(), "timers");
    EXPECT_TRUE(found.contains(appId("timekeeper.desktop")));
    EXPECT_TRUE(found.contains(appId("timetracker.desktop")));
    EXPECT_FALSE(found.contains(appId("helper.desktop"))) << "an entry that asks not to be shown";
    EXPECT_EQ(selectedRow(), "timers");
    EXPECT_TRUE(PageHost::shown(PageHost::within(row("timers"), QStringLiteral("rowReturn"))));
    EXPECT_FALSE(PageHost::shown(PageHost::within(row(found[1]), QStringLiteral("rowReturn"))));

    // The arrows wrap around; the selection is the session's.
    press(Qt::Key_Up);
    EXPECT_EQ(selectedRow(), found.last());
    EXPECT_EQ(session.selectedID(), found.last());
    press(Qt::Key_Down);
    EXPECT_EQ(selectedRow(), "timers");
    press(Qt::Key_Down);
    EXPECT_EQ(selectedRow(), found[1]);

    // Return runs the selected row: the first one, back after a new query.
    type(QStringLiteral("e"));
    EXPECT_EQ(session.query(), "time");
    EXPECT_EQ(selectedRow(), "timers");
    press(Qt::Key_Return);
    EXPECT_EQ(tools.selectedTool(), Tool(Tool::timers));
    EXPECT_EQ(vm.contentType(), ContentType::normal);
    EXPECT_EQ(vm.status(), NotchViewModel::Status::opened);
}

TEST_F(QuickSearchViewUi, ApplicationsShowTheirIconsOrTheSymbol)
{
    session.setQuery(QStringLiteral("tim"));
    ASSERT_TRUE(load());
    QQuickItem* keeper = row(appId("timekeeper.desktop"));
    ASSERT_TRUE(keeper);
    QQuickItem* icon = PageHost::within(keeper, QStringLiteral("rowIcon"));
    ASSERT_TRUE(icon);
    EXPECT_TRUE(PageHost::shown(icon));
    EXPECT_FALSE(PageHost::shown(PageHost::within(keeper, QStringLiteral("rowSymbol"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return icon->property("status").toInt() != 2; }, 5000)); // not loading
    EXPECT_EQ(icon->property("status").toInt(), 1) << "ready: the icon came from the page's image provider";
    EXPECT_EQ(icon->property("sourceSize").toSize(), QSize(40, 40));

    // Time Tracker names an icon that is not installed: the application symbol stands in.
    QQuickItem* tracker = row(appId("timetracker.desktop"));
    ASSERT_TRUE(tracker);
    EXPECT_FALSE(PageHost::shown(PageHost::within(tracker, QStringLiteral("rowIcon"))));
    EXPECT_TRUE(PageHost::shown(PageHost::within(tracker, QStringLiteral("rowSymbol"))));
}

TEST_F(QuickSearchViewUi, AClickRunsTheRowAndNoMatchShowsTheEmptyState)
{
    session.setQuery(QStringLiteral("screen"));
    session.setSelectedID(QStringLiteral("grabText"));
    ASSERT_TRUE(load());
    EXPECT_FALSE(PageHost::shown(item("quickSearchEmpty")));
    host.click(row(QStringLiteral("screenshot")));
    EXPECT_EQ(panel.test.capture->calls, QStringList{"screenshot"});
    EXPECT_EQ(vm.status(), NotchViewModel::Status::closed);
    EXPECT_EQ(session.selectedID(), QStringLiteral("grabText")) << "a click leaves the selection";

    press(Qt::Key_End);
    type(QStringLiteral("zzz"));
    EXPECT_EQ(session.query(), "screenzzz");
    EXPECT_TRUE(PageHost::shown(item("quickSearchEmpty")));
    EXPECT_FALSE(PageHost::shown(item("quickSearchList")));
    EXPECT_EQ(session.selectedID(), std::nullopt);
    press(Qt::Key_Return);
    press(Qt::Key_Down);
    EXPECT_EQ(panel.test.capture->calls, QStringList{"screenshot"});
}

TEST_F(QuickSearchViewUi, TheQueryAndSelectionOutliveThePageAndTheListScrollsToTheSelection)
{
    ASSERT_TRUE(load());
    type(QStringLiteral("e")); // most entries
    QQuickItem* list = item("quickSearchList");
    ASSERT_TRUE(list);
    const int count = list->property("count").toInt();
    ASSERT_GT(list->property("contentHeight").toDouble(), list->height()) << "enough rows to scroll";

    // Up from the first row goes to the last, which the list brings into view.
    press(Qt::Key_Up);
    const QString last = session.selectedID().value_or(QString());
    QQuickItem* lastRow = row(last);
    ASSERT_TRUE(lastRow);
    const double top = lastRow->mapToItem(list, QPointF()).y();
    EXPECT_GE(top, 0);
    EXPECT_LE(top + lastRow->height(), list->height() + 0.5);

    // Built again (the panel closed and opened), the page shows the same query and selection.
    host.unload();
    ASSERT_TRUE(load());
    EXPECT_EQ(item("quickSearchField")->property("text").toString(), "e");
    EXPECT_EQ(selectedRow(), last);
    EXPECT_EQ(item("quickSearchList")->property("count").toInt(), count);

    // A new query goes back to the top with its first row selected.
    type(QStringLiteral("n"));
    list = item("quickSearchList");
    EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), list->property("originY").toDouble());
    EXPECT_EQ(selectedRow(), rows().first());
}
