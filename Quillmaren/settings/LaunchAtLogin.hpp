#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class LoginItem;
class WorkQueue;

// The "Launch at Login" switch over the desktop's login item. The registration lives on disk and
// may change elsewhere, so `enabled` is what the last reading said: refresh() reads it again (the
// settings page does so each time it is shown) and every change reports the registration as it
// is afterwards. The disk is touched only on `queue`; work still queued when the switch goes
// leaves the login item alone.
class LaunchAtLogin : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    // Shows the program as not registered until the first refresh().
    LaunchAtLogin(LoginItem& item, WorkQueue& queue, QObject* parent = nullptr);
    ~LaunchAtLogin() override;

    bool isEnabled() const { return m_enabled; }
    // Registers or unregisters the program.
    void setEnabled(bool enabled);
    Q_INVOKABLE void refresh();

signals:
    void enabledChanged();

private:
    struct Access;

    void show(bool enabled);

    std::shared_ptr<Access> m_access;
    WorkQueue& m_queue;
    bool m_enabled = false;
};
