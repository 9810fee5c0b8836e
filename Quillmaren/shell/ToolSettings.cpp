#include "shell/ToolSettings.hpp"

#include <algorithm>

QStringList ToolSettingsStore::defaultOrderNames()
{
    QStringList names;
    for (Tool tool : Tool::allCases())
        names.append(tool.rawValue());
    return names;
}

ConfigToolSettingsStore::ConfigToolSettingsStore(std::shared_ptr<PersistProvider> provider)
    : m_order(ConfigKeys::toolOrder.name, ConfigKeys::toolOrder.defaultValue, provider),
      m_disabled(ConfigKeys::toolsDisabled.name, ConfigKeys::toolsDisabled.defaultValue, provider),
      m_selected(ConfigKeys::selectedTool.name, ConfigKeys::selectedTool.defaultValue, provider)
{
}

QSet<QString> ConfigToolSettingsStore::disabledNames() const
{
    return QSet<QString>(m_disabled.value().begin(), m_disabled.value().end());
}

void ConfigToolSettingsStore::setDisabledNames(const QSet<QString>& names)
{
    m_disabled.set(std::set<QString>(names.begin(), names.end()));
}

ToolSettings::ToolSettings(QObject* parent) : ToolSettings(std::make_unique<ConfigToolSettingsStore>(), parent) {}

ToolSettings::ToolSettings(std::unique_ptr<ToolSettingsStore> store, QObject* parent)
    : QObject(parent), m_store(std::move(store))
{
}

ToolSettings::~ToolSettings() = default;

QList<Tool> ToolSettings::storedOrder() const
{
    QList<Tool> tools;
    for (const QString& name : m_store->orderNames()) {
        if (auto tool = Tool::fromRawValue(name))
            tools.append(*tool);
    }
    return tools;
}

QList<Tool> ToolSettings::order() const
{
    QList<Tool> tools;
    bool seen[Tool::count] = {};
    for (Tool tool : storedOrder()) {
        if (!seen[tool.value()]) {
            seen[tool.value()] = true;
            tools.append(tool);
        }
    }
    for (Tool tool : Tool::allCases()) {
        if (!seen[tool.value()])
            tools.append(tool);
    }
    return tools;
}

QSet<Tool> ToolSettings::disabled() const
{
    QSet<Tool> tools;
    for (const QString& name : m_store->disabledNames()) {
        if (auto tool = Tool::fromRawValue(name))
            tools.insert(*tool);
    }
    return tools;
}

QList<Tool> ToolSettings::enabledTools() const
{
    const QList<Tool> all = order();
    const QSet<Tool> off = disabled();
    QList<Tool> enabled;
    for (Tool tool : all) {
        if (!off.contains(tool))
            enabled.append(tool);
    }
    if (enabled.isEmpty())
        enabled.append(all.front());
    return enabled;
}

bool ToolSettings::isEnabled(Tool tool) const
{
    return enabledTools().contains(tool);
}

Tool ToolSettings::selectedTool() const
{
    const Tool stored = Tool::fromRawValue(m_store->selectedName()).value_or(Tool::shelf);
    const QList<Tool> enabled = enabledTools();
    return enabled.contains(stored) ? stored : enabled.front();
}

ToolSplit ToolSettings::split(int capacity) const
{
    const QList<Tool> enabled = enabledTools();
    ToolSplit result;
    if (capacity >= enabled.size()) {
        result.visible = enabled;
        return result;
    }
    // One place is left for the control that opens the overflow.
    const qsizetype shown = std::max(capacity - 1, 1);
    result.visible = enabled.first(shown);
    const Tool selected = selectedTool();
    if (!result.visible.contains(selected))
        result.visible.back() = selected;
    for (Tool tool : enabled) {
        if (!result.visible.contains(tool))
            result.overflow.append(tool);
    }
    return result;
}

void ToolSettings::setOrder(const QList<Tool>& tools)
{
    emit willChange();
    QStringList names;
    names.reserve(tools.size());
    for (Tool tool : tools)
        names.append(tool.rawValue());
    m_store->setOrderNames(names);
    emit changed();
}

void ToolSettings::select(Tool tool)
{
    if (!isEnabled(tool))
        return;
    emit willChange();
    m_store->setSelectedName(tool.rawValue());
    emit changed();
}

void ToolSettings::setEnabled(Tool tool, bool enabled)
{
    emit willChange();
    QSet<Tool> off = disabled();
    if (enabled) {
        off.remove(tool);
    } else {
        if (enabledTools().size() < 2) {
            emit changed();
            return;
        }
        off.insert(tool);
    }
    QSet<QString> names;
    for (Tool each : off)
        names.insert(each.rawValue());
    m_store->setDisabledNames(names);
    emit changed();
}

void ToolSettings::applyFavorites(const QSet<Tool>& favorites)
{
    if (favorites.isEmpty())
        return;
    emit willChange();
    QList<Tool> front;
    QList<Tool> back;
    for (Tool tool : order())
        (favorites.contains(tool) ? front : back).append(tool);
    setOrder(front + back);

    QSet<QString> names;
    for (Tool tool : disabled()) {
        if (!favorites.contains(tool))
            names.insert(tool.rawValue());
    }
    m_store->setDisabledNames(names);
    emit changed();
}

void ToolSettings::applyFavoriteList(const QVariantList& favorites)
{
    const QList<Tool> tools = Tools::fromVariantList(favorites);
    applyFavorites(QSet<Tool>(tools.begin(), tools.end()));
}
