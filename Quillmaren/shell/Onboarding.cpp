#include "shell/Onboarding.hpp"

#include "storage/UserDefaults.hpp"

#include <algorithm>

namespace {

// The stored tips when they are a list of texts; anything else reads as no tips. (The INI file
// keeps a one-element list as a bare text, so a text counts as a list of one.)
QSet<QString> readTips(const QVariant& stored)
{
    QSet<QString> tips;
    const QMetaType type = stored.metaType();
    if (type == QMetaType::fromType<QStringList>() || type == QMetaType::fromType<QString>()) {
        for (const QString& tip : stored.toStringList())
            tips.insert(tip);
    } else if (type == QMetaType::fromType<QVariantList>()) {
        for (const QVariant& element : stored.toList()) {
            if (element.metaType() != QMetaType::fromType<QString>())
                return {};
            tips.insert(element.toString());
        }
    }
    return tips;
}

} // namespace

Onboarding::Onboarding(UserDefaults& defaults, QObject* parent)
    : QObject(parent),
      m_defaults(defaults),
      m_isPresented(!defaults.boolValue(QLatin1String(completedKey), false)),
      m_dismissedTips(readTips(defaults.value(QLatin1String(dismissedTipsKey))))
{
}

void Onboarding::setStep(int step)
{
    if (m_step == step)
        return;
    m_step = step;
    emit stepChanged();
}

void Onboarding::setPresented(bool presented)
{
    if (m_isPresented == presented)
        return;
    m_isPresented = presented;
    emit isPresentedChanged();
}

void Onboarding::setQuickGuide(bool quickGuide)
{
    if (m_isQuickGuide == quickGuide)
        return;
    m_isQuickGuide = quickGuide;
    emit isQuickGuideChanged();
}

void Onboarding::setFavorites(const QSet<Tool>& favorites)
{
    if (m_favorites == favorites)
        return;
    m_favorites = favorites;
    emit favoritesChanged();
}

void Onboarding::setDismissedTips(const QSet<QString>& tips)
{
    if (m_dismissedTips == tips)
        return;
    m_dismissedTips = tips;
    emit dismissedTipsChanged();
}

void Onboarding::advance()
{
    if (m_step >= 1)
        finish();
    else
        setStep(m_step + 1);
}

void Onboarding::back()
{
    setStep(std::max(0, m_step - 1));
}

void Onboarding::finish()
{
    if (!m_isQuickGuide)
        m_defaults.setValue(QLatin1String(completedKey), true);
    setPresented(false);
}

void Onboarding::dismissTip(const QString& tipID)
{
    m_dismissedTips.insert(tipID);
    emit dismissedTipsChanged();
    m_defaults.setValue(QLatin1String(dismissedTipsKey), dismissedTipList());
}

void Onboarding::showQuickGuide()
{
    setQuickGuide(true);
    setPresented(true);
}

QVariantList Onboarding::favoriteList() const
{
    QList<Tool> tools(m_favorites.begin(), m_favorites.end());
    std::sort(tools.begin(), tools.end());
    return Tools::toVariantList(tools);
}

void Onboarding::setFavoriteList(const QVariantList& tools)
{
    const QList<Tool> list = Tools::fromVariantList(tools);
    setFavorites(QSet<Tool>(list.begin(), list.end()));
}

QStringList Onboarding::dismissedTipList() const
{
    QStringList tips(m_dismissedTips.begin(), m_dismissedTips.end());
    tips.sort();
    return tips;
}
