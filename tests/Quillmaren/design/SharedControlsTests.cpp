#include "design/Design.hpp"
#include "design/SharedControls.hpp"

#include <gtest/gtest.h>

TEST(SharedControls, SurfaceFillAndScaleByState)
{
    using SharedControls::SurfaceLook;
    const QColor none(Qt::transparent);
    struct Case {
        bool hover, selected, pressed;
        SurfaceLook look;
    };
    // Pressed over selected over hover.
    const Case cases[] = {
        {false, false, false, {none, 1}},
        {true, false, false, {Design::hoverFill(), 1}},
        {false, true, false, {Design::selectedFill(), 1}},
        {true, true, false, {Design::selectedFill(), 1}},
        {false, false, true, {Design::pressedFill(), 0.96}},
        {true, false, true, {Design::pressedFill(), 0.96}},
        {false, true, true, {Design::pressedFill(), 0.96}},
        {true, true, true, {Design::pressedFill(), 0.96}},
    };
    for (const auto& [hover, selected, pressed, look] : cases) {
        EXPECT_EQ(SharedControls::surface(pressed, selected, hover), look)
            << "hover " << hover << " selected " << selected << " pressed " << pressed;
    }
}

TEST(SharedControls, ChipPressAndGlassCircle)
{
    const auto selected = SharedControls::chip(true);
    EXPECT_EQ(selected.backing, Design::surfaceFill());
    EXPECT_EQ(selected.glassTint.rgb() & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NEAR(selected.glassTint.alphaF(), 0.3, 0.003);
    EXPECT_EQ(SharedControls::chip(false).backing.alpha(), 0);
    EXPECT_EQ(SharedControls::chip(false).glassTint.alpha(), 0);

    EXPECT_EQ(SharedControls::press(true), (SharedControls::PressLook{0.92, 0.85}));
    EXPECT_EQ(SharedControls::press(false), (SharedControls::PressLook{1, 1}));

    using SharedControls::CircleBackground;
    EXPECT_EQ(SharedControls::glassCircle(false, false), CircleBackground::glass);
    EXPECT_EQ(SharedControls::glassCircle(false, true), CircleBackground::glass);
    EXPECT_EQ(SharedControls::glassCircle(true, true), CircleBackground::tintedGlass);
    EXPECT_EQ(SharedControls::glassCircle(true, false), CircleBackground::flatTint);
}

TEST(SharedControls, SpringsSettleWithASlightOvershoot)
{
    for (const auto spring : {SharedControls::surfaceSpring, SharedControls::chipSpring}) {
        const double settle = spring.settleDuration();
        EXPECT_GT(settle, spring.response);
        EXPECT_LT(settle, 2 * spring.response);
        EXPECT_EQ(spring.position(0), 0);
        EXPECT_NEAR(spring.position(settle), 1, 0.002);
        double peak = 0;
        for (int i = 0; i <= 100; ++i)
            peak = std::max(peak, spring.position(settle * i / 100));
        EXPECT_GT(peak, 1.0);
        EXPECT_LT(peak, 1.01);

        const QEasingCurve curve = spring.easingCurve();
        EXPECT_EQ(curve.valueForProgress(0), 0);
        EXPECT_EQ(curve.valueForProgress(1), 1);
        EXPECT_NEAR(curve.valueForProgress(0.25), spring.position(settle * 0.25), 1e-9);
    }
}
