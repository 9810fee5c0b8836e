#pragma once

#include "Date.hpp"

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QVariantMap>

#include <optional>

// One event as the calendar page and the meeting badge show it.
struct CalendarEvent {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QDateTime start READ startDateTime)
    Q_PROPERTY(QDateTime end READ endDateTime)
    Q_PROPERTY(bool isAllDay MEMBER isAllDay)
    // Empty when the event has none.
    Q_PROPERTY(QString location READ locationText)
    Q_PROPERTY(QColor color MEMBER color)

public:
    QString id;
    QString title;
    Date start;
    Date end;
    bool isAllDay = false;
    std::optional<QString> location; // never empty when present
    QColor color;

    QDateTime startDateTime() const { return start.toDateTime(); }
    QDateTime endDateTime() const { return end.toDateTime(); }
    QString locationText() const { return location.value_or(QString()); }

    // "All day" for an all-day event, else the start time in the locale's short style.
    QString timeText(const QLocale& locale = QLocale(), const QTimeZone& zone = localTimeZone()) const;
    // The page's subtitle: the time text, then " · " and the location when there is one.
    QString subtitle(const QLocale& locale = QLocale(), const QTimeZone& zone = localTimeZone()) const;
    // The page's row of the event: "id", "title", "subtitle", "color". `timeFormat` is
    // shortTimeFormat(locale), worked out once for many rows.
    QVariantMap row(const QLocale& locale, const QTimeZone& zone, const QString& timeFormat) const;
    // The locale's short time format, hours and minutes only.
    static QString shortTimeFormat(const QLocale& locale);

    friend bool operator==(const CalendarEvent&, const CalendarEvent&) = default;
};

Q_DECLARE_METATYPE(CalendarEvent)
