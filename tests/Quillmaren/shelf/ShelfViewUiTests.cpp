#include "FakeDesktopActions.hpp"
#include "FakeSharing.hpp"
#include "QuickItems.hpp"
#include "shelf/DropItemPreview.hpp"
#include "shelf/ShelfActions.hpp"
#include "ShelfTesting.hpp"
#include "ShelfTestingTypes.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/ScratchFolder.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "TestPanel.hpp"
#include "WheelNotches.hpp"

#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using ShelfTesting::put;

namespace {

// The shelf tool's row (share tile and shelf page) in a window, over a real shelf and a real
// panel view model in virtual time, with fake desktop actions and sharing.
class ShelfViewUi : public ::testing::Test {
protected:
    ShelfViewUi()
    {
        registerShelfTestingTypes();
        panel.setSelected("shelf");
        panel.setOpened(true);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        ScratchFolder::prepare();
        ShelfActions::Parts parts;
        parts.desktop = &desktop;
        parts.sharing = &sharing;
        parts.scheduler = &panel.scheduler;
        parts.chooseFiles = [this](std::function<void(const QStringList&)>) { ++choosers; };
        parts.showError = [this](const QString& message) { alerts << message; };
        actions = std::make_unique<ShelfActions>(std::move(parts));
    }

    ~ShelfViewUi() override
    {
        window.reset();
        QCoreApplication::processEvents();
        PersistWriter::shared().flush();
    }

    void load()
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Quillmaren\n"
                          "Window {\n"
                          "  id: root\n"
                          "  required property NotchViewModel vm\n"
                          "  required property TrayDrop shelf\n"
                          "  required property ShelfActions actions\n"
                          "  width: 700; height: 240; visible: true; color: 'black'\n"
                          "  ShelfView { x: 16; y: 20; width: 640; height: 180; vm: root.vm; shelf: root.shelf;"
                          " actions: root.actions }\n"
                          "}\n",
                          QUrl(QStringLiteral("file:///tests/ShelfViewUi.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
            {{"vm", QVariant::fromValue(panel.vm())},
             {"shelf", QVariant::fromValue(&*shelf)},
             {"actions", QVariant::fromValue(actions.get())}})));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
    }

    // Draws a frame, so that the layout follows the last change.
    void settle()
    {
        window->grabWindow();
        QCoreApplication::processEvents();
    }

    QQuickItem* item(const QString& name) const { return findQuickItem(window->contentItem(), name); }
    QQuickItem* child(QQuickItem* parent, const QString& name) const { return findQuickItem(parent, name); }

    QPoint centre(QQuickItem* target) const
    {
        return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    }

    void click(QQuickItem* target, Qt::MouseButton button = Qt::LeftButton)
    {
        ASSERT_TRUE(target);
        QTest::mouseMove(window.get(), centre(target));
        QTest::mouseClick(window.get(), button, {}, centre(target));
        QCoreApplication::processEvents();
    }

    void pointerAway()
    {
        QTest::mouseMove(window.get(), QPoint(2, 2));
        QCoreApplication::processEvents();
    }

    TrayDrop::DropItem add(const QString& name)
    {
        auto item = ShelfTesting::makeItem(home.path() + "/files", name, panel.scheduler.now());
        QList<TrayDrop::DropItem> items = shelf->items();
        items.append(item);
        shelf->setItems(items);
        return item;
    }

    bool panelOpen() const { return panel.vm()->status() == NotchViewModel::Status::opened; }

    TemporaryHome home;
    TestPanel panel;
    TestShelf shelf{panel.scheduler};
    FakeDesktopActions desktop;
    FakeSharing sharing;
    std::unique_ptr<ShelfActions> actions;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QStringList alerts;
    int choosers = 0;
};

} // namespace

TEST_F(ShelfViewUi, AnAltClickRemovesTheTileWithoutOpeningIt)
{
    const auto a = add("a.txt");
    const auto b = add("b.txt");
    load();
    panel.setOptionHeld(true);
    settle();
    // With Alt held every tile offers its remove button, in red.
    for (const QString name : {"dropItem_a.txt", "dropItem_b.txt"}) {
        QQuickItem* button = child(item(name), "removeButton");
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(child(button, "removeCircle")->property("fill").value<QColor>(), QColor(Qt::red));
    }
    click(child(item("dropItem_a.txt"), "preview"));
    EXPECT_EQ(shelf->items(), QList<TrayDrop::DropItem>{b});
    EXPECT_TRUE(panelOpen());
    panel.scheduler.advance(1);
    EXPECT_TRUE(desktop.calls.isEmpty());
}

