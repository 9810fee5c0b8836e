#pragma once

#include <QString>

// The process-wide names and folders. They are resolved once from the environment
// (XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR, HOME), so pointing those variables at a
// scratch folder moves every file the application touches.
namespace App {

inline constexpr const char* bundleIdentifier = "org.quillmaren.Quillmaren";

// The name shown to the user.
QString displayName();

// $XDG_DATA_HOME/org.quillmaren.Quillmaren: every tool's documents and the "Config" settings.
QString supportDirectory();
// $XDG_RUNTIME_DIR/org.quillmaren.Quillmaren, or a per-user 0700 folder below the temp dir.
QString appTemporaryDirectory();
// Puts the scratch folder at `path` for the rest of the run: the usual one was taken by someone
// else (see ScratchFolder::prepare).
void useTemporaryDirectory(const QString& path);
// supportDirectory()/ProcessIdentifier
QString processIdentifierFile();
// $XDG_CONFIG_HOME/org.quillmaren.Quillmaren: the user defaults file.
QString configDirectory();
// $XDG_CONFIG_HOME/autostart/org.quillmaren.Quillmaren.desktop: present (and not hidden) while
// the desktop starts the program at login.
QString autostartFile();

// Resolves (again) from the current environment. The entry calls it first thing; tests call it
// after pointing the environment at a temporary home.
void resolvePlaces();

} // namespace App
