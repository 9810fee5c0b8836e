#pragma once

#include "platform/InstalledApplications.hpp"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <functional>

// Installed applications a test makes up: scans hand out the current list and are counted,
// opened applications are recorded.
class FakeInstalledApplications final : public InstalledApplications {
public:
    // An application called `name` with an id made from it.
    static InstalledApp app(const QString& name)
    {
        const QString path = QStringLiteral("/apps/") + name + QStringLiteral(".desktop");
        return InstalledApp{path, name, QUrl::fromLocalFile(path)};
    }

    void setApps(const QList<InstalledApp>& apps)
    {
        QMutexLocker lock(&m_mutex);
        m_apps = apps;
    }

    QList<InstalledApp> scan() const override
    {
        ++scans;
        if (whileScanning)
            whileScanning();
        QMutexLocker lock(&m_mutex);
        return m_apps;
    }

    bool open(const InstalledApp& app) override
    {
        opened.append(app);
        return true;
    }

    QIcon icon(const InstalledApp& app) const override
    {
        ++iconLookups;
        return icons.value(app.id, iconOfEveryApp);
    }

    // The application whose entry is named `desktopId`.desktop.
    std::optional<InstalledApp> application(const QString& desktopId) const override
    {
        QMutexLocker lock(&m_mutex);
        for (const InstalledApp& app : m_apps) {
            if (app.id.endsWith(QLatin1Char('/') + desktopId + QStringLiteral(".desktop")))
                return app;
        }
        return std::nullopt;
    }

    mutable std::atomic<int> scans = 0;
    // Runs during each scan, on the scanning thread (a folder on a mount that stopped answering).
    std::function<void()> whileScanning;
    mutable int iconLookups = 0;
    // The icon of each application by id; the others have `iconOfEveryApp`.
    QHash<QString, QIcon> icons;
    QIcon iconOfEveryApp;
    QList<InstalledApp> opened;

private:
    mutable QMutex m_mutex;
    QList<InstalledApp> m_apps;
};
