#pragma once

#include "FakeAudioOutput.hpp"
#include "FakeSystemSounds.hpp"
#include "ManualScheduler.hpp"
#include "TemporaryHome.hpp"

#include <QHash>
#include <QObject>

#include <memory>
#include <vector>

class TimerService;
class TodoService;

// The planning services over a scratch home, fake sound and virtual time, for ui tests and the
// gallery (QML type "PlanningFixture" of module "QuillmarenTesting"). `timers` and `todos` share
// one virtual clock (`advance`). `makeTimers` makes further timer services, each reading the
// settings it is given as a relaunch would and running on a virtual clock of its own, so that
// one page can show several timers in different states side by side.
class PlanningFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(TimerService* timers READ timers CONSTANT)
    Q_PROPERTY(TodoService* todos READ todos CONSTANT)
    Q_MOC_INCLUDE("tools/planning/TimerService.hpp")
    Q_MOC_INCLUDE("tools/planning/TodoService.hpp")

public:
    explicit PlanningFixture(QObject* parent = nullptr);
    ~PlanningFixture() override;

    TimerService* timers() const { return m_timers; }
    TodoService* todos() const { return m_todos; }
    ManualScheduler& scheduler() { return m_scheduler; }
    FakeAudioOutput& audio() { return m_audio; }
    FakeSystemSounds& sounds() { return m_sounds; }

    // Moves the shared virtual time (the ticks of `timers`, the undo window of `todos`).
    Q_INVOKABLE void advance(double seconds);
    // A new timer service that finds this text in "Timers/settings.json" (no file when empty).
    Q_INVOKABLE TimerService* makeTimers(const QString& settingsJson = QString());
    // Moves the virtual time of a service from `makeTimers`.
    Q_INVOKABLE void advanceTimers(TimerService* timers, double seconds);
    // A todo with this title, starred and done as asked (each done one minute after the last).
    Q_INVOKABLE void addTodo(const QString& title, bool starred = false, bool done = false);
    // Where the todos are kept.
    Q_INVOKABLE QString todosFile() const;

private:
    std::unique_ptr<TemporaryHome> m_home;
    ManualScheduler m_scheduler;
    FakeAudioOutput m_audio;
    FakeSystemSounds m_sounds;
    TimerService* m_timers;
    TodoService* m_todos;
    std::vector<std::unique_ptr<ManualScheduler>> m_clocks;
    QHash<TimerService*, ManualScheduler*> m_clockOf;
};

// Registers PlanningFixture with the QML engine (once).
void registerPlanningTestingTypes();
