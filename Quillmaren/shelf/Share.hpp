#pragma once

#include "platform/Sharing.hpp"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// Why a share did not start: domain "ShareService", code 1 "Selected sharing service not
// available", code 2 "Sharing service cannot perform with given files" (in the user's language).
struct ShareError {
    QString domain;
    int code = 0;
    QString message;

    static ShareError notAvailable();
    static ShareError cannotPerform();
    friend bool operator==(const ShareError&, const ShareError&) = default;
};

// One share of files: with a service name, that service (for Sharing::nearbyDevices, the device
// within reach; the user picks one when there are several); without, the picker of every service
// that takes the files, shown only while the application has a key window. begin() keeps the
// share alive until its asynchronous work is done, so its owner may let it go at once.
//
//     Share::make(files, Sharing::nearbyDevices, environment)->begin([](auto error) { ... });
class Share : public std::enable_shared_from_this<Share> {
public:
    using Pick = std::function<void(const QList<SharingService>& services, std::function<void(const SharingService&)> chosen)>;

    struct Environment {
        Sharing* sharing = nullptr;
        // Whether a window of ours has the keyboard focus (the picker needs one).
        std::function<bool()> hasKeyWindow;
        // Lets the user choose among services (our own small menu).
        Pick pick;
    };

    static std::shared_ptr<Share> make(QStringList files, std::optional<QString> serviceName, Environment environment);

    // Starts the share; `finished` runs once on the main thread: with the error when the service
    // is missing or cannot take the files, else with nothing once the service was started or the
    // picker shown (or, without a key window, nothing shown). What the service does afterwards is
    // not reported.
    void begin(std::function<void(std::optional<ShareError>)> finished);

    const QStringList& files() const { return m_files; }
    const std::optional<QString>& serviceName() const { return m_serviceName; }

private:
    Share(QStringList files, std::optional<QString> serviceName, Environment environment);
    void chooseAmong(QList<SharingService> services);

    QStringList m_files;
    std::optional<QString> m_serviceName;
    Environment m_environment;
};
