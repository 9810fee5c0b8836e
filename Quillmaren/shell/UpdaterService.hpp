#pragma once

#include "platform/SoftwareUpdater.hpp"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

// The update service the views see: whether a check can start, whether the updater checks on its
// own, and the version of an update that a scheduled check found while the user was busy
// elsewhere (a gentle reminder for the panel's menu, instead of a window popping up).
//
// Every change of an observable property happens on the main thread, handed over from whatever
// thread the updater reports on.
class UserDefaults;

class UpdaterService : public QObject, private SoftwareUpdaterUserInterfaceDelegate {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(SoftwareUpdater* controller READ controller CONSTANT)
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)
    // The reminded version's text, or undefined.
    Q_PROPERTY(QVariant availableVersion READ availableVersionValue NOTIFY availableVersionChanged)
    Q_PROPERTY(bool automaticallyChecks READ automaticallyChecks WRITE setAutomaticallyChecks NOTIFY
                   automaticallyChecksChanged)

public:
    // Starts `controller`; without one the service stays inert (nothing to check with).
    explicit UpdaterService(std::unique_ptr<SoftwareUpdater> controller, QObject* parent = nullptr);
    ~UpdaterService() override;

    // The updater's settings, kept in `defaults`.
    static SoftwareUpdaterSettings settingsIn(UserDefaults& defaults);

    SoftwareUpdater* controller() const { return m_controller.get(); }
    bool canCheckForUpdates() const { return m_canCheckForUpdates; }
    const std::optional<QString>& availableVersion() const { return m_availableVersion; }
    bool automaticallyChecks() const { return m_automaticallyChecks; }

    // Stores the value (announced only when it changed) and always passes it on to the updater.
    void setAutomaticallyChecks(bool enabled);

    QVariant availableVersionValue() const;

signals:
    void canCheckForUpdatesChanged();
    void availableVersionChanged();
    void automaticallyChecksChanged();

private:
    bool supportsGentleScheduledUpdateReminders() const override;
    bool shouldHandleShowingScheduledUpdate(const AvailableUpdate& update, bool immediateFocus) override;
    void willHandleShowingUpdate(bool handleShowingUpdate, const AvailableUpdate& update, bool userInitiated) override;
    void didReceiveUserAttention(const AvailableUpdate& update) override;
    void willFinishUpdateSession() override;

    void reportCanCheck();
    void onMainThread(std::function<void()> task);
    void setCanCheckForUpdates(bool canCheck);
    void setAvailableVersion(const std::optional<QString>& version);

    std::unique_ptr<SoftwareUpdater> m_controller;
    bool m_canCheckForUpdates = false;
    std::optional<QString> m_availableVersion;
    bool m_automaticallyChecks = true;
};
