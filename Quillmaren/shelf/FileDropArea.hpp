#pragma once

#include <QPointer>
#include <QQuickItem>

class DroppedItems;
class ShelfActions;

// A drop target for files, folders and dragged data (an image from a browser): any drag is
// accepted as a copy, `containsDrag` follows it, and a drop is reported at once with its items
// read the way the desktop hands them over. A drag started on the page the area covers (its
// parent item: a shelf tile dragged on its own shelf) is not taken.
//
//     FileDropArea { anchors.fill: parent; actions: page.actions
//                    onDropped: (items) => page.actions.importDrop(page.tvm, items) }
class FileDropArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShelfActions* actions READ actions WRITE setActions NOTIFY actionsChanged)
    Q_PROPERTY(bool containsDrag READ containsDrag NOTIFY containsDragChanged)
    Q_MOC_INCLUDE("shelf/ShelfActions.hpp")
    Q_MOC_INCLUDE("shelf/DroppedItems.hpp")

public:
    explicit FileDropArea(QQuickItem* parent = nullptr);

    ShelfActions* actions() const { return m_actions; }
    void setActions(ShelfActions* actions);
    bool containsDrag() const { return m_containsDrag; }

signals:
    void actionsChanged();
    void containsDragChanged();
    void dropped(DroppedItems* items);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setContainsDrag(bool contains);
    // Whether the drag was started by an item of the page this area covers.
    bool startedHere(const QDropEvent* event) const;

    QPointer<ShelfActions> m_actions;
    bool m_containsDrag = false;
};
