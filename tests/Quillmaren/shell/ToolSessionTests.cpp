#include "shell/ToolSession.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(ToolSession, StartsEmpty)
{
    ToolSession session;
    EXPECT_EQ(session.query(), "");
    EXPECT_EQ(session.draft(), "");
    EXPECT_EQ(session.input(), "1");
    EXPECT_FALSE(session.pinnedOnly());
    EXPECT_FALSE(session.showSnippets());
    EXPECT_FALSE(session.onlyFlags());
    EXPECT_FALSE(session.searching());
    EXPECT_EQ(session.selectedID(), std::nullopt);
    EXPECT_FALSE(session.selectedIDValue().isValid());
    EXPECT_EQ(session.scrollOffset().x(), 0);
    EXPECT_EQ(session.scrollOffset().y(), 0);
}

TEST(ToolSession, NotifiesOnlyRealChanges)
{
    ToolSession session;
    QSignalSpy query(&session, &ToolSession::queryChanged);
    QSignalSpy input(&session, &ToolSession::inputChanged);
    QSignalSpy selected(&session, &ToolSession::selectedIDChanged);
    QSignalSpy offset(&session, &ToolSession::scrollOffsetChanged);
    QSignalSpy flags(&session, &ToolSession::onlyFlagsChanged);

    session.setQuery("");
    session.setQuery("caf\u00e9");
    EXPECT_EQ(query.count(), 1);
    // The same text decomposed is canonically equivalent: stored, not announced.
    session.setQuery("cafe\u0301");
    EXPECT_EQ(query.count(), 1);
    EXPECT_EQ(session.query(), "cafe\u0301");
    session.setQuery("cafe");
    EXPECT_EQ(query.count(), 2);

    session.setInput("1");
    session.setInput("12");
    EXPECT_EQ(input.count(), 1);

    session.setSelectedID(std::nullopt);
    session.setSelectedID(QString("tool.shelf"));
    session.setSelectedID(QString("tool.shelf"));
    session.setSelectedIDValue(QVariant());
    session.setSelectedIDValue(QString(""));
    EXPECT_EQ(selected.count(), 3);
    EXPECT_EQ(session.selectedID(), QString(""));

    session.setScrollOffset(QPointF(0, 0));
    session.setScrollOffset(QPointF(0, 1e-13)); // QPointF's fuzzy == would miss this
    session.setScrollOffset(QPointF(0, 1e-13));
    EXPECT_EQ(offset.count(), 1);

    session.setOnlyFlags(false);
    session.setOnlyFlags(true);
    session.setOnlyFlags(true);
    EXPECT_EQ(flags.count(), 1);
}

TEST(ToolSession, FilterAndUnitsNotifyOnlyRealChanges)
{
    ToolSession session;
    EXPECT_EQ(session.filter(), std::nullopt);
    EXPECT_EQ(session.from(), std::nullopt);
    EXPECT_EQ(session.to(), std::nullopt);

    QSignalSpy filter(&session, &ToolSession::filterChanged);
    session.setFilter(std::nullopt);
    session.setFilter(ClipboardItem::Kind::image);
    session.setFilterValue(QString("image"));
    EXPECT_EQ(filter.count(), 1);
    EXPECT_EQ(session.filterValue().toString(), "image");
    session.setFilterValue(QString("Image")); // no kind: every kind
    EXPECT_EQ(session.filter(), std::nullopt);
    EXPECT_EQ(filter.count(), 2);

    const ConversionUnit km{"km", "Kilometers", UnitCategory::length, 1000, 0};
    QSignalSpy from(&session, &ToolSession::fromChanged);
    session.setFrom(km);
    session.setFrom(ConversionUnit{"km", "Kilometers", UnitCategory::length, 1000, 0});
    EXPECT_EQ(from.count(), 1);
    session.setFrom(ConversionUnit{"km", "Kilometers", UnitCategory::length, 1000.5, 0});
    EXPECT_EQ(from.count(), 2) << "units compare by every field";
    session.setFrom(std::nullopt);
    EXPECT_EQ(from.count(), 3);

    QSignalSpy to(&session, &ToolSession::toChanged);
    session.setTo(std::nullopt);
    EXPECT_EQ(to.count(), 0);
}
