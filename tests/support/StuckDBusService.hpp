#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

// A program of the test's own on a test bus that is stuck in its work: it owns a bus name and
// takes every call to one object path without answering it, until the test answers the calls held
// so far. `answerAtOnce` makes it answer the calls it can at once instead. It stands in for a
// media player that hangs or is slow, and for a now-playing stream that does not answer.
class StuckDBusService : public QDBusVirtualObject {
    Q_OBJECT

public:
    // The arguments of the answer to a call, or nothing to leave it unanswered.
    using Answer = std::function<std::optional<QVariantList>(const QDBusMessage& call)>;

    // `bus` should be a connection of its own: a program is one client of the bus.
    StuckDBusService(QDBusConnection bus, const QString& name, const QString& path);
    ~StuckDBusService() override;

    bool isRegistered() const { return m_registered; }

    // The members called so far, in order ("GetAll", "PlayPause", ...).
    QStringList calls() const;
    // Answers each call held so far that `answer` gives arguments for; the rest stay held.
    void answerHeld(const Answer& answer);
    void answerAtOnce(Answer answer);

    // Announces a change of its player properties, as players do (PropertiesChanged).
    void announce(const QVariantMap& changed);
    // Gives up the bus name, as a program does when it quits; the calls it holds stay unanswered.
    void leave();

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QString introspect(const QString&) const override { return {}; }

private:
    QDBusConnection m_bus;
    QString m_name;
    QString m_path;
    bool m_registered = false;
    // Calls arrive on the connection's thread.
    mutable QMutex m_mutex;
    QStringList m_calls;
    QList<QDBusMessage> m_held;
    Answer m_answerAtOnce;
};
