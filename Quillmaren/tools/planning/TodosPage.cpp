#include "tools/planning/TodosPage.hpp"

#include "shell/ToolSession.hpp"
#include "tools/planning/TimerService.hpp"
#include "tools/planning/TodoService.hpp"

#include <algorithm>
#include <limits>

TodosPage::TodosPage(QObject* parent) : QObject(parent) {}

void TodosPage::setTodos(TodoService* todos)
{
    if (m_todos == todos)
        return;
    if (m_todos)
        disconnect(m_todos, nullptr, this, nullptr);
    m_todos = todos;
    if (m_todos) {
        connect(m_todos, &TodoService::listChanged, this, &TodosPage::textsChanged);
        connect(m_todos, &TodoService::deletedCountChanged, this, &TodosPage::textsChanged);
    }
    emit servicesChanged();
    emit textsChanged();
}

void TodosPage::setTimers(TimerService* timers)
{
    if (m_timers == timers)
        return;
    m_timers = timers;
    emit servicesChanged();
}

QString TodosPage::openText(qint64 count)
{
    return tr("%n open", "", int(std::min<qint64>(count, std::numeric_limits<int>::max())));
}

QString TodosPage::deletedText(qint64 count)
{
    return tr("%n tasks deleted", "", int(std::min<qint64>(count, std::numeric_limits<int>::max())));
}

QString TodosPage::openText() const
{
    return openText(m_todos ? m_todos->openCount() : 0);
}

QString TodosPage::deletedText() const
{
    return deletedText(m_todos ? m_todos->deletedCount() : 0);
}

void TodosPage::addTask(ToolSession* session)
{
    if (!session || !m_todos)
        return;
    m_todos->add(session->draft());
    session->setDraft(QString());
}

void TodosPage::requestFocus(const QString& title)
{
    if (!m_timers)
        return;
    if (m_timers->timer().status == PomodoroTimer::Status::idle) {
        m_timers->startFocus(title);
        emit openTimers();
        return;
    }
    setPendingFocus(title);
}

void TodosPage::startPendingFocus()
{
    const QString title = m_pendingFocus;
    setPendingFocus(QString());
    if (title.isEmpty() || !m_timers)
        return;
    m_timers->startFocus(title);
    emit openTimers();
}

void TodosPage::cancelPendingFocus()
{
    setPendingFocus(QString());
}

void TodosPage::setPendingFocus(const QString& title)
{
    if (m_pendingFocus == title)
        return;
    m_pendingFocus = title;
    emit pendingFocusChanged();
}
