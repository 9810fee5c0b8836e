#pragma once

#include "Scheduler.hpp"
#include "shell/Tool.hpp"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ToolSettings;

// The Tools settings page's reordering: which tool's handle is dragged and where it would land,
// the scroll offset and visible height of the order list that the view reports, the moves of the
// row menus, and the scrolling while the pointer rests near an edge of the list during a drag.
// The order itself is the tool settings'; the model writes it only through setOrder().
//
// The view reports the list's offset (orderOffset) and height (orderViewport) and carries out
// scrollRequested(); the model never measures anything. The state lives as long as the page, so
// every opening of the settings starts without a drag.
//
//     ToolOrderModel { id: order; tools: root.tools }
//     onScrollRequested: (offset) => list.contentY = offset
class ToolOrderModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToolSettings* tools READ tools WRITE setTools NOTIFY toolsChanged)
    // One map per tool of the order: "tool", "enabled", "switchDisabled" (the only enabled tool).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // The dragged tool (a `tool` value), or undefined while no drag runs.
    Q_PROPERTY(QVariant draggedTool READ draggedToolValue NOTIFY draggedToolChanged)
    Q_PROPERTY(bool dragging READ isDragging NOTIFY draggedToolChanged)
    Q_PROPERTY(double dragY READ dragY NOTIFY dragYChanged)
    Q_PROPERTY(double orderOffset READ orderOffset WRITE setOrderOffset NOTIFY orderOffsetChanged)
    Q_PROPERTY(double orderViewport READ orderViewport WRITE setOrderViewport NOTIFY orderViewportChanged)
    Q_PROPERTY(int insertionIndex READ insertionIndex NOTIFY insertionIndexChanged)
    // The height of every row and of the bar that marks the gap.
    Q_PROPERTY(double rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(double markerHeight READ markerHeight CONSTANT)

public:
    // Edge scrolling on the main thread's scheduler.
    explicit ToolOrderModel(QObject* parent = nullptr);
    ToolOrderModel(Scheduler& scheduler, QObject* parent = nullptr);
    ~ToolOrderModel() override;

    ToolSettings* tools() const { return m_tools; }
    void setTools(ToolSettings* tools);
    QVariantList rows() const;
    std::optional<Tool> draggedTool() const { return m_draggedTool; }
    bool isDragging() const { return m_draggedTool.has_value(); }
    double dragY() const { return m_dragY; }
    double orderOffset() const { return m_orderOffset; }
    void setOrderOffset(double offset);
    double orderViewport() const { return m_orderViewport; }
    void setOrderViewport(double height);
    int insertionIndex() const { return m_insertionIndex; }
    static double rowHeight();
    static double markerHeight();

    // Every change of a handle's drag: `tool` is dragged, the pointer at `dragY` in the list.
    void dragChanged(Tool tool, double dragY);
    // The end of a handle's drag: moves `tool` into the gap and ends the drag. The drop does not
    // scroll. A tool that is not in the order only ends the drag.
    void finishDrag(Tool tool);
    // Moves `tool` to `destination` (list-move convention) and asks for its row to be centred. A
    // tool that is not in the order changes nothing.
    void moveTool(Tool tool, int destination);
    // The drag ends without a drop (the page went away); the order stays as it was.
    Q_INVOKABLE void endDrag();

    // The same for QML, where a tool is a `tool` value or a raw value; a drop of anything else
    // only ends the drag.
    Q_INVOKABLE void dragToolAt(const QVariant& tool, double dragY);
    Q_INVOKABLE void dropTool(const QVariant& tool);
    Q_INVOKABLE void moveToolTo(const QVariant& tool, int destination);
    // Whether a pointer that moved by (dx, dy) since its press has started a drag.
    Q_INVOKABLE static bool startsDrag(double dx, double dy);
    // The move menu of the row at `index`: maps with "title", "enabled" and "destination".
    Q_INVOKABLE QVariantList moveMenu(int index) const;

    // Recomputes the gap from the pointer and the offset.
    void updateInsertionIndex();

signals:
    void toolsChanged();
    void rowsChanged();
    void draggedToolChanged();
    void dragYChanged();
    void orderOffsetChanged();
    void orderViewportChanged();
    void insertionIndexChanged();
    // The view scrolls the list to this offset, without animation.
    void scrollRequested(double offset);

private:
    int toolCount() const;
    void setDraggedTool(std::optional<Tool> tool);
    void edgeScroll();

    Scheduler& m_scheduler;
    QPointer<ToolSettings> m_tools;
    QMetaObject::Connection m_toolsObserver;
    std::optional<Tool> m_draggedTool;
    double m_dragY = 0;
    double m_orderOffset = 0;
    double m_orderViewport = 0;
    int m_insertionIndex = 0;
    ScheduledWork m_autoScroll;

    QVariant draggedToolValue() const;
};
