#pragma once

#include "platform/Sharing.hpp"

#include <QDBusConnection>

// Sharing on Linux desktops:
// - KDE Connect: one nearby service per reachable, paired device of the running daemon
//   ("org.kde.kdeconnect" on the session bus; never started for the question), sending each
//   file's URL to the device's share plugin;
// - "Email": xdg-email with every file as an attachment (when xdg-email is installed);
// - "Open With…": the desktop portal's application chooser, one file at a time.
// Nothing runs through a shell: paths travel as D-Bus arguments, file descriptors and argument
// lists of a child process whose input is /dev/null.
class LinuxSharing final : public Sharing {
public:
    static inline const QString kdeConnectService = QStringLiteral("org.kde.kdeconnect");
    static inline const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");

    // `xdgEmail` is the program that writes e-mails (found on the PATH when empty).
    explicit LinuxSharing(const QDBusConnection& bus = QDBusConnection::sessionBus(), QString xdgEmail = {});

    void services(std::function<void(const QList<SharingService>&)> reply) override;
    void perform(const SharingService& service, const QStringList& files) override;

    // The service names of KDE Connect devices: "kdeconnect:" and the device's id.
    static QString deviceServiceName(const QString& deviceId);

private:
    QDBusConnection m_bus;
    QString m_xdgEmail;
};
