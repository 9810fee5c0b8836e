#pragma once

#include "platform/SoftwareUpdater.hpp"
#include "Scheduler.hpp"

#include <QByteArray>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

// Checks a feed for a newer version of the application and tells the user about it. It never
// downloads or installs anything itself: the user is pointed at the update's page.
//
// The feed is one small JSON object: {"version": "1.4.0", "displayVersion": "1.4", "url": "https://..."}
// ("displayVersion" and "url" optional). A "version" that is not wholly a version number ("latest")
// is a bad answer, reported as such; "displayVersion" is shown on one line, cut to a length a
// message can show. Its address is the setting "updateFeedURL"
// (QUILLMAREN_UPDATE_FEED_URL overrides it); only https is fetched, plain http only from this
// machine. No feed is set out of the box: until the user (or a distribution's packaging) sets
// one, nothing is ever fetched. With a feed and "automaticallyChecksForUpdates" on (the default),
// a check runs a minute after start and then once a day.
class FeedSoftwareUpdater final : public SoftwareUpdater {
    Q_OBJECT

public:
    static constexpr const char* automaticKey = SoftwareUpdaterSettings::automaticKey;
    static constexpr const char* feedKey = SoftwareUpdaterSettings::feedKey;
    static constexpr const char* defaultFeed = "";
    static constexpr double firstCheckDelay = 60;
    static constexpr double checkInterval = 24 * 60 * 60;
    static constexpr qint64 maximumFeedSize = 64 * 1024;
    // The most characters of a version the messages and the menu show.
    static constexpr qsizetype maximumShownVersionLength = 40;

    // Fetches a URL and hands over the body, or nothing on any failure.
    using Fetch = std::function<void(const QUrl&, std::function<void(std::optional<QByteArray>)>)>;

    // The updater's own windows.
    struct Interface {
        // Shows the update; `closed` runs once the user closed the window.
        std::function<void(const AvailableUpdate&, std::function<void()> closed)> showUpdate;
        std::function<void()> showUpToDate;
        std::function<void()> showError;
        // Whether the user is working with the application right now.
        std::function<bool()> isInImmediateFocus;
    };

    // `applicationName` and `currentVersion` are what the messages name. Without `fetch` or
    // `interface`: the network and message windows.
    FeedSoftwareUpdater(SoftwareUpdaterSettings settings, Scheduler& scheduler, QString applicationName,
                        QString currentVersion, Fetch fetch = {}, Interface interface = {}, QObject* parent = nullptr);
    ~FeedSoftwareUpdater() override;

    void start(SoftwareUpdaterUserInterfaceDelegate* delegate) override;
    bool canCheckForUpdates() const override;
    bool automaticallyChecksForUpdates() const override;
    void setAutomaticallyChecksForUpdates(bool enabled) override;
    void checkForUpdates() override;

    // The feed address in use, or an empty URL when the configured one may not be fetched.
    QUrl feedURL() const;
    // The update a feed offers over `currentVersion`, or nothing (not newer, not a feed, no
    // version number).
    static std::optional<AvailableUpdate> newerUpdate(const QByteArray& feed, const QString& currentVersion);
    // The version shown for an update: `displayVersion` (else `version`) on one line, cut with an
    // ellipsis after maximumShownVersionLength characters.
    static QString shownVersion(const QString& displayVersion, const QString& version);

private:
    void schedule();
    void check(bool userInitiated);
    void finishCheck(std::optional<QByteArray> body, bool userInitiated);
    void present(const AvailableUpdate& update);
    Fetch networkFetch();
    Interface messageWindows();

    SoftwareUpdaterSettings m_settings;
    Scheduler& m_scheduler;
    QString m_applicationName;
    QString m_currentVersion;
    Fetch m_fetch;
    Interface m_interface;
    std::unique_ptr<QNetworkAccessManager> m_network;
    SoftwareUpdaterUserInterfaceDelegate* m_delegate = nullptr;
    bool m_started = false;
    bool m_checking = false;
    ScheduledWork m_firstCheck;
    ScheduledWork m_dailyCheck;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
