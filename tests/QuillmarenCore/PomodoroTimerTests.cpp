#include "DurationFormat.hpp"
#include "PomodoroTimer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

using Status = PomodoroTimer::Status;

void PrintTo(const PomodoroTimer& timer, std::ostream* os)
{
    static const char* statuses[] = {"idle", "running", "paused"};
    *os << rawValue(timer.phase).toStdString() << "/" << statuses[static_cast<int>(timer.status)]
        << " count " << timer.completedFocusSessions << " end "
        << (timer.endDate ? std::to_string(timer.endDate->sinceReference) : "-") << " paused "
        << (timer.pausedRemaining ? std::to_string(*timer.pausedRemaining) : "-");
}

namespace {

const Date t0{1000};

// Focus 1500 s, short break 300 s, long break 900 s, a long break after every second focus phase.
PomodoroConfig config(bool autoStartNext = false, std::int64_t sessions = 2)
{
    PomodoroConfig result(1500, 300, 900, 2, autoStartNext);
    result.sessionsBeforeLongBreak = sessions; // as a decoded file may hold it
    return result;
}

PomodoroTimer timer(PomodoroPhase phase, Status status, std::int64_t count = 0, std::optional<Date> endDate = {},
                    std::optional<double> pausedRemaining = {}, PomodoroConfig withConfig = config())
{
    PomodoroTimer result(withConfig);
    result.phase = phase;
    result.status = status;
    result.completedFocusSessions = count;
    result.endDate = endDate;
    result.pausedRemaining = pausedRemaining;
    return result;
}

enum class Event { start, pause, toggle, restartPhase, reset, skip, tick, complete };

constexpr auto focus = PomodoroPhase::focus;
constexpr auto shortBreak = PomodoroPhase::shortBreak;
constexpr auto longBreak = PomodoroPhase::longBreak;

} // namespace

