#pragma once

#include "FakeShortcutRunner.hpp"
#include "shell/ToolSession.hpp"
#include "tools/planning/NotesService.hpp"
#include "tools/planning/ShortcutsService.hpp"
#include "tools/planning/TeleprompterService.hpp"

#include <QStringList>

class ManualScheduler;

// The planning tools' services as QML types for tests and the gallery, registered in module
// "QuillmarenTesting" 1.0. They all run on one virtual clock that moves only when asked
// (`advance`), and their writes are held, so a page can be shown in any state without a file
// being written.
//   TestNotesService         the quick note
//   TestShortcutsService     shortcuts over a made-up tool
//   TestTeleprompterService  the teleprompter
//   TestToolSession          a page's session
//   PlanningFixture          the timer and todo services over a whole test panel (PlanningFixture.hpp)
void registerPlanningTestingTypes();

// The virtual clock and scheduler the test services share.
ManualScheduler& planningTestScheduler();

class TestToolSession : public ToolSession {
    Q_OBJECT

public:
    using ToolSession::ToolSession;
};

class TestNotesService : public NotesService {
    Q_OBJECT

public:
    explicit TestNotesService(QObject* parent = nullptr);
};

class TestShortcutsService : public ShortcutsService {
    Q_OBJECT

public:
    explicit TestShortcutsService(QObject* parent = nullptr);

    FakeShortcutRunner& tool() { return m_tool; }

    // Lists these names, then starts the `running` ones (they stay running).
    Q_INVOKABLE void show(const QStringList& names, const QStringList& running = {});
    // A listing that fails.
    Q_INVOKABLE void failListing();
    // A run of `name` that ends with exit status 1.
    Q_INVOKABLE void failRun(const QString& name);

private:
    FakeShortcutRunner m_tool;
};

class TestTeleprompterService : public TeleprompterService {
    Q_OBJECT

public:
    explicit TestTeleprompterService(QObject* parent = nullptr);

    // Moves the shared virtual clock on.
    Q_INVOKABLE void advance(double seconds);
    // Reading mode, running from `offset`.
    Q_INVOKABLE void runFrom(double offset);
};
