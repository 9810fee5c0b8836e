#include "shelf/FileDropArea.hpp"

#include "shelf/DroppedItems.hpp"
#include "shelf/ShelfActions.hpp"

#include <QQmlEngine>

FileDropArea::FileDropArea(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemAcceptsDrops, true);
}

void FileDropArea::setActions(ShelfActions* actions)
{
    if (m_actions == actions)
        return;
    m_actions = actions;
    emit actionsChanged();
}

void FileDropArea::setContainsDrag(bool contains)
{
    if (m_containsDrag == contains)
        return;
    m_containsDrag = contains;
    emit containsDragChanged();
}

bool FileDropArea::startedHere(const QDropEvent* event) const
{
    const QQuickItem* page = parentItem();
    for (const auto* item = qobject_cast<const QQuickItem*>(event->source()); page && item; item = item->parentItem())
        if (item == page)
            return true;
    return false;
}

void FileDropArea::dragEnterEvent(QDragEnterEvent* event)
{
    // A tile dragged on its own page offers nothing to take: it would come back as a copy of itself.
    if (startedHere(event)) {
        event->ignore();
        return;
    }
    // Whatever is dragged is taken as a copy: the shelf and the sharing keep copies of their own.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    setContainsDrag(true);
}

void FileDropArea::dragMoveEvent(QDragMoveEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void FileDropArea::dragLeaveEvent(QDragLeaveEvent*)
{
    setContainsDrag(false);
}

void FileDropArea::dropEvent(QDropEvent* event)
{
    setContainsDrag(false);
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (!m_actions || !event->mimeData())
        return;
    DroppedItems* items = m_actions->readDrop(*event->mimeData());
    QQmlEngine::setObjectOwnership(items, QQmlEngine::JavaScriptOwnership);
    emit dropped(items);
}
