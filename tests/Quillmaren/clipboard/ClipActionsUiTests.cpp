// Clicks, the selection, Ctrl+digit and the menus on the clipboard page, over a clipboard service
// in virtual time: the click table with its modifiers, the copied mark's timing, the selection bar
// and its keys, the clip menu per kind and the settings menu's excluded applications.
#include "../../QuillmarenCore/ClipboardFixtures.hpp"
#include "ClipboardTesting.hpp"
#include "FakeDigitKeys.hpp"
#include "PageHost.hpp"
#include "TestPanel.hpp"
#include "clipboard/ClipActions.hpp"
#include "shell/AppCatalog.hpp"
#include "shell/ToolSession.hpp"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace ClipboardFixtures;

namespace {

class ClipActionsUi : public PageTest, public ClipboardTesting {
protected:
    ClipActionsUi()
    {
        panel.setSelected(QStringLiteral("clipboard"));
        frontmost.front = FakeFrontmostApplication::app(30, QStringLiteral("org.example.editor"));
        frontmost.onActivate = [this](const AppProcess& app) { frontmost.front = app; };
        make();
    }
    FakeDigitKeys digitKeys;

    QQuickItem* load(const QList<ClipboardItem>& clips)
    {
        service->setHistory(ClipboardHistory(clips, ClipboardService::defaultLimit));
        service->setPageShown(true);
        QQuickItem* page = loadPage(QStringLiteral("clipboard/ClipboardView.qml"),
                                    {{"clipboard", QVariant::fromValue(service.get())},
                                     {"apps", QVariant::fromValue(panel.services()->apps())},
                                     {"digitKeys", QVariant::fromValue<DigitKeys*>(&digitKeys)},
                                     {"vm", QVariant::fromValue(panel.vm())},
                                     {"session", QVariant::fromValue(session())}},
                                    QSize(608, 320));
        host.settle();
        return page;
    }
    ToolSession* session() const { return panel.services()->toolSession(Tool(Tool::clipboard)); }

    QList<QQuickItem*> rows() const { return host.visibleItemsNamedLike(QStringLiteral("clipContainer")); }
    QQuickItem* row(int index) const { return rows().value(index); }
    QString titleOf(QQuickItem* container) const
    {
        return PageHost::within(container, QStringLiteral("clipTitle"))->property("text").toString();
    }
    // A click on the clip's row with these modifiers held.
    void click(int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QQuickItem* button = PageHost::within(row(index), QStringLiteral("clipboardRow"));
        ASSERT_TRUE(button);
        const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mouseMove(&host.window(), centre);
        host.settle();
        QTest::mouseClick(&host.window(), Qt::LeftButton, modifiers, centre);
        host.settle();
    }
    // The titles of the rows that show the copied mark.
    QStringList marked() const
    {
        QStringList titles;
        for (QQuickItem* container : rows()) {
            if (PageHost::shown(PageHost::within(container, QStringLiteral("copiedMark"))))
                titles << titleOf(container);
        }
        return titles;
    }
    QString selectionCount() const { return host.shownTexts(QStringLiteral("selectionCount")).value(0); }
    QStringList writtenTexts() const
    {
        QStringList texts;
        for (const PasteboardContent& content : pasteboard.writes)
            texts << content.text.value_or(QStringLiteral("<no text>"));
        return texts;
    }
    void advance(double seconds)
    {
        scheduler.advance(seconds);
        host.settle();
    }
    // The titles of the open clip menu's entries, top to bottom ("-" for the separator).
    QStringList menuEntries() const
    {
        QStringList titles;
        QList<QPair<double, QString>> placed;
        const QStringList actions{"copy", "paste", "copyTextInImage", "pasteAsPlainText", "saveAsSnippet",
                                  "toggleSelection", "togglePin", "separator", "delete"};
        for (const QString& action : actions) {
            for (QQuickItem* entry : host.items(QStringLiteral("clipMenu_") + action)) {
                if (!PageHost::shown(entry))
                    continue;
                placed.append({entry->mapToScene(QPointF(0, 0)).y(),
                               action == "separator" ? QStringLiteral("-") : entry->property("text").toString()});
            }
        }
        std::sort(placed.begin(), placed.end());
        for (const auto& entry : placed)
            titles << entry.second;
        return titles;
    }
    // The shown menu entry with this title.
    QQuickItem* entryTitled(const QString& title)
    {
        QList<QQuickItem*> pending{host.window().contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* next = pending.takeFirst();
            if (next->inherits("QQuickMenuItem") && next->property("text").toString() == title && PageHost::shown(next))
                return next;
            pending << next->childItems();
        }
        return nullptr;
    }
    void closeMenus()
    {
        for (const char* name : {"clipMenu", "clipboardSettingsMenu"}) {
            if (QObject* menu = host.page()->findChild<QObject*>(QLatin1String(name)))
                QMetaObject::invokeMethod(menu, "close");
        }
        host.settle();
    }

