// The snippets page as drawn: empty states, numbering after a search, Ctrl+digit, the editor card
// opened, switched and saved by clicks.
#include "ClipboardTesting.hpp"
#include "FakeDigitKeys.hpp"
#include "PageHost.hpp"
#include "QtPrinters.hpp"
#include "clipboard/SnippetStore.hpp"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SnippetsViewUi : public PageTest, public ClipboardTesting {
protected:
    SnippetsViewUi()
    {
        frontmost.front = FakeFrontmostApplication::app(30, QStringLiteral("org.example.editor"));
        frontmost.onActivate = [this](const AppProcess& app) { frontmost.front = app; };
        make();
    }

    FakeDigitKeys digitKeys;

    QQuickItem* load(const QString& query = {})
    {
        return loadPage(QStringLiteral("clipboard/SnippetsView.qml"),
                        {{QStringLiteral("clipboard"), QVariant::fromValue(service.get())},
                         {QStringLiteral("digitKeys"), QVariant::fromValue<DigitKeys*>(&digitKeys)},
                         {QStringLiteral("query"), query}},
                        QSize(608, 900));
    }
    // The names and shortcut hints of the rows on screen, top to bottom.
    QStringList rows() const
    {
        QStringList shown;
        for (QQuickItem* row : host.visibleItemsNamedLike(QStringLiteral("snippetRow"))) {
            QQuickItem* hint = PageHost::within(row, QStringLiteral("snippetShortcut"));
            shown << PageHost::within(row, QStringLiteral("snippetName"))->property("text").toString() + u'|'
                    + (PageHost::shown(hint) ? hint->property("text").toString() : QString());
        }
        return shown;
    }
    QQuickItem* rowNamed(const QString& name) const
    {
        for (QQuickItem* row : host.visibleItemsNamedLike(QStringLiteral("snippetRow"))) {
            if (PageHost::within(row, QStringLiteral("snippetName"))->property("text").toString() == name)
                return row;
        }
        return nullptr;
    }
    QString text(const char* name) const { return item(name) ? item(name)->property("text").toString() : QString(); }
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(&host.window(), c.toLatin1());
        host.settle();
    }
};

TEST_F(SnippetsViewUi, EmptyStates)
{
    QQuickItem* page = load();
    ASSERT_TRUE(page);
    EXPECT_EQ(text("snippetCount"), QStringLiteral("0 snippets"));
    EXPECT_TRUE(PageHost::shown(item("snippetsEmptyState")));
    EXPECT_EQ(host.shownTexts(QStringLiteral("emptyStateTitle")), QStringList{"No snippets yet"});
    EXPECT_EQ(host.shownTexts(QStringLiteral("emptyStateMessage")),
              QStringList{"Save text you paste often. Snippets are never deleted automatically."});

    // "New Snippet" shows the list with the card instead, and is off while the card is open.
    host.click(item("newSnippetButton"));
    EXPECT_FALSE(PageHost::shown(item("snippetsEmptyState")));
    EXPECT_TRUE(PageHost::shown(item("newSnippetEditor")));
    EXPECT_FALSE(item("newSnippetButton")->isEnabled());
    host.click(item("cancelSnippetButton"));

    addSnippets(2);
    page->setProperty("query", QStringLiteral("zzz"));
    host.settle();
    EXPECT_EQ(host.shownTexts(QStringLiteral("emptyStateTitle")), QStringList{"No matches"});
    EXPECT_TRUE(host.shownTexts(QStringLiteral("emptyStateMessage")).isEmpty());
    EXPECT_EQ(text("snippetCount"), QStringLiteral("2 snippets"));
}

TEST_F(SnippetsViewUi, NumberingFollowsTheSearchAndCtrlDigitPastesTheListedSnippet)
{
    addSnippets(12);
    QQuickItem* page = load();
    ASSERT_TRUE(page);
    item("snippetList")->setHeight(2000);
    host.settle();
    const QStringList all = rows();
    ASSERT_EQ(all.size(), 12);
    EXPECT_EQ(all.at(0), QStringLiteral("Snippet 12|Ctrl+1"));
    EXPECT_EQ(all.at(8), QStringLiteral("Snippet 4|Ctrl+9"));
    EXPECT_EQ(all.mid(9), (QStringList{"Snippet 3|", "Snippet 2|", "Snippet 1|"}));

    page->setProperty("query", QStringLiteral("Snippet 1"));
    host.settle();
    EXPECT_EQ(rows(), (QStringList{"Snippet 12|Ctrl+1", "Snippet 11|Ctrl+2", "Snippet 10|Ctrl+3", "Snippet 1|Ctrl+4"}));

    QTest::keyClick(&host.window(), Qt::Key_4, Qt::ControlModifier);
    QTest::keyClick(&host.window(), Qt::Key_5, Qt::ControlModifier);
    scheduler.advance(1);
    ASSERT_EQ(pasteboard.writes.size(), 1) << "Ctrl+5 with four listed does nothing";
    EXPECT_EQ(pasteboard.writes.first().text, QStringLiteral("text 1"));
    EXPECT_EQ(keys.posted.size(), 1);
}

// The new snippet's card opens above the first row, in view: its fields are where the user types.
TEST_F(SnippetsViewUi, TheNewSnippetsCardOpensInView)
{
    addSnippets(3);
    QQuickItem* page = load();
    ASSERT_TRUE(page);
    page->setHeight(250); // the panel's page: room for the search, the button and two rows
    host.settle();
    QQuickItem* list = item("snippetList");
    host.click(item("newSnippetButton"));
    host.settle();
    for (const char* name : {"snippetNameField", "snippetTextField"}) {
        SCOPED_TRACE(name);
        QQuickItem* field = item(name);
        ASSERT_TRUE(field);
        const QRectF place = field->mapRectToItem(list, field->boundingRect());
        EXPECT_GE(place.top(), 0);
        EXPECT_LE(place.bottom(), list->height());
    }
}

