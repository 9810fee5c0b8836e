#include "PlanningTesting.hpp"

#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "PlanningFixture.hpp"

#include <QQmlEngine>

namespace {
// Holds every job: nothing the test services hand to a writer ever runs.
InlineWorkQueue& heldWriter()
{
    static InlineWorkQueue* writer = [] {
        auto* queue = new InlineWorkQueue;
        queue->held = true;
        return queue;
    }();
    return *writer;
}

// Runs listings at once.
InlineWorkQueue& inlineQueue()
{
    static InlineWorkQueue queue;
    return queue;
}
} // namespace

ManualScheduler& planningTestScheduler()
{
    static ManualScheduler scheduler;
    return scheduler;
}

void registerPlanningTestingTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterType<TestToolSession>("QuillmarenTesting", 1, 0, "TestToolSession");
    qmlRegisterType<TestNotesService>("QuillmarenTesting", 1, 0, "TestNotesService");
    qmlRegisterType<TestShortcutsService>("QuillmarenTesting", 1, 0, "TestShortcutsService");
    qmlRegisterType<TestTeleprompterService>("QuillmarenTesting", 1, 0, "TestTeleprompterService");
    qmlRegisterType<PlanningFixture>("QuillmarenTesting", 1, 0, "PlanningFixture");
}

TestNotesService::TestNotesService(QObject* parent)
    : NotesService({&planningTestScheduler(), &heldWriter()}, parent)
{
}

TestShortcutsService::TestShortcutsService(QObject* parent)
    // The service only keeps the tool's address until it is asked to list or run.
    : ShortcutsService(m_tool, {&planningTestScheduler(), &inlineQueue()}, parent)
{
}

void TestShortcutsService::show(const QStringList& names, const QStringList& running)
{
    m_tool.setNames(names);
    reload(true);
    for (const QString& name : running)
        runShortcut(name);
}

void TestShortcutsService::failListing()
{
    m_tool.setListing(ShortcutRunner::Output{1, {}});
    reload(true);
}

void TestShortcutsService::failRun(const QString& name)
{
    runShortcut(name);
    m_tool.finish(name, 1);
}

TestTeleprompterService::TestTeleprompterService(QObject* parent)
    : TeleprompterService({&planningTestScheduler(), &planningTestScheduler(), &heldWriter()}, parent)
{
}

void TestTeleprompterService::advance(double seconds)
{
    planningTestScheduler().advance(seconds);
}

void TestTeleprompterService::runFrom(double offset)
{
    setEditing(false);
    setRunning(false);
    setStartOffset(offset);
    play();
}