TEST_F(ShelfViewUi, AClickClosesThePanelAndOpensTheCopyHalfASecondLater)
{
    const auto a = add("a.txt");
    load();
    click(child(item("dropItem_a.txt"), "preview"));
    EXPECT_FALSE(panelOpen());
    EXPECT_TRUE(desktop.calls.isEmpty());
    panel.scheduler.advance(0.5);
    EXPECT_EQ(desktop.calls, QStringList{"open " + a.storageURL()});
}

TEST_F(ShelfViewUi, TheContextMenuRevealsAndCopiesWithThePanelOpen)
{
    const auto a = add("a.txt");
    load();
    for (const char* entry : {"Show in Files", "Copy"}) {
        click(child(item("dropItem_a.txt"), "preview"), Qt::RightButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << entry;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == entry)
                chosen = action;
        }
        ASSERT_TRUE(chosen) << entry;
        chosen->trigger();
        menu->close();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(desktop.calls, (QStringList{"show " + a.storageURL(), "copy " + a.storageURL()}));
    EXPECT_TRUE(panelOpen());
}

TEST_F(ShelfViewUi, RemovingTheLastTileShowsTheHintAndTheUndoLineTogether)
{
    const auto a = add("a.txt");
    load();
    QQuickItem* tile = item("dropItem_a.txt");
    QQuickItem* button = child(tile, "removeButton");
    EXPECT_FALSE(button->isEnabled()); // not shown until the pointer is over the tile
    EXPECT_FALSE(item("undoLine")->isVisible());
    EXPECT_EQ(item("itemsArea")->height(), 180 - 8 - 8);

    QTest::mouseMove(window.get(), centre(tile));
    settle();
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(child(button, "removeCircle")->property("fill").value<QColor>(), QColor::fromRgbF(0.3f, 0.3f, 0.3f));
    QTest::mouseMove(window.get(), centre(button));
    EXPECT_EQ(child(button, "removeCircle")->property("fill").value<QColor>(), QColor(Qt::red));
    click(button);
    settle();

    EXPECT_TRUE(shelf->items().isEmpty());
    EXPECT_TRUE(item("emptyState")->isVisible());
    EXPECT_EQ(item("emptyHint")->property("text").toString(), "Drag files here to keep them for a day");
    EXPECT_TRUE(item("undoLine")->isVisible());
    EXPECT_EQ(item("undoCount")->property("text").toString(), "1 removed");
    EXPECT_EQ(item("itemsArea")->height(), 180 - 8 - 32);

    click(item("undoButton"));
    settle();
    EXPECT_EQ(shelf->items(), QList<TrayDrop::DropItem>{a});
    EXPECT_FALSE(item("undoLine")->isVisible());
    EXPECT_FALSE(item("emptyState")->isVisible());
    EXPECT_TRUE(item("dropItem_a.txt"));
}

TEST_F(ShelfViewUi, ALongNameIsCutInTheMiddleAndThePreviewFollowsOnlyTheId)
{
    const QString name = "A very long file name that does not fit under its tile.pdf";
    auto a = add(name);
    load();
    QQuickItem* label = child(item("dropItem_" + name), "fileName");
    EXPECT_TRUE(label->property("truncated").toBool());
    EXPECT_EQ(label->property("text").toString(), name);

    // A name with line breaks keeps to one line, cut in the middle, its end still shown.
    const QString broken = "Minutes of the meeting\nwith the whole team\r\nfinal.txt";
    add(broken);
    load();
    QQuickItem* brokenLabel = child(item("dropItem_" + broken), "fileName");
    EXPECT_EQ(brokenLabel->property("text").toString(), "Minutes of the meeting with the whole team final.txt");
    EXPECT_TRUE(brokenLabel->property("truncated").toBool());
    EXPECT_EQ(brokenLabel->property("lineCount").toInt(), 1);

    auto* preview = qobject_cast<DropItemPreview*>(child(item("dropItem_" + name), "preview"));
    ASSERT_TRUE(preview);
    const int decodes = preview->decodeCount();
    const QSize size = preview->pictureSize();
    EXPECT_FALSE(size.isEmpty());
    // The same item with another picture: the tile keeps its drawing.
    a.workspacePreviewImageData = ShelfTesting::png(10, 30, Qt::green);
    shelf->setItems({a});
    QCoreApplication::processEvents();
    EXPECT_EQ(preview->decodeCount(), decodes);
    EXPECT_EQ(preview->pictureSize(), size);
}

