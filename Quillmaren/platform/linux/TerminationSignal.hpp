#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the signals that ask the process to end into a Qt signal on the main thread, so that each
// runs the normal quit sequence instead of killing the process with its writes pending: SIGTERM
// (the quit request another instance sends at its start, and the first of the two a session's
// processes get when logind ends the session), SIGHUP (the second of those two, sent at once after
// it, and the terminal the program was started from closing) and SIGINT (Ctrl+C in that terminal).
// A SIGHUP or SIGINT that the starter set to be ignored (nohup, a background job) stays ignored.
// One instance per process; the signals' previous handling is put back when it goes.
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
