#pragma once

#include "shell/ShownTick.hpp"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class CalendarService;

// What the calendar page draws, worked out from the calendar service in the user's calendar:
// the month's title, the weekday header, the grid's cells (today, selected, dimmed, with events)
// and the selected day's heading and events. Follows the service; today is taken afresh when the
// page comes on screen (`shown`) and kept current while it stays there (the grid is redrawn when
// the day turns); nothing runs while the page is hidden.
class CalendarPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CalendarService* service READ service WRITE setService NOTIFY changed)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    Q_PROPERTY(QStringList weekdaySymbols READ weekdaySymbols NOTIFY changed)
    // Weeks of cells; a cell is a map: "date", "key" (the day as "2025-03-04"), "text", "inMonth", "isToday",
    // "isSelected", "hasEvents".
    Q_PROPERTY(QVariantList weeks READ weeks NOTIFY changed)
    Q_PROPERTY(QString dayHeading READ dayHeading NOTIFY changed)
    // The selected day's events as maps: "id", "title", "subtitle", "color".
    Q_PROPERTY(QVariantList dayEvents READ dayEvents NOTIFY changed)

public:
    explicit CalendarPage(QObject* parent = nullptr);

    CalendarService* service() const { return m_service; }
    void setService(CalendarService* service);
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    bool isTicking() const { return m_tick.isRunning(); }

    QString monthTitle() const { return m_monthTitle; }
    QStringList weekdaySymbols() const { return m_weekdaySymbols; }
    QVariantList weeks() const { return m_weeks; }
    QString dayHeading() const { return m_dayHeading; }
    QVariantList dayEvents() const { return m_dayEvents; }

    // A tap on a cell: selects that day, the month stays.
    Q_INVOKABLE void selectDay(const QDateTime& day);
    // "Today": selects today and shows its month.
    Q_INVOKABLE void showToday();
    Q_INVOKABLE void refresh();

signals:
    void changed();
    void shownChanged();

private:
    void followToday();

    QPointer<CalendarService> m_service;
    bool m_shown = false;
    QDate m_today;
    ShownTick m_tick;
    QString m_monthTitle;
    QStringList m_weekdaySymbols;
    QVariantList m_weeks;
    QString m_dayHeading;
    QVariantList m_dayEvents;
};
