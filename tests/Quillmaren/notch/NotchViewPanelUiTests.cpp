#include "FakeGlobalInput.hpp"
#include "clipboard/ClipboardService.hpp"
#include "FakeNotchServices.hpp"
#include "FakePanelWindowSystem.hpp"
#include "FakeServices.hpp"
#include "FakePointerState.hpp"
#include "ManualScheduler.hpp"
#include "notch/NotchViewModel.hpp"
#include "notch/NotchWindowController.hpp"
#include "QuickItems.hpp"
#include "shell/EventMonitors.hpp"
#include "shell/ToolSession.hpp"
#include "storage/PersistWriter.hpp"
#include "TemporaryHome.hpp"
#include "RealPanelFixture.hpp"
#include "TestPanel.hpp"
#include "tools/planning/NotesService.hpp"
#include "tools/planning/TodoService.hpp"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using Content = NotchViewModel::ContentType;

namespace {

// The real panel window with its view model over stand-in services.
class NotchViewPanel : public RealPanelFixture {
public:
    QQuickWindow* window() const { return controller->window(); }

    QQuickItem* item(const QString& name) const
    {
        window()->grabWindow(); // lays out what the last change rebuilt
        return findQuickItem(window()->contentItem(), name);
    }

    void click(const QString& name)
    {
        // The opened content takes the pointer only inside the black shape, which grows for a
        // moment after opening.
        if (controller->vm()->status() == NotchViewModel::Status::opened) {
            EXPECT_TRUE(QTest::qWaitFor([&] {
                QQuickItem* shape = item(QStringLiteral("notchShape"));
                return shape && shape->height() == controller->vm()->openedPanelSize().height();
            }, 5000));
        }
        QQuickItem* target = item(name);
        ASSERT_TRUE(target && target->isVisible()) << name.toStdString();
        const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseMove(window(), centre);
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre);
        QTest::mouseMove(window(), QPoint(1, 1));
    }
};

// Types plain ASCII text key by key into the window.
void typeInto(QWindow* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

} // namespace

TEST_F(NotchViewPanel, OpenedPanelShowsTheHeaderAndItsTabsSwitchThePage)
{
    NotchViewModel* vm = controller->vm();
    EXPECT_FALSE(item("notchHeader") && item("notchHeader")->isVisible()) << "closed: no header";

    vm->notchOpen(NotchViewModel::OpenReason::click);
    QQuickItem* header = item("notchHeader");
    ASSERT_TRUE(header && header->isVisible());
    EXPECT_TRUE(item("tab_shelf"));
    EXPECT_TRUE(item("toolPage_shelf"));

    click("tab_clipboard");
    EXPECT_EQ(services.tools().selectedTool(), Tool(Tool::clipboard));
    EXPECT_TRUE(item("toolPage_clipboard"));
    EXPECT_FALSE(item("toolPage_shelf"));
    // The clipboard page may expand: its button appears and works.
    click("headerButton_expand");
    EXPECT_TRUE(vm->isExpanded());

    click("headerButton_menu");
    EXPECT_EQ(vm->contentType(), NotchViewModel::ContentType::menu);
    EXPECT_TRUE(item("notchMenuView"));
}

TEST_F(NotchViewPanel, ThePageIsBuiltOnceAndKeptHiddenWhileThePanelIsClosed)
{
    NotchViewModel* vm = controller->vm();
    EXPECT_FALSE(item("toolPage_shelf")) << "nothing is built before the panel first opens";
    vm->notchOpen(NotchViewModel::OpenReason::click);
    QPointer<QQuickItem> page = item("toolPage_shelf");
    ASSERT_TRUE(page && page->isVisible());

    QPointer<QQuickItem> container = item("panelContainer");
    ASSERT_TRUE(container);
    vm->notchClose();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !container->isVisible(); }, 5000)) << "hidden once it has faded";
    EXPECT_TRUE(page) << "kept";
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(page->window(), nullptr) << "out of the window, so the closed notch's frames do not walk it";

    vm->notchOpen(NotchViewModel::OpenReason::click);
    EXPECT_EQ(item("toolPage_shelf"), page.data()) << "the same page, not a new one";
    EXPECT_EQ(page->window(), window());
    EXPECT_TRUE(page->isVisible());
}

