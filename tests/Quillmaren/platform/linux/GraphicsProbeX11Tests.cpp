#include "GraphicsBackend.hpp"
#include "platform/linux/GraphicsProbe.hpp"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

TEST(GraphicsProbe, XvfbOffersGlxButNoWayToAGpu)
{
    const GraphicsProbe::Server server = GraphicsProbe::queryServer();
    EXPECT_FALSE(server.description.isEmpty());
    EXPECT_TRUE(server.glx) << server.description.toStdString();
    EXPECT_FALSE(server.directRendering) << server.description.toStdString();
}

TEST(GraphicsProbe, TheProgramStartedAgainNamesItsRenderer)
{
    const auto renderer = GraphicsProbe::probeRenderer(QStringLiteral(QUILLMAREN_EXECUTABLE), 30s);
    ASSERT_TRUE(renderer);
    EXPECT_FALSE(renderer->isEmpty());
    // Xvfb has no GPU: Mesa rasterises.
    EXPECT_TRUE(GraphicsBackend::isSoftwareRenderer(*renderer)) << renderer->toStdString();

    // Under the user's choice of another platform for the programs the panel starts, the child
    // still asks the panel's display.
    const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "wayland");
    const auto underWayland = GraphicsProbe::probeRenderer(QStringLiteral(QUILLMAREN_EXECUTABLE), 30s);
    if (saved.isNull())
        qunsetenv("QT_QPA_PLATFORM");
    else
        qputenv("QT_QPA_PLATFORM", saved);
    EXPECT_EQ(underWayland.value_or(QStringLiteral("(no answer)")).toStdString(), renderer->toStdString());

    // A program that does not answer the question names none.
    const auto none = GraphicsProbe::probeRenderer(QStringLiteral("/bin/false"), 30s);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
}

TEST(GraphicsProbe, TheIdentityChangesWithMesasEnvironment)
{
    const GraphicsProbe::Server server = GraphicsProbe::queryServer();
    const QByteArray saved = qgetenv("LIBGL_ALWAYS_SOFTWARE");
    qunsetenv("LIBGL_ALWAYS_SOFTWARE");
    const QString plain = GraphicsProbe::driverIdentity(server);
    EXPECT_EQ(GraphicsProbe::driverIdentity(server), plain);
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    EXPECT_NE(GraphicsProbe::driverIdentity(server), plain);
    if (saved.isNull())
        qunsetenv("LIBGL_ALWAYS_SOFTWARE");
    else
        qputenv("LIBGL_ALWAYS_SOFTWARE", saved);

    GraphicsProbe::Server other = server;
    other.description += QStringLiteral(" other");
    EXPECT_NE(GraphicsProbe::driverIdentity(other), plain);
}
