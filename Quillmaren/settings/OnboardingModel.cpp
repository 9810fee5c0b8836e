#include "settings/OnboardingModel.hpp"

#include "notch/NotchViewModel.hpp"
#include "settings/OnboardingFlow.hpp"
#include "shell/HotKeys.hpp"
#include "shell/Onboarding.hpp"
#include "shell/ToolSettings.hpp"

#include <QVariantMap>

OnboardingModel::OnboardingModel(QObject* parent) : QObject(parent) {}

OnboardingModel::~OnboardingModel() = default;

void OnboardingModel::setOnboarding(Onboarding* onboarding)
{
    if (m_onboarding == onboarding)
        return;
    m_onboarding = onboarding;
    observe();
}

void OnboardingModel::setTools(ToolSettings* tools)
{
    if (m_tools == tools)
        return;
    m_tools = tools;
    observe();
}

void OnboardingModel::setHotKeys(HotKeys* hotKeys)
{
    if (m_hotKeys == hotKeys)
        return;
    m_hotKeys = hotKeys;
    observe();
}

void OnboardingModel::setClickMode(bool clickMode)
{
    if (m_clickMode == clickMode)
        return;
    m_clickMode = clickMode;
    emit changed();
}

void OnboardingModel::takeOpenMode(NotchViewModel* vm)
{
    if (vm)
        setClickMode(vm->openMode() == NotchViewModel::OpenMode::click);
}

void OnboardingModel::observe()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_observers))
        disconnect(connection);
    m_observers.clear();
    if (m_onboarding) {
        for (auto signal : {&Onboarding::stepChanged, &Onboarding::favoritesChanged, &Onboarding::isQuickGuideChanged})
            m_observers << connect(m_onboarding, signal, this, &OnboardingModel::changed);
    }
    if (m_tools)
        m_observers << connect(m_tools, &ToolSettings::changed, this, &OnboardingModel::changed);
    if (m_hotKeys)
        m_observers << connect(m_hotKeys, &HotKeys::shortcutChanged, this, &OnboardingModel::changed);
    emit ownersChanged();
    emit changed();
}

int OnboardingModel::step() const
{
    return m_onboarding ? m_onboarding->step() : 0;
}

bool OnboardingModel::isQuickGuide() const
{
    return m_onboarding && m_onboarding->isQuickGuide();
}

int OnboardingModel::favoriteCount() const
{
    return m_onboarding ? int(m_onboarding->favorites().size()) : 0;
}

QVariantList OnboardingModel::tiles() const
{
    QVariantList list;
    if (!m_tools)
        return list;
    const int count = favoriteCount();
    for (Tool tool : m_tools->order()) {
        const bool chosen = m_onboarding && m_onboarding->favorites().contains(tool);
        list.append(QVariantMap{{QStringLiteral("tool"), QVariant::fromValue(tool)},
                                {QStringLiteral("chosen"), chosen},
                                {QStringLiteral("enabled"), OnboardingFlow::isTileEnabled(chosen, count)}});
    }
    return list;
}

QString OnboardingModel::stepTitle() const
{
    return OnboardingFlow::stepTitle(step());
}

QString OnboardingModel::stepCounter() const
{
    return OnboardingFlow::stepCounter(step());
}

QString OnboardingModel::primaryTitle() const
{
    return OnboardingFlow::primaryTitle(step());
}

bool OnboardingModel::canContinue() const
{
    return OnboardingFlow::canContinue(step(), favoriteCount());
}

QString OnboardingModel::favoritesCounter() const
{
    return OnboardingFlow::favoritesCounter(favoriteCount());
}

QString OnboardingModel::openHint() const
{
    return OnboardingFlow::openHint(m_clickMode, m_hotKeys ? m_hotKeys->shortcutText(HotKeys::toggleNotch) : QString());
}

void OnboardingModel::seedFavorites()
{
    if (m_onboarding && m_tools)
        m_onboarding->setFavorites(OnboardingFlow::seeded(m_onboarding->favorites(), m_tools->enabledTools()));
}

void OnboardingModel::toggleFavorite(const QVariant& tool, bool wasChosen)
{
    const auto found = Tools::fromVariant(tool);
    if (m_onboarding && found)
        m_onboarding->setFavorites(OnboardingFlow::toggled(m_onboarding->favorites(), *found, wasChosen));
}

void OnboardingModel::primaryAction()
{
    if (!m_onboarding)
        return;
    if (m_onboarding->step() == 0) {
        m_onboarding->advance();
        return;
    }
    if (m_tools) {
        m_tools->applyFavorites(m_onboarding->favorites());
        m_tools->select(m_tools->enabledTools().constFirst());
    }
    m_onboarding->finish();
}

void OnboardingModel::back()
{
    if (m_onboarding)
        m_onboarding->back();
}

void OnboardingModel::finish()
{
    if (m_onboarding)
        m_onboarding->finish();
}
