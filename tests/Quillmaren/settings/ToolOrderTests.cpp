#include "ToolNames.hpp"
#include "ManualScheduler.hpp"
#include "settings/ToolOrder.hpp"
#include "settings/ToolOrderModel.hpp"
#include "shell/ToolSettings.hpp"
#include "shell/ToolSettingsStore.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The tool order with a store the test can look into.
struct Registry {
    explicit Registry(QStringList order = ToolSettingsStore::defaultOrderNames(), QSet<QString> disabled = {})
    {
        auto owned = std::make_unique<MemoryToolSettingsStore>(std::move(order), std::move(disabled),
                                                               QStringLiteral("shelf"));
        store = owned.get();
        tools = std::make_unique<ToolSettings>(std::move(owned));
    }
    MemoryToolSettingsStore* store = nullptr;
    std::unique_ptr<ToolSettings> tools;
};

// The model with the list's scrolling carried out the way the view does it.
struct Page {
    explicit Page(Registry& registry, double viewport = 280) : model(scheduler)
    {
        model.setTools(registry.tools.get());
        model.setOrderViewport(viewport);
        QObject::connect(&model, &ToolOrderModel::scrollRequested, &model,
                         [this](double offset) { model.setOrderOffset(offset); });
    }
    ManualScheduler scheduler;
    ToolOrderModel model;
};

} // namespace

