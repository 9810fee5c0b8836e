#include "tools/planning/EventKitAccess.hpp"

#include <QCoreApplication>

namespace EventKitAccess {

Value fromAuthorizationStatus(int status)
{
    switch (status) {
    case 0:
        return notDetermined;
    case 3:
        return granted;
    default:
        return denied;
    }
}

} // namespace EventKitAccess

namespace {
} // namespace

QString EventKitCard::title(EventKitAccess::Value access, const QString& pageTitle)
{
    return access == EventKitAccess::denied
        ? QCoreApplication::translate("EventKitPermissionCard", "Access is turned off")
        : pageTitle;
}

QString EventKitCard::message(EventKitAccess::Value access, const QString& resource, const QString& explanation)
{
    if (access != EventKitAccess::denied)
        return explanation;
    return QCoreApplication::translate(
        "EventKitPermissionCard", "Allow Quillmaren to read your calendar files in %1 Settings, then check again.")
        .arg(resource);
}

QString EventKitCard::settingsButton(const QString& resource)
{
    return QCoreApplication::translate("EventKitPermissionCard", "Open %1 Settings").arg(resource);
}
