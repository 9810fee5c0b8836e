#include "PageHost.hpp"
#include "TemporaryHome.hpp"
#include "tools/planning/EventKitAccess.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
class EventKitPermissionCardUi : public PageTest {
protected:
    QQuickItem* load(EventKitAccess::Value access)
    {
        return loadPage(QStringLiteral("tools/planning/EventKitPermissionCard.qml"),
                        {{QStringLiteral("symbol"), QStringLiteral("checklist")},
                         {QStringLiteral("title"), QStringLiteral("Show your reminders here")},
                         {QStringLiteral("resource"), QStringLiteral("Reminders")},
                         {QStringLiteral("explanation"),
                          QStringLiteral("Read your lists and mark reminders complete from the notch.")},
                         {QStringLiteral("access"), int(access)}});
    }
    QString text(const char* name) const { return item(name)->property("text").toString(); }

    TemporaryHome home;
};
} // namespace

TEST_F(EventKitPermissionCardUi, NotAskedYetOffersToAllowAccess)
{
    QQuickItem* card = load(EventKitAccess::notDetermined);
    ASSERT_TRUE(card);
    QSignalSpy request(card, SIGNAL(request()));
    QSignalSpy refresh(card, SIGNAL(refresh()));
    EXPECT_EQ(text("emptyStateTitle"), QStringLiteral("Show your reminders here"));
    EXPECT_EQ(text("emptyStateMessage"), QStringLiteral("Read your lists and mark reminders complete from the notch."));
    EXPECT_TRUE(PageHost::shown(item("allowAccessButton")));
    EXPECT_EQ(text("allowAccessButton"), QStringLiteral("Allow Access…"));
    EXPECT_FALSE(PageHost::shown(item("openSettingsButton")));
    host.click(item("allowAccessButton"));
    EXPECT_EQ(request.count(), 1);
    EXPECT_EQ(refresh.count(), 0);
    host.click(item("checkAgainButton"));
    EXPECT_EQ(refresh.count(), 1);
}

TEST_F(EventKitPermissionCardUi, DeniedTellsWhereToTurnAccessOn)
{
    QQuickItem* card = load(EventKitAccess::denied);
    ASSERT_TRUE(card);
    QSignalSpy openSettings(card, SIGNAL(openSettings()));
    QSignalSpy refresh(card, SIGNAL(refresh()));
    EXPECT_EQ(text("emptyStateTitle"), QStringLiteral("Access is turned off"));
    EXPECT_TRUE(text("emptyStateMessage").contains(QStringLiteral("Reminders")));
    EXPECT_FALSE(PageHost::shown(item("allowAccessButton")));
    EXPECT_TRUE(PageHost::shown(item("openSettingsButton")));
    EXPECT_EQ(text("openSettingsButton"), QStringLiteral("Open Reminders Settings"));
    host.click(item("openSettingsButton"));
    EXPECT_EQ(openSettings.count(), 1);
    host.click(item("checkAgainButton"));
    EXPECT_EQ(refresh.count(), 1);

    // The card follows the access it is given.
    card->setProperty("access", int(EventKitAccess::notDetermined));
    EXPECT_EQ(text("emptyStateTitle"), QStringLiteral("Show your reminders here"));
    EXPECT_TRUE(PageHost::shown(item("allowAccessButton")));
}
