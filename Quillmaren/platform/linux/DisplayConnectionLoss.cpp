#include "platform/linux/DisplayConnectionLoss.hpp"

#include <QGuiApplication>
#include <QThread>

#include <xcb/xcb.h>

#include <csignal>
#include <memory>
#include <utility>

namespace {

QtMessageHandler previousHandler = nullptr;
std::unique_ptr<std::function<void()>> pendingEnding;
struct sigaction previousPipeAction;

void onBrokenPipe(int) {}

bool connectionBroken()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    return connection && xcb_connection_has_error(connection);
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (previousHandler)
        previousHandler(type, context, message);
    if (!pendingEnding || type != QtWarningMsg || !message.startsWith(QLatin1String("The X11 connection broke"))
        || !qGuiApp || QThread::currentThread() != qGuiApp->thread() || !connectionBroken())
        return;
    // Once: whatever the ending itself reports comes through here again.
    const std::unique_ptr<std::function<void()>> ending = std::move(pendingEnding);
    (*ending)();
}

} // namespace

DisplayConnectionLoss::DisplayConnectionLoss(std::function<void()> ending)
{
    pendingEnding = std::make_unique<std::function<void()>>(std::move(ending));
    previousHandler = qInstallMessageHandler(handleMessage);
    struct sigaction action {};
    action.sa_handler = onBrokenPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &action, &previousPipeAction);
}

DisplayConnectionLoss::~DisplayConnectionLoss()
{
    ::sigaction(SIGPIPE, &previousPipeAction, nullptr);
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    pendingEnding.reset();
}
