#include "ClipboardHistory.hpp"

#include "../support/ManualClock.hpp"
#include "ClipboardFixtures.hpp"

#include <gtest/gtest.h>

using namespace ClipboardFixtures;
using namespace JSONCoding;
using Kind = ClipboardItem::Kind;

namespace {

QList<QUuid> ids(const QList<ClipboardItem>& clips)
{
    QList<QUuid> result;
    for (const ClipboardItem& clip : clips)
        result.append(clip.id());
    return result;
}

QList<QString> texts(const QList<ClipboardItem>& clips)
{
    QList<QString> result;
    for (const ClipboardItem& clip : clips)
        result.append(clip.text().value_or(clip.title()));
    return result;
}

// Text clips "a", "b", ... newest first, copied at 100, 99, ...
ClipboardHistory lettered(const QString& letters, std::int64_t limit)
{
    QList<ClipboardItem> items;
    double time = 100;
    for (const QChar letter : letters)
        items.append(textClip(QString(letter), time--));
    return ClipboardHistory(items, limit);
}

QList<QString> split(const char* letters)
{
    QList<QString> result;
    for (const QChar letter : QString::fromLatin1(letters))
        result.append(QString(letter));
    return result;
}

} // namespace

TEST(ClipboardHistory, NewHistoryHasNoPins)
{
    const ClipboardHistory history({}, 100);
    EXPECT_EQ(history.pinnedHashes, std::nullopt);
    EXPECT_FALSE(parse(encodeDocument(history)).contains("pinnedHashes"));
}

TEST(ClipboardHistory, AddReplacesTheSameContent)
{
    ClipboardHistory history = lettered(QStringLiteral("abc"), 10);
    const ClipboardItem oldC = history.items[2];
    const ClipboardItem again = changed(textClip(QStringLiteral("c"), 200),
                                        [](Fields& f) { f.sourceApp = QStringLiteral("org.gnome.TextEditor"); });
    EXPECT_TRUE(history.add(again).isEmpty());
    EXPECT_EQ(texts(history.items), split("cab"));
    EXPECT_EQ(history.items[0], again);
    EXPECT_FALSE(history.items.contains(oldC));
}

