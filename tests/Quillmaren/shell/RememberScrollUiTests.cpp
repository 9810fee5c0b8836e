#include "shell/RememberScroll.hpp"
#include "shell/ToolSession.hpp"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A page with a long list that remembers its scroll offset in `session`.
std::unique_ptr<QObject> makeList(QQmlEngine& engine, ToolSession& session, int topMargin = 0)
{
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral(R"(
        import QtQuick
        import Quillmaren
        ListView {
            required property ToolSession toolSession
            width: 200; height: 100
            model: 100
            delegate: Rectangle { width: 200; height: 20 }
            RememberScroll.session: toolSession
        })"),
                      QUrl(QStringLiteral("qrc:/RememberScrollTest.qml")));
    std::unique_ptr<QObject> list(component.createWithInitialProperties(
        {{QStringLiteral("toolSession"), QVariant::fromValue(&session)},
         {QStringLiteral("topMargin"), topMargin}}));
    EXPECT_TRUE(list) << component.errorString().toStdString();
    QCoreApplication::processEvents(); // the list appears
    return list;
}

double contentY(const std::unique_ptr<QObject>& list)
{
    return list->property("contentY").toDouble();
}

// The user drags the list (only the view's own moves are left unrecorded).
void userScrollsTo(const std::unique_ptr<QObject>& list, double y)
{
    list->setProperty("contentY", y);
}

} // namespace

TEST(RememberScroll, RestoresTheOffsetWhenThePageAppearsAgain)
{
    QQmlEngine engine;
    ToolSession session;
    {
        auto list = makeList(engine, session);
        ASSERT_TRUE(list);
        EXPECT_EQ(contentY(list), 0);
        userScrollsTo(list, 340);
        EXPECT_EQ(session.scrollOffset(), QPointF(0, 340));
    } // the panel closes
    auto list = makeList(engine, session);
    ASSERT_TRUE(list);
    EXPECT_EQ(contentY(list), 340);
    EXPECT_EQ(session.scrollOffset(), QPointF(0, 340));
}

TEST(RememberScroll, ASearchReturnsToTheTop)
{
    QQmlEngine engine;
    ToolSession session;
    auto list = makeList(engine, session);
    ASSERT_TRUE(list);
    userScrollsTo(list, 200);
    session.setQuery("tea");
    EXPECT_EQ(contentY(list), 0);
    EXPECT_EQ(session.scrollOffset(), QPointF(0, 0));

    // Already at the top: typing again changes nothing and announces nothing.
    QSignalSpy offsetChanged(&session, &ToolSession::scrollOffsetChanged);
    session.setQuery("team");
    EXPECT_EQ(contentY(list), 0);
    EXPECT_EQ(offsetChanged.count(), 0);

    list.reset();
    auto reopened = makeList(engine, session);
    EXPECT_EQ(contentY(reopened), 0);
}

TEST(RememberScroll, TheVeryTopReadsZeroWhateverTheMargin)
{
    QQmlEngine engine;
    ToolSession session;
    auto list = makeList(engine, session, 20);
    ASSERT_TRUE(list);
    EXPECT_EQ(contentY(list), -20) << "a fresh page shows its top edge, margin included";
    userScrollsTo(list, 100);
    EXPECT_EQ(session.scrollOffset(), QPointF(0, 120));
    userScrollsTo(list, -20);
    EXPECT_EQ(session.scrollOffset(), QPointF(0, 0));
}

TEST(RememberScroll, WorksOnAScrollViewsContent)
{
    QQmlEngine engine;
    ToolSession session;
    session.setScrollOffset(QPointF(0, 150));
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral(R"(
        import QtQuick
        import QtQuick.Controls
        import Quillmaren
        ScrollView {
            required property ToolSession toolSession
            width: 200; height: 100
            RememberScroll.session: toolSession
            ListView {
                model: 100
                delegate: Rectangle { width: 200; height: 20 }
            }
        })"),
                      QUrl(QStringLiteral("qrc:/RememberScrollViewTest.qml")));
    std::unique_ptr<QObject> view(
        component.createWithInitialProperties({{QStringLiteral("toolSession"), QVariant::fromValue(&session)}}));
    ASSERT_TRUE(view) << component.errorString().toStdString();
    QCoreApplication::processEvents();
    auto* list = view->property("contentItem").value<QObject*>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->property("contentY").toDouble(), 150);
    list->setProperty("contentY", 60.0);
    EXPECT_EQ(session.scrollOffset(), QPointF(0, 60));
}
