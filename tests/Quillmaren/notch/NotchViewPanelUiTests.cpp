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
#include "storage/PersistWriter.hpp"
#include "TemporaryHome.hpp"
#include "RealPanelFixture.hpp"
#include "TestPanel.hpp"
#include "tools/planning/NotesService.hpp"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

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
