#include "tools/planning/ShortcutsService.hpp"

#include "Bidi.hpp"
#include "Clock.hpp"
#include "platform/WorkQueue.hpp"
#include "ShortcutList.hpp"
#include "storage/Places.hpp"

ShortcutsService::ShortcutsService(ShortcutRunner& tool, QObject* parent) : ShortcutsService(tool, Setup{}, parent) {}

ShortcutsService::ShortcutsService(ShortcutRunner& tool, Setup setup, QObject* parent)
    : QObject(parent),
      m_tool(tool),
      m_clock(setup.clock ? *setup.clock : Clock::system()),
      m_ownQueue(setup.queue ? nullptr
                             : WorkQueue::serial(QLatin1String(App::bundleIdentifier) + QStringLiteral(".shortcuts"))),
      m_queue(setup.queue ? *setup.queue : *m_ownQueue)
{
}

ShortcutsService::~ShortcutsService() = default;

void ShortcutsService::reload(bool force)
{
    if (m_isLoading)
        return;
    if (!force && m_lastLoaded && m_clock.now() - *m_lastLoaded < reloadInterval)
        return;
    setLoading(true);
    ShortcutRunner* tool = &m_tool;
    m_queue.run(
        this, [tool] { return tool->list(); },
        [this](std::optional<ShortcutRunner::Output> output) { listed(output); });
}

void ShortcutsService::listed(const std::optional<ShortcutRunner::Output>& output)
{
    setLoading(false);
    if (!output || output->status != 0) {
        setFailed(true);
        return;
    }
    setFailed(false);
    m_lastLoaded = m_clock.now();
    setNames(ShortcutList::names(output->text));
}

void ShortcutsService::runShortcut(const QString& name)
{
    if (m_running.contains(name))
        return;
    m_running.insert(name);
    emit runningChanged();
    setLastError(std::nullopt);
    m_tool.run(name, this, [this, name](std::optional<ShortcutRunner::Output> output) { ran(name, output); });
}

void ShortcutsService::ran(const QString& name, const std::optional<ShortcutRunner::Output>& output)
{
    m_running.remove(name);
    emit runningChanged();
    // A script that could not start failed as surely as one that exits with an error.
    if (output.value_or(ShortcutRunner::Output{1, {}}).status != 0)
        setLastError(failureMessage(name));
}

void ShortcutsService::openFolder()
{
    m_tool.reveal();
}

QString ShortcutsService::failureMessage(const QString& name)
{
    return tr("“%1” failed to run.").arg(Bidi::isolated(name));
}

void ShortcutsService::setNames(const QStringList& names)
{
    if (names == m_names)
        return;
    m_names = names;
    emit namesChanged();
}

void ShortcutsService::setLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void ShortcutsService::setFailed(bool failed)
{
    if (failed == m_failed)
        return;
    m_failed = failed;
    emit failedChanged();
}

void ShortcutsService::setLastError(const std::optional<QString>& error)
{
    if (error == m_lastError)
        return;
    m_lastError = error;
    emit lastErrorChanged();
}

QStringList ShortcutsService::runningNames() const
{
    return QStringList(m_running.cbegin(), m_running.cend());
}

QVariant ShortcutsService::lastErrorValue() const
{
    return m_lastError ? QVariant(*m_lastError) : QVariant();
}
