#include "WarningLog.hpp"

namespace {
QtMessageHandler previousHandler = nullptr;
QStringList* activeMessages = nullptr;
} // namespace

WarningLog::WarningLog()
{
    activeMessages = &m_messages;
    previousHandler = m_previous = qInstallMessageHandler(&WarningLog::handle);
}

WarningLog::~WarningLog()
{
    qInstallMessageHandler(m_previous);
    activeMessages = nullptr;
}

void WarningLog::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && activeMessages)
        activeMessages->append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}