    TestPanel panel;
    ClipboardItem alpha = textClip(QStringLiteral("alpha"), 700000000 - 30);
    ClipboardItem beta = textClip(QStringLiteral("beta"), 700000000 - 60);
    ClipboardItem gamma = textClip(QStringLiteral("gamma"), 700000000 - 90);
};

TEST_F(ClipActionsUi, TheClickTable)
{
    ASSERT_TRUE(load({alpha, beta, gamma}));
    ASSERT_EQ(rows().size(), 3);

    // Ctrl+click with an empty selection selects; a plain click then adds instead of copying.
    click(0, Qt::ControlModifier);
    EXPECT_EQ(selectionCount(), QStringLiteral("1 selected"));
    click(1);
    EXPECT_EQ(selectionCount(), QStringLiteral("2 selected"));
    EXPECT_TRUE(pasteboard.writes.isEmpty());
    EXPECT_TRUE(marked().isEmpty());
    host.click(item("clearSelectionButton"));
    EXPECT_FALSE(PageHost::shown(item("selectionBar")));

    // Alt+click deletes at once: the undo bar shows, no mark, nothing copied.
    click(2, Qt::AltModifier);
    EXPECT_EQ(rows().size(), 2);
    EXPECT_TRUE(PageHost::shown(item("undoBar")));
    EXPECT_TRUE(marked().isEmpty());
    EXPECT_TRUE(pasteboard.writes.isEmpty());

    // A click on alpha, then beta 0.5 s later: the mark moves, and goes 1.4 s after beta's click.
    click(0);
    EXPECT_EQ(marked(), QStringList{"alpha"});
    advance(0.5);
    click(1);
    EXPECT_EQ(marked(), QStringList{"beta"});
    advance(1.0);
    EXPECT_EQ(marked(), QStringList{"beta"});
    advance(0.45);
    EXPECT_TRUE(marked().isEmpty());
    EXPECT_EQ(writtenTexts(), (QStringList{"alpha", "beta"}));

    // Two clicks on alpha 1 s apart: the mark goes 1.4 s after the first.
    click(0);
    advance(1.0);
    click(0);
    advance(0.35);
    EXPECT_EQ(marked(), QStringList{"alpha"});
    advance(0.1);
    EXPECT_TRUE(marked().isEmpty());
}

TEST_F(ClipActionsUi, TheSelectionCountFollowsTheSearchAndReturnPastesItFromTheSearchField)
{
    ASSERT_TRUE(load({alpha, beta, gamma}));
    click(0, Qt::ControlModifier);
    click(1);
    click(2);
    EXPECT_EQ(selectionCount(), QStringLiteral("3 selected"));

    // The search field has the keyboard; the search hides gamma.
    QQuickItem* field = item("clipboardSearchField");
    host.click(field);
    QTest::keyClick(&host.window(), 'a');
    host.settle();
    EXPECT_EQ(session()->query(), QStringLiteral("a"));
    EXPECT_EQ(rows().size(), 3) << "all three hold an a";
    session()->setQuery(QStringLiteral("et"));
    host.settle();
    EXPECT_EQ(rows().size(), 1);
    EXPECT_EQ(selectionCount(), QStringLiteral("1 selected"));
    session()->setQuery(QStringLiteral("al"));
    host.settle();
    session()->setQuery(QString());
    host.settle();
    EXPECT_EQ(selectionCount(), QStringLiteral("3 selected"));

    // Hide one clip, then Return in the search field pastes the listed two together, list order.
    session()->setQuery(QStringLiteral("a"));
    host.settle();
    service->deleteItem(JSONCoding::uuidText(beta.id()));
    host.settle();
    EXPECT_EQ(selectionCount(), QStringLiteral("2 selected"));
    ASSERT_TRUE(field->hasActiveFocus());
    QTest::keyClick(&host.window(), Qt::Key_Return);
    host.settle();
    EXPECT_EQ(writtenTexts(), QStringList{"alpha\ngamma"});
    EXPECT_FALSE(PageHost::shown(item("selectionBar")));

    // Without a selection Return in the field does nothing; Alt+Return pastes one by one.
    QTest::keyClick(&host.window(), Qt::Key_Return);
    EXPECT_EQ(pasteboard.writes.size(), 1);
    click(1, Qt::ControlModifier);
    click(0);
    QTest::keyClick(&host.window(), Qt::Key_Return, Qt::AltModifier);
    advance(2);
    EXPECT_EQ(writtenTexts(), (QStringList{"alpha\ngamma", "alpha", "gamma"}));
    EXPECT_EQ(service->actionMessage(), QStringLiteral("Pasted 2 clips"));
}

TEST_F(ClipActionsUi, CtrlDigitPastesOnlyAListedClip)
{
    ASSERT_TRUE(load({alpha, beta}));
    QTest::keyClick(&host.window(), Qt::Key_3, Qt::ControlModifier);
    advance(1);
    EXPECT_TRUE(pasteboard.writes.isEmpty()) << "Ctrl+3 with two clips does nothing";

    QTest::keyClick(&host.window(), Qt::Key_2, Qt::ControlModifier);
    advance(1);
    EXPECT_EQ(writtenTexts(), QStringList{"beta"});
    EXPECT_EQ(keys.posted.size(), 1) << "pasted, although a click only copies";
    EXPECT_TRUE(marked().isEmpty());

    // Not in snippets mode.
    host.click(item("snippetsButton"));
    QTest::keyClick(&host.window(), Qt::Key_1, Qt::ControlModifier);
    advance(1);
    EXPECT_EQ(pasteboard.writes.size(), 1);
}

// The page hands the actions only the clips they can reach: Ctrl+1..9 the first nine, the
// selection every selected clip, however far down the list.
TEST_F(ClipActionsUi, ClipsBelowTheFirstNineArePastedWithTheSelectionInListOrder)
{
    QList<ClipboardItem> clips;
    for (int i = 0; i < 14; ++i)
        clips << textClip(QStringLiteral("clip %1").arg(i), 700000000 - 30 * (i + 1));
    ASSERT_TRUE(load(clips));
    auto* actions = host.page()->findChild<ClipActions*>();
    ASSERT_TRUE(actions);
    actions->toggleSelection(JSONCoding::uuidText(clips.at(12).id()));
    actions->toggleSelection(JSONCoding::uuidText(clips.at(10).id()));
    host.settle(); // the selection bar shows above the rows
    click(1);
    EXPECT_EQ(selectionCount(), QStringLiteral("3 selected"));
    actions->pasteTogether();
    advance(1);
    EXPECT_EQ(writtenTexts(), QStringList{"clip 1\nclip 10\nclip 12"});

    QTest::keyClick(&host.window(), Qt::Key_9, Qt::ControlModifier);
    advance(1);
    EXPECT_EQ(writtenTexts().value(1), QStringLiteral("clip 8"));
}

TEST_F(ClipActionsUi, TheClipMenuPerKind)
{
    const ClipboardItem file = fileClip({QStringLiteral("/tmp/report.pdf")}, 700000000 - 10);
    const ClipboardItem link = linkClip(QStringLiteral("https://example.org"), 700000000 - 20);
    const ClipboardItem secret = textClip(fakeApiKey(), 700000000 - 30);
    ASSERT_TRUE(load({file, link, secret, alpha}));
    const QList<QQuickItem*> shown = rows();
    ASSERT_EQ(shown.size(), 4);

    const auto menuOf = [this](int index) {
        host.click(PageHost::within(row(index), QStringLiteral("clipMenuButton")));
        const QStringList entries = menuEntries();
        closeMenus();
        return entries;
    };
    EXPECT_EQ(menuOf(0), (QStringList{"Copy", "Paste into Previous App", "Select", "Pin", "-", "Delete"}));
    EXPECT_EQ(menuOf(1), (QStringList{"Copy", "Paste into Previous App", "Paste as Plain Text", "Select", "Pin", "-",
                                      "Delete"}));
    EXPECT_EQ(menuOf(2), (QStringList{"Copy", "Paste into Previous App", "Paste as Plain Text", "Select", "Pin", "-",
                                      "Delete"}));
    EXPECT_EQ(menuOf(3), (QStringList{"Copy", "Paste into Previous App", "Paste as Plain Text", "Save as Snippet",
                                      "Select", "Pin", "-", "Delete"}));

    // An entry runs: "Save as Snippet" keeps the text and says so.
    host.click(PageHost::within(row(3), QStringLiteral("clipMenuButton")));
    QQuickItem* save = nullptr;
    for (QQuickItem* entry : host.items(QStringLiteral("clipMenu_saveAsSnippet"))) {
        if (PageHost::shown(entry))
            save = entry;
    }
    ASSERT_TRUE(save);
    host.click(save);
    host.settle();
    ASSERT_EQ(service->snippets()->items().size(), 1);
    EXPECT_EQ(service->snippets()->items().first().text, QStringLiteral("alpha"));
    EXPECT_EQ(host.shownTexts(QStringLiteral("statusMessage")), QStringList{"Saved as snippet"});
}

TEST_F(ClipActionsUi, TheSettingsMenuListsExclusionsByIdentifier)
{
    applications.names = {{"a.app", "Zulu"}, {"b.app", "Alpha"}};
    service->setExcluded(QStringLiteral("b.app"), true);
    service->setExcluded(QStringLiteral("a.app"), true);
    ASSERT_TRUE(load({alpha}));
    host.click(item("settingsMenuButton"));
    // The submenu opens from its entry in the menu.
    QQuickItem* excluded = entryTitled(QStringLiteral("Excluded Apps"));
    ASSERT_TRUE(excluded);
    host.click(excluded);
    QQuickItem* zulu = item("excludedApp_a.app");
    QQuickItem* alphaEntry = item("excludedApp_b.app");
    ASSERT_TRUE(zulu && alphaEntry);
    ASSERT_TRUE(PageHost::shown(zulu));
    EXPECT_EQ(zulu->property("text").toString(), QStringLiteral("Remove Zulu"));
    EXPECT_EQ(alphaEntry->property("text").toString(), QStringLiteral("Remove Alpha"));
    EXPECT_LT(zulu->mapToScene(QPointF()).y(), alphaEntry->mapToScene(QPointF()).y());

    // Removing one works at once.
    host.click(zulu);
    EXPECT_EQ(service->excludedAppList(), QStringList{"b.app"});

    // "Paste on click" writes the setting.
    closeMenus();
    host.click(item("settingsMenuButton"));
    host.click(item("pasteOnClickEntry"));
    EXPECT_TRUE(UserDefaults::standard().boolValue(QStringLiteral("clipboardPasteOnClick"), false));
}

// The settings menu's note on direct paste is read whole in the panel's width: it runs over
// lines rather than ending in "…", and the menu stays inside the page.
TEST_F(ClipActionsUi, TheDirectPasteNoteIsReadWhole)
{
    ASSERT_TRUE(load({alpha}));
    host.click(item("settingsMenuButton"));
    QQuickItem* note = item("directPasteLine");
    ASSERT_TRUE(note && PageHost::shown(note));
    auto* text = note->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->property("truncated").toBool());
    EXPECT_GT(text->property("lineCount").toInt(), 1);
    EXPECT_LE(text->property("contentHeight").toReal(), text->height() + 0.5);
    const QRectF place = note->mapRectToScene(QRectF(0, 0, note->width(), note->height()));
    EXPECT_LE(place.right(), host.window().width());
    EXPECT_LE(place.bottom(), host.window().height());
}