TEST_F(NotchViewPanel, ThePageKeepsItsKeyboardFocusAcrossClosing)
{
    NotchViewModel* vm = controller->vm();
    services.tools().select(Tool(Tool::quickNote));
    vm->notchOpen(NotchViewModel::OpenReason::click);
    QPointer<QQuickItem> editor = item("noteEditor");
    ASSERT_TRUE(editor);
    editor->forceActiveFocus();
    ASSERT_TRUE(editor->hasActiveFocus());

    vm->notchClose();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor->isVisible(); }, 5000));
    vm->notchOpen(NotchViewModel::OpenReason::click);
    ASSERT_EQ(item("noteEditor"), editor.data());
    EXPECT_TRUE(editor->hasActiveFocus()) << "typing goes on where it stopped";
}

// A word an input method is still composing when another tool's page replaces the page is kept:
// here no input method commits it (as fcitx5 does not when the program asks), and the field takes
// the word as it stands.
TEST_F(NotchViewPanel, AWordBeingComposedIsKeptWhenAnotherPageReplacesItsPage)
{
    NotchViewModel* vm = controller->vm();
    services.tools().select(Tool(Tool::quickNote));
    vm->notchOpen(NotchViewModel::OpenReason::click);
    QQuickItem* editor = item("noteEditor");
    ASSERT_TRUE(editor);
    editor->forceActiveFocus();
    QInputMethodEvent composing(QStringLiteral("pin yin"), {});
    QCoreApplication::sendEvent(editor, &composing);
    ASSERT_TRUE(editor->property("inputMethodComposing").toBool());

    services.tools().select(Tool(Tool::todos));
    ASSERT_TRUE(item("toolPage_todos"));
    EXPECT_EQ(container.notes->text(), QStringLiteral("pin yin"));
}

// How a page comes up while the panel holds the keyboard.
enum class Reached {
    openingOnIt, // the hot key opens the panel on the page
    quickSearch, // Ctrl+K, the tool's name and Return, from another page
    toolsGrid,   // the tools grid, then the tool's tile, from another page
};

// The page's field takes what is typed, however the page came up with the keyboard in the panel.
TEST_F(NotchViewPanel, ThePagesFieldTakesTheKeyboardWhenThePageComesUpWithIt)
{
    struct Case {
        Tool::Case tool;
        Reached how;
        const char* field;
    };
    const Case cases[] = {
        {Tool::emoji, Reached::openingOnIt, "emojiSearchField"},
        {Tool::emoji, Reached::quickSearch, "emojiSearchField"},
        {Tool::emoji, Reached::toolsGrid, "emojiSearchField"},
        // No place chosen yet: the weather page is its place search.
        {Tool::weather, Reached::openingOnIt, "searchField"},
        {Tool::weather, Reached::quickSearch, "searchField"},
        {Tool::weather, Reached::toolsGrid, "searchField"},
    };
    for (const Case& each : cases) {
        const Tool tool(each.tool);
        SCOPED_TRACE(tool.rawValue().toStdString() + ", reached as case " + std::to_string(int(each.how)));
        controller.reset();
        controller = make();
        NotchWindow* window = controller->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        NotchViewModel* vm = controller->vm();
        services.tools().setEnabled(tool, true);
        services.tools().select(each.how == Reached::openingOnIt ? tool : Tool(Tool::shelf));
        // As the hot key does: open, then take the keyboard.
        vm->notchOpen(NotchViewModel::OpenReason::hotkey);
        window->makeKey();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        switch (each.how) {
        case Reached::openingOnIt:
            break;
        case Reached::quickSearch:
            container.services->searchSession()->setQuery({}); // the query of the case before
            QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
            ASSERT_EQ(vm->contentType(), Content::search);
            typeInto(window, tool.rawValue());
            QTest::keyClick(window, Qt::Key_Return);
            break;
        case Reached::toolsGrid:
            click(QStringLiteral("moreTools"));
            ASSERT_EQ(vm->contentType(), Content::tools);
            click(QStringLiteral("toolTile_") + tool.rawValue());
            break;
        }
        ASSERT_EQ(vm->contentType(), Content::normal);
        ASSERT_EQ(services.tools().selectedTool(), tool);
        QQuickItem* field = item(QString::fromLatin1(each.field));
        ASSERT_TRUE(field);
        EXPECT_TRUE(field->hasActiveFocus()) << "focused: "
            << (window->activeFocusItem() ? window->activeFocusItem()->objectName().toStdString() : "nothing");
        // The page's session keeps the text of the cases before.
        const QString before = field->property("text").toString();
        typeInto(window, QStringLiteral("buy milk"));
        EXPECT_EQ(field->property("text").toString(), before + QStringLiteral("buy milk"));
        vm->notchClose();
    }
}

