#include "settings/ToolOrderModel.hpp"

#include "settings/ToolOrder.hpp"
#include "shell/QtScheduler.hpp"
#include "shell/ToolSettings.hpp"

#include <QVariantMap>

ToolOrderModel::ToolOrderModel(QObject* parent) : ToolOrderModel(QtScheduler::main(), parent) {}

ToolOrderModel::ToolOrderModel(Scheduler& scheduler, QObject* parent) : QObject(parent), m_scheduler(scheduler) {}

ToolOrderModel::~ToolOrderModel() = default;

void ToolOrderModel::setTools(ToolSettings* tools)
{
    if (m_tools == tools)
        return;
    disconnect(m_toolsObserver);
    m_tools = tools;
    if (m_tools)
        m_toolsObserver = connect(m_tools, &ToolSettings::changed, this, &ToolOrderModel::rowsChanged);
    emit toolsChanged();
    emit rowsChanged();
}

QVariantList ToolOrderModel::rows() const
{
    QVariantList list;
    if (!m_tools)
        return list;
    const int enabledCount = int(m_tools->enabledTools().size());
    for (Tool tool : m_tools->order()) {
        const bool enabled = m_tools->isEnabled(tool);
        list.append(QVariantMap{{QStringLiteral("tool"), QVariant::fromValue(tool)},
                                {QStringLiteral("enabled"), enabled},
                                {QStringLiteral("switchDisabled"), ToolOrder::isSwitchDisabled(enabled, enabledCount)}});
    }
    return list;
}

double ToolOrderModel::rowHeight()
{
    return ToolOrder::rowHeight;
}

double ToolOrderModel::markerHeight()
{
    return ToolOrder::markerHeight;
}

QVariant ToolOrderModel::draggedToolValue() const
{
    return m_draggedTool ? QVariant::fromValue(*m_draggedTool) : QVariant();
}

int ToolOrderModel::toolCount() const
{
    return m_tools ? int(m_tools->order().size()) : 0;
}

void ToolOrderModel::setOrderOffset(double offset)
{
    if (m_orderOffset == offset)
        return;
    m_orderOffset = offset;
    emit orderOffsetChanged();
    // The gap follows a list that scrolls under a pointer held still.
    if (m_draggedTool)
        updateInsertionIndex();
}

void ToolOrderModel::setOrderViewport(double height)
{
    if (m_orderViewport == height)
        return;
    m_orderViewport = height;
    emit orderViewportChanged();
}

void ToolOrderModel::setDraggedTool(std::optional<Tool> tool)
{
    if (m_draggedTool == tool)
        return;
    m_draggedTool = tool;
    // Edge scrolling starts afresh with every new dragged tool and ends with the drag.
    m_autoScroll = ScheduledWork();
    if (m_draggedTool)
        m_autoScroll = m_scheduler.every(ToolOrder::scrollInterval, [this] { edgeScroll(); });
    emit draggedToolChanged();
}

void ToolOrderModel::updateInsertionIndex()
{
    const int index = ToolOrder::insertionIndex(m_dragY, m_orderOffset, toolCount());
    if (m_insertionIndex == index)
        return;
    m_insertionIndex = index;
    emit insertionIndexChanged();
}

void ToolOrderModel::dragChanged(Tool tool, double dragY)
{
    setDraggedTool(tool);
    if (m_dragY != dragY) {
        m_dragY = dragY;
        emit dragYChanged();
    }
    updateInsertionIndex();
}

void ToolOrderModel::finishDrag(Tool tool)
{
    if (m_tools) {
        const QList<Tool> order = m_tools->order();
        const int from = int(order.indexOf(tool));
        // Stored even when the tool lands where it was.
        if (from >= 0)
            m_tools->setOrder(ToolOrder::moved(order, from, m_insertionIndex));
    }
    setDraggedTool(std::nullopt);
}

void ToolOrderModel::moveTool(Tool tool, int destination)
{
    if (!m_tools)
        return;
    const QList<Tool> order = m_tools->order();
    const int from = int(order.indexOf(tool));
    if (from < 0)
        return;
    const QList<Tool> reordered = ToolOrder::moved(order, from, destination);
    m_tools->setOrder(reordered);
    emit scrollRequested(
        ToolOrder::centredOffset(int(reordered.indexOf(tool)), int(reordered.size()), m_orderViewport));
}

void ToolOrderModel::endDrag()
{
    setDraggedTool(std::nullopt);
}

void ToolOrderModel::edgeScroll()
{
    const double step = ToolOrder::edgeScrollStep(m_dragY, m_orderViewport);
    if (step == 0)
        return;
    const double target = ToolOrder::scrolledOffset(m_orderOffset, step, toolCount(), m_orderViewport);
    if (target != m_orderOffset)
        emit scrollRequested(target);
}

void ToolOrderModel::dragToolAt(const QVariant& tool, double dragY)
{
    if (const auto found = Tools::fromVariant(tool))
        dragChanged(*found, dragY);
}

void ToolOrderModel::dropTool(const QVariant& tool)
{
    if (const auto found = Tools::fromVariant(tool))
        finishDrag(*found);
    else
        setDraggedTool(std::nullopt);
}

void ToolOrderModel::moveToolTo(const QVariant& tool, int destination)
{
    if (const auto found = Tools::fromVariant(tool))
        moveTool(*found, destination);
}

bool ToolOrderModel::startsDrag(double dx, double dy)
{
    return ToolOrder::startsDrag(dx, dy);
}

QVariantList ToolOrderModel::moveMenu(int index) const
{
    const int count = toolCount();
    QVariantList entries;
    for (ToolOrder::MoveItem item : ToolOrder::moveItems) {
        entries.append(QVariantMap{{QStringLiteral("title"), ToolOrder::title(item)},
                                   {QStringLiteral("enabled"), ToolOrder::isEnabled(item, index, count)},
                                   {QStringLiteral("destination"), ToolOrder::destination(item, index, count)}});
    }
    return entries;
}
