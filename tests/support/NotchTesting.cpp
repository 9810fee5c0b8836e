#include "NotchTesting.hpp"

#include "Clock.hpp"
#include "TestPanel.hpp"
#include "PomodoroTimer.hpp"

#include <QQmlEngine>

void registerNotchTestingTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterType<TestPanel>("QuillmarenTesting", 1, 0, "TestPanel");
    qmlRegisterSingletonType<TestValues>("QuillmarenTesting", 1, 0, "TestValues",
                                         [](QQmlEngine*, QJSEngine*) -> QObject* { return new TestValues; });
}

QVariant TestValues::runningTimer(const QString& phase, double length, double elapsed) const
{
    PomodoroTimer timer{PomodoroConfig(length, length, length, 4, false)};
    timer.phase = pomodoroPhase(phase).value_or(PomodoroPhase::focus);
    timer.start(Clock::system().now() - elapsed);
    return QVariant::fromValue(timer);
}
