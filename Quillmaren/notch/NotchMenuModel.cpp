#include "notch/NotchMenuModel.hpp"

#include "notch/NotchViewModel.hpp"
#include "shell/ProgramActions.hpp"
#include "shell/ToolSettings.hpp"

#include <QVariantMap>

NotchMenuModel::NotchMenuModel(QObject* parent) : QObject(parent)
{
    update();
}

NotchMenuModel::~NotchMenuModel() = default;

void NotchMenuModel::setPanel(NotchViewModel* panel)
{
    if (m_panel == panel)
        return;
    m_panel = panel;
    emit inputsChanged();
}

void NotchMenuModel::setTools(ToolSettings* tools)
{
    if (m_tools == tools)
        return;
    disconnect(m_toolsConnection);
    m_tools = tools;
    if (tools)
        m_toolsConnection = connect(tools, &ToolSettings::changed, this, &NotchMenuModel::update);
    emit inputsChanged();
    update();
}

void NotchMenuModel::setServices(QObject* services)
{
    if (m_services == services)
        return;
    m_services = services;
    emit inputsChanged();
}

void NotchMenuModel::setUpdater(UpdaterService* updater)
{
    if (m_updater == updater)
        return;
    m_updater = updater;
    emit inputsChanged();
}

void NotchMenuModel::setShelfItemCount(int count)
{
    if (m_inputs.shelfItemCount == count)
        return;
    m_inputs.shelfItemCount = count;
    emit inputsChanged();
    update();
}

QVariant NotchMenuModel::availableVersion() const
{
    return m_inputs.availableVersion ? QVariant(*m_inputs.availableVersion) : QVariant();
}

void NotchMenuModel::setAvailableVersion(const QVariant& version)
{
    std::optional<QString> value;
    if (version.isValid() && !version.isNull())
        value = version.toString();
    if (m_inputs.availableVersion == value)
        return;
    m_inputs.availableVersion = value;
    emit inputsChanged();
    update();
}

void NotchMenuModel::setCanCheckForUpdates(bool can)
{
    if (m_inputs.canCheckForUpdates == can)
        return;
    m_inputs.canCheckForUpdates = can;
    emit inputsChanged();
    update();
}

void NotchMenuModel::update()
{
    m_inputs.shelfToolEnabled = !m_tools || m_tools->isEnabled(Tool::shelf);
    auto tiles = NotchMenu::tiles(m_inputs);
    if (tiles == m_tiles)
        return;
    m_tiles = std::move(tiles);
    emit tilesChanged();
}

QVariantList NotchMenuModel::tileList() const
{
    QVariantList result;
    for (const auto& tile : m_tiles)
        result.append(QVariantMap{{QStringLiteral("id"), tile.id},
                                  {QStringLiteral("symbol"), tile.symbol},
                                  {QStringLiteral("title"), tile.title},
                                  {QStringLiteral("colorName"), tile.colorName},
                                  {QStringLiteral("enabled"), tile.enabled},
                                  {QStringLiteral("opacity"), NotchMenu::tileOpacity(tile.enabled)}});
    return result;
}

void NotchMenuModel::closePanel()
{
    if (m_panel)
        m_panel->notchClose();
}

void NotchMenuModel::activate(const QString& id)
{
    const auto tile = std::find_if(m_tiles.cbegin(), m_tiles.cend(), [&](const auto& t) { return t.id == id; });
    if (tile == m_tiles.cend() || !tile->enabled)
        return;
    if (id == QLatin1String("settings")) {
        if (m_panel)
            m_panel->toggleSettings();
    } else if (id == QLatin1String("update")) {
        closePanel();
        if (activateApplication)
            activateApplication();
        if (checkForUpdates)
            checkForUpdates();
        else if (SoftwareUpdater* controller = m_updater ? m_updater->controller() : nullptr)
            controller->checkForUpdates();
    } else if (id == QLatin1String("clearShelf")) {
        if (clearShelf)
            clearShelf();
        else if (auto* program = qobject_cast<ProgramActions*>(m_services.data()))
            program->clearShelf();
        if (m_tools)
            m_tools->select(Tool::shelf);
        if (m_panel)
            m_panel->setContentType(NotchViewModel::ContentType::normal);
    } else if (id == QLatin1String("quit")) {
        closePanel();
        if (auto* program = qobject_cast<ProgramActions*>(m_services.data()))
            program->quitAfter(NotchMenu::quitDelay);
    }
}
