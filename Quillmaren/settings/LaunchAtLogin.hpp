#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class LoginItem;
class WorkQueue;

// The "Launch at Login" switch over the desktop's login item. The registration lives on disk and
// may change elsewhere, so `enabled` is what the last reading said: refresh() reads it again (the
// settings page does so each time it is shown) and every change reports the registration as it
// is afterwards. The disk is touched only on `queue`.
class LaunchAtLogin : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    // Reads the registration once at the start.
    LaunchAtLogin(LoginItem& item, WorkQueue& queue, QObject* parent = nullptr);

    bool isEnabled() const { return m_enabled; }
    // Registers or unregisters the program.
    void setEnabled(bool enabled);
    Q_INVOKABLE void refresh();

signals:
    void enabledChanged();

private:
    void show(bool enabled);

    LoginItem& m_item;
    WorkQueue& m_queue;
    bool m_enabled = false;
};
