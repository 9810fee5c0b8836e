// Clicks on listed clips, the selection and its paste, Ctrl+digit, the clip menu and saving a
// clip as a snippet, over a clipboard service in virtual time.
#include "../../QuillmarenCore/ClipboardFixtures.hpp"
#include "ClipboardTesting.hpp"
#include "clipboard/ClipActions.hpp"
#include "clipboard/ClipMenu.hpp"

#include <gtest/gtest.h>

using namespace ClipboardFixtures;

namespace {

const AppProcess editorApp = FakeFrontmostApplication::app(30, QStringLiteral("org.example.editor"));

class ClipActionsTest : public ::testing::Test, public ClipboardTesting {
protected:
    void SetUp() override
    {
        frontmost.front = editorApp;
        ClipboardService& clipboard = make();
        clipboard.setHistory(ClipboardHistory({a, b, c}, 100));
        actions = std::make_unique<ClipActions>();
        actions->setClipboard(&clipboard);
        list({a, b, c});
    }
    void TearDown() override { actions.reset(); }

    void list(const QList<ClipboardItem>& clips)
    {
        QStringList ids;
        for (const ClipboardItem& clip : clips)
            ids.append(id(clip));
        actions->setListedIDs(ids);
    }
    static QString id(const ClipboardItem& clip) { return JSONCoding::uuidText(clip.id()); }
    QStringList writtenTexts() const
    {
        QStringList texts;
        for (const PasteboardContent& content : pasteboard.writes)
            texts << content.text.value_or(QStringLiteral("<no text>"));
        return texts;
    }
    QStringList historyTexts() const
    {
        QStringList texts;
        for (const ClipboardItem& clip : service->history().items)
            texts << clip.text().value_or(QString());
        return texts;
    }
    QString message() const { return service->actionMessage().value_or(QString()); }

