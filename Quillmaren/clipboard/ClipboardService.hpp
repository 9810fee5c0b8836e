#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The clipboard history service: what the services container starts, stops and flushes. The
// history itself (capture, storage, the page) grows around this.
class ClipboardService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(bool isPolling READ isPolling NOTIFY isPollingChanged)

public:
    explicit ClipboardService(QObject* parent = nullptr);

    bool isPolling() const { return m_polling; }

    // Starts watching the clipboard; nothing while it already does.
    virtual void start();
    // Stops watching; safe when not watching.
    virtual void stop();
    // Commits a deletion that could still be undone.
    virtual void finalizeDeletion();
    // Drops the pending delayed save and writes the history now.
    virtual void flushHistory();

signals:
    void isPollingChanged();

protected:
    void setPolling(bool polling);

private:
    bool m_polling = false;
};
