#include "platform/linux/DisplayConnectionLoss.hpp"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QThread>

#include <xcb/xcb.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <utility>

namespace {

QtMessageHandler previousHandler = nullptr;
QLoggingCategory::CategoryFilter previousFilter = nullptr;
// Whether the logging rules (the user's among them) show the default category's warnings.
std::atomic<bool> defaultWarningsShown = true;
// The category of qWarning() without one (Qt's own warning among them).
constexpr const char* defaultCategoryName = "default";
std::unique_ptr<std::function<void()>> pendingEnding;
struct sigaction previousPipeAction;

void onBrokenPipe(int) {}

bool connectionBroken()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    return connection && xcb_connection_has_error(connection);
}

// Qt's warning comes in the default category, which logging rules may silence (QT_LOGGING_RULES
// "*.warning=false", a qtlogging.ini): it is let through to the watch whatever the rules say, and
// the watch keeps from the previous handler what they silence.
void filterCategories(QLoggingCategory* category)
{
    if (previousFilter)
        previousFilter(category);
    // By name: the filter runs under the logging registry's lock, which defaultCategory() takes.
    if (qstrcmp(category->categoryName(), defaultCategoryName) != 0)
        return;
    defaultWarningsShown = category->isWarningEnabled();
    category->setEnabled(QtWarningMsg, true);
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool silenced = type == QtWarningMsg && !defaultWarningsShown
        && (!context.category || qstrcmp(context.category, defaultCategoryName) == 0);
    if (previousHandler && !silenced)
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
    previousFilter = QLoggingCategory::installFilter(filterCategories);
    struct sigaction action {};
    action.sa_handler = onBrokenPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &action, &previousPipeAction);
}

DisplayConnectionLoss::~DisplayConnectionLoss()
{
    ::sigaction(SIGPIPE, &previousPipeAction, nullptr);
    QLoggingCategory::installFilter(previousFilter);
    previousFilter = nullptr;
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    pendingEnding.reset();
}
