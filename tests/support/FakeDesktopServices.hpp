#pragma once

#include <QDBusConnection>
#include <QDBusMetaType>
#include <QMap>
#include <QObject>
#include <QStringList>

// Stand-ins for desktop services on the test's session bus, each served on a connection of its
// own (so that calls to it really travel through the bus): the file manager's ShowItems and a
// KDE Connect daemon with reachable devices and their share plugins. They record what they get.

class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    static inline const QString service = QStringLiteral("org.freedesktop.FileManager1");

    FakeFileManager()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fakeFileManager")))
    {
        m_registered = m_bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), this,
                                            QDBusConnection::ExportAllSlots)
                       && m_bus.registerService(service);
    }
    ~FakeFileManager() override
    {
        m_bus.unregisterService(service);
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fakeFileManager"));
    }
    bool isRegistered() const { return m_registered; }

    QList<QStringList> shown;

public Q_SLOTS:
    void ShowItems(const QStringList& uris, const QString&) { shown.append(uris); }

private:
    QDBusConnection m_bus;
    bool m_registered = false;
};

class FakeKdeConnectShare : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kdeconnect.device.share")

public:
    QStringList urls;

public Q_SLOTS:
    void shareUrl(const QString& url) { urls.append(url); }
};

class FakeKdeConnect : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kdeconnect.daemon")

public:
    static inline const QString service = QStringLiteral("org.kde.kdeconnect");

    // Reachable, paired devices by id, with their names, on the bus at `busAddress` (the session
    // bus when empty).
    explicit FakeKdeConnect(QMap<QString, QString> devices, const QString& busAddress = {})
        : m_bus(busAddress.isEmpty()
                    ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fakeKdeConnect"))
                    : QDBusConnection::connectToBus(busAddress, QStringLiteral("fakeKdeConnect"))),
          m_devices(std::move(devices))
    {
        qDBusRegisterMetaType<QMap<QString, QString>>();
        m_registered = m_bus.registerObject(QStringLiteral("/modules/kdeconnect"), this, QDBusConnection::ExportAllSlots);
        for (auto device = m_devices.cbegin(); device != m_devices.cend(); ++device) {
            auto* share = new FakeKdeConnectShare;
            share->setParent(this);
            shares.insert(device.key(), share);
            m_registered = m_registered
                           && m_bus.registerObject(QStringLiteral("/modules/kdeconnect/devices/%1/share").arg(device.key()),
                                                   share, QDBusConnection::ExportAllSlots);
        }
        m_registered = m_registered && m_bus.registerService(service);
    }
    ~FakeKdeConnect() override
    {
        m_bus.unregisterService(service);
        QDBusConnection::disconnectFromBus(QStringLiteral("fakeKdeConnect"));
    }
    bool isRegistered() const { return m_registered; }

    QMap<QString, FakeKdeConnectShare*> shares;
    QList<QPair<bool, bool>> asked; // the filters of every deviceNames call

public Q_SLOTS:
    QMap<QString, QString> deviceNames(bool onlyReachable, bool onlyPaired)
    {
        asked.append({onlyReachable, onlyPaired});
        return m_devices;
    }

private:
    QDBusConnection m_bus;
    QMap<QString, QString> m_devices;
    bool m_registered = false;
};
