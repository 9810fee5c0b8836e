#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The calendar service: the switches behind the meeting badge.
class CalendarService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged)
    // The meeting the badge shows (title, start, isAllDay), or undefined.
    Q_PROPERTY(QVariant upcomingEvent READ upcomingEvent NOTIFY upcomingEventChanged)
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
    QVariant upcomingEvent() const { return m_upcomingEvent; }

signals:
    void isEnabledChanged();
    void monitorsUpcomingChanged();
    void upcomingEventChanged();

protected:
    void setUpcomingEvent(const QVariant& event)
    {
        if (event == m_upcomingEvent)
            return;
        m_upcomingEvent = event;
        emit upcomingEventChanged();
    }

private:
    bool m_enabled = true;
    bool m_monitorsUpcoming = false;
    QVariant m_upcomingEvent;
};
