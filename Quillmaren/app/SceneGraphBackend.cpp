#include "app/SceneGraphBackend.hpp"

#include "GraphicsBackend.hpp"
#include "platform/linux/GraphicsProbe.hpp"
#include "storage/UserDefaults.hpp"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QThreadPool>

namespace SceneGraphBackend {
namespace {

// Long enough for a cold start of the program on a busy machine.
constexpr std::chrono::milliseconds probePatience {4000};

// Qt's software painter hands every fill taller than about a hundred lines to its global thread
// pool in pieces, one thread each, and waits for them. The panel's fills are a few hundred lines
// at most: waking a thread per piece on every frame of the panel's spring costs more than the
// pieces, so one helper takes them all.
constexpr int softwarePainterHelpers = 1;

} // namespace

void apply(const QStringList& arguments, UserDefaults& defaults)
{
    GraphicsBackend::Facts facts;
    facts.quickBackend = QString::fromLocal8Bit(qgetenv("QT_QUICK_BACKEND"));
    facts.rhiBackend = QString::fromLocal8Bit(qgetenv("QSG_RHI_BACKEND"));
    facts.option = GraphicsBackend::optionIn(arguments);
    facts.alwaysSoftware = QString::fromLocal8Bit(qgetenv("LIBGL_ALWAYS_SOFTWARE"));
    facts.galliumDriver = QString::fromLocal8Bit(qgetenv("GALLIUM_DRIVER"));
    GraphicsProbe::Server server;
    if (GraphicsBackend::choose(facts) != GraphicsBackend::Choice::asConfigured) {
        server = GraphicsProbe::queryServer();
        facts.glx = server.glx;
        facts.directRendering = server.directRendering;
    }
    if (server.description.isEmpty()) {
        // No X server to ask: only the user's choice counts, else Qt decides.
        facts.glx = facts.directRendering = true;
        facts.renderer = QString();
    }
    GraphicsBackend::Choice choice = GraphicsBackend::choose(facts);
    if (choice == GraphicsBackend::Choice::probe) {
        const QString identity = GraphicsProbe::driverIdentity(server);
        if (defaults.stringValue(QLatin1String(driverIdentityKey)) == identity
            && defaults.contains(QLatin1String(rendererKey))) {
            facts.renderer = defaults.stringValue(QLatin1String(rendererKey));
        } else if (const auto renderer
            = GraphicsProbe::probeRenderer(QCoreApplication::applicationFilePath(), probePatience)) {
            facts.renderer = *renderer;
            defaults.setValue(QLatin1String(driverIdentityKey), identity);
            defaults.setValue(QLatin1String(rendererKey), *renderer);
        }
        choice = facts.renderer ? GraphicsBackend::choose(facts) : GraphicsBackend::Choice::asConfigured;
    }
    switch (choice) {
    case GraphicsBackend::Choice::software:
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        break;
    case GraphicsBackend::Choice::openGL:
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        break;
    case GraphicsBackend::Choice::asConfigured:
    case GraphicsBackend::Choice::probe:
        break;
    }
    // The backend set here, else the one the environment names (Qt reads that only later).
    const QString backend = QQuickWindow::sceneGraphBackend().isEmpty() ? facts.quickBackend
                                                                        : QQuickWindow::sceneGraphBackend();
    if (backend.startsWith(QLatin1String("software")))
        QThreadPool::globalInstance()->setMaxThreadCount(softwarePainterHelpers);
}

} // namespace SceneGraphBackend
