#include "shelf/Share.hpp"

#include <QCoreApplication>

ShareError ShareError::notAvailable()
{
    return {QStringLiteral("ShareService"), 1,
            QCoreApplication::translate("Share", "Selected sharing service not available")};
}

ShareError ShareError::cannotPerform()
{
    return {QStringLiteral("ShareService"), 2,
            QCoreApplication::translate("Share", "Sharing service cannot perform with given files")};
}

Share::Share(QStringList files, std::optional<QString> serviceName, Environment environment)
    : m_files(std::move(files)), m_serviceName(std::move(serviceName)), m_environment(std::move(environment))
{
}

std::shared_ptr<Share> Share::make(QStringList files, std::optional<QString> serviceName, Environment environment)
{
    return std::shared_ptr<Share>(new Share(std::move(files), std::move(serviceName), std::move(environment)));
}

void Share::begin(std::function<void(std::optional<ShareError>)> finished)
{
    if (!m_environment.sharing) {
        finished(m_serviceName ? std::optional(ShareError::notAvailable()) : std::nullopt);
        return;
    }
    if (!m_serviceName && !(m_environment.hasKeyWindow && m_environment.hasKeyWindow())) {
        finished(std::nullopt); // no window to show the picker over
        return;
    }
    auto self = shared_from_this();
    m_environment.sharing->services([self, finished](const QList<SharingService>& services) {
        QList<SharingService> candidates;
        for (const SharingService& service : services) {
            const bool wanted = !self->m_serviceName
                                || (*self->m_serviceName == Sharing::nearbyDevices ? service.nearby
                                                                                    : service.name == *self->m_serviceName);
            if (wanted)
                candidates.append(service);
        }
        if (self->m_serviceName && candidates.isEmpty()) {
            finished(ShareError::notAvailable());
            return;
        }
        QList<SharingService> able;
        for (const SharingService& service : std::as_const(candidates)) {
            if (Sharing::canPerform(service, self->m_files))
                able.append(service);
        }
        if (self->m_serviceName && able.isEmpty()) {
            finished(ShareError::cannotPerform());
            return;
        }
        if (self->m_serviceName && able.size() == 1)
            self->m_environment.sharing->perform(able.first(), self->m_files);
        else if (!able.isEmpty())
            self->chooseAmong(able);
        finished(std::nullopt);
    });
}

void Share::chooseAmong(QList<SharingService> services)
{
    if (!m_environment.pick)
        return;
    auto self = shared_from_this();
    m_environment.pick(services, [self](const SharingService& service) {
        self->m_environment.sharing->perform(service, self->m_files);
    });
}
