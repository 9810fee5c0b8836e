#include "FakeFrontmostApplication.hpp"
#include "FakePasteboard.hpp"
#include "FakeSyntheticInput.hpp"
#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "shell/ToolSession.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "tools/information/EmojiPage.hpp"
#include "tools/information/EmojiService.hpp"

#include "EmojiCatalog.hpp"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

constexpr qint64 ownProcess = 4242;

QString recentsPath()
{
    return App::supportDirectory() + QStringLiteral("/") + QLatin1String(EmojiService::recentsFile);
}

std::optional<QStringList> storedRecents()
{
    QFile file(recentsPath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return JSONCoding::tryDecodeDocument<QStringList>(file.readAll());
}

// Emoji made of the private use area, so that any number of distinct ones can be made.
QStringList numbered(int from, int count)
{
    QStringList list;
    for (int i = from; i < from + count; ++i)
        list << QString(QChar(0xE000 + i));
    return list;
}

class EmojiServiceTest : public ::testing::Test {
public:
    EmojiServiceTest()
    {
        input.clock = &scheduler;
        input.frontmost = &frontmost;
        // The editor the user works in comes to the front whenever it is asked to.
        frontmost.onActivate = [this](const AppProcess& app) { frontmost.front = app; };
    }

    std::unique_ptr<EmojiService> make()
    {
        EmojiService::Options options;
        options.scheduler = &scheduler;
        options.saves = &saves;
        options.processId = ownProcess;
        return std::make_unique<EmojiService>(EmojiService::Facilities{pasteboard, frontmost, input}, std::move(options));
    }

    // The user works in the editor, then the panel (this process) takes the focus.
    void openPanelOverEditor()
    {
        frontmost.bringToFront(editor);
        frontmost.bringToFront(FakeFrontmostApplication::app(ownProcess, "org.quillmaren.Quillmaren", false));
    }

    TemporaryHome home;
    ManualScheduler scheduler;
    FakePasteboard pasteboard;
    FakeFrontmostApplication frontmost;
    FakeSyntheticInput input;
    InlineWorkQueue saves;
    const AppProcess editor = FakeFrontmostApplication::app(77, "org.example.Editor");
};

} // namespace