TEST(ClipboardHistory, AddReturnsAReplacedImageWithAnotherFile)
{
    struct Case {
        std::optional<QString> oldFile;
        std::optional<QString> newFile;
        bool returned;
    };
    const Case cases[] = {
        {QStringLiteral("old.png"), QStringLiteral("new.png"), true},
        {QStringLiteral("same.png"), QStringLiteral("same.png"), false},
        {QStringLiteral("old.png"), std::nullopt, true},
        {std::nullopt, QStringLiteral("new.png"), true},
        {std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        ClipboardHistory history({textClip(QStringLiteral("x"), 5), imageClip("pixels", c.oldFile, 4)}, 10);
        const ClipboardItem old = history.items[1];
        const QList<ClipboardItem> dropped = history.add(imageClip("pixels", c.newFile, 6));
        EXPECT_EQ(dropped, c.returned ? QList<ClipboardItem>{old} : QList<ClipboardItem>{})
            << c.oldFile.value_or("-").toStdString() << " -> " << c.newFile.value_or("-").toStdString();
        EXPECT_EQ(history.items.size(), 2);
        EXPECT_EQ(history.items[0].imageFileName(), c.newFile);
    }
}

TEST(ClipboardHistory, LimitCountsOnlyUnpinnedClips)
{
    // Newest first: c, d, e unpinned; a and b pinned at the bottom.
    ClipboardHistory history = lettered(QStringLiteral("cdeab"), 3);
    history.pinnedHashes = QSet<QString>{history.items[3].contentHash(), history.items[4].contentHash()};
    const ClipboardItem oldest = history.items[2];
    EXPECT_EQ(history.add(textClip(QStringLiteral("f"), 200)), QList<ClipboardItem>{oldest});
    EXPECT_EQ(texts(history.items), split("fcdab"));
}

TEST(ClipboardHistory, EnforceLimitEvictsTheOldestUnpinnedWherePinsStand)
{
    // Letters are clips newest first; upper-case ones are pinned.
    struct Case {
        const char* clips;
        std::int64_t limit;
        const char* kept;
        const char* evicted;
    };
    const Case cases[] = {
        {"abcd", 4, "abcd", ""},      {"abcd", 2, "ab", "cd"},         {"aBcDeF", 2, "aBcDF", "e"},
        {"aBcDeFg", 1, "aBDF", "ceg"}, {"ABcd", 0, "AB", "cd"},        {"abCD", 2, "abCD", ""},
        {"ABCD", 0, "ABCD", ""},       {"", 3, "", ""},                 {"abc", -5, "", "abc"},
    };
    for (const Case& c : cases) {
        ClipboardHistory history = lettered(QString::fromLatin1(c.clips).toLower(), c.limit);
        QSet<QString> pins;
        for (qsizetype index = 0; c.clips[index]; ++index) {
            if (QChar::fromLatin1(c.clips[index]).isUpper())
                pins.insert(history.items[index].contentHash());
        }
        if (!pins.isEmpty())
            history.pinnedHashes = pins;
        const QList<ClipboardItem> evicted = history.enforceLimit();
        EXPECT_EQ(texts(history.items), split(QString::fromLatin1(c.kept).toLower().toLatin1().constData()))
            << c.clips << " limit " << c.limit;
        EXPECT_EQ(texts(evicted), split(c.evicted)) << c.clips << " limit " << c.limit;
    }
}

TEST(ClipboardHistory, NoUnpinnedClipsWithoutAPositiveLimit)
{
    for (const std::int64_t limit : {std::int64_t(0), std::int64_t(-1), std::numeric_limits<std::int64_t>::min()}) {
        ClipboardHistory history = lettered(QStringLiteral("abc"), limit);
        history.pinnedHashes = QSet<QString>{history.items[1].contentHash()};
        const ClipboardItem added = textClip(QStringLiteral("new"), 200);
        const QList<ClipboardItem> dropped = history.add(added);
        EXPECT_EQ(texts(dropped), (QList<QString>{QStringLiteral("new"), QStringLiteral("a"), QStringLiteral("c")}));
        EXPECT_EQ(texts(history.items), split("b"));

        // Pinned content copied again stays.
        history.add(textClip(QStringLiteral("b"), 300));
        EXPECT_EQ(texts(history.items), split("b"));
        EXPECT_EQ(history.items[0].copiedAt(), Date{300});
    }
}

TEST(ClipboardHistory, HugeLimitKeepsEverything)
{
    ClipboardHistory history = lettered(QStringLiteral("abc"), std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(history.add(textClip(QStringLiteral("d"))).isEmpty());
    EXPECT_EQ(history.items.size(), 4);
}

TEST(ClipboardHistory, CopyingPinnedContentAgainKeepsItPinned)
{
    ClipboardHistory history = lettered(QStringLiteral("abc"), 10);
    history.togglePin(history.items[2]);
    const ClipboardItem again = textClip(QStringLiteral("c"), 200);
    EXPECT_TRUE(history.add(again).isEmpty());
    EXPECT_EQ(history.items[0].id(), again.id());
    EXPECT_TRUE(history.isPinned(history.items[0]));
    EXPECT_EQ(history.items.size(), 3);
}

TEST(ClipboardHistory, PinningNeverMoves)
{
    ClipboardHistory history = lettered(QStringLiteral("abc"), 10);
    const ClipboardHistory before = history;
    EXPECT_TRUE(history.togglePin(history.items[1]).isEmpty());
    EXPECT_EQ(history.items, before.items);
    EXPECT_TRUE(history.isPinned(history.items[1]));
    EXPECT_EQ(history.pinnedHashes, QSet<QString>{history.items[1].contentHash()});
}

TEST(ClipboardHistory, UnpinningMovesToTheTopAndRestartsASecret)
{
    ManualClock clock(Date{5000});
    ClipboardHistory history({textClip(QStringLiteral("top"), 30), textClip(fakeApiKey(), 20),
                              textClip(QStringLiteral("ordinary"), 10)},
                             10);
    history.togglePin(history.items[1], clock);
    history.togglePin(history.items[2], clock);

    // The ordinary clip keeps its time, so the list is no longer ordered by time.
    EXPECT_TRUE(history.togglePin(history.items[2], clock).isEmpty());
    EXPECT_EQ(history.items[0].text(), QStringLiteral("ordinary"));
    EXPECT_EQ(history.items[0].copiedAt(), Date{10});

    // The secret's expiry starts over.
    clock.advance(60);
    history.togglePin(history.items[2], clock);
    EXPECT_EQ(history.items[0].text(), fakeApiKey());
    EXPECT_EQ(history.items[0].copiedAt(), Date{5060});
    EXPECT_EQ(history.pinnedHashes, std::nullopt);
}

TEST(ClipboardHistory, UnpinningEnforcesTheLimit)
{
    // restore() may leave too many unpinned clips; the next toggle trims them.
    ClipboardHistory history = lettered(QStringLiteral("abc"), 2);
    history.togglePin(history.items[0]);
    history.togglePin(history.items[1]);
    history.togglePin(history.items[2]);
    const ClipboardItem a = history.items[0];
    EXPECT_TRUE(history.togglePin(history.items[2]).isEmpty()); // c unpinned, on top
    EXPECT_EQ(texts(history.items), split("cab"));
    EXPECT_EQ(history.togglePin(history.items[1]), QList<ClipboardItem>{}); // a unpinned: c, a
    EXPECT_EQ(texts(history.items), split("acb"));
    const QList<ClipboardItem> evicted = history.togglePin(history.items[2]); // b unpinned: 3 > 2
    EXPECT_EQ(texts(evicted), split("c"));
    EXPECT_EQ(texts(history.items), split("ba"));
    EXPECT_EQ(history.items[1], a);
}

TEST(ClipboardHistory, ToggleOfAnUnknownClipChangesNothing)
{
    ClipboardHistory history = lettered(QStringLiteral("ab"), 10);
    history.togglePin(history.items[0]);
    const ClipboardHistory before = history;
    EXPECT_TRUE(history.togglePin(textClip(QStringLiteral("b"))).isEmpty()); // same content, other id
    EXPECT_EQ(history, before);
}

TEST(ClipboardHistory, RemoveAndThePresenceOfPins)
{
    ClipboardHistory history = lettered(QStringLiteral("ab"), 10);
    EXPECT_EQ(history.remove(QUuid::createUuid()), std::nullopt);

    // Removing the only pinned clip leaves the set present and empty, and it is written so.
    ClipboardHistory removed = history;
    removed.togglePin(removed.items[0]);
    const ClipboardItem a = removed.items[0];
    EXPECT_EQ(removed.remove(a.id()), a);
    EXPECT_EQ(removed.pinnedHashes, QSet<QString>{});
    const Json json = parse(encodeDocument(removed));
    EXPECT_EQ(json["pinnedHashes"], Json::array());
    EXPECT_EQ(decodeDocument<ClipboardHistory>(encodeDocument(removed)), removed);

    // Unpinning the only pinned clip leaves it absent, and the key is left out.
    ClipboardHistory unpinned = history;
    unpinned.togglePin(unpinned.items[0]);
    unpinned.togglePin(unpinned.items[0]);
    EXPECT_EQ(unpinned.pinnedHashes, std::nullopt);
    EXPECT_FALSE(parse(encodeDocument(unpinned)).contains("pinnedHashes"));
    EXPECT_NE(removed, ClipboardHistory(removed.items, removed.limit)); // empty and absent differ

    // Without pins, removing keeps them absent.
    EXPECT_TRUE(history.remove(history.items[1].id()));
    EXPECT_EQ(history.pinnedHashes, std::nullopt);
}

TEST(ClipboardHistory, RestoreTakesBackDeletedClipsInTimeOrder)
{
    ClipboardHistory history = lettered(QStringLiteral("abc"), 3);
    history.togglePin(history.items[1]);
    const QSet<QString> pinnedBefore = *history.pinnedHashes;
    // Delete all three, the way the delete action does; then "a" is copied again, and two more.
    QList<ClipboardItem> deleted;
    while (!history.items.isEmpty())
        deleted.append(*history.remove(history.items[0].id()));
    EXPECT_EQ(history.pinnedHashes, QSet<QString>{});
    history.add(textClip(QStringLiteral("x"), 150));
    history.add(textClip(QStringLiteral("y"), 160));
    history.add(textClip(QStringLiteral("a"), 200));
    ASSERT_EQ(texts(history.items), split("ayx"));

    history.restore(deleted, pinnedBefore);
    // The new record of "a" stays and the old one is not taken back; b and c return in time order.
    EXPECT_EQ(texts(history.items), split("ayxbc"));
    EXPECT_EQ(history.items[0].copiedAt(), Date{200});
    EXPECT_EQ(history.pinnedHashes, pinnedBefore);
    EXPECT_TRUE(history.isPinned(history.items[3]));
    // Four unpinned clips over a limit of three: trimmed by the next add, not by the restore.
    EXPECT_EQ(texts(history.add(textClip(QStringLiteral("z"), 300))), split("xc"));
    EXPECT_EQ(texts(history.items), split("zayb"));
}

TEST(ClipboardHistory, RestoreSortsStably)
{
    ClipboardHistory history({textClip(QStringLiteral("x"), 10), textClip(QStringLiteral("y"), 10)}, 10);
    const ClipboardItem z = textClip(QStringLiteral("z"), 10);
    const ClipboardItem w = textClip(QStringLiteral("w"), 11);
    const ClipboardItem duplicate = textClip(QStringLiteral("x"), 50);
    history.restore({z, duplicate, w}, {QStringLiteral("h1")});
    EXPECT_EQ(texts(history.items), split("wxyz"));
    EXPECT_EQ(history.pinnedHashes, QSet<QString>{QStringLiteral("h1")});
}

TEST(ClipboardHistory, RemoveUnpinnedAndRemoveAll)
{
    ClipboardHistory history = lettered(QStringLiteral("abcd"), 10);
    history.togglePin(history.items[2]);
    ClipboardHistory cleared = history;
    EXPECT_EQ(texts(cleared.removeUnpinned()), split("abd"));
    EXPECT_EQ(texts(cleared.items), split("c"));
    EXPECT_EQ(cleared.pinnedHashes, history.pinnedHashes);

    const QList<ClipboardItem> all = history.items;
    EXPECT_EQ(history.removeAll(), all);
    EXPECT_TRUE(history.items.isEmpty());
    EXPECT_EQ(history.pinnedHashes, std::nullopt);
}

TEST(ClipboardHistory, SetOCRTextChangesOnlyThatClip)
{
    ClipboardHistory history({imageClip("one", QStringLiteral("1.png"), 2), imageClip("two", QStringLiteral("2.png"), 1)},
                             10);
    const ClipboardHistory before = history;
    history.setOCRText(QStringLiteral("Invoice 42"), history.items[1].id());
    EXPECT_EQ(history.items[1].ocrText(), QStringLiteral("Invoice 42"));
    EXPECT_EQ(history.items[0], before.items[0]);
    EXPECT_EQ(history.items[1].copiedAt(), before.items[1].copiedAt());
    history.setOCRText(QStringLiteral("lost"), QUuid::createUuid());
    EXPECT_EQ(ids(history.items), ids(before.items));
}

TEST(ClipboardHistory, ExpiredSecrets)
{
    const QString key = fakeApiKey();
    ClipboardHistory history({textClip(key + QStringLiteral(" new"), 300), textClip(key + QStringLiteral(" at"), 200),
                              textClip(key + QStringLiteral(" old"), 100), textClip(key + QStringLiteral(" pinned"), 50),
                              linkClip(QStringLiteral("https://example.com/?") + key, 40),
                              textClip(QStringLiteral("plain"), 30), textClip(key + QStringLiteral(" older"), 20)},
                             10);
    history.togglePin(history.items[3]);
    EXPECT_EQ(texts(history.expiredSecrets(Date{200})),
              (QList<QString>{key + QStringLiteral(" old"), key + QStringLiteral(" older")}));
    EXPECT_TRUE(history.expiredSecrets(Date{0}).isEmpty());
}

TEST(ClipboardHistory, FilteredPutsPinnedFirstAndNarrows)
{
    ClipboardHistory history({textClip(QStringLiteral("Grocery list"), 6), linkClip(QStringLiteral("https://example.com"), 5),
                              fileClip({QStringLiteral("/home/ann/Résumé.pdf")}, 4), textClip(QStringLiteral("groceries"), 3),
                              imageClip("img", QStringLiteral("i.png"), 2)},
                             10);
    history.setOCRText(QStringLiteral("RECEIPT total"), history.items[4].id());
    history.items[0] = changed(history.items[0], [](Fields& f) { f.sourceApp = QStringLiteral("org.gnome.TextEditor"); });

    // No pins: the pinned-only list is empty.
    EXPECT_TRUE(history.filtered(std::nullopt, QString(), true).isEmpty());

    history.togglePin(history.items[3]);
    history.togglePin(history.items[4]);

    struct Case {
        const char* name;
        std::optional<Kind> kind;
        QString query;
        bool pinnedOnly;
        QList<QString> expected;
    };
    const QString grocery = QStringLiteral("Grocery list");
    const QString link = QStringLiteral("https://example.com");
    const QString resume = QStringLiteral("Résumé.pdf");
    const QString groceries = QStringLiteral("groceries");
    const QString image = QStringLiteral("Image");
    const Case cases[] = {
        {"everything, pinned first", std::nullopt, QString(), false, {groceries, image, grocery, link, resume}},
        {"only spaces is empty", std::nullopt, QStringLiteral("  \t\n "), false, {groceries, image, grocery, link, resume}},
        {"pinned only", std::nullopt, QString(), true, {groceries, image}},
        {"kind", Kind::text, QString(), false, {groceries, grocery}},
        {"kind and pinned", Kind::image, QString(), true, {image}},
        {"case-insensitive", std::nullopt, QStringLiteral("  GROCER "), false, {groceries, grocery}},
        {"recognised text", std::nullopt, QStringLiteral("receipt"), false, {image}},
        {"file paths", std::nullopt, QStringLiteral("ann/rÉsumé"), false, {resume}},
        {"diacritics count", std::nullopt, QStringLiteral("resume"), false, {}},
        {"source application not searched", std::nullopt, QStringLiteral("TextEditor"), false, {}},
        {"kind not searched", std::nullopt, QStringLiteral("link"), false, {}},
        {"no match", std::nullopt, QStringLiteral("zebra"), false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts(history.filtered(c.kind, c.query, c.pinnedOnly)), c.expected) << c.name;
}

TEST(ClipboardHistory, FilteredNeverSearchesTheTextOfASecret)
{
    const QString key = fakeApiKey();
    const ClipboardItem secretWithOcr = changed(textClip(QStringLiteral("deploy ") + key + QStringLiteral(" copy"), 4),
                                                [](Fields& f) { f.ocrText = QStringLiteral("scanned"); });
    ClipboardHistory history({textClip(QStringLiteral("deploy ") + key, 5), secretWithOcr,
                              linkClip(QStringLiteral("https://example.com/?key=") + key, 3)},
                             10);
    // The link holding the same token is found; the secret texts are not.
    EXPECT_EQ(history.filtered(std::nullopt, QStringLiteral("deploy"), false).size(), 0);
    const QList<ClipboardItem> byKey = history.filtered(std::nullopt, key.left(12), false);
    ASSERT_EQ(byKey.size(), 1);
    EXPECT_EQ(byKey[0].kind(), Kind::link);
    // What else a secret clip holds is still searched, but not across its text.
    EXPECT_EQ(ids(history.filtered(std::nullopt, QStringLiteral("scanned"), false)), QList<QUuid>{secretWithOcr.id()});
    EXPECT_TRUE(history.filtered(std::nullopt, QStringLiteral("copy  scanned"), false).isEmpty());

    // An ordinary clip is searched across its parts.
    const ClipboardItem ordinary =
        changed(textClip(QStringLiteral("plain copy"), 1), [](Fields& f) { f.ocrText = QStringLiteral("scanned"); });
    history.add(ordinary);
    EXPECT_EQ(ids(history.filtered(std::nullopt, QStringLiteral("copy scanned"), false)), QList<QUuid>{ordinary.id()});
}

TEST(ClipboardHistory, FilteredUnderTheUserLocale)
{
    ClipboardHistory history({textClip(QStringLiteral("İSTANBUL"), 3), textClip(QStringLiteral("ISPARTA"), 2),
                              textClip(QStringLiteral("STRASSE"), 1)},
                             10);
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    // Under Turkish rules the capital I is the dotless ı, and the dotted İ is i.
    EXPECT_EQ(texts(history.filtered(std::nullopt, QStringLiteral("isp"), false, english)),
              (QList<QString>{QStringLiteral("ISPARTA")}));
    EXPECT_TRUE(history.filtered(std::nullopt, QStringLiteral("isp"), false, turkish).isEmpty());
    EXPECT_EQ(texts(history.filtered(std::nullopt, QStringLiteral("ıspa"), false, turkish)),
              (QList<QString>{QStringLiteral("ISPARTA")}));
    EXPECT_EQ(texts(history.filtered(std::nullopt, QStringLiteral("ist"), false, turkish)),
              (QList<QString>{QStringLiteral("İSTANBUL")}));
    EXPECT_EQ(texts(history.filtered(std::nullopt, QStringLiteral("straße"), false, english)),
              (QList<QString>{QStringLiteral("STRASSE")}));
}

TEST(ClipboardHistory, JsonRoundTrip)
{
    ClipboardHistory history({textClip(QStringLiteral("a"), 3.5), fileClip({QStringLiteral("/x")}, 2),
                              imageClip("png", QStringLiteral("i.png"), 1)},
                             100);
    history.togglePin(history.items[1]);
    history.togglePin(history.items[2]);
    const Json json = parse(encodeDocument(history));
    EXPECT_EQ(json["limit"], 100);
    EXPECT_EQ(json["items"].size(), 3u);
    EXPECT_EQ(json["items"][0]["text"], "a");
    EXPECT_EQ(json["pinnedHashes"].size(), 2u);
    EXPECT_EQ(decodeDocument<ClipboardHistory>(encodeDocument(history)), history);
}

TEST(ClipboardHistory, JsonReadingFailsAsAWhole)
{
    const Json clip = parse(encodeDocument(textClip(QStringLiteral("a"), 1)));
    Json badClip = clip;
    badClip["kind"] = "video";
    const Json valid = {{"items", Json::array({clip, clip})}, {"limit", 100}};
    EXPECT_EQ(decode<ClipboardHistory>(valid).items.size(), 2);

    Json nullPins = valid;
    nullPins["pinnedHashes"] = nullptr;
    EXPECT_EQ(decode<ClipboardHistory>(nullPins).pinnedHashes, std::nullopt);
    Json emptyPins = valid;
    emptyPins["pinnedHashes"] = Json::array();
    EXPECT_EQ(decode<ClipboardHistory>(emptyPins).pinnedHashes, QSet<QString>{});

    const std::function<void(Json&)> breakages[] = {
        [&](Json& j) { j["items"][1] = badClip; },
        [](Json& j) { j["items"][0].erase("contentHash"); },
        [](Json& j) { j.erase("items"); },
        [](Json& j) { j["items"] = nullptr; },
        [](Json& j) { j.erase("limit"); },
        [](Json& j) { j["limit"] = nullptr; },
        [](Json& j) { j["limit"] = 1.5; },
        [](Json& j) { j["pinnedHashes"] = Json::array({1}); },
        [](Json& j) { j = Json::array(); },
    };
    for (const auto& breakage : breakages) {
        Json broken = valid;
        breakage(broken);
        EXPECT_THROW(decode<ClipboardHistory>(broken), DecodeError) << broken.dump();
    }
    EXPECT_EQ(tryDecodeDocument<ClipboardHistory>(QByteArray("{\"items\":[{\"kind\":\"text\"}],\"limit\":1}")),
              std::nullopt);
}
