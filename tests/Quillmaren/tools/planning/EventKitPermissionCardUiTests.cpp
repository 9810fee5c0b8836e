#include "QuickItems.hpp"
#include "TemporaryHome.hpp"
#include "tools/planning/EventKitAccess.hpp"

#include <QQmlEngine>

#include <gtest/gtest.h>

namespace {
class EventKitPermissionCardUi : public ::testing::Test {
protected:
    void load(EventKitAccess::Value access)
    {
        window = QuickItems::showWindow(engine,
                                        "Window {\n"
                                        "  id: w\n"
                                        "  property int access\n"
                                        "  property var calls: []\n"
                                        "  width: 608; height: 210; visible: true; color: 'black'\n"
                                        "  EventKitPermissionCard {\n"
                                        "    anchors.fill: parent\n"
                                        "    symbol: 'checklist'; title: 'Show your reminders here'; resource: 'Reminders'\n"
                                        "    explanation: 'Read your lists and mark reminders complete from the notch.'\n"
                                        "    access: w.access\n"
                                        "    onRefresh: w.calls = w.calls.concat(['refresh'])\n"
                                        "    onRequest: w.calls = w.calls.concat(['request'])\n"
                                        "    onOpenSettings: w.calls = w.calls.concat(['openSettings'])\n"
                                        "  }\n"
                                        "}\n",
                                        {{QStringLiteral("access"), int(access)}});
        ASSERT_TRUE(window);
    }

    QQuickItem* item(const char* name) const { return QuickItems::find(window->contentItem(), QString::fromLatin1(name)); }
    QString text(const char* name) const { return item(name)->property("text").toString(); }
    QStringList calls() const { return window->property("calls").toStringList(); }

    TemporaryHome home;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};
} // namespace

TEST_F(EventKitPermissionCardUi, NotAskedYetOffersToAllowAccess)
{
    load(EventKitAccess::notDetermined);
    EXPECT_EQ(text("emptyStateTitle"), QStringLiteral("Show your reminders here"));
    EXPECT_EQ(text("emptyStateMessage"), QStringLiteral("Read your lists and mark reminders complete from the notch."));
    EXPECT_TRUE(QuickItems::shown(item("allowAccessButton")));
    EXPECT_EQ(text("allowAccessButton"), QStringLiteral("Allow Access…"));
    EXPECT_FALSE(QuickItems::shown(item("openSettingsButton")));
    QuickItems::click(window.get(), item("allowAccessButton"));
    QuickItems::click(window.get(), item("checkAgainButton"));
    EXPECT_EQ(calls(), (QStringList{"request", "refresh"}));
}

TEST_F(EventKitPermissionCardUi, DeniedTellsWhereToTurnAccessOn)
{
    load(EventKitAccess::denied);
    EXPECT_EQ(text("emptyStateTitle"), QStringLiteral("Access is turned off"));
    EXPECT_TRUE(text("emptyStateMessage").contains(QStringLiteral("Reminders")));
    EXPECT_FALSE(QuickItems::shown(item("allowAccessButton")));
    EXPECT_TRUE(QuickItems::shown(item("openSettingsButton")));
    EXPECT_EQ(text("openSettingsButton"), QStringLiteral("Open Reminders Settings"));
    QuickItems::click(window.get(), item("openSettingsButton"));
    QuickItems::click(window.get(), item("checkAgainButton"));
    EXPECT_EQ(calls(), (QStringList{"openSettings", "refresh"}));

    // The card follows the access it is given.
    window->setProperty("access", int(EventKitAccess::notDetermined));
    EXPECT_EQ(text("emptyStateTitle"), QStringLiteral("Show your reminders here"));
    EXPECT_TRUE(QuickItems::shown(item("allowAccessButton")));
}
