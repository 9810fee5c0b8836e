#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

// Where the updater keeps its two settings (the application's user defaults): whether it checks
// by itself ("automaticallyChecksForUpdates", default on) and the feed it reads ("updateFeedURL").
struct SoftwareUpdaterSettings {
    static constexpr const char* automaticKey = "automaticallyChecksForUpdates";
    static constexpr const char* feedKey = "updateFeedURL";

    std::function<bool()> automaticChecks;
    std::function<void(bool)> setAutomaticChecks;
    std::function<QString()> feedAddress;
};

// An update that a check found.
struct AvailableUpdate {
    QString version;        // the version compared with ours ("1.4.0")
    QString displayVersion; // the version shown to the user
    QUrl infoURL;           // where the user reads about it and downloads it (https)

    friend bool operator==(const AvailableUpdate&, const AvailableUpdate&) = default;
};

// Answers the updater's user interface for the application: whether an update found by a
// scheduled check is shown by the updater itself or only kept as a gentle reminder. Callbacks
// may come on any thread.
class SoftwareUpdaterUserInterfaceDelegate {
public:
    virtual ~SoftwareUpdaterUserInterfaceDelegate() = default;

    virtual bool supportsGentleScheduledUpdateReminders() const = 0;
    // Whether the updater's own interface shows an update that a scheduled check found.
    virtual bool shouldHandleShowingScheduledUpdate(const AvailableUpdate& update, bool immediateFocus) = 0;
    // The updater is about to show the update itself (`handleShowingUpdate`) or to leave it to
    // the application; `userInitiated` tells a check the user asked for.
    virtual void willHandleShowingUpdate(bool handleShowingUpdate, const AvailableUpdate& update,
                                         bool userInitiated) = 0;
    // The user attended to the update.
    virtual void didReceiveUserAttention(const AvailableUpdate& update) = 0;
    // The updater is done with the current update.
    virtual void willFinishUpdateSession() = 0;
};

// The software-update framework's controller: an updater that checks on its own schedule and
// presents what it finds with its own user interface. It never installs anything by itself.
class SoftwareUpdater : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created by the update service")

public:
    using QObject::QObject;

    // Starts the updater (scheduled checks begin) with `delegate` answering for its interface.
    virtual void start(SoftwareUpdaterUserInterfaceDelegate* delegate) = 0;
    // Whether a check can be started now.
    virtual bool canCheckForUpdates() const = 0;
    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool enabled) = 0;
    // A check the user asked for, with the updater's own interface.
    Q_INVOKABLE virtual void checkForUpdates() = 0;

signals:
    // The can-check state may have changed. May be emitted on any thread.
    void canCheckForUpdatesChanged();
};
