#pragma once

#include <QPixmap>

#include <functional>

class QMimeData;
class QObject;
class QQuickItem;

// Drags data out of the panel, to another program or back onto the panel.
//
// The drag starts after the handler that asked has returned (a drag runs an event loop of its
// own), and only while `source` and `context` still live; `data` makes what is dragged then. Qt
// keeps the drag until the receiver has collected the data, and deletes it itself: another
// program asks for the data after the drop, when the drag has long returned here, and a drag
// deleted by its starter would hand it nothing.
//
// `ended` (when given) learns how the drag ended: the action of the drop, or Qt::IgnoreAction
// when it ended without one (cancelled, or let go where nothing takes it). A receiver may still
// ask for the data after that.
namespace DragOut {

void start(QQuickItem* source, QObject* context, std::function<QMimeData*()> data, const QPixmap& picture = {},
           std::function<void(Qt::DropAction)> ended = {});

} // namespace DragOut