// Resting the pointer on a tile tells the file's whole name as it is: a name is never read as
// markup.
TEST_F(ShelfViewUi, TheHelpTagOfATileTellsItsNameAsItIs)
{
    const QString name = "<b>bold<&b> &amp; <i>x.txt";
    add(name);
    load();
    QQuickItem* tile = item("dropItem_" + name);
    ASSERT_TRUE(tile);
    QObject* tag = tile->findChild<QObject*>("helpTag", Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(tag) << "the tile has no help tag";
    tag->setProperty("delay", 0);
    QTest::mouseMove(window.get(), centre(child(tile, "fileName")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tag->property("opened").toBool(); }));
    auto* label = qvariant_cast<QQuickItem*>(tag->property("contentItem"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString(), name);
    EXPECT_EQ(label->property("textFormat").toInt(), 0) << "read as plain text";
    pointerAway();
}

// The help tag of a tile whose name is far wider than the window (204 characters) tells the whole
// name within the window: it wraps at the window's width rather than run past its sides, where
// the panel's window cuts a line off.
TEST_F(ShelfViewUi, TheHelpTagOfALongNameTellsItWhole)
{
    const QString name = QString(200, QLatin1Char('N')) + QStringLiteral(".txt");
    add(name);
    load();
    QQuickItem* tile = item("dropItem_" + name);
    ASSERT_TRUE(tile);
    QObject* tag = tile->findChild<QObject*>("helpTag", Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(tag);
    tag->setProperty("delay", 0);
    QTest::mouseMove(window.get(), centre(child(tile, "fileName")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tag->property("opened").toBool(); }));
    settle();
    auto* label = qvariant_cast<QQuickItem*>(tag->property("contentItem"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString(), name);
    EXPECT_FALSE(label->property("truncated").toBool());
    EXPECT_GT(label->property("lineCount").toInt(), 1);
    EXPECT_LE(label->property("contentWidth").toReal(), label->width() + 1);
    const QRectF shown = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
    EXPECT_GE(shown.left(), 0);
    EXPECT_LE(shown.right(), window->width());
    pointerAway();
}

// Files land on the shelf all at once, in front of the tiles there: when they have settled,
// every tile stands in a place of its own, in the shelf's order, none left behind over another.
TEST_F(ShelfViewUi, TilesLandingTogetherEachSettleInAPlaceOfTheirOwn)
{
    // The first file on an empty shelf, then ten more.
    load();
    add("a file with spaces.txt");
    QTest::qWait(500);
    QList<TrayDrop::DropItem> items = shelf->items();
    for (int i = 1; i <= 10; ++i)
        items.prepend(ShelfTesting::makeItem(home.path() + "/files", QStringLiteral("file%1.bin").arg(i), panel.scheduler.now()));
    shelf->setItems(items);
    QTest::qWait(1000);
    settle();
    auto* list = qobject_cast<QQuickItem*>(item("shelfTiles"));
    ASSERT_TRUE(list);
    QQuickItem* content = qvariant_cast<QQuickItem*>(list->property("contentItem"));
    ASSERT_TRUE(content);
    const qreal left = list->property("contentX").toReal(), right = left + list->width();
    QMap<qreal, QString> shown; // by place
    for (QQuickItem* slot : content->childItems()) {
        const QList<QQuickItem*> inSlot = slot->childItems();
        const auto tile = std::find_if(inSlot.cbegin(), inSlot.cend(), [](const QQuickItem* child) {
            return child->objectName().startsWith(QLatin1String("dropItem_"));
        });
        if (tile == inSlot.cend() || !slot->isVisible() || slot->opacity() <= 0)
            continue;
        if (slot->x() + slot->width() <= left || slot->x() >= right)
            continue;
        const QString name = (*tile)->objectName().mid(9);
        EXPECT_FALSE(shown.contains(slot->x())) << name.toStdString() << " over " << shown.value(slot->x()).toStdString();
        shown.insert(slot->x(), name);
    }
    ASSERT_FALSE(shown.isEmpty());
    QStringList expected;
    for (int i = 10; i > 10 - shown.size(); --i)
        expected << QStringLiteral("file%1.bin").arg(i);
    EXPECT_EQ(shown.values(), expected);
}

// More tiles than the row holds: a plain wheel's notches scroll the row to its last tile and back
// to its first, never past either end.
TEST_F(ShelfViewUi, TheWheelScrollsAFullRowToItsEndsAndNoFurther)
{
    for (int i = 1; i <= 12; ++i)
        add(QStringLiteral("file%1.bin").arg(i));
    load();
    auto* list = item("shelfTiles");
    ASSERT_TRUE(list);
    const qreal first = list->property("contentX").toReal();
    const auto inView = [&](const QString& name) {
        QQuickItem* tile = item(QStringLiteral("dropItem_") + name);
        if (!tile)
            return false;
        const QRectF row = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        const QRectF at = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()));
        return at.left() >= row.left() - 0.5 && at.right() <= row.right() + 0.5;
    };
    const QString firstName = shelf->items().first().fileName, lastName = shelf->items().last().fileName;
    ASSERT_FALSE(inView(lastName)) << "the row is full";

    wheelNotches(window.get(), list, 40);
    EXPECT_TRUE(QTest::qWaitFor([&] { return inView(lastName); }, 3000)) << "the wheel reaches the last tile";
    const qreal end = list->property("contentX").toReal();
    wheelNotches(window.get(), list, 5);
    EXPECT_EQ(list->property("contentX").toReal(), end) << "and goes no further";

    wheelNotches(window.get(), list, -60);
    EXPECT_TRUE(QTest::qWaitFor([&] { return inView(firstName); }, 3000)) << "back to the first";
    EXPECT_EQ(list->property("contentX").toReal(), first);
}

