#include "notch/NotchWindowController.hpp"

#include "notch/NotchViewModel.hpp"
#include "notch/NotchWindow.hpp"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

#include <cstdio>

NotchWindowController::NotchWindowController(QScreen* screen, const QRect& frame, AppServices* services,
                                             Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_screen(screen), m_engine(std::make_unique<QQmlEngine>())
{
    m_vm = new NotchViewModel(services, this);

    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Quillmaren/notch/NotchPill.qml")));
    QObject* root = component.create();
    m_window = qobject_cast<QQuickWindow*>(root);
    if (!m_window) {
        std::fprintf(stderr, "[!] failed to build the panel window: %s\n", qPrintable(component.errorString()));
        delete root;
    } else {
        NotchWindow::attach(m_window, this);
        if (screen)
            m_window->setScreen(screen);
        // The closed panel sits at the top centre of its area.
        m_window->setPosition(frame.x() + (frame.width() - m_window->width()) / 2, frame.y());
        m_window->show();
        m_window->raise();
    }

    m_bootWork = scheduler.after(0.1, [this] {
        if (openAfterCreate && m_vm)
            m_vm->notchOpen(NotchViewModel::OpenReason::boot);
    });
}

NotchWindowController::~NotchWindowController()
{
    destroy();
}

void NotchWindowController::destroy()
{
    m_bootWork.cancel();
    delete m_vm;
    m_vm = nullptr;
    if (m_window) {
        m_window->close();
        delete m_window;
        m_window = nullptr;
    }
}
