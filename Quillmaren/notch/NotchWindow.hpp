#pragma once

class QObject;
class QWindow;
class NotchWindowController;

// Recognises the panel's window. The window itself is the QML root of the panel; its controller
// tags it, so code that only sees a QWindow (a key event's target) can tell the panel apart
// and reach the panel's state through its controller.
namespace NotchWindow {
void attach(QWindow* window, NotchWindowController* controller);
// The controller of `object` when it is a panel window; null for anything else.
NotchWindowController* controllerOf(const QObject* object);
} // namespace NotchWindow
