// The emoji page over the real emoji service on fake desktop facilities, in virtual time.
#include "FakeFrontmostApplication.hpp"
#include "FakePasteboard.hpp"
#include "FakeSyntheticInput.hpp"
#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "PageHost.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "shell/ToolSession.hpp"
#include "tools/information/EmojiService.hpp"
#include "tools/information/EmojiTool.hpp"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class EmojiViewUi : public PageTest {
protected:
    EmojiViewUi()
    {
        frontmost.front = FakeFrontmostApplication::app(77, QStringLiteral("org.example.Editor"));
        frontmost.onActivate = [this](const AppProcess& app) { frontmost.front = app; };
        input.frontmost = &frontmost;
    }

    QQuickItem* load()
    {
        EmojiService::Options options;
        options.scheduler = &scheduler;
        options.saves = &saves;
        service = std::make_unique<EmojiService>(EmojiService::Facilities{pasteboard, frontmost, input}, std::move(options));
        QQuickItem* page = loadPage(QStringLiteral("tools/information/EmojiView.qml"),
                                    {{"emoji", QVariant::fromValue(service.get())}, {"session", QVariant::fromValue(&session)}});
        // Shown as the panel shows it.
        EmojiTool::page(*service).appeared();
        host.settle();
        return page;
    }

    QList<QQuickItem*> cells(const char* kind) const { return host.items(QString::fromUtf8(kind)); }
    // The emoji shown by the first `count` cells of the grid, recents and results alike.
    QStringList firstShown(int count) const
    {
        QList<QQuickItem*> all = host.items(QStringLiteral("recentCell")) + host.items(QStringLiteral("resultCell"));
        std::sort(all.begin(), all.end(), [](QQuickItem* a, QQuickItem* b) {
            const QPointF pa = a->mapToScene({}), pb = b->mapToScene({});
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QStringList shown;
        for (QQuickItem* cell : all.first(std::min<qsizetype>(count, all.size())))
            shown << PageHost::within(cell, QStringLiteral("emojiGlyph"))->property("text").toString();
        return shown;
    }

    TemporaryHome home;
    ManualScheduler scheduler;
    InlineWorkQueue saves;
    FakePasteboard pasteboard;
    FakeFrontmostApplication frontmost;
    FakeSyntheticInput input;
    ToolSession session;
    std::unique_ptr<EmojiService> service;
};

} // namespace

TEST_F(EmojiViewUi, AClickedEmojiIsInsertedAndLeadsTheRecents)
{
    ASSERT_TRUE(load());
    EXPECT_TRUE(cells("recentCell").isEmpty());
    EXPECT_FALSE(PageHost::shown(item("emojiStatus")));
    EXPECT_FALSE(PageHost::shown(item("insertDirectlyChip")));

    const QList<QQuickItem*> results = cells("resultCell");
    ASSERT_GT(results.size(), 2);
    host.click(results.at(2));
    const QString third = service->lastInserted().value_or(QString());
    ASSERT_FALSE(third.isEmpty());
    EXPECT_EQ(pasteboard.text(), third);
    scheduler.advance(EmojiService::pasteDelay);
    host.settle();
    EXPECT_EQ(input.posted.size(), 1);
    EXPECT_EQ(host.shownTexts(QStringLiteral("emojiStatus")), QStringList{"Inserted " + third});
    ASSERT_EQ(cells("recentCell").size(), 1);
    EXPECT_EQ(firstShown(1), QStringList{third}) << "the recents come first";
}

// Inserting an emoji puts it first in the recents above the grid; the grid the user scrolled down
// stays where it is, and so does the offset its session keeps for the next showing.
TEST_F(EmojiViewUi, AnEmojiInsertedFromFarDownKeepsTheGridWhereItWas)
{
    ASSERT_TRUE(load());
    QQuickItem* grid = item("emojiGrid");
    ASSERT_TRUE(grid);
    const double scrolled = 20 * grid->property("cellHeight").toDouble();
    grid->setProperty("contentY", scrolled); // as the user's scrolling leaves it
    host.settle();
    ASSERT_EQ(session.scrollOffset(), QPointF(0, scrolled));

    const QRectF inSight = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
    QQuickItem* shown = nullptr;
    for (QQuickItem* cell : cells("resultCell")) {
        if (inSight.contains(cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height()))))
            shown = cell;
    }
    ASSERT_TRUE(shown);
    host.click(shown);
    host.settle();
    ASSERT_TRUE(service->lastInserted().has_value());

    EXPECT_EQ(grid->property("contentY").toDouble(), scrolled) << "the grid went back to its top";
    EXPECT_EQ(session.scrollOffset(), QPointF(0, scrolled));
}

