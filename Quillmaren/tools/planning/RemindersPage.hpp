#pragma once

#include "shell/ShownTick.hpp"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class RemindersService;

// What the reminders page draws: one row per open reminder in the service's order, with its due
// label and whether it is overdue, taken at the current time. Follows the service; the time is
// taken afresh when the page comes on screen (`shown`) and the rows are kept current while it
// stays there (a due time passing, the day turning); nothing runs while the page is hidden.
class RemindersPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RemindersService* service READ service WRITE setService NOTIFY changed)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    // Maps: "id", "title", "listTitle", "color", "dueLabel" (empty without a due time), "overdue".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    explicit RemindersPage(QObject* parent = nullptr);

    RemindersService* service() const { return m_service; }
    void setService(RemindersService* service);
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    bool isTicking() const { return m_tick.isRunning(); }
    QVariantList rows() const { return m_rows; }

    // A click on a row's circle.
    Q_INVOKABLE void complete(const QString& id);
    Q_INVOKABLE void refresh();

signals:
    void changed();
    void shownChanged();

private:
    QVariantList computeRows() const;

    QPointer<RemindersService> m_service;
    bool m_shown = false;
    QVariantList m_rows;
    ShownTick m_tick;
};
