#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One way the desktop can send files on: a device within reach, an e-mail, another application.
struct SharingService {
    QString name;   // stable for as long as the service exists ("email", "kdeconnect:<device>")
    QString title;  // shown in the picker, in the user's language (a device's own name as it is)
    bool nearby = false;         // a device within reach: what "nearby devices" sharing sends to
    bool acceptsFolders = false; // folders can be sent as well as files

    friend bool operator==(const SharingService&, const SharingService&) = default;
};

// The desktop's sharing services. The set changes while the program runs (a phone comes into
// reach), so it is asked for each time; the answer comes back on the main thread.
class Sharing {
public:
    // The name under which a share asks for any nearby device.
    static inline const QString nearbyDevices = QStringLiteral("nearbyDevices");

    virtual ~Sharing() = default;

    // The services available now; `reply` runs once, on the main thread, maybe before this returns.
    virtual void services(std::function<void(const QList<SharingService>&)> reply) = 0;
    // Sends the files (absolute paths). What the service does then is not reported back.
    virtual void perform(const SharingService& service, const QStringList& files) = 0;

    // Whether the service takes these files: at least one, each an existing file, or a folder
    // where the service accepts folders.
    static bool canPerform(const SharingService& service, const QStringList& files);
};
