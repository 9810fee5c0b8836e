#include "settings/SettingsChoices.hpp"

#include "Language.hpp"

#include <QCoreApplication>
#include <QVariantMap>

#include <cmath>

namespace SettingsChoices {

namespace {

struct PageInfo {
    Page page;
    const char* rawValue;
};

constexpr PageInfo pageInfo[] = {
    {Page::general, QT_TRANSLATE_NOOP("Localizable", "General")},
    {Page::panel, QT_TRANSLATE_NOOP("Localizable", "Panel")},
    {Page::tools, QT_TRANSLATE_NOOP("Localizable", "Tools")},
    {Page::activity, QT_TRANSLATE_NOOP("Localizable", "Activity")},
};

std::vector<Choice> languageChoices()
{
    std::vector<Choice> list;
    for (Language language : Languages::allCases())
        list.push_back({Languages::titleKey(language), Languages::rawValue(language)});
    return list;
}

bool sameValue(const QVariant& stored, const QVariant& candidate)
{
    if (candidate.metaType() == QMetaType::fromType<double>()) {
        bool ok = false;
        const double number = stored.toDouble(&ok);
        return ok && std::abs(number - candidate.toDouble()) < 1e-6;
    }
    if (candidate.metaType() == QMetaType::fromType<bool>())
        return stored.metaType() == QMetaType::fromType<bool>() && stored.toBool() == candidate.toBool();
    if (candidate.metaType() == QMetaType::fromType<int>()) {
        bool ok = false;
        const int number = stored.toInt(&ok);
        return ok && number == candidate.toInt();
    }
    return stored.metaType() == QMetaType::fromType<QString>() && stored.toString() == candidate.toString();
}

} // namespace

const std::array<Page, 4>& allPages()
{
    static const std::array<Page, 4> pages{Page::general, Page::panel, Page::tools, Page::activity};
    return pages;
}

QString rawValue(Page page)
{
    return QString::fromLatin1(pageInfo[int(page)].rawValue);
}

std::optional<Page> pageFromRawValue(const QString& text)
{
    for (const PageInfo& info : pageInfo) {
        if (text == QLatin1String(info.rawValue))
            return info.page;
    }
    return std::nullopt;
}

QString title(Page page)
{
    return QCoreApplication::translate("Localizable", pageInfo[int(page)].rawValue);
}

bool showsTools(Page page)
{
    return page == Page::tools;
}

const std::vector<Choice>& choices(const QString& picker)
{
    static const std::vector<Choice> openMode{
        {QT_TRANSLATE_NOOP("Localizable", "On Hover"), 0},
        {QT_TRANSLATE_NOOP("Localizable", "On Click"), 1},
    };
    static const std::vector<Choice> hoverDelay{
        {QT_TRANSLATE_NOOP("Localizable", "Instant"), 0.0},
        {QT_TRANSLATE_NOOP("Localizable", "Fast"), 0.15},
        {QT_TRANSLATE_NOOP("Localizable", "Patient"), 0.4},
    };
    static const std::vector<Choice> closeOnLeave{
        {QT_TRANSLATE_NOOP("Localizable", "Quickly"), 0.3},
        {QT_TRANSLATE_NOOP("Localizable", "After a Moment"), 1.5},
        {QT_TRANSLATE_NOOP("Localizable", "Never"), 0.0},
    };
    static const std::vector<Choice> panelSize{
        {QT_TRANSLATE_NOOP("Localizable", "Regular"), false},
        {QT_TRANSLATE_NOOP("Localizable", "Large"), true},
    };
    static const std::vector<Choice> weatherUnits{
        {QT_TRANSLATE_NOOP("Localizable", "Automatic"), QStringLiteral("auto")},
        {QT_TRANSLATE_NOOP("Localizable", "°C"), QStringLiteral("celsius")},
        {QT_TRANSLATE_NOOP("Localizable", "°F"), QStringLiteral("fahrenheit")},
    };
    static const std::vector<Choice> display{
        {QT_TRANSLATE_NOOP("Localizable", "Notched Display"), QStringLiteral("notched")},
        {QT_TRANSLATE_NOOP("Localizable", "Menu Bar Display"), QStringLiteral("main")},
    };
    static const std::vector<Choice> language = languageChoices();
    static const std::vector<Choice> none;

    if (picker == QLatin1String("openMode"))
        return openMode;
    if (picker == QLatin1String("hoverDelay"))
        return hoverDelay;
    if (picker == QLatin1String("closeOnLeave"))
        return closeOnLeave;
    if (picker == QLatin1String("panelSize"))
        return panelSize;
    if (picker == QLatin1String("weatherUnits"))
        return weatherUnits;
    if (picker == QLatin1String("display"))
        return display;
    if (picker == QLatin1String("language"))
        return language;
    return none;
}

int indexOf(const QString& picker, const QVariant& value)
{
    const std::vector<Choice>& list = choices(picker);
    for (size_t index = 0; index < list.size(); ++index) {
        if (sameValue(value, list[index].value))
            return int(index);
    }
    return -1;
}

} // namespace SettingsChoices

QStringList SettingsChoicesForQml::pages() const
{
    QStringList names;
    for (SettingsChoices::Page page : SettingsChoices::allPages())
        names << SettingsChoices::rawValue(page);
    return names;
}

QString SettingsChoicesForQml::pageTitle(const QString& rawValue)
{
    const auto page = SettingsChoices::pageFromRawValue(rawValue);
    return page ? SettingsChoices::title(*page) : QString();
}

bool SettingsChoicesForQml::showsTools(const QString& rawValue)
{
    const auto page = SettingsChoices::pageFromRawValue(rawValue);
    return page && SettingsChoices::showsTools(*page);
}

QVariantList SettingsChoicesForQml::choices(const QString& picker)
{
    QVariantList list;
    for (const SettingsChoices::Choice& choice : SettingsChoices::choices(picker)) {
        list.append(QVariantMap{{QStringLiteral("title"), QCoreApplication::translate("Localizable", choice.titleKey)},
                                {QStringLiteral("value"), choice.value}});
    }
    return list;
}

int SettingsChoicesForQml::indexOf(const QString& picker, const QVariant& value)
{
    return SettingsChoices::indexOf(picker, value);
}
