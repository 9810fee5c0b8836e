#include "DurationFormat.hpp"
#include "FakeAudioOutput.hpp"
#include "FakeSystemSounds.hpp"
#include "ManualClock.hpp"
#include "ManualScheduler.hpp"
#include "SavedFiles.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "tools/planning/NoiseEngine.hpp"
#include "tools/planning/TimerService.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QString settingsPath()
{
    return App::supportDirectory() + QStringLiteral("/Timers/settings.json");
}

void putSettings(const QByteArray& json)
{
    ASSERT_TRUE(TestFiles::write(settingsPath(), json));
}

JSONCoding::Json storedSettings()
{
    if (!SavedFiles::exists(settingsPath()))
        return nullptr;
    return JSONCoding::Json::parse(TestFiles::read(settingsPath()).toStdString());
}

class TimerServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<TimerService> make()
    {
        PersistWriter::flush(); // what earlier services saved, in the background
        return std::make_unique<TimerService>(audio, sounds, TimerService::Parts{&scheduler, &scheduler});
    }

    static QString clock(const TimerService& service, Date at)
    {
        return DurationFormat::clock(service.timer().remaining(at));
    }

    // What the invariants demand after every operation.
    void expectSynchronised(const TimerService& service)
    {
        const PomodoroTimer& timer = service.timer();
        const bool running = timer.status == PomodoroTimer::Status::running;
        EXPECT_EQ(service.isTicking(), running);
        const bool noise = running && timer.phase == PomodoroPhase::focus && service.sound() != FocusSound::off;
        EXPECT_EQ(audio.playing(), noise);
        EXPECT_EQ(service.noise()->playing(), noise ? service.sound() : FocusSound::off);
    }

    TemporaryHome home;
    ManualScheduler scheduler;
    FakeAudioOutput audio;
    FakeSystemSounds sounds;
};

} // namespace

TEST_F(TimerServiceTest, WithoutAFileEverySettingIsItsDefaultAndNothingIsWritten)
{
    auto service = make();
    const PomodoroTimer& timer = service->timer();
    EXPECT_EQ(timer.config, PomodoroConfig(1500, 300, 900, 4, false));
    EXPECT_EQ(timer.phase, PomodoroPhase::focus);
    EXPECT_EQ(timer.status, PomodoroTimer::Status::idle);
    EXPECT_EQ(timer.completedFocusSessions, 0);
    EXPECT_EQ(service->sound(), FocusSound::off);
    EXPECT_EQ(service->volume(), 0.4);
    EXPECT_FALSE(service->focusTaskTitle());
    EXPECT_FALSE(service->isTicking());
    EXPECT_TRUE(audio.calls.isEmpty());
    EXPECT_FALSE(SavedFiles::exists(settingsPath()));

    service->toggle();
    service->skip();
    service->reset();
    EXPECT_FALSE(SavedFiles::exists(settingsPath())) << "timer actions never write";
}

