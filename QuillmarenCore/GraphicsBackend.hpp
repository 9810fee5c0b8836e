#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Which scene-graph backend draws the panel. Where OpenGL is drawn by a software rasteriser (Mesa's
// llvmpipe, softpipe or swrast), the scene graph's own software renderer is cheaper in memory and
// in CPU for a panel this small; real graphics hardware keeps OpenGL. What the user set wins: the
// Qt environment variables first, then the program's "--graphics" option.
namespace GraphicsBackend {

enum class Choice {
    asConfigured, // leave Qt to its own default or to what the user's environment
                  // set
    software, // the software scene graph
    openGL, // OpenGL
    probe, // not known yet: ask a short-lived process which renderer OpenGL gets
};

struct Facts {
    // QT_QUICK_BACKEND and QSG_RHI_BACKEND as the environment holds them (empty when unset).
    QString quickBackend;
    QString rhiBackend;
    // The value of the "--graphics" option: "auto" or empty, "software", "opengl".
    QString option;
    // LIBGL_ALWAYS_SOFTWARE and GALLIUM_DRIVER as the environment holds them.
    QString alwaysSoftware;
    QString galliumDriver;
    // The X server can hand the GPU to clients (DRI2, DRI3 or a vendor's own GLX).
    bool directRendering = false;
    // The server offers GLX at all.
    bool glx = false;
    // The OpenGL renderer string a probe found for this display and driver, if known.
    std::optional<QString> renderer;
};

Choice choose(const Facts& facts);

// Whether an OpenGL renderer string names a software rasteriser.
bool isSoftwareRenderer(QStringView renderer);

// The option's value in a program's arguments ("--graphics=software" or "--graphics software"),
// empty when absent.
QString optionIn(const QStringList& arguments);

} // namespace GraphicsBackend
