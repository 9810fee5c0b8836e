#include "design/Design.hpp"
#include "design/PanelEnvironment.hpp"

#include "TemporaryHome.hpp"

#include <QAbstractEventDispatcher>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
class SharedControlsUi : public ::testing::Test {
protected:
    SharedControlsUi() { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

    // Creates the object described by `qml` (a document importing QtQuick and Quillmaren).
    std::unique_ptr<QObject> create(const QByteArray& qml)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Quillmaren\n" + qml, QUrl(QStringLiteral("file:///tests/Inline.qml")));
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object;
    }

    template <typename T = QObject>
    static T* child(QObject* root, const char* name)
    {
        return root->findChild<T*>(QString::fromLatin1(name));
    }

    TemporaryHome home; // the Design singleton reads the standard user defaults
    QQmlEngine engine;
};
} // namespace

TEST_F(SharedControlsUi, EveryControlLoads)
{
    for (const char* control : {"IconButtonStyle { width: 26; height: 24; SymbolImage { symbol: \"pin\" } }",
                                "RowButtonStyle { Text { text: \"row\" } }", "ChipStyle { text: \"chip\" }",
                                "PressScaleStyle { SymbolImage { symbol: \"play.fill\" } }", "GlassCircle { }",
                                "GlassField { Text { text: \"field\" } }",
                                "EmptyState { symbol: \"bookmark\"; title: \"No snippets yet\" }",
                                "UndoBar { message: \"Todo deleted\" }"}) {
        auto object = create(control);
        EXPECT_TRUE(object) << control;
    }
}

TEST_F(SharedControlsUi, SurfaceShowsSelectionAtOnceAndSpringsOnPress)
{
    auto surface = create("InteractiveSurface { width: 40; height: 30 }");
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->property("shownFill").value<QColor>().alpha(), 0);

    surface->setProperty("isSelected", true);
    EXPECT_EQ(surface->property("shownFill").value<QColor>(), Design::selectedFill());
    EXPECT_EQ(surface->property("shownScale").toDouble(), 1.0);

    // Hover under a selection changes nothing that shows.
    surface->setProperty("hovering", true);
    surface->setProperty("isSelected", false);
    EXPECT_EQ(surface->property("shownFill").value<QColor>(), Design::hoverFill());

    // A press moves with the spring: it has not arrived right after the change.
    surface->setProperty("isPressed", true);
    EXPECT_NE(surface->property("shownScale").toDouble(), 0.96);
    // A selection change while it moves ends the motion where the state says.
    surface->setProperty("isSelected", true);
    EXPECT_EQ(surface->property("shownFill").value<QColor>(), Design::pressedFill());
    EXPECT_DOUBLE_EQ(surface->property("shownScale").toDouble(), 0.96);
}

TEST_F(SharedControlsUi, UndoBarCallsUndoOnEveryPressAndShowsUntranslatedKeysAsTheyAre)
{
    auto bar = create("UndoBar { width: 300; message: \"Todo deleted\" }");
    ASSERT_TRUE(bar);
    QQuickWindow window;
    window.resize(320, 60);
    static_cast<QQuickItem*>(bar.get())->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QSignalSpy undo(bar.get(), SIGNAL(undo()));
    auto* button = child<QQuickItem>(bar.get(), "undoButton");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Undo"));
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    // Twice in quick succession: the owner's undo runs twice.
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
    EXPECT_EQ(undo.count(), 2);
    EXPECT_EQ(child(bar.get(), "undoMessage")->property("text").toString(), QStringLiteral("Todo deleted"));
}