TEST(ToolOrder, TheGapIsTheNearestRowBoundaryTruncatedThenClamped)
{
    struct Case {
        double dragY, offset;
        int expected;
    };
    const Case cases[] = {
        {0, 0, 0},      {19.9, 0, 0},    {20, 0, 1},    {59, 0, 1},    {60, 0, 2},
        {-30, 0, 0},    // -0.25 truncates toward zero to 0
        {-70, 0, 0},    {2000, 0, 16},   {0, 120, 3},   {-10, 120, 3}, {559.9, 40, 15},
        {619.9, 0, 15}, {620, 0, 16}, {std::numeric_limits<double>::quiet_NaN(), 0, 0},
        {std::numeric_limits<double>::infinity(), 0, 16}, {-std::numeric_limits<double>::infinity(), 0, 0},
        {1e300, 0, 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolOrder::insertionIndex(c.dragY, c.offset, 16), c.expected) << c.dragY << " at " << c.offset;
    EXPECT_EQ(ToolOrder::insertionIndex(500, 0, 0), 0) << "an empty list has only the gap 0";
}

TEST(ToolOrder, MovesFollowTheListMoveConvention)
{
    const QList<int> list{0, 1, 2, 3, 4};
    struct Case {
        int from, destination;
        QList<int> expected;
    };
    const Case cases[] = {
        {3, 5, {0, 1, 2, 4, 3}}, // one place down is from + 2
        {3, 2, {0, 1, 3, 2, 4}}, // one place up
        {3, 0, {3, 0, 1, 2, 4}},
        {1, 5, {0, 2, 3, 4, 1}}, // the count is the end
        {2, 2, {0, 1, 2, 3, 4}}, // its own gap above
        {2, 3, {0, 1, 2, 3, 4}}, // its own gap below
        {7, 0, {0, 1, 2, 3, 4}}, // no such element
        {1, 9, {0, 1, 2, 3, 4}}, // no such gap
        {-1, 0, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolOrder::moved(list, c.from, c.destination), c.expected) << c.from << " → " << c.destination;
}

TEST(ToolOrder, TheMoveMenuIsClosedAtTheEnds)
{
    using ToolOrder::MoveItem;
    struct Case {
        int index;
        bool top, up, down, bottom;
    };
    const Case cases[] = {{0, false, false, true, true}, {7, true, true, true, true}, {15, true, true, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(ToolOrder::isEnabled(MoveItem::toTop, c.index, 16), c.top) << c.index;
        EXPECT_EQ(ToolOrder::isEnabled(MoveItem::up, c.index, 16), c.up) << c.index;
        EXPECT_EQ(ToolOrder::isEnabled(MoveItem::down, c.index, 16), c.down) << c.index;
        EXPECT_EQ(ToolOrder::isEnabled(MoveItem::toBottom, c.index, 16), c.bottom) << c.index;
    }
    EXPECT_EQ(ToolOrder::destination(MoveItem::toTop, 7, 16), 0);
    EXPECT_EQ(ToolOrder::destination(MoveItem::up, 7, 16), 6);
    EXPECT_EQ(ToolOrder::destination(MoveItem::down, 7, 16), 9);
    EXPECT_EQ(ToolOrder::destination(MoveItem::toBottom, 7, 16), 16);
    EXPECT_EQ(ToolOrder::title(MoveItem::toBottom), QStringLiteral("Move to Bottom"));
}

TEST(ToolOrder, EdgeScrollingStepsOnlyStrictlyInsideTheEdges)
{
    const double viewport = 300;
    struct Case {
        double dragY, step;
    };
    const Case cases[] = {{-50, -12}, {0, -12}, {29, -12}, {29.99, -12}, {30, 0},    {150, 0},
                          {270, 0},   {270.01, 12}, {271, 12}, {400, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(ToolOrder::edgeScrollStep(c.dragY, viewport), c.step) << c.dragY;

    // 16 rows are 640 high: 340 of them lie beyond a 300 high list.
    EXPECT_EQ(ToolOrder::maximumOffset(16, viewport), 340);
    EXPECT_EQ(ToolOrder::scrolledOffset(100, -12, 16, viewport), 88);
    EXPECT_EQ(ToolOrder::scrolledOffset(5, -12, 16, viewport), 0);
    EXPECT_EQ(ToolOrder::scrolledOffset(335, 12, 16, viewport), 340);
    // A list that shows every row never scrolls.
    EXPECT_EQ(ToolOrder::maximumOffset(16, 700), 0);
    EXPECT_EQ(ToolOrder::scrolledOffset(0, 12, 16, 700), 0);
}

TEST(ToolOrder, CentringARowStaysWithinTheContent)
{
    EXPECT_EQ(ToolOrder::centredOffset(0, 16, 300), 0);
    EXPECT_EQ(ToolOrder::centredOffset(8, 16, 300), 8 * 40 + 20 - 150);
    EXPECT_EQ(ToolOrder::centredOffset(15, 16, 300), 340);
    EXPECT_EQ(ToolOrder::centredOffset(10, 16, 800), 0);
}

TEST(ToolOrder, OnlyTheLastEnabledToolsSwitchIsOffLimits)
{
    EXPECT_TRUE(ToolOrder::isSwitchDisabled(true, 1));
    EXPECT_FALSE(ToolOrder::isSwitchDisabled(false, 1)) << "a disabled tool can always be turned on";
    EXPECT_FALSE(ToolOrder::isSwitchDisabled(true, 2));
    EXPECT_FALSE(ToolOrder::startsDrag(2, 3.4));
    EXPECT_TRUE(ToolOrder::startsDrag(0, 4));
    EXPECT_TRUE(ToolOrder::startsDrag(-3, -3));
}

TEST(ToolOrderModel, TheMenuMovesAToolAndCentresItsRow)
{
    Registry registry;
    Page page(registry);
    QSignalSpy scrolls(&page.model, &ToolOrderModel::scrollRequested);

    // "Move Down" on the fourth row (timers).
    const QVariantList menu = page.model.moveMenu(3);
    ASSERT_EQ(menu.size(), 4);
    const QVariantMap down = menu[2].toMap();
    EXPECT_EQ(down.value("title").toString(), QStringLiteral("Move Down"));
    EXPECT_TRUE(down.value("enabled").toBool());
    page.model.moveToolTo(QVariant::fromValue(Tool(Tool::timers)), down.value("destination").toInt());
    EXPECT_EQ(registry.tools->order().indexOf(Tool(Tool::timers)), 4);
    EXPECT_EQ(registry.tools->order().indexOf(Tool(Tool::quickNote)), 3);
    ASSERT_EQ(scrolls.count(), 1);
    EXPECT_EQ(scrolls.takeFirst().at(0).toDouble(), ToolOrder::centredOffset(4, 16, 280));

    page.model.moveToolTo(QVariant::fromValue(Tool(Tool::shelf)), 16);
    EXPECT_EQ(registry.tools->order().constLast(), Tool(Tool::shelf));
    EXPECT_EQ(scrolls.takeFirst().at(0).toDouble(), 360) << "the last row, as far down as the list goes";

    // Not a tool: nothing moves.
    const QStringList before = toolNames(registry.tools->order());
    page.model.moveToolTo(QVariant(QStringLiteral("bogus")), 0);
    EXPECT_EQ(toolNames(registry.tools->order()), before);
    EXPECT_TRUE(scrolls.isEmpty());
}

TEST(ToolOrderModel, ADropLandsInTheMarkedGapAndIsAlwaysStored)
{
    // A stored order with a stranger and a twin in it: any drop stores it cleaned up.
    Registry registry({"clipboard", "bogus", "clipboard", "shelf"});
    Page page(registry);
    ASSERT_EQ(toolNames(registry.tools->order()).mid(0, 3), (QStringList{"clipboard", "shelf", "nowPlaying"}));

    // The first row dragged onto its own place.
    page.model.dragChanged(Tool::clipboard, 10);
    EXPECT_TRUE(page.model.isDragging());
    EXPECT_EQ(page.model.insertionIndex(), 0);
    page.model.finishDrag(Tool::clipboard);
    EXPECT_FALSE(page.model.isDragging());
    EXPECT_EQ(registry.store->orderNames(), toolNames(registry.tools->order()));
    EXPECT_EQ(registry.store->orderNames().size(), 16);

    // "shelf" (second) dragged below the fourth row: gap 4 at y = 160 (offset 0).
    page.model.dragChanged(Tool::shelf, 30);
    page.model.dragChanged(Tool::shelf, 160);
    EXPECT_EQ(page.model.insertionIndex(), 4);
    page.model.finishDrag(Tool::shelf);
    EXPECT_EQ(toolNames(registry.tools->order()).mid(0, 5),
              (QStringList{"clipboard", "nowPlaying", "timers", "shelf", "quickNote"}));
    EXPECT_EQ(page.scheduler.pendingCount(), 0) << "no edge scrolling once dropped";

    // Dragged beyond the end: the last gap.
    page.model.dragChanged(Tool::clipboard, 5000);
    EXPECT_EQ(page.model.insertionIndex(), 16);
    page.model.finishDrag(Tool::clipboard);
    EXPECT_EQ(registry.tools->order().constLast(), Tool(Tool::clipboard));
}

TEST(ToolOrderModel, LeavingMidDragKeepsTheOrder)
{
    Registry registry;
    Page page(registry);
    const QStringList before = toolNames(registry.tools->order());
    page.model.dragChanged(Tool::weather, 100);
    page.model.dragChanged(Tool::weather, 15);
    page.scheduler.advance(0.2);
    page.model.endDrag();
    EXPECT_FALSE(page.model.isDragging());
    EXPECT_EQ(toolNames(registry.tools->order()), before);
    EXPECT_EQ(page.scheduler.pendingCount(), 0);
    // A drop of nothing known only ends the drag.
    page.model.dragChanged(Tool::weather, 100);
    page.model.dropTool(QVariant(QStringLiteral("bogus")));
    EXPECT_FALSE(page.model.isDragging());
    EXPECT_EQ(toolNames(registry.tools->order()), before);
}

TEST(ToolOrderModel, APointerNearAnEdgeScrollsEveryFiftyMillisecondsUntilTheEnd)
{
    Registry registry;
    Page page(registry, 300);
    page.model.setOrderOffset(100);

    // Held near the top edge: 12 points up every 50 ms; the gap follows the scrolling list.
    page.model.dragChanged(Tool::stocks, 10);
    EXPECT_EQ(page.model.insertionIndex(), 3); // (10 + 100 + 20) / 40
    page.scheduler.advance(0.049);
    EXPECT_EQ(page.model.orderOffset(), 100) << "nothing before the first 50 ms";
    page.scheduler.advance(0.001);
    EXPECT_EQ(page.model.orderOffset(), 88);
    EXPECT_EQ(page.model.insertionIndex(), 2); // (10 + 88 + 20) / 40
    page.scheduler.advance(0.05 * 8);
    EXPECT_EQ(page.model.orderOffset(), 0) << "stops at the top";
    EXPECT_EQ(page.model.insertionIndex(), 0);

    // Just inside the bottom edge: down to the end of the content.
    page.model.dragChanged(Tool::stocks, 271);
    page.scheduler.advance(0.05);
    EXPECT_EQ(page.model.orderOffset(), 12);
    page.scheduler.advance(5);
    EXPECT_EQ(page.model.orderOffset(), 340);
    EXPECT_EQ(page.model.insertionIndex(), 15); // (271 + 340 + 20) / 40

    // On the edge lines themselves nothing scrolls.
    page.model.setOrderOffset(200);
    for (double y : {30.0, 270.0}) {
        page.model.dragChanged(Tool::stocks, y);
        page.scheduler.advance(1);
        EXPECT_EQ(page.model.orderOffset(), 200) << y;
    }
    page.model.finishDrag(Tool::stocks);
    EXPECT_EQ(page.scheduler.pendingCount(), 0);
}

TEST(ToolOrderModel, AListThatShowsEveryRowNeverScrolls)
{
    Registry registry;
    Page page(registry, 700);
    QSignalSpy scrolls(&page.model, &ToolOrderModel::scrollRequested);
    for (double y : {0.0, 690.0}) {
        page.model.dragChanged(Tool::mirror, y);
        page.scheduler.advance(1);
    }
    EXPECT_TRUE(scrolls.isEmpty());
    EXPECT_EQ(page.model.orderOffset(), 0);
}

TEST(ToolOrderModel, TheLastEnabledToolKeepsItsSwitch)
{
    QSet<QString> allButOne;
    for (Tool tool : Tool::allCases()) {
        if (tool != Tool(Tool::emoji))
            allButOne.insert(tool.rawValue());
    }
    Registry registry(ToolSettingsStore::defaultOrderNames(), allButOne);
    Page page(registry);
    QSignalSpy rowsChanged(&page.model, &ToolOrderModel::rowsChanged);
    const auto switchDisabled = [&page](Tool tool) {
        for (const QVariant& row : page.model.rows()) {
            const QVariantMap fields = row.toMap();
            if (fields.value("tool").value<Tool>() == tool)
                return fields.value("switchDisabled").toBool();
        }
        ADD_FAILURE() << "no row for " << tool.rawValue().toStdString();
        return false;
    };
    EXPECT_TRUE(switchDisabled(Tool::emoji));
    for (Tool tool : {Tool::shelf, Tool::system})
        EXPECT_FALSE(switchDisabled(tool)) << "turning a tool on stays possible";
    registry.tools->setEnabled(Tool::shelf, true);
    EXPECT_EQ(rowsChanged.count(), 1);
    EXPECT_FALSE(switchDisabled(Tool::emoji));
}
