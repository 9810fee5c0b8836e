#pragma once

#include <QObject>

// The calendar service: the switches behind the meeting badge.
class CalendarService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(bool monitorsUpcoming READ monitorsUpcoming WRITE setMonitorsUpcoming NOTIFY monitorsUpcomingChanged)

public:
    explicit CalendarService(QObject* parent = nullptr);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Whether the meeting badge wants the next meeting.
    bool monitorsUpcoming() const { return m_monitorsUpcoming; }
    void setMonitorsUpcoming(bool monitors);

    // Looks for a meeting starting within the next 900 seconds (while enabled and monitoring).
    virtual void refreshUpcoming();

signals:
    void isEnabledChanged();
    void monitorsUpcomingChanged();

private:
    bool m_enabled = true;
    bool m_monitorsUpcoming = false;
};
