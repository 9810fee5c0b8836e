#include "NotchTesting.hpp"

#include "Clock.hpp"
#include "FakeNotchPanel.hpp"
#include "PomodoroTimer.hpp"

#include <QQmlEngine>

void registerNotchTestingTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterType<FakeNotchPanel>("QuillmarenTesting", 1, 0, "FakeNotchPanel");
    qmlRegisterType<TestToolSettings>("QuillmarenTesting", 1, 0, "TestToolSettings");
    qmlRegisterSingletonType<TestValues>("QuillmarenTesting", 1, 0, "TestValues",
                                         [](QQmlEngine*, QJSEngine*) -> QObject* { return new TestValues; });
}

TestToolSettings::TestToolSettings(QObject* parent) : ToolSettings(std::make_unique<MemoryToolSettingsStore>(), parent)
{
}

void TestToolSettings::setInitialSelection(const QString& name)
{
    m_selection = name;
    if (const auto tool = Tool::fromRawValue(name)) {
        setEnabled(*tool, true);
        select(*tool);
    }
}

void TestToolSettings::setInitialDisabled(const QStringList& names)
{
    m_disabled = names;
    for (const QString& name : names) {
        if (const auto tool = Tool::fromRawValue(name))
            setEnabled(*tool, false);
    }
}

QVariant TestValues::runningTimer(const QString& phase, double length, double elapsed) const
{
    PomodoroTimer timer{PomodoroConfig(length, length, length, 4, false)};
    timer.phase = pomodoroPhase(phase).value_or(PomodoroPhase::focus);
    timer.start(Clock::system().now() - elapsed);
    return QVariant::fromValue(timer);
}