TEST_F(SharedControlsUi, PanelIsKeyIsHandedDownAndFalseOutsideThePanel)
{
    auto root = create(R"(
        Item {
            property bool key: false
            PanelEnvironment.panelIsKey: key
            Item {
                objectName: "page"
                Item {
                    objectName: "deep"
                    property bool seen: PanelEnvironment.panelIsKey
                    GlassCircle { objectName: "circle"; tint: "orange"; anchors.fill: parent }
                }
            }
            Item {
                objectName: "other"
                PanelEnvironment.panelIsKey: true
            }
        })");
    ASSERT_TRUE(root);
    auto* deep = child(root.get(), "deep");
    auto* circle = child(root.get(), "circle");
    EXPECT_FALSE(deep->property("seen").toBool());
    EXPECT_EQ(circle->property("background").toInt(), 2); // flat tint

    root->setProperty("key", true);
    EXPECT_TRUE(deep->property("seen").toBool());
    EXPECT_EQ(circle->property("background").toInt(), 1); // tinted glass

    // Moved below an item that says otherwise, it follows its new ancestors.
    auto* other = child<QQuickItem>(root.get(), "other");
    static_cast<QQuickItem*>(deep)->setParentItem(other);
    EXPECT_TRUE(deep->property("seen").toBool());
    root->setProperty("key", false);
    EXPECT_TRUE(deep->property("seen").toBool());

    // Outside any panel.
    auto lone = create("Item { property bool seen: PanelEnvironment.panelIsKey; GlassCircle { objectName: \"circle\" } }");
    EXPECT_FALSE(lone->property("seen").toBool());
    EXPECT_EQ(child(lone.get(), "circle")->property("background").toInt(), 0); // untinted glass

    // An ancestor that starts writing the value after its descendants read it reaches them too.
    auto later = create("Item { Item { objectName: \"inner\"; property bool seen: PanelEnvironment.panelIsKey } }");
    QObject* environment = qmlAttachedPropertiesObject<PanelEnvironment>(later.get(), true);
    environment->setProperty("panelIsKey", true);
    EXPECT_TRUE(child(later.get(), "inner")->property("seen").toBool());
    QMetaProperty property = environment->metaObject()->property(environment->metaObject()->indexOfProperty("panelIsKey"));
    property.reset(environment);
    EXPECT_FALSE(child(later.get(), "inner")->property("seen").toBool());
}

TEST_F(SharedControlsUi, EmptyStateWithoutMessageShowsSymbolTitleAndActionsOnly)
{
    auto state = create(R"(
        EmptyState { width: 300; height: 200; symbol: "camera"; title: "No camera found"
                     ChipStyle { text: "Check Again" } })");
    ASSERT_TRUE(state);
    EXPECT_FALSE(child<QQuickItem>(state.get(), "emptyStateMessage")->isVisible());
    auto* symbol = child<QQuickItem>(state.get(), "emptyStateSymbol");
    auto* title = child<QQuickItem>(state.get(), "emptyStateTitle");
    auto* actions = child<QQuickItem>(state.get(), "emptyStateActions");
    EXPECT_TRUE(actions->isVisible());
    EXPECT_DOUBLE_EQ(title->y() - (symbol->y() + symbol->height()), 6);
    EXPECT_DOUBLE_EQ(actions->y() - (title->y() + title->height()), 6);
    // The actions sit 2 below their own top: 8 from the title in all.
    auto* chip = actions->childItems().first()->childItems().first();
    EXPECT_DOUBLE_EQ(actions->childItems().first()->y() + chip->y(), 2);
}

// A turning spinner wakes the program once a frame, as every animation does: with the update
// delay the program sets for itself, an animator under the software renderer kept the event loop
// turning without ever waiting (a whole core while a shortcut ran or a quote loaded).
TEST_F(SharedControlsUi, TurningSpinnersLetTheEventLoopWait)
{
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0"); // as the program starts; read at the first frame
    auto window = create("Window { width: 120; height: 60; visible: true\n"
                         "  Row { ProgressSpinner { } ActivitySpinner { width: 20; height: 20 } }\n"
                         "}");
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qobject_cast<QWindow*>(window.get())));
    int wakeUps = 0;
    // The count lives on this stack: the connection ends with the test (tests run on in one process).
    QObject counter;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &counter, [&] { ++wakeUps; });
    QTest::qWait(1000);
    // Some sixty frames and their timers; a loop that never waits turns tens of thousands of times.
    EXPECT_LT(wakeUps, 2000);
    qunsetenv("QT_QPA_UPDATE_IDLE_TIME");
}
