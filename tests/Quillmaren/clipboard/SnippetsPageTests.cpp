// The snippets page: its list, numbering and empty states, the editor card's states, and using a
// snippet by click or Ctrl+digit.
#include "ClipboardTesting.hpp"
#include "clipboard/SnippetsPage.hpp"
#include "clipboard/SnippetStore.hpp"

#include <gtest/gtest.h>

namespace {

class SnippetsPageTest : public ::testing::Test, public ClipboardTesting {
protected:
    void SetUp() override
    {
        frontmost.front = FakeFrontmostApplication::app(30, QStringLiteral("org.example.editor"));
        frontmost.onActivate = [this](const AppProcess& app) { frontmost.front = app; };
        ClipboardService& clipboard = make();
        page = std::make_unique<SnippetsPage>();
        page->setClipboard(&clipboard);
    }
    void TearDown() override { page.reset(); }

    SnippetEditor& editor() { return *page->editor(); }
    QStringList shown() const
    {
        QStringList rows;
        for (const QVariant& row : page->rows()) {
            const QVariantMap map = row.toMap();
            rows << map.value("name").toString() + u'|' + map.value("shortcutText").toString();
        }
        return rows;
    }
    QString idOf(int index) { return service->snippets()->items().at(index).idText(); }
    QString message() const { return service->actionMessage().value_or(QString()); }

    std::unique_ptr<SnippetsPage> page;
};

TEST_F(SnippetsPageTest, EmptyStatesAndTheCountOfAllSnippets)
{
    EXPECT_FALSE(page->showsList());
    EXPECT_EQ(page->countText(), QStringLiteral("0 snippets"));
    EXPECT_EQ(page->emptySymbol(), QStringLiteral("bookmark"));
    EXPECT_EQ(page->emptyTitle(), QStringLiteral("No snippets yet"));
    EXPECT_EQ(page->emptyMessage(), QStringLiteral("Save text you paste often. Snippets are never deleted automatically."));

    // "New Snippet" on an empty store shows the list with the card.
    editor().startEditing(QString());
    EXPECT_TRUE(page->showsList());
    editor().cancelEditing();

    addSnippets(2);
    page->setQuery(QStringLiteral("nothing like it"));
    EXPECT_FALSE(page->showsList());
    EXPECT_EQ(page->countText(), QStringLiteral("2 snippets"));
    EXPECT_EQ(page->emptySymbol(), QStringLiteral("magnifyingglass"));
    EXPECT_EQ(page->emptyTitle(), QStringLiteral("No matches"));
    EXPECT_EQ(page->emptyMessage(), QString());
}

TEST_F(SnippetsPageTest, TheFirstNineListedAreNumberedAfterASearchToo)
{
    addSnippets(12);
    const QStringList rows = shown();
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows.at(0), QStringLiteral("Snippet 12|Ctrl+1"));
    EXPECT_EQ(rows.at(8), QStringLiteral("Snippet 4|Ctrl+9"));
    EXPECT_EQ(rows.at(9), QStringLiteral("Snippet 3|"));

    page->setQuery(QStringLiteral("  snippet 1"));
    EXPECT_EQ(shown(), (QStringList{"Snippet 12|Ctrl+1", "Snippet 11|Ctrl+2", "Snippet 10|Ctrl+3", "Snippet 1|Ctrl+4"}));
    EXPECT_EQ(page->countText(), QStringLiteral("12 snippets"));

    // Ctrl+4 pastes the fourth listed snippet, whatever the click setting, and marks nothing.
    EXPECT_TRUE(page->pasteListed(4));
    EXPECT_FALSE(page->pasteListed(5));
    scheduler.advance(1);
    ASSERT_EQ(pasteboard.writes.size(), 1);
    EXPECT_EQ(pasteboard.writes.first().text, QStringLiteral("text 1"));
    EXPECT_EQ(keys.posted.size(), 1);
    EXPECT_EQ(page->copiedID(), QString());
}

TEST_F(SnippetsPageTest, ThePreviewIsOneLine)
{
    EXPECT_EQ(SnippetsPage::preview(QStringLiteral("  Dear Sam,\n\n\tthanks   for\r\nall  ")),
              QStringLiteral("Dear Sam, thanks for all"));
}

