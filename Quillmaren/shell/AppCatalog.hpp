#pragma once

#include "Clock.hpp"
#include "platform/InstalledApplications.hpp"
#include "platform/WorkQueue.hpp"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Collator;
U_NAMESPACE_END

// The installed applications, for the quick search: listed in the background at most once a
// minute, ranked against a typed query, opened on request.
class AppCatalog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(int count READ count NOTIFY appsChanged)

public:
    using App = InstalledApp;

    static constexpr double rescanInterval = 60;

    // `applications` must outlive the catalogue. Without a queue, scans run on a queue of the
    // catalogue's own, which the catalogue's end waits for, except at the program's end: a scan
    // still running by its deadline is left behind (WorkQueue::leaveAtTheEnd). A queue given is
    // not waited for.
    explicit AppCatalog(InstalledApplications& applications, const Clock& clock = Clock::system(),
                        WorkQueue* queue = nullptr, QObject* parent = nullptr);
    ~AppCatalog() override;

    // The last scan's result in scan order; empty until the first scan lands.
    const QList<App>& apps() const { return m_apps; }
    int count() const { return static_cast<int>(m_apps.size()); }
    // When the last scan was started.
    std::optional<Date> lastScan() const { return m_lastScan; }

    // Asks for a rescan and returns at once. Does nothing within a minute of the last scan's
    // start (also when the clock went back).
    Q_INVOKABLE void refresh();

    // The applications matching `query`, best first, at most `limit`: names that begin with it
    // (ignoring case and diacritics), then names with a word (split at spaces and hyphens) that
    // begins with it (ignoring case), then names that contain it (ignoring case and diacritics);
    // equal ranks in the locale's order of names, numbers by value ("Tool 2" before "Tool 10").
    QList<App> search(const QString& query, int limit) const;
    // The rank of `name` for a trimmed, non-empty `query`, or nothing when it does not match.
    static std::optional<int> rank(const QString& name, const QString& query);

    // The application's icon, looked up once and kept.
    QIcon icon(const App& app);
    // The icon of the installed application with this desktop-file id; null when none is
    // installed (asked again next time) or it has no icon. An application found is kept.
    QIcon iconOfInstalled(const QString& desktopId);
    // Starts the application.
    bool open(const App& app);

    // For QML: the matches as objects with "id" and "name", and opening one by its id.
    Q_INVOKABLE QVariantList searchList(const QString& query, int limit) const;
    Q_INVOKABLE bool openApp(const QString& id);

    void setApps(const QList<App>& apps);

signals:
    void appsChanged();

private:
    InstalledApplications& m_applications;
    const Clock& m_clock;
    std::unique_ptr<WorkQueue> m_ownQueue;
    WorkQueue& m_queue;
    std::unique_ptr<icu::Collator> m_collator;
    QList<App> m_apps;
    std::optional<Date> m_lastScan;
    QHash<QString, QIcon> m_icons;
    QHash<QString, App> m_installed; // by desktop-file id
};