TEST_F(SnippetsViewUi, AClickShowsTheCopiedMarkForItsTime)
{
    addSnippets(2);
    ASSERT_TRUE(load());
    QQuickItem* row = rowNamed(QStringLiteral("Snippet 1"));
    ASSERT_TRUE(row);
    host.click(PageHost::within(row, QStringLiteral("snippetButton")));
    EXPECT_EQ(pasteboard.writes.size(), 1);
    QQuickItem* mark = PageHost::within(row, QStringLiteral("snippetMark"));
    EXPECT_TRUE(PageHost::shown(mark));
    EXPECT_FALSE(PageHost::shown(PageHost::within(row, QStringLiteral("snippetShortcut"))));
    scheduler.advance(1.5);
    host.settle();
    EXPECT_FALSE(PageHost::shown(mark));
}

TEST_F(SnippetsViewUi, EditorTransitions)
{
    addSnippets(3);
    QQuickItem* page = load();
    ASSERT_TRUE(page);

    // The pencil of "Snippet 3" replaces its row by its card.
    host.click(PageHost::within(rowNamed(QStringLiteral("Snippet 3")), QStringLiteral("editSnippetButton")));
    EXPECT_FALSE(rowNamed(QStringLiteral("Snippet 3")));
    QQuickItem* name = item("snippetNameField");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("Snippet 3"));
    EXPECT_TRUE(PageHost::shown(item("deleteSnippetButton")));
    host.click(name);
    type(QStringLiteral(" draft"));
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("Snippet 3 draft"));

    // A search that hides it keeps the drafts; the card returns with them.
    page->setProperty("query", QStringLiteral("Snippet 2"));
    host.settle();
    EXPECT_FALSE(PageHost::shown(item("snippetEditor")));
    page->setProperty("query", QString());
    host.settle();
    EXPECT_EQ(item("snippetNameField")->property("text").toString(), QStringLiteral("Snippet 3 draft"));

    // The pencil on "Snippet 1" drops those drafts.
    host.click(PageHost::within(rowNamed(QStringLiteral("Snippet 1")), QStringLiteral("editSnippetButton")));
    EXPECT_TRUE(rowNamed(QStringLiteral("Snippet 3")));
    EXPECT_EQ(item("snippetNameField")->property("text").toString(), QStringLiteral("Snippet 1"));
    host.click(item("cancelSnippetButton"));
    EXPECT_EQ(store().items().at(0).name, QStringLiteral("Snippet 3"));

    // A new snippet: Save is off for a blank text; saved, it is at the top named after its text.
    host.click(item("newSnippetButton"));
    EXPECT_FALSE(PageHost::shown(item("deleteSnippetButton")));
    EXPECT_FALSE(item("saveSnippetButton")->isEnabled());
    host.click(item("snippetTextField"));
    type(QStringLiteral("   "));
    EXPECT_FALSE(item("saveSnippetButton")->isEnabled());
    type(QStringLiteral("Hello there"));
    EXPECT_TRUE(item("saveSnippetButton")->isEnabled());
    host.click(item("saveSnippetButton"));
    ASSERT_EQ(store().items().size(), 4);
    EXPECT_EQ(store().items().at(0).name, QStringLiteral("   Hello there")) << "a derived name is not trimmed";
    EXPECT_EQ(store().items().at(0).text, QStringLiteral("   Hello there"));
    EXPECT_FALSE(item("newSnippetEditor"));
    EXPECT_EQ(text("snippetCount"), QStringLiteral("4 snippets"));
}

// A snippet's name and preview start at the row's leading edge, next to its icon, whatever the
// direction of their text: a Hebrew preview was pushed to the right, against the Ctrl+digit hint.
// A name with a line break shows on one line.
TEST_F(SnippetsViewUi, NamesAndPreviewsStartAtTheLeadingEdge)
{
    const struct {
        QString name;
        QString text;
        QString shownName;
        QString shownPreview;
    } cases[] = {
        {QStringLiteral("Greeting"), QStringLiteral("שלום עולם 👨‍👩‍👧 é"), QStringLiteral("Greeting"), QStringLiteral("שלום עולם 👨‍👩‍👧 é")},
        {QStringLiteral("ברכה"), QStringLiteral("مرحبا\nبالعالم"), QStringLiteral("ברכה"), QStringLiteral("مرحبا بالعالم")},
        {QStringLiteral("Thanks"), QStringLiteral("Thank you!"), QStringLiteral("Thanks"), QStringLiteral("Thank you!")},
        {QStringLiteral("Two\nlines"), QStringLiteral("Plain text"), QStringLiteral("Two lines"), QStringLiteral("Plain text")},
    };
    for (const auto& c : cases)
        store().add(c.name, c.text);
    ASSERT_TRUE(load());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownName.toStdString());
        QQuickItem* row = rowNamed(c.shownName);
        ASSERT_TRUE(row);
        QQuickItem* name = PageHost::within(row, QStringLiteral("snippetName"));
        QQuickItem* preview = PageHost::within(row, QStringLiteral("snippetPreview"));
        EXPECT_EQ(preview->property("text").toString(), c.shownPreview);
        for (QQuickItem* line : {name, preview}) {
            EXPECT_EQ(line->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignLeft)) << line->objectName().toStdString();
            EXPECT_FALSE(line->property("truncated").toBool()) << line->objectName().toStdString();
        }
        EXPECT_EQ(name->mapToItem(row, QPointF()).x(), preview->mapToItem(row, QPointF()).x());
    }
}

} // namespace
