#pragma once

#include "FakeAudioOutput.hpp"
#include "FakeSystemSounds.hpp"
#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "TemporaryHome.hpp"
#include "TestPanel.hpp"

#include <QHash>
#include <QObject>

#include <memory>
#include <vector>

class NotesService;
class TeleprompterService;
class TimerService;
class TodoService;
class ToolSession;

// The timers' and todos' pages' world for ui tests and the gallery (QML type "PlanningFixture",
// registered with the other planning types, PlanningTesting.hpp): a whole test panel (TestPanel: the real view model over the real services
// container, fake sound, virtual time) over a scratch home of its own, so the todo and timer
// files start empty. `makeTimers` makes further timer services, each reading the settings it is
// given as a relaunch would and running on a virtual clock of its own, so that one gallery page
// can show several timers in different states side by side; `makeTodos`, `makeNotes` and
// `makeUnreadableTeleprompter` do the same for todo lists, notes and the teleprompter.
class PlanningFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(TimerService* timers READ timers CONSTANT)
    Q_PROPERTY(TodoService* todos READ todos CONSTANT)
    Q_PROPERTY(ToolSettings* tools READ tools CONSTANT)
    Q_PROPERTY(NotchViewModel* vm READ vm CONSTANT)
    Q_PROPERTY(ToolSession* todosSession READ todosSession CONSTANT)
    Q_MOC_INCLUDE("tools/planning/NotesService.hpp")
    Q_MOC_INCLUDE("tools/planning/TeleprompterService.hpp")
    Q_MOC_INCLUDE("tools/planning/TimerService.hpp")
    Q_MOC_INCLUDE("tools/planning/TodoService.hpp")
    Q_MOC_INCLUDE("shell/ToolSession.hpp")

public:
    explicit PlanningFixture(QObject* parent = nullptr);
    ~PlanningFixture() override;

    TestPanel& panel() { return *m_panel; }
    TimerService* timers() const;
    TodoService* todos() const;
    ToolSettings* tools() const { return m_panel->tools(); }
    NotchViewModel* vm() const { return m_panel->vm(); }
    ToolSession* todosSession() const;
    FakeSystemSounds& sounds() { return m_panel->platform.sounds; }
    FakeAudioOutput& audio() { return m_panel->platform.audio; }

    // Moves the panel's virtual time (the ticks of `timers`, the undo window of `todos`).
    Q_INVOKABLE void advance(double seconds);
    // A new timer service that finds this text in "Timers/settings.json" (no file when empty).
    Q_INVOKABLE TimerService* makeTimers(const QString& settingsJson = QString());
    // Moves the virtual time of a service from `makeTimers` or `makeTodos`.
    Q_INVOKABLE void advanceService(QObject* service, double seconds);
    // A new todo service on a virtual clock of its own, over this text in "Todos/todos.json" (an
    // empty list when empty; a text that is no list is set aside as "todos.json.corrupt").
    Q_INVOKABLE TodoService* makeTodos(const QString& storedJson = QString());
    // A new note service on a virtual clock of its own, whose saves land at once (in the scratch
    // home); over a stored note that cannot be read when `unreadable` (it is set aside as
    // "quicknote.txt.corrupt"), else over none; with a cap of `maximumBytes` (the store's when 0).
    Q_INVOKABLE NotesService* makeNotes(bool unreadable = false, qint64 maximumBytes = 0);
    // The same for the teleprompter: over a stored script that cannot be read (set aside as
    // "script.txt.corrupt"); its edits land at once.
    Q_INVOKABLE TeleprompterService* makeUnreadableTeleprompter();
    // A todo with this title in `todos` (the panel's when null), starred and done as asked (each
    // done one minute after the last).
    Q_INVOKABLE void addTodo(TodoService* todos, const QString& title, bool starred = false, bool done = false);
    // Deletes the first todo with this title, as its trash button would.
    Q_INVOKABLE void deleteTodo(TodoService* todos, const QString& title);
    // Where the todos are kept.
    Q_INVOKABLE QString todosFile() const;

private:
    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<TestPanel> m_panel;
    FakeAudioOutput m_audio;
    FakeSystemSounds m_sounds;
    InlineWorkQueue m_noteWriter;
    std::vector<std::unique_ptr<ManualScheduler>> m_clocks;
    QHash<QObject*, ManualScheduler*> m_clockOf;
};