// Every submenu keeps its order after a choice: the heading, the choices, the note. (A choice
// makes the choices anew; they once came back below the note, so the next click at the same
// place chose another keep time and deleted clips.)
TEST_F(ClipActionsUi, TheSettingsSubmenusKeepTheirOrderAfterAChoice)
{
    applications.names = {{"a.app", "Zulu"}, {"b.app", "Alpha"}};
    service->setExcluded(QStringLiteral("a.app"), true);
    service->setExcluded(QStringLiteral("b.app"), true);
    ASSERT_TRUE(load({alpha}));
    struct Case {
        const char* submenu;
        const char* title;
        const char* choice; // the entry chosen, by name
    };
    const Case cases[] = {
        {"retentionMenu", "Auto-delete Unpinned Clips", "retentionChoice_1"},
        {"secretPolicyMenu", "Sensitive Data (Keys, Tokens)", "secretPolicyChoice_2"},
        {"excludedAppsMenu", "Excluded Apps", "excludedApp_a.app"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.submenu);
        const auto openSubmenu = [&] {
            closeMenus();
            host.click(item("settingsMenuButton"));
            QQuickItem* entry = entryTitled(QString::fromUtf8(c.title));
            ASSERT_TRUE(entry);
            host.click(entry);
        };
        // The submenu's entries in its own order (what is drawn top to bottom).
        const auto entries = [&] {
            QObject* menu = host.page()->findChild<QObject*>(QLatin1String(c.submenu));
            QStringList texts;
            for (int index = 0; menu && index < menu->property("count").toInt(); ++index) {
                QQuickItem* entry = nullptr;
                QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, index));
                texts << (entry ? entry->property("text").toString() : QString());
            }
            return texts;
        };
        openSubmenu();
        const QStringList before = entries();
        ASSERT_GE(before.size(), 3);
        host.click(item(c.choice));
        host.settle();
        openSubmenu();
        const QStringList after = entries();
        EXPECT_EQ(after.first(), before.first()) << after.join(" | ").toStdString();
        EXPECT_EQ(after.last(), before.last()) << after.join(" | ").toStdString();
        if (QByteArray(c.choice).startsWith("excludedApp_")) {
            QStringList expected = before;
            expected.removeAll(QStringLiteral("Remove Zulu"));
            EXPECT_EQ(after, expected);
        } else {
            EXPECT_EQ(after, before) << "the same entries in the same order";
        }
    }
}

} // namespace