// One help tag serves the whole grid: it tells the emoji the pointer rests on, over that emoji,
// and follows the pointer to the next.
TEST_F(EmojiViewUi, TheHelpTagTellsTheEmojiThePointerRestsOn)
{
    ASSERT_TRUE(load());
    QObject* tag = host.page()->findChild<QObject*>(QStringLiteral("emojiHelpTag"));
    ASSERT_TRUE(tag);
    tag->setProperty("delay", 0);
    const QList<QQuickItem*> results = cells("resultCell");
    ASSERT_GT(results.size(), 1);
    for (QQuickItem* button : results.first(2)) {
        const QString help = button->parentItem()->property("help").toString();
        ASSERT_FALSE(help.isEmpty());
        QTest::mouseMove(&host.window(), button->mapToScene(QPointF(button->width(), button->height()) / 2).toPoint());
        EXPECT_TRUE(QTest::qWaitFor([&] { return tag->property("opened").toBool() && tag->property("text") == help; }))
            << tag->property("text").toString().toStdString() << " instead of " << help.toStdString();
        EXPECT_EQ(qvariant_cast<QQuickItem*>(tag->property("parent")),
                  PageHost::within(button, QStringLiteral("emojiGlyph"))->parentItem())
            << "over its emoji";
    }
}

TEST_F(EmojiViewUi, TypingHidesTheRecentsAndTheFlagsChipFiltersAnEmptyQuery)
{
    ASSERT_TRUE(load());
    service->insert(QStringLiteral("🐱"));
    host.settle();
    ASSERT_EQ(cells("recentCell").size(), 1);

    session.setQuery(QStringLiteral("flag france"));
    host.settle();
    EXPECT_TRUE(cells("recentCell").isEmpty());
    EXPECT_EQ(firstShown(5), QStringList{"🇫🇷"});

    session.setQuery(QString());
    host.click(item("flagsChip"));
    EXPECT_TRUE(session.onlyFlags());
    EXPECT_TRUE(cells("recentCell").isEmpty());
    for (const QString& shown : firstShown(8))
        EXPECT_EQ(shown.size(), 4) << "two regional indicators: " << shown.toStdString();

    session.setQuery(QStringLiteral("zzzz no such emoji"));
    host.settle();
    EXPECT_TRUE(cells("resultCell").isEmpty()) << "no match leaves the grid empty";
}

TEST_F(EmojiViewUi, WithoutSyntheticKeyPressesTheChipShowsAndTheEmojiIsCopied)
{
    input.trusted = false;
    ASSERT_TRUE(load());
    ASSERT_TRUE(PageHost::shown(item("insertDirectlyChip")));
    host.click(cells("resultCell").value(0));
    scheduler.advance(1);
    host.settle();
    const QString first = service->lastInserted().value_or(QString());
    EXPECT_EQ(host.shownTexts(QStringLiteral("emojiStatus")), QStringList{"Copied " + first});
    EXPECT_TRUE(input.posted.isEmpty());
    EXPECT_TRUE(PageHost::shown(item("insertDirectlyChip")));

    // Once the server offers them, the chip's check finds it and goes away.
    input.trusted = true;
    host.click(item("insertDirectlyChip"));
    EXPECT_FALSE(PageHost::shown(item("insertDirectlyChip")));
}

// Stored recents that could not be read: the page names the copy kept above the grid, until the
// next emoji is inserted.
TEST_F(EmojiViewUi, RecentsThatCouldNotBeReadAreNamedOnThePageUntilTheNextInsertion)
{
    ASSERT_TRUE(TestFiles::write(App::supportDirectory() + QStringLiteral("/Emoji/recents.json"), "[\"\xF0\x9F"));
    ASSERT_TRUE(load());
    EXPECT_TRUE(cells("recentCell").isEmpty());
    ASSERT_TRUE(PageHost::shown(item("emojiNotice")));
    EXPECT_EQ(item("emojiNotice")->property("text").toString(),
              QStringLiteral("The recent emoji could not be read. They were kept as recents.json.corrupt."));

    host.click(cells("resultCell").at(0));
    host.settle();
    EXPECT_EQ(cells("recentCell").size(), 1);
    EXPECT_FALSE(PageHost::shown(item("emojiNotice")));
}
