#include "clipboard/ClipboardSettingsMenuModel.hpp"

#include "Bidi.hpp"

#include <algorithm>

namespace {

QVariantList choiceValues(const QList<ClipboardSettingsMenuModel::Choice>& choices)
{
    QVariantList list;
    for (const auto& choice : choices) {
        list.append(QVariantMap{{QStringLiteral("title"), choice.title},
                                {QStringLiteral("value"), choice.value},
                                {QStringLiteral("checked"), choice.checked}});
    }
    return list;
}

} // namespace

ClipboardSettingsMenuModel::ClipboardSettingsMenuModel(QObject* parent) : QObject(parent) {}

QList<ClipboardSettingsMenuModel::Choice> ClipboardSettingsMenuModel::retentionChoices(int retentionDays)
{
    QList<Choice> choices{
        {tr("Forever"), 0, false},
        {tr("1 day"), 1, false},
        {tr("7 days"), 7, false},
        {tr("30 days"), 30, false},
    };
    for (Choice& choice : choices)
        choice.checked = choice.value == retentionDays;
    return choices;
}

QList<ClipboardSettingsMenuModel::Choice> ClipboardSettingsMenuModel::secretPolicyChoices(
    ClipboardService::SecretPolicy policy)
{
    using Policy = ClipboardService::SecretPolicy;
    QList<Choice> choices{
        {tr("Never save"), static_cast<int>(Policy::never), false},
        {tr("Delete after 5 minutes"), static_cast<int>(Policy::expire), false},
        {tr("Keep"), static_cast<int>(Policy::keep), false},
    };
    for (Choice& choice : choices)
        choice.checked = choice.value == static_cast<int>(policy);
    return choices;
}

QList<ClipboardSettingsMenuModel::Exclusion> ClipboardSettingsMenuModel::exclusions(
    QStringList identifiers, const std::function<QString(const QString&)>& displayName)
{
    std::sort(identifiers.begin(), identifiers.end());
    QList<Exclusion> list;
    for (const QString& identifier : identifiers)
        list.append({identifier, tr("Remove %1").arg(Bidi::isolated(displayName(identifier)))});
    return list;
}

void ClipboardSettingsMenuModel::setClipboard(ClipboardService* clipboard)
{
    if (m_clipboard == clipboard)
        return;
    for (const auto& observer : std::as_const(m_observers))
        disconnect(observer);
    m_observers.clear();
    m_clipboard = clipboard;
    if (clipboard) {
        m_observers = {
            connect(clipboard, &ClipboardService::retentionDaysChanged, this, &ClipboardSettingsMenuModel::choicesChanged),
            connect(clipboard, &ClipboardService::secretPolicyChanged, this, &ClipboardSettingsMenuModel::choicesChanged),
            connect(clipboard, &ClipboardService::excludedAppsChanged, this,
                    &ClipboardSettingsMenuModel::exclusionsChanged),
            connect(clipboard, &ClipboardService::appNamesChanged, this, &ClipboardSettingsMenuModel::exclusionsChanged),
        };
    }
    emit clipboardChanged();
    emit choicesChanged();
    emit exclusionsChanged();
}

QVariantList ClipboardSettingsMenuModel::retentionChoices() const
{
    return m_clipboard ? choiceValues(retentionChoices(m_clipboard->retentionDays())) : QVariantList();
}

QVariantList ClipboardSettingsMenuModel::secretPolicyChoices() const
{
    return m_clipboard ? choiceValues(secretPolicyChoices(m_clipboard->secretPolicy())) : QVariantList();
}

QVariantList ClipboardSettingsMenuModel::exclusions() const
{
    if (!m_clipboard)
        return {};
    QVariantList list;
    const auto name = [this](const QString& identifier) { return m_clipboard->appDisplayName(identifier); };
    for (const Exclusion& exclusion : exclusions(m_clipboard->excludedAppList(), name)) {
        list.append(QVariantMap{{QStringLiteral("identifier"), exclusion.identifier},
                                {QStringLiteral("title"), exclusion.title}});
    }
    return list;
}
