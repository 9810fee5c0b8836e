#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TimerService;
class TodoService;
class ToolSession;

// What the todos page decides: the header's and the undo bar's texts, the add action, and the
// focus flow. A todo's focus button starts a focus session at once while the timer is idle and
// announces `openTimers`; while the timer runs or is paused it only remembers the title
// (`pendingFocus`), and the page asks first: `startPendingFocus` then starts the session for the
// remembered title (even if that todo changed or went meanwhile) and announces `openTimers`,
// `cancelPendingFocus` leaves the timer alone. The confirmation shows exactly while a title is
// pending.
class TodosPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TodoService* todos READ todos WRITE setTodos NOTIFY servicesChanged REQUIRED)
    Q_PROPERTY(TimerService* timers READ timers WRITE setTimers NOTIFY servicesChanged REQUIRED)
    // "4 open".
    Q_PROPERTY(QString openText READ openText NOTIFY textsChanged)
    // "3 tasks deleted", while an undo is offered.
    Q_PROPERTY(QString deletedText READ deletedText NOTIFY textsChanged)
    // The title waiting for the user's confirmation; empty for none.
    Q_PROPERTY(QString pendingFocus READ pendingFocus NOTIFY pendingFocusChanged)

public:
    explicit TodosPage(QObject* parent = nullptr);

    TodoService* todos() const { return m_todos; }
    void setTodos(TodoService* todos);
    TimerService* timers() const { return m_timers; }
    void setTimers(TimerService* timers);

    static QString openText(qint64 count);
    static QString deletedText(qint64 count);
    QString openText() const;
    QString deletedText() const;
    QString pendingFocus() const { return m_pendingFocus; }

    // Adds the session's draft as a todo and empties the draft, also when it was blank.
    Q_INVOKABLE void addTask(ToolSession* session);
    Q_INVOKABLE void requestFocus(const QString& title);
    Q_INVOKABLE void startPendingFocus();
    Q_INVOKABLE void cancelPendingFocus();

signals:
    void servicesChanged();
    void textsChanged();
    void pendingFocusChanged();
    // A focus session started: the panel shows the timers.
    void openTimers();

private:
    void setPendingFocus(const QString& title);

    QPointer<TodoService> m_todos;
    QPointer<TimerService> m_timers;
    QString m_pendingFocus;
};