// Opened by hover, the panel leaves the keyboard where it is: it does not ask for it, and no
// field of its page counts as being typed into, so the panel closes when the pointer leaves. The
// same holds after the hot key had given the panel the keyboard on that page and the user went
// back to another window.
TEST_F(NotchViewPanel, APanelOpenedByHoverLeavesTheKeyboardAlone)
{
    NotchWindow* window = controller->window();
    NotchViewModel* vm = controller->vm();
    // Closed, the panel's content fades and leaves the window.
    const auto faded = [&] {
        return QTest::qWaitFor([&] {
            QQuickItem* container = item(QStringLiteral("panelContainer"));
            return !container || !container->isVisible();
        }, 5000);
    };
    QWindow elsewhere; // the window the user works in
    elsewhere.setGeometry(0, 700, 200, 100);
    elsewhere.show();
    for (const bool hadTheKeyboard : {false, true}) {
        for (const Tool tool : {Tool(Tool::emoji), Tool(Tool::weather)}) {
            SCOPED_TRACE(tool.rawValue().toStdString() + (hadTheKeyboard ? ", after the hot key" : ""));
            services.tools().setEnabled(tool, true);
            services.tools().select(tool);
            if (hadTheKeyboard) {
                vm->notchOpen(NotchViewModel::OpenReason::hotkey);
                window->makeKey();
                ASSERT_TRUE(QTest::qWaitForWindowActive(window));
                ASSERT_TRUE(NotchWindow::panelIsEditingText());
                vm->notchClose();
                elsewhere.requestActivate();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
                ASSERT_TRUE(faded());
            }
            const int asked = windowSystem.focused;
            vm->notchOpen(NotchViewModel::OpenReason::hover);
            ASSERT_TRUE(item(QStringLiteral("toolPage_") + tool.rawValue()));
            QCoreApplication::processEvents();
            EXPECT_FALSE(window->isActive());
            EXPECT_EQ(windowSystem.focused, asked) << "the panel asked for the keyboard";
            EXPECT_FALSE(NotchWindow::panelIsEditingText());
            vm->notchClose();
            ASSERT_TRUE(faded());
        }
    }
}

TEST_F(NotchViewPanel, TheClipboardPageIsShownOnlyWhileThePanelShowsIt)
{
    // The page keeps its list and ages current only while shown: closing the panel on it tells
    // the service it has gone, opening again that it is back.
    NotchViewModel* vm = controller->vm();
    const ClipboardService* clipboard = container.clipboard;
    vm->notchOpen(NotchViewModel::OpenReason::click);
    click(QStringLiteral("tab_clipboard"));
    ASSERT_TRUE(item("toolPage_clipboard"));
    EXPECT_TRUE(clipboard->isPageShown());

    vm->notchClose();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !clipboard->isPageShown(); }, 5000));
    vm->notchOpen(NotchViewModel::OpenReason::click);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clipboard->isPageShown(); }, 5000));
    click(QStringLiteral("tab_shelf"));
    EXPECT_FALSE(clipboard->isPageShown()) << "another tool's page replaced it";
}
