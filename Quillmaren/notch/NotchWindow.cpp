#include "notch/NotchWindow.hpp"

#include "notch/NotchWindowController.hpp"

#include <QVariant>
#include <QWindow>

namespace {
constexpr const char* controllerProperty = "_quillmaren_notchWindowController";
}

void NotchWindow::attach(QWindow* window, NotchWindowController* controller)
{
    window->setProperty(controllerProperty, QVariant::fromValue(static_cast<QObject*>(controller)));
}

NotchWindowController* NotchWindow::controllerOf(const QObject* object)
{
    if (!object || !object->isWindowType())
        return nullptr;
    return qobject_cast<NotchWindowController*>(object->property(controllerProperty).value<QObject*>());
}
