#pragma once

#include "Date.hpp"

#include <QColor>
#include <QObject>
#include <QString>

#include <optional>

// One open reminder, identified by `id`.
struct ReminderItem {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(std::optional<Date> due MEMBER due)
    Q_PROPERTY(QString listTitle MEMBER listTitle)
    Q_PROPERTY(QColor color MEMBER color)

public:
    QString id;
    QString title;          // "Untitled" only when the reminder has no title at all
    std::optional<Date> due;
    QString listTitle;
    QColor color;           // its list's colour, blue when the list has none

    friend bool operator==(const ReminderItem&, const ReminderItem&) = default;
};
