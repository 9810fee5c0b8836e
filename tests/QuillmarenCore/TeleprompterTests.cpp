#include "Teleprompter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
const Date start{700000000};
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
} // namespace

TEST(TeleprompterClock, OffsetFollowsTheClockAtTheCurrentSpeed)
{
    Teleprompter::Clock clock{50, start, false};
    // Paused: the start offset, whatever the date.
    for (double seconds : {-10.0, 0.0, 2.5, 1e6})
        EXPECT_EQ(clock.offset(start + seconds, 40), 50) << seconds;

    clock.isRunning = true;
    struct Case {
        double seconds;
        double speed;
        double offset;
    };
    const Case cases[] = {
        {2.5, 40, 150},  // +100 at 40 points a second
        {10, 40, 450},   // +400 ...
        {10, 80, 850},   // ... becomes +800 the moment the speed doubles
        {0, 40, 50},
        {3, 0, 50},
        // Stored speeds that cannot scroll move nothing.
        {3, -40, 50},
        {3, notANumber, 50},
        {3, infinity, 50},
        {0, infinity, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clock.offset(start + c.seconds, c.speed), c.offset) << c.seconds << " s at " << c.speed;
}

TEST(TeleprompterClock, PlayPauseAndJump)
{
    Teleprompter::Clock clock{0, start, false};
    clock.play(start + 1);
    EXPECT_TRUE(clock.isRunning);
    EXPECT_EQ(clock.startDate, start + 1);
    // Play while running leaves the start date alone.
    clock.play(start + 5);
    EXPECT_EQ(clock.startDate, start + 1);

    clock.pause(start + 3.5, 40);
    EXPECT_FALSE(clock.isRunning);
    EXPECT_EQ(clock.startOffset, 100);
    // Pause while paused leaves the offset alone.
    clock.pause(start + 10, 40);
    EXPECT_EQ(clock.startOffset, 100);

    struct Jump {
        double delta;
        double limit;
        double result;
    };
    const Jump jumps[] = {{-120, 300, 0}, {100, 120, 120}, {-30, 0, 0}, {notANumber, 300, 0}, {-infinity, 300, 0}, {20, 300, 70}};
    for (const Jump& j : jumps) {
        Teleprompter::Clock paused{50, start, false};
        paused.jump(j.delta, j.limit, start + 7, 40);
        EXPECT_EQ(paused.startOffset, j.result) << j.delta << " within " << j.limit;
        EXPECT_EQ(paused.startDate, start + 7);
        EXPECT_FALSE(paused.isRunning);
    }

    // A running jump counts on from the moment of the jump.
    Teleprompter::Clock running{0, start, true};
    running.jump(-120, 1000, start + 10, 40); // at 400, back to 280
    EXPECT_TRUE(running.isRunning);
    EXPECT_EQ(running.offset(start + 11, 40), 320);
}

TEST(Teleprompter, GeometryAndReadout)
{
    struct Limit {
        double content;
        double viewport;
        double limit;
    };
    const Limit limits[] = {{1000, 200, 950}, {40, 200, 0}, {0, 0, 0}, {0, 200, 0}, {500, 0, 500}, {50, 200, 0}};
    for (const Limit& l : limits)
        EXPECT_EQ(Teleprompter::scrollLimit(l.content, l.viewport), l.limit) << l.content << " in " << l.viewport;

    EXPECT_EQ(Teleprompter::shownOffset(900, 950), 900);
    EXPECT_EQ(Teleprompter::shownOffset(1200, 950), 950);

    const std::pair<double, double> widths[] = {{600, 300}, {450, 200}, {500, 200}, {501, 201}, {0, 200}};
    for (const auto& [area, column] : widths)
        EXPECT_EQ(Teleprompter::textColumnWidth(area), column) << area;

    const std::pair<double, long long> readouts[] = {{39.5, 40}, {40.4, 40}, {40.5, 41}, {10, 10},   {500, 500},
                                                      {-5, 0},    {notANumber, 0},   {infinity, 0},    {1e300, 9999}, {9999.4, 9999}};
    for (const auto& [speed, shown] : readouts)
        EXPECT_EQ(Teleprompter::speedReadout(speed), shown) << speed;

    const std::pair<double, double> sizes[] = {{24, 24}, {16, 16}, {48, 48}, {8, 16}, {1e6, 48}, {-3, 16},
                                               {infinity, 48}, {-infinity, 16}, {notANumber, 24}};
    for (const auto& [stored, bounded] : sizes)
        EXPECT_EQ(Teleprompter::boundedFontSize(stored), bounded) << stored;
}

TEST(TeleprompterSettings, AllThreeMembersOrNothing)
{
    const TeleprompterSettings defaults;
    EXPECT_EQ(defaults, (TeleprompterSettings{40, 24, false}));

    const TeleprompterSettings stored{500, 8, true};
    EXPECT_EQ(JSONCoding::decodeDocument<TeleprompterSettings>(JSONCoding::encodeDocument(stored)), stored);
    // Any order, other members ignored, integers are numbers.
    EXPECT_EQ(JSONCoding::decodeDocument<TeleprompterSettings>(
                  R"({"isMirrored":false,"extra":[1],"fontSize":30,"speed":55.5})"),
              (TeleprompterSettings{55.5, 30, false}));

    for (const char* broken : {R"({"speed":40,"fontSize":24})", R"({"speed":"fast","fontSize":24,"isMirrored":false})",
                               R"({"speed":40,"fontSize":24,"isMirrored":1})", "[]", "{"}) {
        EXPECT_THROW(JSONCoding::decodeDocument<TeleprompterSettings>(QByteArray(broken)), std::exception) << broken;
    }
}