// The row grows shorter while the undo line shows, and taller again after the undo: every tile
// stays centred in it, those that moved aside as the others.
TEST_F(ShelfViewUi, TilesStayCentredInTheRowThroughARemovalAndItsUndo)
{
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"})
        add(name);
    load();
    auto* list = qobject_cast<QQuickItem*>(item("shelfTiles"));
    ASSERT_TRUE(list);
    const auto centresOffTheRow = [&] {
        QStringList off;
        const qreal rowCentre = list->mapToScene(QPointF(0, list->height() / 2)).y();
        for (const char* name : {"a.txt", "c.txt", "d.txt", "e.txt"}) {
            QQuickItem* tile = item(QStringLiteral("dropItem_") + name);
            if (!tile)
                continue;
            const qreal centre = tile->mapToScene(QPointF(0, tile->height() / 2)).y();
            if (std::abs(centre - rowCentre) > 0.5)
                off << QStringLiteral("%1 at %2, the row's centre at %3").arg(name).arg(centre).arg(rowCentre);
        }
        return off;
    };
    ASSERT_TRUE(centresOffTheRow().isEmpty()) << centresOffTheRow().join(u'\n').toStdString();

    QQuickItem* second = item("dropItem_b.txt");
    ASSERT_TRUE(second);
    QTest::mouseMove(window.get(), centre(second));
    settle();
    click(child(second, "removeButton"));
    QTest::qWait(600);
    settle();
    ASSERT_TRUE(item("undoLine")->isVisible());
    EXPECT_TRUE(centresOffTheRow().isEmpty()) << centresOffTheRow().join(u'\n').toStdString();

    click(item("undoButton"));
    QTest::qWait(600);
    settle();
    ASSERT_EQ(shelf->items().size(), 5);
    EXPECT_TRUE(centresOffTheRow().isEmpty()) << centresOffTheRow().join(u'\n').toStdString();
    pointerAway();
}

TEST_F(ShelfViewUi, ADragOverTheShareTileChangesItsColoursAndSetsThemMoving)
{
    load();
    QQuickItem* share = item("shareView");
    ASSERT_TRUE(share);
    EXPECT_EQ(share->property("colors").toList().first().value<QColor>(), QColor("#00D1AC"));
    EXPECT_EQ(share->property("speed").toDouble(), 0);

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(put(home.path() + "/a.txt", "a"))});
    QDragEnterEvent enter(centre(share), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(share->property("targeting").toBool());
    EXPECT_EQ(share->property("colors").toList().first().value<QColor>(), QColor("#16044A"));
    EXPECT_EQ(share->property("speed").toDouble(), 1.5);
    EXPECT_FALSE(item("trayView")->property("targeting").toBool());

    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(window.get(), &leave);
    EXPECT_FALSE(share->property("targeting").toBool());
    EXPECT_EQ(share->property("speed").toDouble(), 0);
}

TEST_F(ShelfViewUi, OnlyTheSymbolAndTitleOfTheShareTileTakeAClick)
{
    load();
    QQuickItem* share = item("shareView");
    const QString trigger = share->property("trigger").toString();
    const QPoint corner = share->mapToScene(QPointF(6, 6)).toPoint();
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, corner);
    panel.scheduler.advance(1);
    EXPECT_EQ(share->property("trigger").toString(), trigger);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(choosers, 0);

    click(item("shareTitle"));
    EXPECT_NE(share->property("trigger").toString(), trigger);
    panel.scheduler.advance(0.25);
    EXPECT_FALSE(panelOpen());
    panel.scheduler.advance(0.25);
    EXPECT_EQ(choosers, 1);
}

TEST_F(ShelfViewUi, FilesDroppedOnThePageLandOnTheShelf)
{
    const QString a = put(home.path() + "/drop/report.txt", "report");
    load();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(a)});
    const QPoint at = centre(item("trayView"));
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(item("trayView")->property("targeting").toBool());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_FALSE(item("trayView")->property("targeting").toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shelf->itemCount() == 1 && shelf->isLoading() == 0; }));
    EXPECT_EQ(shelf->items().first().fileName, "report.txt");
    EXPECT_EQ(TestFiles::read(shelf->items().first().storageURL()), "report");
}
