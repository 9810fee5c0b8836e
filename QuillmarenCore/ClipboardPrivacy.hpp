#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// Clipboard changes that are never recorded: those marked as concealed, transient or generated,
// and those copied while a password manager is the application in front.
namespace ClipboardPrivacy {

// Clipboard type identifiers (and MIME types) whose presence marks a change as private.
const QSet<QString>& skippedTypes();

// Application identifiers of password managers and of the desktop's keyring applications.
const QSet<QString>& passwordManagerBundleIDs();

// True when the change must not be recorded: one of its types is skipped, or it comes from a
// password manager. Identifiers compare exactly (case-sensitive, whole identifiers).
bool shouldSkip(const QStringList& types, const std::optional<QString>& sourceBundleID);

} // namespace ClipboardPrivacy
