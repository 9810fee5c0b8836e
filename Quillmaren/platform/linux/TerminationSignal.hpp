#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM (the quit request another instance sends at its start) into a Qt signal on the
// main thread, so the request runs the normal quit sequence instead of killing the process.
// One instance per process.
class TerminationSignal final : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;

signals:
    void requested();

private:
    void drain();

    QSocketNotifier* m_notifier = nullptr;
};
