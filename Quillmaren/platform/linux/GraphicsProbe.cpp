#include "platform/linux/GraphicsProbe.hpp"

#include "platform/linux/Xcb.hpp"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>

#include <cstdio>

namespace GraphicsProbe {
namespace {

bool hasExtension(xcb_connection_t* connection, xcb_query_extension_cookie_t cookie)
{
    const XcbReply<xcb_query_extension_reply_t> reply(xcb_query_extension_reply(connection, cookie, nullptr));
    return reply && reply->present;
}

QString fileStamp(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return QStringLiteral("%1:%2:%3")
        .arg(info.canonicalFilePath())
        .arg(info.size())
        .arg(info.lastModified().toSecsSinceEpoch());
}

} // namespace

Server queryServer()
{
    Server server;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return server;
    static const char* const names[] = {"GLX", "DRI2", "DRI3", "NV-GLX"};
    xcb_query_extension_cookie_t cookies[4];
    for (int i = 0; i < 4; ++i)
        cookies[i] = xcb_query_extension(connection, quint16(qstrlen(names[i])), names[i]);
    bool present[4];
    for (int i = 0; i < 4; ++i)
        present[i] = hasExtension(connection, cookies[i]);
    server.glx = present[0];
    server.directRendering = present[1] || present[2] || present[3];
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const QString vendor
        = setup ? QString::fromLatin1(xcb_setup_vendor(setup), xcb_setup_vendor_length(setup)) : QString();
    server.description = QStringLiteral("%1 %2 glx=%3 dri2=%4 dri3=%5 nv=%6")
                             .arg(vendor)
                             .arg(setup ? setup->release_number : 0)
                             .arg(int(present[0]))
                             .arg(int(present[1]))
                             .arg(int(present[2]))
                             .arg(int(present[3]));
    return server;
}

QString driverIdentity(const Server& server)
{
    QStringList parts {server.description};
    const QString libraries = QLibraryInfo::path(QLibraryInfo::LibrariesPath);
    for (const char* library : {"libGLX_mesa.so.0", "libGLX_nvidia.so.0"})
        parts << fileStamp(libraries + u'/' + QLatin1String(library));
    parts << fileStamp(libraries + QStringLiteral("/dri"));
    parts << QDir(QStringLiteral("/dev/dri")).entryList(QDir::System | QDir::NoDotAndDotDot, QDir::Name).join(u',');
    for (const char* variable : {"LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE",
             "__GLX_VENDOR_LIBRARY_NAME", "LIBGL_DRIVERS_PATH", "DRI_PRIME"})
        parts << QString::fromLocal8Bit(qgetenv(variable));
    return parts.join(u'|');
}

std::optional<QString> probeRenderer(const QString& program, std::chrono::milliseconds patience)
{
    QProcess child;
    child.setProgram(program);
    child.setArguments({QLatin1String(probeArgument)});
    // The child asks the display the panel draws on. The user's own choice of platform (a
    // profile's QT_QPA_PLATFORM=wayland) is back in the environment for the programs the panel
    // starts, but it is not the panel's: under it the child would ask another display, or find
    // no such platform and fail, and its answer would be kept.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (const QString platform = QGuiApplication::platformName(); !platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QIODevice::ReadOnly);
    if (!child.waitForFinished(int(patience.count()))) {
        child.kill();
        child.waitForFinished(1000);
        return std::nullopt;
    }
    if (child.exitStatus() != QProcess::NormalExit)
        return QString();
    return QString::fromUtf8(child.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
}

int printRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return 1;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return 1;
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    std::printf("%s\n", renderer ? renderer : "");
    std::fflush(stdout);
    context.doneCurrent();
    return 0;
}

} // namespace GraphicsProbe
