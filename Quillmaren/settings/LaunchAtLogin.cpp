#include "settings/LaunchAtLogin.hpp"

#include "platform/LoginItem.hpp"
#include "platform/WorkQueue.hpp"

#include <mutex>

// The login item as the queued work sees it: gone once the switch is.
struct LaunchAtLogin::Access {
    std::mutex mutex;
    LoginItem* item = nullptr;

    template <typename Work>
    bool use(Work work)
    {
        const std::lock_guard lock(mutex);
        return item ? work(*item) : false;
    }
};

LaunchAtLogin::LaunchAtLogin(LoginItem& item, WorkQueue& queue, QObject* parent)
    : QObject(parent), m_access(std::make_shared<Access>()), m_queue(queue)
{
    m_access->item = &item;
}

LaunchAtLogin::~LaunchAtLogin()
{
    // Waits for a change on its way, so nothing touches the item after this.
    const std::lock_guard lock(m_access->mutex);
    m_access->item = nullptr;
}

void LaunchAtLogin::setEnabled(bool enabled)
{
    m_queue.run(
        this, [access = m_access, enabled] { return access->use([enabled](LoginItem& item) { return item.setEnabled(enabled); }); },
        [this](bool now) { show(now); });
}

void LaunchAtLogin::refresh()
{
    m_queue.run(
        this, [access = m_access] { return access->use([](LoginItem& item) { return item.isEnabled(); }); },
        [this](bool now) { show(now); });
}

void LaunchAtLogin::show(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}
