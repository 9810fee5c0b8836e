#pragma once

#include "shell/ShownTick.hpp"

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class RemindersService;

// What the reminders page draws: one row per open reminder in the service's order, with its due
// label and whether it is overdue, taken at the current time. Follows the service; the time is
// taken afresh when the page comes on screen (`shown`) and the rows are kept current while it
// stays there (a due time passing, the day turning); nothing runs while the page is hidden.
//
// The rows are identified by the reminder's id: after every change they follow the service's list
// with the fewest removals, insertions and moves, and a row whose texts change is changed in
// place, so a reminder that leaves (completed here or elsewhere) or arrives takes only its own
// row and the list stays where the user scrolled it. A change in which more than `largeChange`
// rows arrive or leave at once (a sync) is told as a new list.
//
// Roles: `reminderId`, `title`, `listTitle`, `color`, `dueLabel` (empty without a due time),
// `overdue`.
class RemindersPage : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RemindersService* service READ service WRITE setService NOTIFY serviceChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { reminderIdRole = Qt::UserRole + 1, titleRole, listTitleRole, colorRole, dueLabelRole, overdueRole };

    struct Row {
        QString id;
        QString title;
        QString listTitle;
        QColor color;
        QString dueLabel;
        bool overdue = false;

        friend bool operator==(const Row&, const Row&) = default;
    };

    explicit RemindersPage(QObject* parent = nullptr);

    RemindersService* service() const { return m_service; }
    void setService(RemindersService* service);
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    bool isTicking() const { return m_tick.isRunning(); }
    int count() const { return int(m_rows.size()); }
    const QList<Row>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A click on a row's circle.
    Q_INVOKABLE void complete(const QString& id);
    Q_INVOKABLE void refresh();

signals:
    void serviceChanged();
    void shownChanged();
    void countChanged();

private:
    QList<Row> computeRows() const;
    static constexpr qsizetype largeChange = 12;
    // Brings the rows to `target` (no two with the same id), announcing each step.
    void follow(const QList<Row>& target);

    QPointer<RemindersService> m_service;
    bool m_shown = false;
    QList<Row> m_rows;
    ShownTick m_tick;
};
