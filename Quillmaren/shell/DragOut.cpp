#include "shell/DragOut.hpp"

#include <QDrag>
#include <QMimeData>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

namespace DragOut {

void start(QQuickItem* source, QObject* context, std::function<QMimeData*()> data, const QPixmap& picture,
           std::function<void(Qt::DropAction)> ended)
{
    QPointer<QQuickItem> guard(source);
    QTimer::singleShot(0, context, [guard, data = std::move(data), picture, ended = std::move(ended)] {
        if (!guard)
            return;
        auto* drag = new QDrag(guard.data());
        drag->setMimeData(data());
        if (!picture.isNull()) {
            drag->setPixmap(picture);
            drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
        }
        // Not deleted here: Qt owns the drag from now on (see the header).
        const Qt::DropAction action = drag->exec(Qt::CopyAction);
        if (ended)
            ended(action);
    });
}

} // namespace DragOut