TEST_F(TimerServiceTest, AFileThatDoesNotDecodeAsAWholeGivesEveryDefault)
{
    const char* config = R"("config":{"focus":3000,"shortBreak":600,"longBreak":1200,"sessionsBeforeLongBreak":2,"autoStartNext":true})";
    struct Row {
        const char* name;
        QByteArray json;
    };
    const Row rows[] = {
        {"unknown sound", QByteArray("{") + config + R"(,"sound":"rain","volume":0.7})"},
        {"no volume", QByteArray("{") + config + R"(,"sound":"brown"})"},
        {"config lacks a key", R"({"config":{"focus":3000},"sound":"brown","volume":0.7})"},
        {"volume is text", QByteArray("{") + config + R"(,"sound":"brown","volume":"loud"})"},
        {"not JSON", "{config"},
        {"empty", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        putSettings(row.json);
        auto service = make();
        EXPECT_EQ(service->timer().config, PomodoroConfig(1500, 300, 900, 4, false));
        EXPECT_EQ(service->sound(), FocusSound::off);
        EXPECT_EQ(service->volume(), 0.4);
        SavedFiles::remove(settingsPath());
        QFile::remove(settingsPath() + QStringLiteral(".corrupt"));
    }
}

TEST_F(TimerServiceTest, StoredSettingsAreReadAndAWholeSaveWritesExactlyTheThreeKeys)
{
    putSettings(R"({"config":{"focus":3000,"shortBreak":600,"longBreak":1200,"sessionsBeforeLongBreak":2,)"
                R"("autoStartNext":true},"sound":"pink","volume":3.0})");
    auto service = make();
    EXPECT_EQ(service->timer().config, PomodoroConfig(3000, 600, 1200, 2, true));
    EXPECT_EQ(service->sound(), FocusSound::pink);
    EXPECT_EQ(service->volume(), 3.0) << "kept as stored";
    EXPECT_TRUE(audio.calls.isEmpty()) << "loading plays nothing";

    service->toggle();
    EXPECT_EQ(audio.volume, 1.0f) << "the player clamps it";

    service->setBreakMinutes(10);
    const JSONCoding::Json expected = JSONCoding::Json::parse(
        R"({"config":{"focus":3000,"shortBreak":600,"longBreak":1200,"sessionsBeforeLongBreak":2,)"
        R"("autoStartNext":true},"sound":"pink","volume":3.0})");
    EXPECT_EQ(storedSettings(), expected);
}

TEST_F(TimerServiceTest, AbsurdStoredValuesAreBoundedWhenLoaded)
{
    struct Row {
        const char* name;
        const char* config;
        PomodoroConfig used;
        const char* idleClock;
    };
    const Row rows[] = {
        {"negative focus", R"({"focus":-60,"shortBreak":300,"longBreak":900,"sessionsBeforeLongBreak":4,"autoStartNext":false})",
         PomodoroConfig(0, 300, 900, 4, false), "00:00"},
        {"a focus of 1e300 seconds", R"({"focus":1e300,"shortBreak":300,"longBreak":900,"sessionsBeforeLongBreak":4,"autoStartNext":false})",
         PomodoroConfig(604800, 300, 900, 4, false), "168:00:00"},
        {"a long break of 8 days", R"({"focus":1500,"shortBreak":300,"longBreak":691200,"sessionsBeforeLongBreak":4,"autoStartNext":false})",
         PomodoroConfig(1500, 300, 604800, 4, false), "25:00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        putSettings(QByteArray(R"({"config":)") + row.config + R"(,"sound":"off","volume":0.4})");
        auto service = make();
        EXPECT_EQ(service->timer().config, row.used);
        EXPECT_EQ(clock(*service, scheduler.now()), QString::fromLatin1(row.idleClock));
    }
}

TEST_F(TimerServiceTest, AStoredLongBreakIntervalBelowOneIsKeptAndUsedAsOne)
{
    putSettings(R"({"config":{"focus":60,"shortBreak":60,"longBreak":120,"sessionsBeforeLongBreak":0,)"
                R"("autoStartNext":false},"sound":"off","volume":0.4})");
    auto service = make();
    EXPECT_EQ(service->timer().config.sessionsBeforeLongBreak, 0) << "the stored value stays";
    service->toggle();
    scheduler.advance(60);
    EXPECT_EQ(service->timer().phase, PomodoroPhase::longBreak) << "every focus phase ends in a long break";
    EXPECT_EQ(sounds.played, QStringList{"Glass"});

    service->setFocusMinutes(2);
    EXPECT_EQ(storedSettings()["config"]["sessionsBeforeLongBreak"], 0);
}

TEST_F(TimerServiceTest, ToggleStartsPausesAndResumesWithTheRemainder)
{
    auto service = make();
    QSignalSpy timerChanged(service.get(), &TimerService::timerChanged);
    service->toggle();
    EXPECT_EQ(service->timer().status, PomodoroTimer::Status::running);
    EXPECT_EQ(clock(*service, scheduler.now()), "25:00");
    expectSynchronised(*service);
    // Nothing wakes the program before the phase's end.
    EXPECT_EQ(scheduler.pendingCount(), 1);
    EXPECT_NEAR(scheduler.nextDueIn().value_or(0), 1500, 1e-6);

    scheduler.advance(60);
    EXPECT_EQ(clock(*service, scheduler.now()), "24:00");
    service->toggle();
    EXPECT_EQ(service->timer().status, PomodoroTimer::Status::paused);
    expectSynchronised(*service);
    scheduler.advance(600);
    EXPECT_EQ(clock(*service, scheduler.now()), "24:00") << "a paused timer stands still";
    EXPECT_EQ(scheduler.pendingCount(), 0) << "no ticker while paused";

    service->toggle();
    EXPECT_EQ(service->timer().endDate, scheduler.now() + 1440);
    expectSynchronised(*service);
    // Every operation announces; the minute that passed while running woke nobody.
    EXPECT_EQ(timerChanged.count(), 3);
}

TEST_F(TimerServiceTest, AFocusPhaseThatEndsPlaysGlassOnceAndWaitsInABreak)
{
    auto service = make();
    service->setSound(FocusSound::brown);
    for (int session = 1; session <= 4; ++session) {
        SCOPED_TRACE(session);
        sounds.played.clear();
        service->toggle();
        EXPECT_TRUE(audio.playing());
        scheduler.advance(1500);
        EXPECT_EQ(sounds.played, QStringList{"Glass"});
        EXPECT_EQ(service->timer().status, PomodoroTimer::Status::idle);
        EXPECT_EQ(service->timer().phase, session < 4 ? PomodoroPhase::shortBreak : PomodoroPhase::longBreak);
        EXPECT_EQ(service->timer().completedFocusSessions, session);
        expectSynchronised(*service);
        scheduler.advance(60);
        EXPECT_EQ(sounds.played, QStringList{"Glass"}) << "nothing more while idle";

        sounds.played.clear();
        service->toggle();
        EXPECT_FALSE(audio.playing()) << "no focus sound in a break";
        scheduler.advance(session < 4 ? 300 : 900);
        EXPECT_EQ(sounds.played, QStringList{"Hero"});
        EXPECT_EQ(service->timer().phase, PomodoroPhase::focus);
        EXPECT_EQ(service->timer().completedFocusSessions, session < 4 ? session : 0);
        expectSynchronised(*service);
    }
}

TEST_F(TimerServiceTest, SleepingPastAnEndFinishesOnePhaseWithOneSoundAndAutoStartRunsTheNextFromTheTick)
{
    putSettings(R"({"config":{"focus":1500,"shortBreak":300,"longBreak":900,"sessionsBeforeLongBreak":4,)"
                R"("autoStartNext":true},"sound":"white","volume":0.4})");
    // The wall clock moves on its own while the machine sleeps and the main loop's timers stand
    // still; the program catches up when it wakes.
    ManualClock wall(scheduler.now());
    TimerService service(audio, sounds, TimerService::Parts{&scheduler, &wall});
    service.toggle();
    EXPECT_TRUE(audio.playing());
    wall.advance(3 * 3600);
    scheduler.advance(1);
    EXPECT_TRUE(sounds.played.isEmpty()) << "asleep: nothing woke the program";
    service.catchUp();
    EXPECT_EQ(sounds.played, QStringList{"Glass"});
    EXPECT_EQ(service.timer().phase, PomodoroPhase::shortBreak);
    EXPECT_EQ(service.timer().status, PomodoroTimer::Status::running);
    EXPECT_EQ(service.timer().endDate, wall.now() + 300) << "the break runs from the tick for its full length";
    EXPECT_EQ(service.timer().completedFocusSessions, 1);
    expectSynchronised(service);
}

// The end of a phase is awaited on a clock that counts on while the machine sleeps: a phase that
// ends during a sleep ends as the machine wakes, also where nothing tells the program it woke.
TEST_F(TimerServiceTest, APhaseEndIsAwaitedOnAClockThatCountsSleep)
{
    auto service = make();
    service->toggle();
    ASSERT_TRUE(service->isTicking());
    EXPECT_EQ(scheduler.continuousWaits, 1);
    service->toggle(); // paused: nothing waits
    service->toggle();
    EXPECT_EQ(scheduler.continuousWaits, 2);
    scheduler.advance(1500);
    EXPECT_EQ(sounds.played, QStringList{"Glass"});
}

// Lengths of 0 (or below, raised to 0) with auto-start: each phase ends as it begins. They must
// end one per tick, not one after another without end while the program spins.
TEST_F(TimerServiceTest, PhasesOfNoLengthWithAutoStartEndOnePerTick)
{
    struct Row {
        const char* name;
        const char* lengths;
    };
    const Row rows[] = {
        {"zero lengths", R"("focus":0,"shortBreak":0,"longBreak":0)"},
        {"negative lengths", R"("focus":-60,"shortBreak":-1,"longBreak":-900)"},
        {"a focus of a millisecond, breaks of 0", R"("focus":0.001,"shortBreak":0,"longBreak":0)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        putSettings(QByteArray(R"({"config":{)") + row.lengths
                    + R"(,"sessionsBeforeLongBreak":4,"autoStartNext":true},"sound":"off","volume":0.4})");
        sounds.played.clear();
        auto service = make();
        // Without the bound the first advance below would never return: stop the timer after far
        // more phase ends than a second may hold, so that the failure shows.
        int ends = 0;
        QObject::connect(service.get(), &TimerService::timerChanged, service.get(), [&] {
            if (++ends == 10000)
                service->reset();
        });
        service->toggle();
        scheduler.advance(1);
        EXPECT_LE(sounds.played.size(), 5) << "one phase at the start, then one per 0.25 s";
        EXPECT_GE(sounds.played.size(), 4) << "the phases still end";
        EXPECT_EQ(service->timer().status, PomodoroTimer::Status::running);
        expectSynchronised(*service);
        const double next = scheduler.nextDueIn().value_or(0);
        EXPECT_GT(next, 0) << "the next end is awaited, not due at once";
        EXPECT_LE(next, TimerService::shortestPhase);

        service->reset();
        EXPECT_EQ(scheduler.pendingCount(), 0);
    }
}

TEST_F(TimerServiceTest, SkipMovesOnWithoutASoundOrASession)
{
    struct Row {
        const char* name;
        std::function<void(TimerService&)> before;
        PomodoroPhase phase;
        PomodoroTimer::Status status;
    };
    const Row rows[] = {
        {"running focus", [](TimerService& s) { s.toggle(); }, PomodoroPhase::shortBreak, PomodoroTimer::Status::running},
        {"idle focus", [](TimerService&) {}, PomodoroPhase::shortBreak, PomodoroTimer::Status::idle},
        {"paused focus", [](TimerService& s) { s.toggle(); s.toggle(); }, PomodoroPhase::shortBreak,
         PomodoroTimer::Status::idle},
        {"running short break", [](TimerService& s) { s.skip(); s.toggle(); }, PomodoroPhase::focus,
         PomodoroTimer::Status::running},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto service = make();
        service->setSound(FocusSound::pink);
        row.before(*service);
        service->skip();
        EXPECT_EQ(service->timer().phase, row.phase);
        EXPECT_EQ(service->timer().status, row.status);
        EXPECT_EQ(service->timer().completedFocusSessions, 0);
        EXPECT_TRUE(sounds.played.isEmpty());
        expectSynchronised(*service);
        if (row.status == PomodoroTimer::Status::running) {
            EXPECT_EQ(DurationFormat::clock(service->timer().remaining(scheduler.now())),
                      row.phase == PomodoroPhase::focus ? "25:00" : "05:00")
                << "the next phase counts down its full length at once";
        }
    }
}

TEST_F(TimerServiceTest, SkippingALongBreakStartsTheCountAgain)
{
    auto service = make();
    for (int i = 0; i < 4; ++i) {
        service->toggle();
        scheduler.advance(1500);
        if (i < 3)
            service->skip();
    }
    ASSERT_EQ(service->timer().phase, PomodoroPhase::longBreak);
    ASSERT_EQ(service->timer().completedFocusSessions, 4);
    service->skip();
    EXPECT_EQ(service->timer().phase, PomodoroPhase::focus);
    EXPECT_EQ(service->timer().completedFocusSessions, 0);
}

TEST_F(TimerServiceTest, StartFocusDuringAPausedBreakDiscardsItAndKeepsTheTitleUntilReset)
{
    auto service = make();
    service->setSound(FocusSound::brown);
    for (int i = 0; i < 3; ++i) {
        service->toggle();
        scheduler.advance(1500);
        if (i < 2)
            service->skip();
    }
    service->toggle();
    scheduler.advance(30);
    service->toggle();
    ASSERT_EQ(service->timer().phase, PomodoroPhase::shortBreak);
    ASSERT_EQ(service->timer().status, PomodoroTimer::Status::paused);
    ASSERT_EQ(service->timer().completedFocusSessions, 3);

    QSignalSpy titleChanged(service.get(), &TimerService::focusTaskTitleChanged);
    service->startFocus(QStringLiteral("Write the report"));
    EXPECT_EQ(service->timer().phase, PomodoroPhase::focus);
    EXPECT_EQ(service->timer().status, PomodoroTimer::Status::running);
    EXPECT_EQ(service->timer().completedFocusSessions, 0);
    EXPECT_EQ(service->timer().endDate, scheduler.now() + 1500);
    EXPECT_EQ(service->focusTaskTitle(), QStringLiteral("Write the report"));
    EXPECT_EQ(titleChanged.count(), 1);
    expectSynchronised(*service);

    // Pausing, resuming, skipping and phase ends keep the title.
    service->toggle();
    service->toggle();
    scheduler.advance(1500);
    service->skip();
    EXPECT_EQ(service->focusTaskTitle(), QStringLiteral("Write the report"));

    service->reset();
    EXPECT_FALSE(service->focusTaskTitle());
    EXPECT_EQ(titleChanged.count(), 2);
    service->reset();
    EXPECT_EQ(titleChanged.count(), 2) << "no title, no announcement";
    expectSynchronised(*service);
}

TEST_F(TimerServiceTest, MinuteSettersChangeAnIdleTimerAtOnceAndARunningOneOnlyNextTime)
{
    auto service = make();
    service->skip(); // idle in a short break
    service->setBreakMinutes(10);
    EXPECT_EQ(clock(*service, scheduler.now()), "10:00");
    EXPECT_EQ(service->timer().config.longBreak, 900) << "the long break has no setter";
    EXPECT_EQ(storedSettings()["config"]["shortBreak"], 600);

    service->skip(); // idle focus
    service->toggle();
    scheduler.advance(300);
    const auto endDate = service->timer().endDate;
    EXPECT_DOUBLE_EQ(service->timer().progress(scheduler.now()), 0.2);
    service->setFocusMinutes(50);
    EXPECT_EQ(service->timer().endDate, endDate) << "a running phase keeps its end";
    EXPECT_DOUBLE_EQ(service->timer().progress(scheduler.now()), 0.6) << "only its progress changes";
    EXPECT_EQ(storedSettings()["config"]["focus"], 3000);

    service->reset();
    EXPECT_EQ(clock(*service, scheduler.now()), "50:00") << "the next focus phase uses the new length";
}

TEST_F(TimerServiceTest, SoundAndVolumeActAndSaveOnEveryAssignment)
{
    auto service = make();
    QSignalSpy soundChanged(service.get(), &TimerService::soundChanged);
    QSignalSpy volumeChanged(service.get(), &TimerService::volumeChanged);

    service->toggle();
    service->setSound(FocusSound::brown);
    EXPECT_TRUE(audio.playing());
    EXPECT_EQ(storedSettings()["sound"], "brown");
    service->setSound(FocusSound::off);
    EXPECT_FALSE(audio.playing()) << "off stops the noise at once";
    EXPECT_EQ(storedSettings()["sound"], "off");
    EXPECT_EQ(soundChanged.count(), 2);

    service->toggle(); // paused
    service->setSound(FocusSound::pink);
    EXPECT_FALSE(audio.playing()) << "nothing plays while paused";
    EXPECT_EQ(storedSettings()["sound"], "pink");

    service->setVolume(0.7);
    EXPECT_EQ(volumeChanged.count(), 1);
    SavedFiles::remove(settingsPath());
    audio.calls.clear();
    service->setVolume(0.7);
    EXPECT_EQ(volumeChanged.count(), 1) << "no change, no announcement";
    EXPECT_EQ(audio.calls, QStringList{"volume 0.7"}) << "the same volume still reaches the player";
    EXPECT_EQ(storedSettings()["volume"], 0.7) << "and is saved again";

    SavedFiles::remove(settingsPath());
    service->setSound(FocusSound::pink);
    EXPECT_EQ(soundChanged.count(), 3);
    EXPECT_EQ(storedSettings()["sound"], "pink") << "the same sound is saved again";
}

TEST_F(TimerServiceTest, PausingStopsTheNoiseAndResumingStartsAFreshOne)
{
    auto service = make();
    service->setSound(FocusSound::white);
    service->toggle();
    const auto first = audio.source;
    service->toggle();
    EXPECT_FALSE(audio.playing());
    service->toggle();
    EXPECT_TRUE(audio.playing());
    EXPECT_NE(audio.source, first);
    EXPECT_EQ(audio.starts, 2);
    // A tick that finishes nothing leaves the stream alone.
    scheduler.advance(10);
    EXPECT_EQ(audio.starts, 2);
}

TEST_F(TimerServiceTest, ARestartForgetsTheRunningTimerButKeepsTheSettings)
{
    {
        auto service = make();
        service->setFocusMinutes(45);
        service->setSound(FocusSound::pink);
        service->setVolume(0.9);
        service->startFocus(QStringLiteral("Taxes"));
        scheduler.advance(600);
        service->flush(); // as the quit does
    }
    auto service = make();
    EXPECT_EQ(service->timer().status, PomodoroTimer::Status::idle);
    EXPECT_EQ(service->timer().phase, PomodoroPhase::focus);
    EXPECT_EQ(service->timer().completedFocusSessions, 0);
    EXPECT_FALSE(service->focusTaskTitle());
    EXPECT_EQ(service->timer().config.focus, 2700);
    EXPECT_EQ(service->sound(), FocusSound::pink);
    EXPECT_EQ(service->volume(), 0.9);
}

TEST_F(TimerServiceTest, APhaseEndsWithoutASoundTheDesktopLacks)
{
    sounds.known.clear();
    auto service = make();
    service->toggle();
    scheduler.advance(1500);
    EXPECT_TRUE(sounds.played.isEmpty());
    EXPECT_EQ(service->timer().phase, PomodoroPhase::shortBreak);
    expectSynchronised(*service);
}

TEST_F(TimerServiceTest, ThePagesReadTheStateAsText)
{
    auto service = make();
    EXPECT_EQ(service->property("status").toString(), "idle");
    EXPECT_EQ(service->property("phase").toString(), "focus");
    EXPECT_FALSE(service->property("focusTaskTitle").isValid());
    service->startFocus(QStringLiteral("Read"));
    EXPECT_EQ(service->property("status").toString(), "running");
    EXPECT_EQ(service->property("focusTaskTitle").toString(), "Read");
    service->setProperty("sound", QStringLiteral("brown"));
    EXPECT_EQ(service->sound(), FocusSound::brown);
    service->setProperty("sound", QStringLiteral("rain"));
    EXPECT_EQ(service->sound(), FocusSound::brown) << "an unknown name is ignored";
    const QVariant timer = service->property("timer");
    ASSERT_EQ(timer.metaType(), QMetaType::fromType<PomodoroTimer>());
    EXPECT_EQ(*static_cast<const PomodoroTimer*>(timer.constData()), service->timer());
}
