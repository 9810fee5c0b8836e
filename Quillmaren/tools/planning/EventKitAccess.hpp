#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Whether the calendar or the reminders tool may read the user's calendar store, and the texts of
// the permission card that both pages show while it may not.
namespace EventKitAccess {
Q_NAMESPACE
QML_ELEMENT

enum Value {
    notDetermined, // not asked yet: the card offers "Allow Access…"
    granted,       // full read access: the page shows its content
    denied,        // anything else: refused, restricted or only write access
};
Q_ENUM_NS(Value)

// The store's authorization status (0 not determined, 3 full access) as an access state; every
// other status is denied.
Value fromAuthorizationStatus(int status);

} // namespace EventKitAccess

// The access states and the permission card's texts (in the current language) for QML, where
// enumeration keys must begin with a capital letter.
class EventKitCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static bool isGranted(int access) { return access == EventKitAccess::granted; }
    Q_INVOKABLE static bool isDenied(int access) { return access == EventKitAccess::denied; }

    // The card's title: "Access is turned off" when denied, else the page's own title.
    Q_INVOKABLE static QString title(EventKitAccess::Value access, const QString& pageTitle);
    // The card's message: how to turn access on when denied, else the page's explanation.
    Q_INVOKABLE static QString message(
        EventKitAccess::Value access, const QString& resource, const QString& explanation);
    // "Open Calendars Settings": the button to the list of calendar places.
    Q_INVOKABLE static QString settingsButton(const QString& resource);
};