TEST(PomodoroTimer, Transitions)
{
    struct Row {
        const char* name;
        PomodoroTimer before;
        Event event;
        Date now;
        PomodoroTimer after;
        std::optional<PomodoroPhase> finished = std::nullopt;
    };
    const PomodoroConfig autoStart = config(true);
    const Row rows[] = {
        {"start idle", timer(focus, Status::idle), Event::start, t0, timer(focus, Status::running, 0, t0 + 1500)},
        {"start running", timer(focus, Status::running, 0, t0 + 7), Event::start, t0,
         timer(focus, Status::running, 0, t0 + 7)},
        {"resume paused", timer(shortBreak, Status::paused, 1, {}, 200), Event::start, t0,
         timer(shortBreak, Status::running, 1, t0 + 200)},
        {"resume paused without remainder", timer(shortBreak, Status::paused), Event::start, t0,
         timer(shortBreak, Status::running, 0, t0 + 300)},
        {"pause running", timer(focus, Status::running, 0, t0 + 600), Event::pause, t0,
         timer(focus, Status::paused, 0, {}, 600)},
        {"pause after the end", timer(focus, Status::running, 0, t0 - 5), Event::pause, t0,
         timer(focus, Status::paused, 0, {}, 0)},
        {"pause idle", timer(focus, Status::idle), Event::pause, t0, timer(focus, Status::idle)},
        {"toggle running", timer(focus, Status::running, 0, t0 + 60), Event::toggle, t0,
         timer(focus, Status::paused, 0, {}, 60)},
        {"toggle paused", timer(focus, Status::paused, 0, {}, 60), Event::toggle, t0,
         timer(focus, Status::running, 0, t0 + 60)},
        {"toggle idle", timer(longBreak, Status::idle), Event::toggle, t0, timer(longBreak, Status::running, 0, t0 + 900)},
        {"restart phase", timer(shortBreak, Status::running, 1, t0 + 60), Event::restartPhase, t0,
         timer(shortBreak, Status::idle, 1)},
        {"reset", timer(longBreak, Status::paused, 2, {}, 30), Event::reset, t0, timer(focus, Status::idle)},
        {"skip running focus keeps running", timer(focus, Status::running, 0, t0 + 60), Event::skip, t0,
         timer(shortBreak, Status::running, 0, t0 + 300)},
        {"skip idle focus", timer(focus, Status::idle), Event::skip, t0, timer(shortBreak, Status::idle)},
        {"skip paused focus", timer(focus, Status::paused, 0, {}, 60), Event::skip, t0, timer(shortBreak, Status::idle)},
        {"skip focus at a multiple never counts", timer(focus, Status::idle, 2), Event::skip, t0,
         timer(shortBreak, Status::idle, 2)},
        {"skip short break keeps the count", timer(shortBreak, Status::idle, 1), Event::skip, t0,
         timer(focus, Status::idle, 1)},
        {"skip long break clears the count", timer(longBreak, Status::idle, 2), Event::skip, t0,
         timer(focus, Status::idle, 0)},
        {"skip idle with auto start", timer(focus, Status::idle, 0, {}, {}, autoStart), Event::skip, t0,
         timer(shortBreak, Status::running, 0, t0 + 300, {}, autoStart)},
        {"tick at the end", timer(focus, Status::running, 0, t0), Event::tick, t0, timer(shortBreak, Status::idle, 1),
         focus},
        {"tick just before the end", timer(focus, Status::running, 0, t0 + 0.001), Event::tick, t0,
         timer(focus, Status::running, 0, t0 + 0.001)},
        {"tick while paused", timer(focus, Status::paused, 0, {}, 0), Event::tick, t0 + 1e6,
         timer(focus, Status::paused, 0, {}, 0)},
        {"tick while idle", timer(focus, Status::idle), Event::tick, t0 + 1e6, timer(focus, Status::idle)},
        {"tick into the long break", timer(focus, Status::running, 1, t0 - 1), Event::tick, t0,
         timer(longBreak, Status::idle, 2), focus},
        {"tick out of the long break", timer(longBreak, Status::running, 2, t0), Event::tick, t0,
         timer(focus, Status::idle, 0), longBreak},
        {"tick long past the end with auto start runs from now", timer(focus, Status::running, 0, t0 - 5000, {}, autoStart),
         Event::tick, t0, timer(shortBreak, Status::running, 1, t0 + 300, {}, autoStart), focus},
        {"stored count 0 counts as 1", timer(focus, Status::idle, 0, {}, {}, config(false, 0)), Event::complete, t0,
         timer(longBreak, Status::idle, 1, {}, {}, config(false, 0))},
        {"stored count -3 counts as 1", timer(focus, Status::idle, 4, {}, {}, config(false, -3)), Event::complete, t0,
         timer(longBreak, Status::idle, 5, {}, {}, config(false, -3))},
    };
    for (const auto& row : rows) {
        PomodoroTimer state = row.before;
        std::optional<PomodoroPhase> finished;
        switch (row.event) {
        case Event::start: state.start(row.now); break;
        case Event::pause: state.pause(row.now); break;
        case Event::toggle: state.toggle(row.now); break;
        case Event::restartPhase: state.restartPhase(); break;
        case Event::reset: state.reset(); break;
        case Event::skip: state.skip(row.now); break;
        case Event::tick: finished = state.tick(row.now); break;
        case Event::complete: state.advance(true, row.now); break;
        }
        EXPECT_EQ(state, row.after) << row.name;
        EXPECT_EQ(finished, row.finished) << row.name;
    }
}

TEST(PomodoroTimer, CompletedPhasesCycleThroughTheLongBreak)
{
    struct Step {
        PomodoroPhase phase;
        std::int64_t count;
    };
    const std::vector<Step> everyFourth = {{shortBreak, 1}, {focus, 1}, {shortBreak, 2}, {focus, 2}, {shortBreak, 3},
                                           {focus, 3},      {longBreak, 4}, {focus, 0}};
    const std::vector<Step> everyOne = {{longBreak, 1}, {focus, 0}, {longBreak, 1}};
    for (const auto& [sessions, steps] : {std::pair{4, everyFourth}, std::pair{1, everyOne}}) {
        PomodoroTimer state(PomodoroConfig(1500, 300, 900, sessions, false));
        Date now = t0;
        for (const auto& step : steps) {
            state.start(now);
            now = *state.endDate;
            ASSERT_TRUE(state.tick(now));
            EXPECT_EQ(state.phase, step.phase) << "every " << sessions;
            EXPECT_EQ(state.completedFocusSessions, step.count) << "every " << sessions;
            EXPECT_EQ(state.status, Status::idle);
        }
    }

    // A phase paused after its end resumes with nothing left and finishes at the next tick.
    PomodoroTimer late(config());
    late.start(t0);
    late.pause(t0 + 2000);
    late.start(t0 + 3000);
    EXPECT_EQ(late.tick(t0 + 3000), focus);
}

