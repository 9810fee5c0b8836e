#include "shell/UpdaterService.hpp"

#include "storage/UserDefaults.hpp"

#include <QMetaObject>

UpdaterService::UpdaterService(std::unique_ptr<SoftwareUpdater> controller, QObject* parent)
    : QObject(parent), m_controller(std::move(controller))
{
    if (!m_controller)
        return;
    m_controller->start(this);
    // Mirrors the updater's setting (and writes the same value back to it).
    setAutomaticallyChecks(m_controller->automaticallyChecksForUpdates());
    // The updater reports on any thread; the value is read there and assigned on the main thread.
    connect(m_controller.get(), &SoftwareUpdater::canCheckForUpdatesChanged, this, [this] { reportCanCheck(); },
            Qt::DirectConnection);
    reportCanCheck();
}

UpdaterService::~UpdaterService()
{
    // The updater must not call back into a half-destroyed delegate.
    m_controller.reset();
}

void UpdaterService::reportCanCheck()
{
    const bool canCheck = m_controller->canCheckForUpdates();
    onMainThread([this, canCheck] { setCanCheckForUpdates(canCheck); });
}

void UpdaterService::onMainThread(std::function<void()> task)
{
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

void UpdaterService::setAutomaticallyChecks(bool enabled)
{
    if (m_automaticallyChecks != enabled) {
        m_automaticallyChecks = enabled;
        emit automaticallyChecksChanged();
    }
    if (m_controller)
        m_controller->setAutomaticallyChecksForUpdates(enabled);
}

QVariant UpdaterService::availableVersionValue() const
{
    return m_availableVersion ? QVariant(*m_availableVersion) : QVariant();
}

void UpdaterService::setCanCheckForUpdates(bool canCheck)
{
    if (m_canCheckForUpdates == canCheck)
        return;
    m_canCheckForUpdates = canCheck;
    emit canCheckForUpdatesChanged();
}

void UpdaterService::setAvailableVersion(const std::optional<QString>& version)
{
    if (m_availableVersion == version)
        return;
    m_availableVersion = version;
    emit availableVersionChanged();
}

bool UpdaterService::supportsGentleScheduledUpdateReminders() const
{
    return true;
}

bool UpdaterService::shouldHandleShowingScheduledUpdate(const AvailableUpdate&, bool immediateFocus)
{
    return immediateFocus;
}

void UpdaterService::willHandleShowingUpdate(bool handleShowingUpdate, const AvailableUpdate& update,
                                             bool userInitiated)
{
    if (handleShowingUpdate || userInitiated)
        return;
    const QString version = update.displayVersion;
    onMainThread([this, version] { setAvailableVersion(version); });
}

void UpdaterService::didReceiveUserAttention(const AvailableUpdate&)
{
    onMainThread([this] { setAvailableVersion(std::nullopt); });
}

void UpdaterService::willFinishUpdateSession()
{
    onMainThread([this] { setAvailableVersion(std::nullopt); });
}

SoftwareUpdaterSettings UpdaterService::settingsIn(UserDefaults& defaults)
{
    SoftwareUpdaterSettings settings;
    settings.automaticChecks = [&defaults] {
        return defaults.boolValue(QLatin1String(SoftwareUpdaterSettings::automaticKey), true);
    };
    settings.setAutomaticChecks = [&defaults](bool on) {
        defaults.setValue(QLatin1String(SoftwareUpdaterSettings::automaticKey), on);
    };
    settings.feedAddress = [&defaults] { return defaults.stringValue(QLatin1String(SoftwareUpdaterSettings::feedKey)); };
    return settings;
}
