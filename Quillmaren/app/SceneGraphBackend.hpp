#pragma once

#include <QStringList>

class UserDefaults;

// Picks the scene-graph backend before the first window is made (GraphicsBackend::choose): the
// software renderer where OpenGL would be rasterised in software, OpenGL on graphics hardware, Qt's
// own default where the user's environment set one. The renderer a probe found is kept in the user
// defaults with the driver's identity, so the probe runs again only when the display's server,
// drivers or Mesa environment change. With the software renderer, Qt's global thread pool keeps
// one thread (the painter's helper); work of our own that may take long has pools of its own.
namespace SceneGraphBackend {

// The user-defaults keys of the kept probe.
inline constexpr const char* driverIdentityKey = "graphicsDriverIdentity";
inline constexpr const char* rendererKey = "graphicsRenderer";

// Chooses and applies the backend for a program started with `arguments`. Needs the
// QGuiApplication; call before any window exists.
void apply(const QStringList& arguments, UserDefaults& defaults);

} // namespace SceneGraphBackend
