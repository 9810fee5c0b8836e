// Writing clips back, direct paste, paste together and paste each, in virtual time.
#include "../../QuillmarenCore/ClipboardFixtures.hpp"
#include "ClipboardTesting.hpp"

#include <gtest/gtest.h>

using namespace ClipboardFixtures;

namespace {

const AppProcess editor = FakeFrontmostApplication::app(30, QStringLiteral("org.example.editor"));
const AppProcess panel{ClipboardTesting::ownProcess, QStringLiteral("org.quillmaren.Quillmaren"), false, 1};

AppProcess pastingBy(AppProcess::PasteStyle style)
{
    AppProcess app = editor;
    app.pasteStyle = style;
    return app;
}

class ClipboardPasteTest : public ::testing::Test, public ClipboardTesting {
public:
    // The editor was in front when the watch started; now the panel has the focus. Activation
    // brings the editor to the front at once unless a test says otherwise.
    ClipboardService& ready(const AppProcess& previous = editor)
    {
        frontmost.front = previous;
        ClipboardService& clipboard = make();
        clipboard.start();
        frontmost.front = panel;
        frontmost.onActivate = [this](const AppProcess& app) { frontmost.front = app; };
        start = scheduler.now().sinceReference;
        return clipboard;
    }
    // A fresh service, keyboard and window system for the next case of a table.
    void resetForCase()
    {
        service.reset();
        keys = FakeSyntheticInput();
        keys.clock = &scheduler;
        keys.frontmost = &frontmost;
        frontmost.terminated.clear();
        frontmost.activationFails = false;
        pasteboard.writes.clear();
        ready();
    }
    QString message() const { return service->actionMessage().value_or(QStringLiteral("<none>")); }
    // The keystrokes posted, as "V@ms" and "Tab@ms" after the start.
    QStringList keystrokes() const
    {
        QStringList list;
        for (const auto& post : keys.posted) {
            const QString name = post.keystroke == Keystroke::paste() ? QStringLiteral("V")
                : post.keystroke == Keystroke::tab()                  ? QStringLiteral("Tab")
                : post.keystroke == Keystroke::pasteSelection()       ? QStringLiteral("Shift+Insert")
                                                                      : QStringLiteral("?");
            list << name + u'@' + QString::number(qRound((post.at - start) * 1000));
        }
        return list;
    }
    QStringList writtenTexts() const
    {
        QStringList list;
        for (const PasteboardContent& content : pasteboard.writes)
            list << content.text.value_or(QStringLiteral("<no text>"));
        return list;
    }

    double start = 0;
};

} // namespace

TEST_F(ClipboardPasteTest, PasteEachOfThreeClipsPostsVTabVTabVWithItsPauses)
{
    ClipboardService& clipboard = ready();
    clipboard.pasteEach({textClip(QStringLiteral("one")), textClip(QStringLiteral("two")), textClip(QStringLiteral("three"))});
    scheduler.advance(2);
    // First look after 30 ms finds the editor in front; 80 ms after each write the paste, then
    // 150 ms, Tab, 150 ms before the next clip; nothing after the last.
    EXPECT_EQ(keystrokes(), (QStringList{"V@110", "Tab@260", "V@490", "Tab@640", "V@870"}));
    EXPECT_EQ(writtenTexts(), (QStringList{"one", "two", "three"}));
    for (const auto& post : keys.posted)
        EXPECT_EQ(post.processId, editor.processId);
    EXPECT_EQ(message(), QStringLiteral("Pasted 3 clips"));
    EXPECT_EQ(frontmost.activations, QList<AppProcess>{editor});

    scheduler.advance(ClipboardService::pollInterval);
    EXPECT_TRUE(clipboard.history().items.isEmpty()) << "our own writes are never captured";
}

