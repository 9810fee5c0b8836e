#include "settings/LaunchAtLogin.hpp"

#include "platform/LoginItem.hpp"
#include "shell/WorkQueue.hpp"

LaunchAtLogin::LaunchAtLogin(LoginItem& item, WorkQueue& queue, QObject* parent)
    : QObject(parent), m_item(item), m_queue(queue)
{
    refresh();
}

void LaunchAtLogin::setEnabled(bool enabled)
{
    LoginItem* item = &m_item;
    m_queue.run(this, [item, enabled] { return item->setEnabled(enabled); }, [this](bool now) { show(now); });
}

void LaunchAtLogin::refresh()
{
    LoginItem* item = &m_item;
    m_queue.run(this, [item] { return item->isEnabled(); }, [this](bool now) { show(now); });
}

void LaunchAtLogin::show(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}
