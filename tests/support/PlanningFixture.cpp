#include "PlanningFixture.hpp"

#include "shell/ToolSession.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/Places.hpp"
#include "TestFiles.hpp"
#include "tools/planning/NotesService.hpp"
#include "tools/planning/TeleprompterService.hpp"
#include "tools/planning/TimerService.hpp"
#include "tools/planning/TodoService.hpp"

#include <QDir>
#include <QFile>

PlanningFixture::PlanningFixture(QObject* parent)
    : QObject(parent), m_home(std::make_unique<TemporaryHome>()), m_panel(std::make_unique<TestPanel>())
{
}

PlanningFixture::~PlanningFixture()
{
    // The services made here go before the fakes and clocks they use, the panel before its home.
    qDeleteAll(children());
    m_panel.reset();
}

TimerService* PlanningFixture::timers() const
{
    return m_panel->services()->timers();
}

TodoService* PlanningFixture::todos() const
{
    return m_panel->services()->todos();
}

ToolSession* PlanningFixture::todosSession() const
{
    return m_panel->services()->toolSession(Tool::todos);
}

void PlanningFixture::advance(double seconds)
{
    m_panel->advance(seconds);
}

TimerService* PlanningFixture::makeTimers(const QString& settingsJson)
{
    const QString path = App::supportDirectory() + QStringLiteral("/Timers/settings.json");
    // Earlier services' saves land first (in the background).
    PersistWriter::flush();
    QFile::remove(path);
    if (!settingsJson.isEmpty())
        TestFiles::write(path, settingsJson.toUtf8());
    m_clocks.push_back(std::make_unique<ManualScheduler>(m_panel->scheduler.now()));
    ManualScheduler* clock = m_clocks.back().get();
    auto* timers = new TimerService(m_audio, m_sounds, TimerService::Parts{clock, clock}, this);
    m_clockOf.insert(timers, clock);
    return timers;
}

void PlanningFixture::advanceService(QObject* service, double seconds)
{
    if (ManualScheduler* clock = m_clockOf.value(service))
        clock->advance(seconds);
    else
        advance(seconds);
}

TodoService* PlanningFixture::makeTodos(const QString& storedJson)
{
    PersistWriter::flush();
    QFile::remove(todosFile());
    QFile::remove(todosFile() + QStringLiteral(".corrupt"));
    if (!storedJson.isEmpty())
        TestFiles::write(todosFile(), storedJson.toUtf8());
    m_clocks.push_back(std::make_unique<ManualScheduler>(m_panel->scheduler.now()));
    ManualScheduler* clock = m_clocks.back().get();
    auto* todos = new TodoService(TodoService::Parts{clock, clock}, this);
    m_clockOf.insert(todos, clock);
    return todos;
}

NotesService* PlanningFixture::makeNotes(bool unreadable, qint64 maximumBytes)
{
    const QString folder = App::supportDirectory() + QStringLiteral("/Notes");
    QDir(folder).removeRecursively();
    if (unreadable)
        TestFiles::write(folder + QStringLiteral("/quicknote.txt"), "caf\xE9 au lait"); // Latin-1, no UTF-8
    m_clocks.push_back(std::make_unique<ManualScheduler>(m_panel->scheduler.now()));
    ManualScheduler* clock = m_clocks.back().get();
    NotesService::Setup setup{clock, &m_noteWriter};
    if (maximumBytes > 0)
        setup.maximumBytes = maximumBytes;
    auto* notes = new NotesService(setup, this);
    m_clockOf.insert(notes, clock);
    return notes;
}

TeleprompterService* PlanningFixture::makeUnreadableTeleprompter()
{
    const QString folder = App::supportDirectory() + QStringLiteral("/Teleprompter");
    QDir(folder).removeRecursively();
    TestFiles::write(folder + QStringLiteral("/script.txt"), "Gr\xFC\xDF" "e an alle"); // Latin-1, no UTF-8
    m_clocks.push_back(std::make_unique<ManualScheduler>(m_panel->scheduler.now()));
    ManualScheduler* clock = m_clocks.back().get();
    auto* prompter = new TeleprompterService(TeleprompterService::Setup{clock, clock, &m_noteWriter}, this);
    m_clockOf.insert(prompter, clock);
    return prompter;
}

void PlanningFixture::addTodo(TodoService* list, const QString& title, bool starred, bool done)
{
    TodoService& service = list ? *list : *todos();
    service.add(title);
    if (service.list().items.empty())
        return;
    const QUuid id = service.list().items.back().id;
    if (starred)
        service.toggleStar(id);
    if (done) {
        advanceService(&service, 60);
        service.toggleDone(id);
    }
}

void PlanningFixture::deleteTodo(TodoService* list, const QString& title)
{
    TodoService& service = list ? *list : *todos();
    for (const TodoItem& item : service.list().items) {
        if (item.title == title) {
            service.remove(item.id);
            return;
        }
    }
}

QString PlanningFixture::todosFile() const
{
    return App::supportDirectory() + QStringLiteral("/Todos/todos.json");
}
