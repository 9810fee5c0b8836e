#include "GraphicsBackend.hpp"
#include "platform/linux/GraphicsProbe.hpp"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// An environment variable set (or unset, for a null value) for as long as this lives; what it
// held before is put back at the end.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const QByteArray& value) : m_name(name), m_saved(qgetenv(name)) { set(value); }
    ~EnvironmentValue() { set(m_saved); }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

    void set(const QByteArray& value) const
    {
        if (value.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, value);
    }

private:
    const char* m_name;
    QByteArray m_saved;
};

} // namespace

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
    const auto underWayland = [] {
        const EnvironmentValue platform("QT_QPA_PLATFORM", "wayland");
        return GraphicsProbe::probeRenderer(QStringLiteral(QUILLMAREN_EXECUTABLE), 30s);
    }();
    EXPECT_EQ(underWayland.value_or(QStringLiteral("(no answer)")).toStdString(), renderer->toStdString());

    // A program that does not answer the question names none.
    const auto none = GraphicsProbe::probeRenderer(QStringLiteral("/bin/false"), 30s);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
}

TEST(GraphicsProbe, TheIdentityChangesWithMesasEnvironment)
{
    const GraphicsProbe::Server server = GraphicsProbe::queryServer();
    QString plain;
    {
        const EnvironmentValue software("LIBGL_ALWAYS_SOFTWARE", QByteArray());
        plain = GraphicsProbe::driverIdentity(server);
        EXPECT_EQ(GraphicsProbe::driverIdentity(server), plain);
        software.set("1");
        EXPECT_NE(GraphicsProbe::driverIdentity(server), plain);
    }

    GraphicsProbe::Server other = server;
    other.description += QStringLiteral(" other");
    EXPECT_NE(GraphicsProbe::driverIdentity(other), plain);
}