TEST_F(SnippetsPageTest, AClickCopiesOrPastesAndMarksTheSnippet)
{
    addSnippets(2);
    page->handleClick(idOf(1));
    ASSERT_EQ(pasteboard.writes.size(), 1);
    EXPECT_EQ(pasteboard.writes.first().text, QStringLiteral("text 1"));
    EXPECT_EQ(message(), QStringLiteral("Copied"));
    EXPECT_TRUE(keys.posted.isEmpty());
    EXPECT_EQ(page->copiedID(), idOf(1));
    EXPECT_EQ(page->markText(), QStringLiteral("Copied"));

    // The other snippet 0.5 s later: the mark moves, and ends 1.4 s after the second click.
    scheduler.advance(0.5);
    page->setPasteOnClick(true);
    page->handleClick(idOf(0));
    EXPECT_EQ(page->copiedID(), idOf(0));
    EXPECT_EQ(page->markText(), QStringLiteral("Selected"));
    scheduler.advance(1.3);
    EXPECT_EQ(page->copiedID(), idOf(0));
    EXPECT_EQ(keys.posted.size(), 1) << "pasted into the application used before";
    scheduler.advance(0.2);
    EXPECT_EQ(page->copiedID(), QString());
}

TEST_F(SnippetsPageTest, TheClipOfASnippet)
{
    const Snippet snippet{QUuid::createUuid(), QStringLiteral("Sig"), QStringLiteral("Best,\nAl")};
    const ClipboardItem clip = SnippetsPage::clip(snippet, Date{1234});
    EXPECT_EQ(clip.kind(), ClipboardItem::Kind::text);
    EXPECT_EQ(clip.text(), snippet.text);
    EXPECT_EQ(clip.contentHash(), QStringLiteral("snippet-") + snippet.idText());
    EXPECT_EQ(clip.contentHash().size(), 8 + 36);
    EXPECT_EQ(clip.copiedAt(), Date{1234});
    EXPECT_NE(clip.id(), snippet.id);
    EXPECT_FALSE(clip.sourceApp());
}

TEST_F(SnippetsPageTest, EditorStates)
{
    addSnippets(3);
    const QString a = idOf(0);
    const QString b = idOf(1);
    const auto state = [this] {
        return QStringLiteral("%1|%2|%3|%4")
            .arg(editor().creating() ? "new" : editor().editingID().isEmpty() ? "closed" : "edit")
            .arg(editor().editingID() == idOf(0) ? "A" : editor().editingID() == idOf(1) ? "B" : "")
            .arg(editor().draftName(), editor().draftText());
    };
    EXPECT_EQ(state(), "closed|||");

    editor().startEditing(a);
    EXPECT_EQ(state(), "edit|A|Snippet 3|text 3");
    editor().setDraftText("changed A");
    // The pencil on B drops A's drafts; nothing is stored.
    editor().startEditing(b);
    EXPECT_EQ(state(), "edit|B|Snippet 2|text 2");
    EXPECT_EQ(store().items().at(0).text, "text 3");

    // A search that hides B keeps its card's state and drafts.
    editor().setDraftName("draft B");
    page->setQuery("Snippet 3");
    EXPECT_EQ(page->rows().size(), 1);
    page->setQuery(QString());
    EXPECT_EQ(state(), "edit|B|draft B|text 2");

    // "New Snippet" closes B's card and never leaves both set.
    editor().startEditing(QString());
    EXPECT_EQ(state(), "new|||");
    EXPECT_FALSE(editor().canSave());
    editor().setDraftText(" \n\t ");
    EXPECT_FALSE(editor().canSave()) << "a text of white space cannot be saved";
    editor().saveDraft();
    EXPECT_EQ(store().items().size(), 3);
    EXPECT_TRUE(editor().creating());

    // Saved with a blank name: at the top, named after its first line; the drafts stay.
    editor().setDraftText("\nFirst line\nsecond line");
    editor().saveDraft();
    EXPECT_EQ(state(), "closed|||\nFirst line\nsecond line");
    EXPECT_EQ(store().items().at(0).name, "First line");

    // Cancel stores nothing; Delete removes the edited snippet.
    editor().startEditing(idOf(1));
    editor().setDraftText("never stored");
    editor().cancelEditing();
    EXPECT_EQ(state().left(7), "closed|");
    EXPECT_EQ(store().items().at(1).text, "text 3");
    const QString doomed = idOf(1);
    editor().startEditing(doomed);
    editor().deleteEditing();
    EXPECT_EQ(state().left(7), "closed|");
    EXPECT_EQ(store().items().size(), 3);
    for (const Snippet& snippet : store().items())
        EXPECT_NE(snippet.idText(), doomed);

    // Editing and saving an existing snippet keeps its place.
    editor().startEditing(idOf(2));
    editor().setDraftName(QString());
    editor().setDraftText("Renamed by its text");
    editor().saveDraft();
    EXPECT_EQ(store().items().at(2).name, "Renamed by its text");

    // An identifier the store does not hold opens nothing.
    editor().startEditing(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(state().left(7), "closed|");
}

TEST_F(SnippetsPageTest, TheRowMenusDeleteLeavesTheEditorAlone)
{
    addSnippets(2);
    editor().startEditing(idOf(0));
    const QString edited = idOf(0);
    page->deleteSnippet(idOf(1));
    EXPECT_EQ(store().items().size(), 1);
    EXPECT_EQ(editor().editingID(), edited);
}

} // namespace
