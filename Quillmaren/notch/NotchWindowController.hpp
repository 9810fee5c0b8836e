#pragma once

#include "shell/Scheduler.hpp"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScreen>

#include <memory>

class AppServices;
class NotchViewModel;
class QQmlEngine;
class QQuickWindow;
class QScreen;

// Owns one display's panel window and the panel's view model.
class NotchWindowController : public QObject {
    Q_OBJECT

public:
    // Builds the view model, loads the panel window onto `screen` inside `frame` (the panel's
    // area at the top of the screen) and orders it to the front. 0.1 s later the panel opens
    // with reason `boot` when `openAfterCreate` is set by then.
    NotchWindowController(QScreen* screen, const QRect& frame, AppServices* services,
                          Scheduler& scheduler = Scheduler::main(), QObject* parent = nullptr);
    ~NotchWindowController() override;

    // Present while the panel exists; cleared by destroy().
    NotchViewModel* vm() const { return m_vm; }
    QQuickWindow* window() const { return m_window; }
    QScreen* screen() const { return m_screen; }

    bool openAfterCreate = false;

    // Tears the panel down: the view model and the window. Safe to call twice.
    void destroy();

private:
    QPointer<QScreen> m_screen;
    NotchViewModel* m_vm = nullptr;
    QQuickWindow* m_window = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    ScheduledWork m_bootWork;
};
