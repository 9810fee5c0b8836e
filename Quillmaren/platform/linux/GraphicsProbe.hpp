#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// What decides the scene-graph backend on this display, found without loading an OpenGL driver into
// the long-lived process: the X server's extensions (a cheap query on the application's own
// connection) and, where the GPU can be reached, the renderer a short-lived child process gets from
// OpenGL (the program started again with `probeArgument`).
namespace GraphicsProbe {

struct Server {
    bool glx = false;
    // DRI2, DRI3 or a vendor's own GLX (NV-GLX): OpenGL may reach the GPU.
    bool directRendering = false;
    // The server's vendor, release and the extensions above: part of the identity.
    QString description;
};

// The X server of the application's connection; an empty description when there is none.
Server queryServer();

// What the renderer depends on besides the server: the GLX vendor libraries next to Qt's and Mesa's
// DRI drivers (their sizes and times), the DRM device nodes, and the environment variables Mesa and
// glvnd read. A probe's answer holds while this is the same.
QString driverIdentity(const Server& server);

inline constexpr const char* probeArgument = "--probe-opengl";

// Runs `program probeArgument` and reads the renderer string it prints. An empty string when the
// child made no OpenGL context; nothing when it did not answer within `patience`.
std::optional<QString> probeRenderer(const QString& program, std::chrono::milliseconds patience);

// The child's side: makes an offscreen OpenGL context, prints its renderer string on one line.
// Returns the process's exit status. Needs a QGuiApplication.
int printRenderer();

} // namespace GraphicsProbe
