#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include <cstdlib>

// Turns a plain mouse wheel `notches` notches down (up when negative) over the middle of `over`,
// one notch at a time as a hand does: what a notch brought into view is laid out before the next.
inline void wheelNotches(QQuickWindow* window, QQuickItem* over, int notches)
{
    const int step = notches < 0 ? 120 : -120;
    for (int i = 0; i < std::abs(notches); ++i) {
        const QPointF at = over->mapToScene(QPointF(over->width() / 2, over->height() / 2));
        QWheelEvent event(at, window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, step), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(window, &event);
        QCoreApplication::processEvents();
    }
}
