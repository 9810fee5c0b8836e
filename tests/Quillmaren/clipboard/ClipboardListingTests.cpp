#include "../../QuillmarenCore/ClipboardFixtures.hpp"
#include "ClipboardTesting.hpp"

#include "clipboard/ClipboardListing.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace ClipboardFixtures;

namespace {
class ClipboardListingTest : public ::testing::Test, public ClipboardTesting {
protected:
    QStringList titles(const ClipboardListing& listing) const
    {
        QStringList list;
        for (const QVariant& item : listing.items())
            list << item.toMap().value(QStringLiteral("title")).toString();
        return list;
    }
};
} // namespace

TEST_F(ClipboardListingTest, FollowsTheHistoryAndItsInputsPinnedFirst)
{
    const QString secret = QStringLiteral("ghp_") + QStringLiteral("A1").repeated(18);
    const ClipboardItem pinned = textClip(QStringLiteral("pinned note"), 1);
    storeHistory(ClipboardHistory({textClip(QStringLiteral("newest"), 5), linkClip(QStringLiteral("https://example.com"), 4),
                                   textClip(secret, 3), pinned},
                                  100, QSet<QString>{pinned.contentHash()}));
    UserDefaults::standard().setValue(QStringLiteral("clipboardSecretPolicy"), 2); // keep the old secret
    ClipboardService& clipboard = make();
    ClipboardListing listing;
    QSignalSpy changed(&listing, &ClipboardListing::itemsChanged);
    listing.setClipboard(&clipboard);
    EXPECT_EQ(titles(listing), (QStringList{"pinned note", "newest", "https://example.com", secret}));
    EXPECT_FALSE(listing.historyIsEmpty());

    const QVariantMap first = listing.items().first().toMap();
    EXPECT_TRUE(first.value(QStringLiteral("isPinned")).toBool());
    EXPECT_EQ(first.value(QStringLiteral("id")).toString(), JSONCoding::uuidText(pinned.id()));
    const QVariantMap hidden = listing.items().last().toMap();
    EXPECT_TRUE(hidden.value(QStringLiteral("isSecret")).toBool());
    EXPECT_EQ(hidden.value(QStringLiteral("preview")).toString(), QStringLiteral("ghp_••••••••A1A1"));
    EXPECT_FALSE(hidden.value(QStringLiteral("imageFileName")).isValid());

    listing.setFilter(QStringLiteral("link"));
    EXPECT_EQ(titles(listing), QStringList{"https://example.com"});
    listing.setFilter(QVariant());
    listing.setQuery(QStringLiteral("  NEW "));
    EXPECT_EQ(titles(listing), QStringList{"newest"});
    listing.setQuery(QStringLiteral("ghp")); // the text of a secret is never searched
    EXPECT_TRUE(listing.items().isEmpty());
    EXPECT_FALSE(listing.historyIsEmpty());
    listing.setQuery(QString());
    listing.setPinnedOnly(true);
    EXPECT_EQ(titles(listing), QStringList{"pinned note"});

    const int before = changed.count();
    clipboard.togglePin(pinned.id());
    EXPECT_TRUE(listing.items().isEmpty()) << "follows the history";
    EXPECT_GT(changed.count(), before);
}