TEST_F(EmojiServiceTest, RecentsAreNewestFirstWithoutDuplicatesAndAtMost24)
{
    struct Case {
        const char* name;
        QStringList before;
        QString inserted;
        QStringList after;
    };
    const QStringList full = numbered(0, 24);
    const Case cases[] = {
        {"a first one", {}, "😀", {"😀"}},
        {"a new one in front", {"🐱", "🐶"}, "😀", {"😀", "🐱", "🐶"}},
        {"24 and a new one: the oldest goes", full, "😀", QStringList{"😀"} + full.first(23)},
        {"one from the middle moves to the front", {"🐱", "😀", "🐶"}, "😀", {"😀", "🐱", "🐶"}},
        {"the last of 24 moves to the front", full, full.last(), QStringList{full.last()} + full.first(23)},
        {"the first one again", {"😀", "🐱"}, "😀", {"😀", "🐱"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(AtomicFile::write(recentsPath(), JSONCoding::encodeDocument(c.before)));
        auto service = make();
        ASSERT_EQ(service->recents(), c.before) << c.name;
        QSignalSpy changes(service.get(), &EmojiService::recentsChanged);
        const int savesBefore = saves.jobsQueued;
        service->insert(c.inserted);
        EXPECT_EQ(service->recents(), c.after) << c.name;
        EXPECT_EQ(changes.size(), 1) << c.name << ": told every time, also when the list stays equal";
        EXPECT_EQ(saves.jobsQueued, savesBefore + 1) << c.name;
        EXPECT_EQ(storedRecents(), c.after) << c.name;
    }
}

TEST_F(EmojiServiceTest, TheSameEmojiAgainStillSavesButDoesNotAnnounceTheLastInserted)
{
    auto service = make();
    service->insert("😀");
    QFile::remove(recentsPath());
    QSignalSpy last(service.get(), &EmojiService::lastInsertedChanged);
    service->insert("😀");
    EXPECT_EQ(last.size(), 0);
    EXPECT_EQ(storedRecents(), QStringList{"😀"}) << "written again";
}

TEST_F(EmojiServiceTest, AStoredListIsCleanedWhenRead)
{
    struct Case {
        const char* name;
        QByteArray file;
        QStringList loaded;
    };
    const QStringList thirty = numbered(0, 30);
    const Case cases[] = {
        {"duplicates: the first of each stays", R"(["😀","🐱","😀","🐶","🐱"])", {"😀", "🐱", "🐶"}},
        {"more than 24: the newest 24", JSONCoding::encodeDocument(thirty), thirty.first(24)},
        {"duplicates do not count towards the 24",
         JSONCoding::encodeDocument(numbered(0, 10) + numbered(0, 10) + numbered(10, 20)), numbered(0, 24)},
        {"not a list of texts", R"({"recents":["😀"]})", {}},
        {"a number among the texts", R"(["😀",5])", {}},
        {"not JSON", "😀😀", {}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(AtomicFile::write(recentsPath(), c.file));
        auto service = make();
        EXPECT_EQ(service->recents(), c.loaded) << c.name;
    }
    EXPECT_EQ(EmojiService::cleanedRecents({}), QStringList());
}

TEST_F(EmojiServiceTest, NotTrustedTheEmojiIsOnlyCopied)
{
    input.trusted = false;
    auto service = make();
    openPanelOverEditor();
    service->insert("🎉");
    scheduler.advance(1);
    ASSERT_EQ(pasteboard.writes.size(), 1);
    EXPECT_EQ(pasteboard.writes.first().text, QStringLiteral("🎉"));
    EXPECT_TRUE(input.posted.isEmpty());
    EXPECT_TRUE(frontmost.activations.isEmpty()) << "no window is touched";
    EXPECT_EQ(service->lastInserted(), QStringLiteral("🎉"));
    EXPECT_FALSE(service->lastWasPasted());
    EXPECT_FALSE(service->canInsertDirectly());
    EXPECT_EQ(EmojiPage::statusText(service->lastInserted(), service->lastWasPasted()), QStringLiteral("Copied 🎉"));
}

TEST_F(EmojiServiceTest, TrustedTheFocusGoesBackAndCtrlVFollows80msLater)
{
    auto service = make();
    openPanelOverEditor();
    const double start = scheduler.now().sinceReference;
    service->insert("🎉");
    ASSERT_EQ(pasteboard.writes.size(), 1) << "the clipboard first";
    EXPECT_EQ(frontmost.activations, QList<AppProcess>{editor}) << "the window active before the panel";
    EXPECT_TRUE(input.posted.isEmpty());
    EXPECT_FALSE(service->lastWasPasted()) << "copied until the keystroke is out";

    scheduler.advance(0.079);
    EXPECT_TRUE(input.posted.isEmpty());
    scheduler.advance(0.001);
    ASSERT_EQ(input.posted.size(), 1);
    EXPECT_EQ(input.posted.first().keystroke, Keystroke::paste());
    EXPECT_EQ(input.posted.first().processId, editor.processId);
    EXPECT_NEAR(input.posted.first().at - start, EmojiService::pasteDelay, 1e-6);
    EXPECT_TRUE(service->lastWasPasted());
    EXPECT_EQ(EmojiPage::statusText(service->lastInserted(), service->lastWasPasted()), QStringLiteral("Inserted 🎉"));
}

TEST_F(EmojiServiceTest, InsertedOnlyWhenTheKeystrokeWasPosted)
{
    struct Case {
        const char* name;
        std::function<void(EmojiServiceTest&)> arrange;
        bool activates;
    };
    const Case cases[] = {
        {"the key events cannot be posted", [](EmojiServiceTest& t) { t.input.failPosts = true; }, true},
        {"the window does not come to the front",
         [](EmojiServiceTest& t) { t.frontmost.onActivate = nullptr; }, true},
        {"the editor has quit meanwhile", [](EmojiServiceTest& t) { t.frontmost.terminated.insert(t.editor.processId); },
         false},
        {"no window was ever active but the panel",
         [](EmojiServiceTest& t) {
             t.frontmost.front = FakeFrontmostApplication::app(ownProcess, "org.quillmaren.Quillmaren", false);
         },
         false},
    };
    for (const Case& c : cases) {
        input.failPosts = false;
        frontmost.onActivate = [this](const AppProcess& app) { frontmost.front = app; };
        frontmost.terminated.clear();
        frontmost.activations.clear();
        input.posted.clear();
        frontmost.front.reset();
        auto service = make();
        if (QByteArray(c.name) != "no window was ever active but the panel")
            openPanelOverEditor();
        c.arrange(*this);
        service->insert("🎉");
        scheduler.advance(1);
        EXPECT_EQ(pasteboard.text(), QStringLiteral("🎉")) << c.name;
        EXPECT_TRUE(input.posted.isEmpty()) << c.name;
        EXPECT_EQ(frontmost.activations.size(), c.activates ? 1 : 0) << c.name;
        EXPECT_FALSE(service->lastWasPasted()) << c.name;
    }
}

TEST_F(EmojiServiceTest, WithoutAnnouncementsTheWindowInFrontAsThePageAppearsIsTheTarget)
{
    // No window manager tells of activations: the front is only what the window system says now.
    auto service = make();
    frontmost.front = editor;
    service->refreshPasteTarget(); // the page appears while the editor is in front
    frontmost.front = FakeFrontmostApplication::app(ownProcess, "org.quillmaren.Quillmaren", false); // a click on the panel
    service->refreshPasteTarget(); // the panel's own window is never the target
    service->insert("🎉");
    scheduler.advance(EmojiService::pasteDelay);
    EXPECT_EQ(frontmost.activations, QList<AppProcess>{editor});
    ASSERT_EQ(input.posted.size(), 1);
    EXPECT_EQ(input.posted.first().processId, editor.processId);
    EXPECT_TRUE(service->lastWasPasted());
}

TEST_F(EmojiServiceTest, AKeystrokeOfAnEarlierInsertionDoesNotClaimTheLaterOne)
{
    auto service = make();
    openPanelOverEditor();
    service->insert("🎉");
    scheduler.advance(0.05);
    service->insert("🐱");
    scheduler.advance(0.04); // the first keystroke goes out now
    ASSERT_EQ(input.posted.size(), 1);
    EXPECT_FALSE(service->lastWasPasted()) << "the 🐱 is not pasted yet";
    scheduler.advance(0.05);
    EXPECT_EQ(input.posted.size(), 2);
    EXPECT_TRUE(service->lastWasPasted());
}

TEST(EmojiPageResults, TheGridFollowsTheQueryAndTheFlagsFilter)
{
    const QList<EmojiEntry> catalogue{
        {"😀", "grinning face smile", false},
        {"🐱", "cat face", false},
        {"🐸", "frog face", false},
        {"🇫🇷", "flag france", true},
        {"🇨🇦", "flag canada", true},
    };
    const QStringList recents{"🐸", "🇨🇦"};
    struct Case {
        const char* name;
        const char* query;
        bool onlyFlags;
        QStringList shown;
        int recentCount;
    };
    const Case cases[] = {
        {"empty query, flags off: recents, then every other emoji", "", false, {"🐸", "🇨🇦", "😀", "🐱", "🐸"}, 2},
        {"empty query, flags on: only flags, no recents", "", true, {"🇫🇷", "🇨🇦"}, 0},
        {"spaces only: no recents, the whole catalogue", "   ", false, {"😀", "🐱", "🐸", "🇫🇷", "🇨🇦"}, 0},
        {"spaces only with flags on: still the whole catalogue", "   ", true, {"😀", "🐱", "🐸", "🇫🇷", "🇨🇦"}, 0},
        {"a query searches flags and others alike", "fr", false, {"🐸", "🇫🇷"}, 0},
        {"also with the filter on", "fr", true, {"🐸", "🇫🇷"}, 0},
        {"every word must be found, case aside", "FACE Cat", false, {"🐱"}, 0},
        {"no match: an empty grid", "unicorn", false, {}, 0},
    };
    for (const Case& c : cases) {
        const QList<EmojiPage::Cell> cells = EmojiPage::cells(QString::fromUtf8(c.query), c.onlyFlags, recents, catalogue);
        QStringList shown;
        int recent = 0;
        for (const EmojiPage::Cell& cell : cells) {
            shown << cell.emoji;
            if (cell.isRecent) {
                ++recent;
                EXPECT_TRUE(cell.help.isEmpty()) << c.name << ": a recent emoji has no tooltip";
            } else {
                EXPECT_FALSE(cell.help.isEmpty()) << c.name << ": a result shows its keywords";
            }
        }
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(recent, c.recentCount) << c.name;
    }
}

TEST(EmojiPageResults, TheRealCatalogueSplitsIntoFlagsAndTheRest)
{
    const QList<EmojiEntry>& all = EmojiCatalog::all();
    const QList<EmojiEntry> others = EmojiPage::results({}, false, all);
    const QList<EmojiEntry> flags = EmojiPage::results({}, true, all);
    EXPECT_EQ(others.size() + flags.size(), all.size());
    EXPECT_FALSE(flags.isEmpty());
    EXPECT_TRUE(std::all_of(flags.begin(), flags.end(), [](const EmojiEntry& e) { return e.isFlag; }));
    EXPECT_TRUE(std::none_of(others.begin(), others.end(), [](const EmojiEntry& e) { return e.isFlag; }));
}