TEST_F(ClipboardPasteTest, DirectPasteMessages)
{
    const struct {
        const char* label;
        std::function<void(ClipboardPasteTest&)> arrange;
        std::function<void(ClipboardPasteTest&)> during; // after the paste started, before the wait ends
        QString message;
        QStringList keystrokes;
    } cases[] = {
        {"pasted", nullptr, nullptr, "Paste sent", {"V@30"}},
        {"no keystrokes possible", [](auto& t) { t.keys.trusted = false; }, nullptr,
         "Copied. Enable Accessibility to paste directly.", {}},
        {"no target", [](auto& t) { t.service->stop(); t.service.reset(); t.frontmost.front = panel; t.make(); }, nullptr,
         "Copied. Switch to a destination app and try again.", {}},
        {"target ended", [](auto& t) { t.frontmost.terminated.insert(editor.processId); }, nullptr,
         "Copied. Switch to a destination app and try again.", {}},
        {"activation fails", [](auto& t) { t.frontmost.activationFails = true; }, nullptr,
         "Copied. Could not focus the destination app.", {}},
        {"target never comes to the front", [](auto& t) { t.frontmost.onActivate = nullptr; }, nullptr,
         "Copied. Paste manually in your destination app.", {}},
        {"the keystroke cannot be posted", [](auto& t) { t.keys.failPosts = true; }, nullptr,
         "Copied. Paste manually in your destination app.", {}},
        {"Emacs, where Ctrl+V scrolls", [](auto& t) { t.service.reset(); t.ready(pastingBy(AppProcess::PasteStyle::shiftInsert)); },
         nullptr, "Paste sent", {"Shift+Insert@30"}},
        {"gvim, which has no paste key", [](auto& t) { t.service.reset(); t.ready(pastingBy(AppProcess::PasteStyle::byHand)); },
         nullptr, "Copied. Paste manually in your destination app.", {}},
        {"another copy during the wait ends silently", [](auto& t) { t.frontmost.onActivate = nullptr; },
         [](auto& t) { t.pasteboard.copyText(QStringLiteral("elsewhere")); }, "Copied", {}},
        {"the target ends during the wait", [](auto& t) { t.frontmost.onActivate = nullptr; },
         [](auto& t) { t.frontmost.terminated.insert(editor.processId); }, "Copied", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        resetForCase();
        if (c.arrange)
            c.arrange(*this);
        service->pasteIntoPreviousApp(textClip(QStringLiteral("payload")));
        EXPECT_EQ(writtenTexts(), QStringList{"payload"}) << "the clip is copied whatever happens";
        if (c.during) {
            scheduler.advance(0.1);
            c.during(*this);
        }
        scheduler.advance(1);
        EXPECT_EQ(message(), c.message);
        EXPECT_EQ(keystrokes(), c.keystrokes);
        EXPECT_FALSE(service->isPasting());
    }
}

TEST_F(ClipboardPasteTest, PasteEachMessages)
{
    const struct {
        const char* label;
        std::function<void(ClipboardPasteTest&)> arrange;
        std::function<void(ClipboardPasteTest&)> during;
        QString message;
        QStringList written;
        QStringList keystrokes;
        double duringAt = 0.3; // seconds after the start
    } cases[] = {
        {"no keystrokes possible", [](auto& t) { t.keys.trusted = false; }, nullptr,
         "Enable Accessibility to paste directly.", {}, {}},
        {"no target", [](auto& t) { t.service.reset(); t.frontmost.front = panel; t.make(); }, nullptr,
         "Switch to a destination app and try again.", {}, {}},
        {"activation fails", [](auto& t) { t.frontmost.activationFails = true; }, nullptr,
         "Could not focus the destination app.", {}, {}},
        {"the target never comes to the front", [](auto& t) { t.frontmost.onActivate = nullptr; }, nullptr,
         "Stopped: the destination app lost focus", {}, {}},
        {"the target loses the front after the first clip", nullptr,
         [](auto& t) { t.frontmost.front = panel; }, "Stopped: the destination app lost focus", {"a"}, {"V@110", "Tab@260"}},
        {"a keystroke that cannot be posted ends the run", [](auto& t) { t.keys.failPosts = true; }, nullptr,
         "Stopped: a keystroke could not be sent to the destination app", {"a"}, {}},
        // The user moves to another window between a clip's write and its keystroke, or before
        // the Tab: nothing is posted there, and the run says why it stopped.
        {"the target loses the front before the clip's keystroke", nullptr,
         [](auto& t) { t.frontmost.front = panel; }, "Stopped: the destination app lost focus", {"a"}, {}, 0.05},
        {"the target loses the front before the Tab", nullptr, [](auto& t) { t.frontmost.front = panel; },
         "Stopped: the destination app lost focus", {"a"}, {"V@110"}, 0.2},
        {"a plain copy cancels the run", nullptr,
         [](auto& t) { t.service->copy(textClip(QStringLiteral("copied"))); }, "Copied", {"a", "copied"},
         {"V@110", "Tab@260"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        resetForCase();
        if (c.arrange)
            c.arrange(*this);
        service->pasteEach({textClip(QStringLiteral("a")), textClip(QStringLiteral("b"))});
        if (c.during) {
            scheduler.advance(c.duringAt);
            c.during(*this);
        }
        scheduler.advance(2);
        EXPECT_EQ(message(), c.message);
        EXPECT_EQ(writtenTexts(), c.written);
        EXPECT_EQ(keystrokes(), c.keystrokes);
    }
}

TEST_F(ClipboardPasteTest, PasteTogetherJoinsTextsOrFilesAndRefusesMixtures)
{
    const ClipboardItem a = textClip(QStringLiteral("a"));
    const ClipboardItem b = linkClip(QStringLiteral("https://example.com/b"));
    const ClipboardItem files1 = fileClip({"/tmp/x", "/tmp/y"});
    const ClipboardItem files2 = fileClip({"/tmp/x"});
    const ClipboardItem picture = imageClip("png", QStringLiteral("P.png"));
    const struct {
        const char* label;
        QList<ClipboardItem> clips;
        std::optional<QString> text;
        QStringList files;
        QString message;
    } cases[] = {
        {"text and link: one text", {a, b}, QStringLiteral("a\nhttps://example.com/b"), {}, "Paste sent"},
        {"files keep duplicates", {files1, files2}, std::nullopt, {"/tmp/x", "/tmp/y", "/tmp/x"}, "Paste sent"},
        {"text and files are refused", {a, files1}, std::nullopt, {},
         "Select only text, or only files, to paste together"},
        {"images are refused", {picture}, std::nullopt, {}, "Select only text, or only files, to paste together"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        service.reset();
        pasteboard.writes.clear();
        ready();
        service->pasteTogether(c.clips);
        scheduler.advance(1);
        EXPECT_EQ(message(), c.message);
        if (!c.text && c.files.isEmpty()) {
            EXPECT_TRUE(pasteboard.writes.isEmpty()) << "the clipboard is untouched";
            continue;
        }
        ASSERT_EQ(pasteboard.writes.size(), 1);
        EXPECT_EQ(pasteboard.writes[0].text, c.text);
        EXPECT_EQ(pasteboard.writes[0].filePaths, c.files);
    }
}

TEST_F(ClipboardPasteTest, AnImageClipWhoseFileIsMissingLeavesTheClipboardAloneAndSendsNothing)
{
    ClipboardService& clipboard = ready();
    const QByteArray png = image(Qt::red);
    writeFile(imagePath(QStringLiteral("THERE.png")), png);

    clipboard.copy(imageClip(png, QStringLiteral("THERE.png")));
    ASSERT_EQ(pasteboard.writes.size(), 1);
    EXPECT_EQ(pasteboard.writes[0].png, png);
    EXPECT_EQ(message(), QStringLiteral("Copied"));

    clipboard.copy(imageClip(png, QStringLiteral("GONE.png")));
    EXPECT_EQ(pasteboard.writes.size(), 1);
    EXPECT_EQ(message(), QStringLiteral("Image file is missing"));

    clipboard.pasteIntoPreviousApp(imageClip(png, QStringLiteral("GONE.png")));
    scheduler.advance(1);
    EXPECT_EQ(message(), QStringLiteral("Image file is missing"));
    EXPECT_TRUE(keys.posted.isEmpty());
    EXPECT_TRUE(frontmost.activations.isEmpty());

    clipboard.pasteEach({textClip(QStringLiteral("first")), imageClip(png, QStringLiteral("GONE.png"))});
    scheduler.advance(2);
    EXPECT_EQ(message(), QStringLiteral("Image file is missing"));
    EXPECT_EQ(keystrokes(), (QStringList{"V@1110", "Tab@1260"})) << "the first clip only";
}

TEST_F(ClipboardPasteTest, WritesPutEachKindOnTheClipboardAndAreNeverCaptured)
{
    ClipboardService& clipboard = ready();
    clipboard.write(textClip(QStringLiteral("text")));
    clipboard.write(linkClip(QStringLiteral("https://example.com")));
    clipboard.write(fileClip({"/tmp/a", "/tmp/b"}));
    clipboard.write(fileClip({}));
    ASSERT_EQ(pasteboard.writes.size(), 4);
    EXPECT_EQ(pasteboard.writes[0].text, QStringLiteral("text"));
    EXPECT_EQ(pasteboard.writes[1].text, QStringLiteral("https://example.com"));
    EXPECT_EQ(pasteboard.writes[2].filePaths, (QStringList{"/tmp/a", "/tmp/b"}));
    EXPECT_TRUE(pasteboard.writes[3].isEmpty());
    scheduler.advance(ClipboardService::pollInterval);
    EXPECT_TRUE(clipboard.history().items.isEmpty());
}
