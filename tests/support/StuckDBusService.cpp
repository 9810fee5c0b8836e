#include "StuckDBusService.hpp"

#include <QMutexLocker>

StuckDBusService::StuckDBusService(QDBusConnection bus, const QString& name, const QString& path)
    : m_bus(std::move(bus)), m_name(name), m_path(path)
{
    m_registered = m_bus.registerVirtualObject(m_path, this) && m_bus.registerService(m_name);
}

StuckDBusService::~StuckDBusService()
{
    leave();
    m_bus.unregisterObject(m_path);
}

QStringList StuckDBusService::calls() const
{
    const QMutexLocker lock(&m_mutex);
    return m_calls;
}

void StuckDBusService::answerHeld(const Answer& answer)
{
    const QMutexLocker lock(&m_mutex);
    for (auto it = m_held.begin(); it != m_held.end();) {
        if (const auto arguments = answer(*it)) {
            m_bus.send(it->createReply(*arguments));
            it = m_held.erase(it);
        } else {
            ++it;
        }
    }
}

void StuckDBusService::answerAtOnce(Answer answer)
{
    const QMutexLocker lock(&m_mutex);
    m_answerAtOnce = std::move(answer);
}

bool StuckDBusService::handleMessage(const QDBusMessage& message, const QDBusConnection&)
{
    const QMutexLocker lock(&m_mutex);
    m_calls << message.member();
    if (m_answerAtOnce) {
        if (const auto arguments = m_answerAtOnce(message)) {
            m_bus.send(message.createReply(*arguments));
            return true;
        }
    }
    m_held << message;
    return true;
}

void StuckDBusService::announce(const QVariantMap& changed)
{
    QDBusMessage signal = QDBusMessage::createSignal(m_path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    signal << QStringLiteral("org.mpris.MediaPlayer2.Player") << changed << QStringList{};
    m_bus.send(signal);
}

void StuckDBusService::leave()
{
    if (m_registered)
        m_bus.unregisterService(m_name);
    m_registered = false;
}
