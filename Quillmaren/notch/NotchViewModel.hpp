#pragma once

#include <QObject>

class AppServices;

// The panel's one state object. This is the least the shell needs of it: its status, what the
// opened panel shows, and opening and closing; the panel's own behaviour grows around it.
class NotchViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(ContentType contentType READ contentType WRITE setContentType NOTIFY contentTypeChanged)
    Q_PROPERTY(OpenReason openReason READ openReason NOTIFY statusChanged)

public:
    enum class Status { closed, opened, popping };
    Q_ENUM(Status)
    enum class OpenReason { click, hover, hotkey, drag, boot, unknown };
    Q_ENUM(OpenReason)
    enum class ContentType { normal, menu, settings, tools, search };
    Q_ENUM(ContentType)

    explicit NotchViewModel(AppServices* services, QObject* parent = nullptr);

    AppServices* services() const { return m_services; }

    Status status() const { return m_status; }
    OpenReason openReason() const { return m_openReason; }
    ContentType contentType() const { return m_contentType; }
    void setContentType(ContentType type);

    // Opens the panel on the selected tool's page.
    Q_INVOKABLE void notchOpen(NotchViewModel::OpenReason reason);
    // Closes the panel and flushes the quick note.
    Q_INVOKABLE void notchClose();

signals:
    void statusChanged();
    void contentTypeChanged();

private:
    void setStatus(Status status);

    AppServices* m_services;
    Status m_status = Status::closed;
    OpenReason m_openReason = OpenReason::unknown;
    ContentType m_contentType = ContentType::normal;
};
