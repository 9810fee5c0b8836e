#pragma once

#include "platform/Sharing.hpp"

#include <QStringList>

// Sharing services a test lists; every perform is recorded as "<service name> <file> <file>...".
// Answers at once unless `held`, then when the test calls answer().
class FakeSharing final : public Sharing {
public:
    QList<SharingService> available;
    QStringList performed;
    bool held = false;

    void services(std::function<void(const QList<SharingService>&)> reply) override
    {
        if (held)
            m_pending.append(std::move(reply));
        else
            reply(available);
    }
    void perform(const SharingService& service, const QStringList& files) override
    {
        performed << service.name + QLatin1Char(' ') + files.join(QLatin1Char(' '));
    }
    void answer()
    {
        const auto pending = std::exchange(m_pending, {});
        for (const auto& reply : pending)
            reply(available);
    }

    static SharingService device(const QString& id, const QString& title)
    {
        return {QStringLiteral("kdeconnect:") + id, title, true, false};
    }

private:
    QList<std::function<void(const QList<SharingService>&)>> m_pending;
};