    ClipboardItem a = textClip(QStringLiteral("alpha"), 3);
    ClipboardItem b = textClip(QStringLiteral("beta"), 2);
    ClipboardItem c = textClip(QStringLiteral("gamma"), 1);
    std::unique_ptr<ClipActions> actions;
};

TEST_F(ClipActionsTest, ClickTable)
{
    struct Click {
        const ClipboardItem* clip;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    struct Case {
        const char* name;
        QList<Click> clicks;
        bool optionKeyPressed = false;
        QStringList selection;      // texts, in the order selected
        QStringList written;        // texts put on the clipboard
        QStringList history;        // what stays in the history
        QString marked;             // the text of the marked clip
    };
    const QList<Case> cases{
        {"a plain click copies and marks", {{&a}}, false, {}, {"alpha"}, {"alpha", "beta", "gamma"}, "alpha"},
        {"Ctrl+click with no selection selects", {{&b, Qt::ControlModifier}}, false, {"beta"}, {}, {"alpha", "beta", "gamma"}, ""},
        {"a plain click then adds to the selection", {{&b, Qt::ControlModifier}, {&a}}, false, {"beta", "alpha"}, {}, {"alpha", "beta", "gamma"}, ""},
        {"and a click on a selected clip removes it", {{&b, Qt::ControlModifier}, {&a}, {&b}}, false, {"alpha"}, {}, {"alpha", "beta", "gamma"}, ""},
        {"with a selection Alt+click toggles too", {{&b, Qt::ControlModifier}, {&c, Qt::AltModifier}}, false, {"beta", "gamma"}, {}, {"alpha", "beta", "gamma"}, ""},
        {"Alt+click deletes without a mark", {{&b, Qt::AltModifier}}, false, {}, {}, {"alpha", "gamma"}, ""},
        {"the panel's Alt state deletes too", {{&c}}, true, {}, {}, {"alpha", "beta"}, ""},
        {"Ctrl wins over Alt", {{&c, Qt::ControlModifier | Qt::AltModifier}}, false, {"gamma"}, {}, {"alpha", "beta", "gamma"}, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetUp();
        pasteboard.writes.clear();
        actions->setOptionKeyPressed(test.optionKeyPressed);
        for (const Click& click : test.clicks)
            actions->click(id(*click.clip), click.modifiers);
        QStringList selection;
        for (const QString& selected : actions->selection())
            selection << service->item(selected)->text().value_or(QString());
        EXPECT_EQ(selection, test.selection);
        EXPECT_EQ(writtenTexts(), test.written);
        EXPECT_EQ(historyTexts(), test.history);
        const auto marked = service->item(actions->copiedID());
        EXPECT_EQ(marked ? marked->text().value_or(QString()) : QString(), test.marked);
        EXPECT_EQ(service->deletedCount(), test.history.size() < 3 ? 1 : 0);
        TearDown();
    }
}

TEST_F(ClipActionsTest, ThePlainClickCopiesOrPastesAsTheSettingSays)
{
    actions->click(id(a), Qt::NoModifier);
    EXPECT_EQ(message(), QStringLiteral("Copied"));
    EXPECT_TRUE(keys.posted.isEmpty());

    actions->setPasteOnClick(true);
    frontmost.onActivate = [this](const AppProcess& app) { frontmost.front = app; };
    actions->click(id(b), Qt::NoModifier);
    scheduler.advance(1);
    EXPECT_EQ(writtenTexts(), (QStringList{"alpha", "beta"}));
    EXPECT_EQ(message(), QStringLiteral("Paste sent"));
    EXPECT_EQ(keys.posted.size(), 1);
}

TEST_F(ClipActionsTest, TheMarkClearsOnlyItsOwnClick)
{
    // A, then B 0.5 s later: the mark moves to B and goes 1.4 s after B's click.
    actions->click(id(a), Qt::NoModifier);
    scheduler.advance(0.5);
    actions->click(id(b), Qt::NoModifier);
    EXPECT_EQ(actions->copiedID(), id(b));
    scheduler.advance(1.0);
    EXPECT_EQ(actions->copiedID(), id(b)) << "A's timer leaves B's mark alone";
    scheduler.advance(0.39);
    EXPECT_EQ(actions->copiedID(), id(b));
    scheduler.advance(0.02);
    EXPECT_EQ(actions->copiedID(), QString());

    // A twice, 1 s apart: the first click's timer ends the mark.
    actions->click(id(a), Qt::NoModifier);
    scheduler.advance(1.0);
    actions->click(id(a), Qt::NoModifier);
    scheduler.advance(0.39);
    EXPECT_EQ(actions->copiedID(), id(a));
    scheduler.advance(0.02);
    EXPECT_EQ(actions->copiedID(), QString());
}

TEST_F(ClipActionsTest, TheSelectionCountsAndPastesOnlyListedClipsInListOrder)
{
    actions->toggleSelection(id(c));
    actions->toggleSelection(id(a));
    EXPECT_EQ(actions->selectedItems(), (QStringList{id(a), id(c)}));
    EXPECT_EQ(actions->selectedItems().size(), 2);

    // A search hides A: it stays selected but is not counted; the search cleared, it is back.
    list({b, c});
    EXPECT_EQ(actions->selectedItems(), QStringList{id(c)});
    EXPECT_EQ(actions->selection().size(), 2);
    list({a, b, c});
    EXPECT_EQ(actions->selectedItems().size(), 2);

    // Every selected clip hidden: nothing is pasted and the selection stays.
    list({b});
    actions->pasteTogether();
    EXPECT_TRUE(pasteboard.writes.isEmpty());
    EXPECT_TRUE(actions->hasSelection());

    list({a, b, c});
    actions->pasteTogether();
    EXPECT_EQ(writtenTexts(), (QStringList{"alpha\ngamma"}));
    EXPECT_FALSE(actions->hasSelection());
}

TEST_F(ClipActionsTest, PasteEachEmptiesTheSelectionWhateverTheOutcome)
{
    keys.trusted = false;
    actions->toggleSelection(id(b));
    actions->pasteEach();
    EXPECT_EQ(message(), QStringLiteral("Enable Accessibility to paste directly."));
    EXPECT_FALSE(actions->hasSelection());
}

TEST_F(ClipActionsTest, CtrlDigitPastesTheListedClipWhateverTheClickSetting)
{
    list({c, a});
    EXPECT_FALSE(actions->pasteListed(3));
    EXPECT_TRUE(pasteboard.writes.isEmpty());

    frontmost.onActivate = [this](const AppProcess& app) { frontmost.front = app; };
    EXPECT_TRUE(actions->pasteListed(2));
    scheduler.advance(1);
    EXPECT_EQ(writtenTexts(), QStringList{"alpha"});
    EXPECT_EQ(keys.posted.size(), 1) << "pasted although paste on click is off";
    EXPECT_EQ(actions->copiedID(), QString());
    EXPECT_FALSE(actions->pasteListed(0));
    EXPECT_FALSE(actions->pasteListed(10));
}

TEST(ClipMenuTest, EntriesPerKind)
{
    const auto titles = [](const ClipboardItem& clip, bool selected, bool pinned) {
        QStringList list;
        for (const ClipMenu::Entry& entry : ClipMenu::entries(clip, selected, pinned))
            list << (entry.action == ClipMenu::Action::separator ? QStringLiteral("-") : entry.title);
        return list;
    };
    const ClipboardItem text = textClip(QStringLiteral("hello"));
    EXPECT_EQ(titles(text, false, false), (QStringList{"Copy", "Paste into Previous App", "Paste as Plain Text",
                                                       "Save as Snippet", "Select", "Pin", "-", "Delete"}));
    EXPECT_EQ(titles(text, true, true), (QStringList{"Copy", "Paste into Previous App", "Paste as Plain Text",
                                                     "Save as Snippet", "Deselect", "Unpin", "-", "Delete"}));
    EXPECT_EQ(titles(textClip(fakeApiKey()), false, false),
              (QStringList{"Copy", "Paste into Previous App", "Paste as Plain Text", "Select", "Pin", "-", "Delete"}));
    EXPECT_EQ(titles(linkClip(QStringLiteral("https://example.org")), false, false),
              (QStringList{"Copy", "Paste into Previous App", "Paste as Plain Text", "Select", "Pin", "-", "Delete"}));
    EXPECT_EQ(titles(imageClip("png", QStringLiteral("a.png")), false, false),
              (QStringList{"Copy", "Paste into Previous App", "Copy Text in Image", "Select", "Pin", "-", "Delete"}));
    EXPECT_EQ(titles(fileClip({QStringLiteral("/tmp/a.txt")}), false, false),
              (QStringList{"Copy", "Paste into Previous App", "Select", "Pin", "-", "Delete"}));

    const QList<ClipMenu::Entry> entries = ClipMenu::entries(text, false, false);
    for (const ClipMenu::Entry& entry : entries)
        EXPECT_EQ(entry.destructive, entry.action == ClipMenu::Action::deleteClip) << entry.title.toStdString();
}

TEST_F(ClipActionsTest, MenuEntriesFollowTheSelectionAndPinsAndRunByName)
{
    const auto titleOf = [this](const QString& action) {
        for (const QVariant& entry : actions->menuEntries(id(b))) {
            if (entry.toMap().value("action") == action)
                return entry.toMap().value("title").toString();
        }
        return QString();
    };
    EXPECT_EQ(titleOf("toggleSelection"), QStringLiteral("Select"));
    actions->triggerMenuEntry(id(b), QStringLiteral("toggleSelection"));
    EXPECT_EQ(titleOf("toggleSelection"), QStringLiteral("Deselect"));
    actions->triggerMenuEntry(id(b), QStringLiteral("togglePin"));
    EXPECT_EQ(titleOf("togglePin"), QStringLiteral("Unpin"));

    actions->triggerMenuEntry(id(c), QStringLiteral("copy"));
    EXPECT_EQ(writtenTexts(), QStringList{"gamma"});
    EXPECT_EQ(actions->copiedID(), QString()) << "the menu's copy sets no mark";

    actions->triggerMenuEntry(id(c), QStringLiteral("delete"));
    EXPECT_FALSE(service->item(id(c)));
    EXPECT_EQ(service->deletedCount(), 1);
    EXPECT_TRUE(actions->menuEntries(id(c)).isEmpty());

    actions->triggerMenuEntry(id(a), QStringLiteral("no such action"));
    EXPECT_EQ(writtenTexts(), QStringList{"gamma"});
}

TEST_F(ClipActionsTest, SaveAsSnippetKeepsTheTextOfATextClip)
{
    const ClipboardItem lines = textClip(QStringLiteral("\n\nDear Sam,\nthanks"));
    const ClipboardItem file = fileClip({QStringLiteral("/tmp/a.txt")});
    service->setHistory(ClipboardHistory({lines, file}, 100));

    actions->saveAsSnippet(id(file));
    EXPECT_TRUE(service->snippets()->items().isEmpty());
    EXPECT_EQ(message(), QString());

    actions->saveAsSnippet(id(lines));
    ASSERT_EQ(service->snippets()->items().size(), 1);
    EXPECT_EQ(service->snippets()->items().first().name, QStringLiteral("Dear Sam,"));
    EXPECT_EQ(service->snippets()->items().first().text, *lines.text());
    EXPECT_EQ(message(), QStringLiteral("Saved as snippet"));
}

TEST_F(ClipActionsTest, PasteOnClickIsAUserDefaultThatEveryInstanceFollows)
{
    ClipActions other;
    EXPECT_FALSE(other.pasteOnClick());
    actions->setPasteOnClick(true);
    EXPECT_TRUE(other.pasteOnClick());
    EXPECT_TRUE(UserDefaults::standard().boolValue(QStringLiteral("clipboardPasteOnClick"), false));
    other.setPasteOnClick(false);
    EXPECT_FALSE(actions->pasteOnClick());
}

} // namespace
