#include "PlanningFixture.hpp"

#include "shell/Places.hpp"
#include "tools/planning/TimerService.hpp"
#include "tools/planning/TodoService.hpp"

#include <QDir>
#include <QFile>
#include <QQmlEngine>

PlanningFixture::PlanningFixture(QObject* parent)
    : QObject(parent), m_home(std::make_unique<TemporaryHome>())
{
    m_timers = new TimerService(m_audio, m_sounds, TimerService::Parts{&m_scheduler, &m_scheduler}, this);
    m_todos = new TodoService(TodoService::Parts{&m_scheduler, &m_scheduler}, this);
}

PlanningFixture::~PlanningFixture()
{
    // The services go before the fakes and clocks they use.
    qDeleteAll(children());
}

void PlanningFixture::advance(double seconds)
{
    m_scheduler.advance(seconds);
}

TimerService* PlanningFixture::makeTimers(const QString& settingsJson)
{
    const QString folder = App::supportDirectory() + QStringLiteral("/Timers");
    const QString path = folder + QStringLiteral("/settings.json");
    QFile::remove(path);
    if (!settingsJson.isEmpty()) {
        QDir().mkpath(folder);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(settingsJson.toUtf8());
    }
    m_clocks.push_back(std::make_unique<ManualScheduler>(m_scheduler.now()));
    ManualScheduler* clock = m_clocks.back().get();
    auto* timers = new TimerService(m_audio, m_sounds, TimerService::Parts{clock, clock}, this);
    m_clockOf.insert(timers, clock);
    return timers;
}

void PlanningFixture::advanceTimers(TimerService* timers, double seconds)
{
    if (ManualScheduler* clock = m_clockOf.value(timers))
        clock->advance(seconds);
}

void PlanningFixture::addTodo(const QString& title, bool starred, bool done)
{
    m_todos->add(title);
    if (m_todos->list().items.empty())
        return;
    const QUuid id = m_todos->list().items.back().id;
    if (starred)
        m_todos->toggleStar(id);
    if (done) {
        m_scheduler.advance(60);
        m_todos->toggleDone(id);
    }
}

QString PlanningFixture::todosFile() const
{
    return App::supportDirectory() + QStringLiteral("/Todos/todos.json");
}

void registerPlanningTestingTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterType<PlanningFixture>("QuillmarenTesting", 1, 0, "PlanningFixture");
}
