#pragma once

#include "platform/MotionPreference.hpp"

#include <QDBusConnection>
#include <QDBusMessage>

// The desktop's animation setting through the settings portal (org.freedesktop.portal.Settings
// on the session bus), which GNOME, KDE and others serve: read at the start, without waiting (its
// answer may take seconds at login), and again whenever the portal comes onto the bus (it may
// start after the program), then followed through its SettingChanged signal. No portal: motion
// is not reduced.
class PortalMotionPreference final : public MotionPreference {
    Q_OBJECT

public:
    static inline const QString gnomeNamespace = QStringLiteral("org.gnome.desktop.interface");
    static inline const QString gnomeKey = QStringLiteral("enable-animations");
    static inline const QString kdeNamespace = QStringLiteral("org.kde.kdeglobals.KDE");
    static inline const QString kdeKey = QStringLiteral("AnimationDurationFactor");

    explicit PortalMotionPreference(const QDBusConnection& bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    bool reducesMotion() const override;

public slots:
    // The portal's SettingChanged signal: a group, a key and the new value (QtDBus reaches public
    // slots only).
    void settingChanged(const QDBusMessage& message);

private:
    void readAll();
    void read(const QString& group, const QString& key);
    void take(const QString& group, const QString& key, const QVariant& value);

    QDBusConnection m_bus;
    std::optional<bool> m_animationsEnabled;
    std::optional<double> m_animationSpeedFactor;
};