TEST(PomodoroTimer, RemainingAndProgress)
{
    EXPECT_EQ(timer(focus, Status::idle).remaining(t0), 1500);
    EXPECT_EQ(timer(focus, Status::paused, 0, {}, 750).progress(t0), 0.5);
    EXPECT_EQ(timer(longBreak, Status::paused).remaining(t0), 900);
    EXPECT_EQ(timer(focus, Status::running, 0, t0 - 10).remaining(t0), 0);
    EXPECT_EQ(timer(focus, Status::running).remaining(t0), 0);

    PomodoroTimer started(config());
    started.start(t0);
    EXPECT_EQ(started.progress(t0), 0);
    EXPECT_EQ(started.progress(t0 + 375), 0.25);
    EXPECT_EQ(started.progress(t0 + 5000), 1);

    EXPECT_EQ(PomodoroTimer(PomodoroConfig(0, 300, 900, 4, false)).progress(t0), 1);
}

TEST(PomodoroConfig, InitialiserRaisesTheCountButDecodingKeepsIt)
{
    EXPECT_EQ(PomodoroConfig(1, 2, 3, 0, false).sessionsBeforeLongBreak, 1);
    EXPECT_EQ(PomodoroConfig(1, 2, 3, -3, false).sessionsBeforeLongBreak, 1);
    EXPECT_EQ(PomodoroConfig(1, 2, 3, 4, false).sessionsBeforeLongBreak, 4);
    EXPECT_EQ(PomodoroConfig(1500, 300, 900, 4, true).duration(longBreak), 900);

    const PomodoroConfig original(1500, 300.5, 900, 4, true);
    EXPECT_EQ(JSONCoding::decodeDocument<PomodoroConfig>(JSONCoding::encodeDocument(original)), original);

    const auto decoded = JSONCoding::decodeDocument<PomodoroConfig>(
        R"({"focus":60,"shortBreak":5,"longBreak":10,"sessionsBeforeLongBreak":0,"autoStartNext":false,"x":1})");
    EXPECT_EQ(decoded.sessionsBeforeLongBreak, 0);
    EXPECT_EQ(decoded.focus, 60);

    for (const char* bad : {
             R"({"focus":60,"shortBreak":5,"longBreak":10,"sessionsBeforeLongBreak":4})",
             R"({"focus":"60","shortBreak":5,"longBreak":10,"sessionsBeforeLongBreak":4,"autoStartNext":false})",
             R"({"focus":60,"shortBreak":5,"longBreak":10,"sessionsBeforeLongBreak":4.5,"autoStartNext":false})",
             R"({"focus":60,"shortBreak":5,"longBreak":null,"sessionsBeforeLongBreak":4,"autoStartNext":false})",
         })
        EXPECT_FALSE(JSONCoding::tryDecodeDocument<PomodoroConfig>(bad)) << bad;
}

TEST(PomodoroPhase, RawValues)
{
    for (auto phase : {focus, shortBreak, longBreak}) {
        EXPECT_EQ(pomodoroPhase(rawValue(phase)), phase);
        EXPECT_EQ(JSONCoding::decodeDocument<PomodoroPhase>(JSONCoding::encodeDocument(phase)), phase);
    }
    EXPECT_EQ(JSONCoding::encodeDocument(shortBreak), R"("shortBreak")");
    EXPECT_EQ(pomodoroPhase("Focus"), std::nullopt);
    EXPECT_FALSE(JSONCoding::tryDecodeDocument<PomodoroPhase>(R"("break")"));
    EXPECT_FALSE(isBreak(focus));
    EXPECT_TRUE(isBreak(shortBreak));
    EXPECT_TRUE(isBreak(longBreak));
}

TEST(DurationFormat, Clock)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"},
        {59.2, "01:00"},
        {61, "01:01"},
        {245, "04:05"},
        {3599.4, "1:00:00"},
        {3726, "1:02:06"},
        {360000, "100:00:00"},
        {-5, "00:00"},
        {-0.5, "00:00"},
        // Out of the defined range: a fixed text, never an undefined conversion.
        {std::nan(""), "00:00"},
        {-infinity, "00:00"},
        {infinity, "2562047788015215:30:07"},
        {1e300, "2562047788015215:30:07"},
        {9223372036854775807.0, "2562047788015215:30:07"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(DurationFormat::clock(seconds), QString::fromLatin1(text)) << seconds;
}
