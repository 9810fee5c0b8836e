#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects every warning, critical and fatal message Qt logs while it exists (QML binding errors,
// unknown properties, failed loads), and still passes them on to the previous handler.
class WarningLog {
public:
    WarningLog();
    ~WarningLog();
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    QStringList messages() const { return m_messages; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList m_messages;
    QtMessageHandler m_previous = nullptr;
};
