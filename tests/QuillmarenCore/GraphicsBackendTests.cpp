#include "GraphicsBackend.hpp"

#include <QStringList>

#include <gtest/gtest.h>

using GraphicsBackend::Choice;

namespace {

const char* name(Choice choice)
{
    switch (choice) {
    case Choice::asConfigured:
        return "asConfigured";
    case Choice::software:
        return "software";
    case Choice::openGL:
        return "openGL";
    case Choice::probe:
        return "probe";
    }
    return "?";
}

// A display with a GPU behind GLX and nothing set by the user.
GraphicsBackend::Facts hardwareDisplay()
{
    GraphicsBackend::Facts facts;
    facts.glx = true;
    facts.directRendering = true;
    return facts;
}

} // namespace

TEST(GraphicsBackend, RendererStringsOfSoftwareRasterisers)
{
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Google SwiftShader", true},
        {"LLVMPIPE", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (Mesa Intel(R) Xe Graphics)", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GraphicsBackend::isSoftwareRenderer(QString::fromUtf8(c.renderer)), c.software) << c.renderer;
}

TEST(GraphicsBackend, ChoiceFollowsTheUserThenTheDriver)
{
    struct Case {
        const char* what;
        GraphicsBackend::Facts facts;
        Choice choice;
    };
    auto with = [](auto change) {
        GraphicsBackend::Facts facts = hardwareDisplay();
        change(facts);
        return facts;
    };
    const QString llvmpipe = QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)");
    const QString intel = QStringLiteral("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
    const Case cases[] = {
        {"GPU, renderer not known yet", hardwareDisplay(), Choice::probe},
        {"GPU, hardware renderer", with([&](auto& f) { f.renderer = intel; }), Choice::openGL},
        {"GPU, yet Mesa rasterises", with([&](auto& f) { f.renderer = llvmpipe; }), Choice::software},
        {"the probe found no OpenGL", with([](auto& f) { f.renderer = QString(); }), Choice::asConfigured},
        {"no DRI: Xvfb and the like", with([](auto& f) { f.directRendering = false; }), Choice::software},
        {"no GLX at all", with([](auto& f) {
             f.glx = false;
             f.directRendering = false;
         }),
            Choice::software},
        {"LIBGL_ALWAYS_SOFTWARE=1", with([](auto& f) { f.alwaysSoftware = QStringLiteral("1"); }), Choice::software},
        {"LIBGL_ALWAYS_SOFTWARE=true", with([](auto& f) { f.alwaysSoftware = QStringLiteral("true"); }),
            Choice::software},
        {"LIBGL_ALWAYS_SOFTWARE=0", with([](auto& f) { f.alwaysSoftware = QStringLiteral("0"); }), Choice::probe},
        {"GALLIUM_DRIVER=llvmpipe", with([](auto& f) { f.galliumDriver = QStringLiteral("llvmpipe"); }),
            Choice::software},
        {"GALLIUM_DRIVER=radeonsi", with([](auto& f) { f.galliumDriver = QStringLiteral("radeonsi"); }), Choice::probe},
        // The user's choices win over what the driver is.
        {"--graphics=opengl on Xvfb", with([](auto& f) {
             f.directRendering = false;
             f.option = QStringLiteral("opengl");
         }),
            Choice::openGL},
        {"--graphics=software on a GPU", with([&](auto& f) {
             f.renderer = intel;
             f.option = QStringLiteral("Software");
         }),
            Choice::software},
        {"--graphics=auto", with([&](auto& f) {
             f.renderer = intel;
             f.option = QStringLiteral("auto");
         }),
            Choice::openGL},
        {"--graphics with an unknown value", with([](auto& f) { f.option = QStringLiteral("vulkan"); }), Choice::probe},
        {"QT_QUICK_BACKEND=software", with([&](auto& f) {
             f.renderer = intel;
             f.quickBackend = QStringLiteral("software");
         }),
            Choice::asConfigured},
        {"QT_QUICK_BACKEND beats --graphics", with([](auto& f) {
             f.directRendering = false;
             f.quickBackend = QStringLiteral("rhi");
             f.option = QStringLiteral("software");
         }),
            Choice::asConfigured},
        {"QSG_RHI_BACKEND=opengl on Xvfb", with([](auto& f) {
             f.directRendering = false;
             f.rhiBackend = QStringLiteral("opengl");
         }),
            Choice::asConfigured},
        {"blank variables count as unset", with([](auto& f) { f.quickBackend = QStringLiteral(" "); }), Choice::probe},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(name(GraphicsBackend::choose(c.facts)), name(c.choice)) << c.what;
}

TEST(GraphicsBackend, OptionInTheArguments)
{
    const struct {
        QStringList arguments;
        const char* value;
    } cases[] = {
        {{"quillmaren"}, ""},
        {{"quillmaren", "--graphics=software"}, "software"},
        {{"quillmaren", "--login", "--graphics", "opengl"}, "opengl"},
        {{"quillmaren", "--graphics"}, ""},
        // The program's own name is no option.
        {{"--graphics=software"}, ""},
        {{"quillmaren", "--graphicsx=software"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GraphicsBackend::optionIn(c.arguments).toStdString(), c.value)
            << c.arguments.join(u' ').toStdString();
}
