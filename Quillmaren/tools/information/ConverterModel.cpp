#include "tools/information/ConverterModel.hpp"

#include "Clock.hpp"
#include "Region.hpp"
#include "shell/ToolSession.hpp"
#include "storage/UserDefaults.hpp"
#include "tools/information/CurrencyService.hpp"
#include "UnitCatalog.hpp"
#include "UnitConverter.hpp"

#include <QCoreApplication>
#include <QVariantMap>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct CategoryInfo {
    UnitCategory category;
    const char* title;
    const char* symbol;
};

constexpr CategoryInfo categoryTable[] = {
    {UnitCategory::length, QT_TRANSLATE_NOOP("ConverterView", "Length"), "ruler"},
    {UnitCategory::mass, QT_TRANSLATE_NOOP("ConverterView", "Mass"), "scalemass"},
    {UnitCategory::temperature, QT_TRANSLATE_NOOP("ConverterView", "Temperature"), "thermometer.medium"},
    {UnitCategory::volume, QT_TRANSLATE_NOOP("ConverterView", "Volume"), "drop"},
    {UnitCategory::speed, QT_TRANSLATE_NOOP("ConverterView", "Speed"), "speedometer"},
    {UnitCategory::currency, QT_TRANSLATE_NOOP("ConverterView", "Currency"), "dollarsign.circle"},
};

icu::Locale icuLocale(const QLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale result = icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    return U_SUCCESS(status) ? result : icu::Locale::getRoot();
}

QString fromUnicode(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

bool metric(const QLocale& locale)
{
    return locale.measurementSystem() != QLocale::ImperialUSSystem;
}

std::optional<QString> localCurrencyCode(const QLocale& locale)
{
    const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode);
    return code.isEmpty() ? std::nullopt : std::optional(code);
}

} // namespace

ConverterModel::ConverterModel(QObject* parent)
    : QObject(parent), m_tick([this] { return (m_clock ? *m_clock : Clock::system()).now(); }, [this] {
          if (attribution() != m_shownAttribution) {
              m_shownAttribution = attribution();
              emit attributionChanged();
          }
      })
{
}

void ConverterModel::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
    if (m_complete)
        appear();
}

void ConverterModel::componentComplete()
{
    m_complete = true;
    appear();
}

void ConverterModel::appear()
{
    m_tick.setRunning(m_shown);
    if (!m_shown)
        return;
    prepareUnits();
    // What is relative to now is taken afresh.
    m_shownAttribution = attribution();
    emit attributionChanged();
}

ConverterModel::~ConverterModel() = default;

void ConverterModel::setCurrency(CurrencyService* currency)
{
    if (m_currency == currency)
        return;
    for (auto& connection : m_currencyConnections)
        disconnect(connection);
    m_currency = currency;
    if (currency) {
        m_currencyConnections[0] = connect(currency, &CurrencyService::ratesChanged, this, &ConverterModel::ratesArrived);
        m_currencyConnections[1] = connect(currency, &CurrencyService::failedChanged, this, &ConverterModel::pairChanged);
    }
    m_available.reset();
    // The page's first appearance counts the units it starts with.
    m_currencyUnitCount = currencyUnitCount();
    emit currencyChanged();
    everythingChanged();
}

void ConverterModel::setSession(ToolSession* session)
{
    if (m_session == session)
        return;
    for (auto& connection : m_sessionConnections)
        disconnect(connection);
    m_session = session;
    if (session) {
        const auto pairMoved = [this] {
            emit pairChanged();
            emit resultChanged();
        };
        m_sessionConnections[0] = connect(session, &ToolSession::inputChanged, this, &ConverterModel::resultChanged);
        m_sessionConnections[1] = connect(session, &ToolSession::fromChanged, this, pairMoved);
        m_sessionConnections[2] = connect(session, &ToolSession::toChanged, this, pairMoved);
    }
    emit sessionChanged();
    everythingChanged();
}

void ConverterModel::setLocale(const QLocale& locale)
{
    m_locale = locale;
    everythingChanged();
}

void ConverterModel::setRegion(const QLocale& region)
{
    m_region = region;
    everythingChanged();
}

void ConverterModel::setDefaults(UserDefaults* defaults)
{
    m_defaults = defaults;
    emit categoryChanged();
    everythingChanged();
}

void ConverterModel::setClock(const Clock* clock)
{
    m_clock = clock;
    emit attributionChanged();
}

QLocale ConverterModel::locale() const
{
    return m_locale.value_or(QLocale());
}

QLocale ConverterModel::region() const
{
    return m_region ? *m_region : Region::locale();
}

UserDefaults& ConverterModel::defaults() const
{
    return m_defaults ? *m_defaults : UserDefaults::standard();
}

UnitCategory ConverterModel::category() const
{
    const QString stored = defaults().stringValue(QLatin1String(categoryKey), QStringLiteral("length"));
    return UnitCategories::fromRawValue(stored).value_or(UnitCategory::length);
}

QString ConverterModel::categoryName() const
{
    return UnitCategories::rawValue(category());
}

void ConverterModel::storeCategory(UnitCategory category)
{
    defaults().setValue(QLatin1String(categoryKey), UnitCategories::rawValue(category));
    emit categoryChanged();
    everythingChanged();
}

void ConverterModel::everythingChanged()
{
    emit pairChanged();
    emit resultChanged();
    emit menusChanged();
    emit attributionChanged();
}

std::vector<ConversionUnit> ConverterModel::currencyUnits() const
{
    if (category() == UnitCategory::currency)
        return availableUnits();
    if (!m_currency || !m_currency->rates())
        return {};
    return UnitCatalog::currencyUnits(*m_currency->rates(), locale());
}

int ConverterModel::currencyUnitCount() const
{
    if (!m_currency || !m_currency->rates())
        return 0;
    return static_cast<int>(currencyUnits().size());
}

const std::vector<ConversionUnit>& ConverterModel::availableUnits() const
{
    const UnitCategory current = category();
    const QLocale currentLocale = locale();
    if (m_available && m_available->category == current && m_available->locale == currentLocale)
        return m_available->units;
    std::vector<ConversionUnit> units;
    if (current != UnitCategory::currency)
        units = UnitCatalog::units(current);
    else if (m_currency && m_currency->rates())
        units = UnitCatalog::currencyUnits(*m_currency->rates(), currentLocale);
    m_available = AvailableUnits{current, currentLocale, std::move(units)};
    return m_available->units;
}

std::vector<ConversionUnit> ConverterModel::commonUnits() const
{
    const std::vector<ConversionUnit>& available = availableUnits();
    std::vector<ConversionUnit> common;
    for (const QString& code : UnitCatalog::commonCurrencies) {
        const auto found = std::find_if(available.begin(), available.end(),
                                        [&](const ConversionUnit& unit) { return unit.symbol == code; });
        if (found != available.end())
            common.push_back(*found);
    }
    return common;
}

std::vector<ConversionUnit> ConverterModel::stripUnits() const
{
    std::vector<ConversionUnit> units = category() == UnitCategory::currency ? commonUnits() : availableUnits();
    if (!m_session)
        return units;
    std::erase_if(units, [&](const ConversionUnit& unit) { return unit == m_session->from() || unit == m_session->to(); });
    return units;
}

std::optional<double> ConverterModel::convertedValue(const QString& input, const ConversionUnit& from,
                                                     const ConversionUnit& to)
{
    const std::optional<double> number = UnitConverter::parse(input);
    if (!number)
        return std::nullopt;
    return UnitConverter::convert(*number, from, to);
}

QString ConverterModel::currencyAmount(double value, const QLocale& locale)
{
    const int digits = value != 0 && std::fabs(value) < 0.01 ? 6 : 2;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(icuLocale(locale))
                                        .precision(icu::number::Precision::minMaxFraction(0, digits))
                                        .formatDouble(value, status)
                                        .toString(status);
    if (U_FAILURE(status))
        return locale.toString(value, 'f', digits);
    return fromUnicode(text);
}

QString ConverterModel::formatResult(std::optional<double> value, const ConversionUnit& unit) const
{
    if (!value)
        return QStringLiteral("–");
    if (unit.category != UnitCategory::currency)
        return UnitConverter::format(*value);
    return currencyAmount(*value, locale());
}

void ConverterModel::applyDefaultPair(UnitCategory category)
{
    if (!m_session)
        return;
    const std::optional<UnitPair> pair = UnitCatalog::defaultPair(category, metric(region()));
    m_session->setFrom(pair ? std::optional(pair->from) : std::nullopt);
    m_session->setTo(pair ? std::optional(pair->to) : std::nullopt);
}

void ConverterModel::selectCategory(UnitCategory chosen)
{
    if (chosen == category())
        return;
    storeCategory(chosen);
    if (chosen == UnitCategory::currency) {
        if (m_currency)
            m_currency->refreshIfNeeded();
        applyDefaultCurrencyPair();
        return;
    }
    applyDefaultPair(chosen);
}

void ConverterModel::prepareUnits()
{
    const UnitCategory current = category();
    if (current == UnitCategory::currency) {
        if (m_currency)
            m_currency->refreshIfNeeded();
        applyDefaultCurrencyPair();
        return;
    }
    // Only the source unit is looked at.
    if (m_session && m_session->from() && m_session->from()->category == current)
        return;
    applyDefaultPair(current);
}

void ConverterModel::currencyUnitsChanged()
{
    if (category() != UnitCategory::currency || !m_session)
        return;
    if (!m_session->from() || m_session->from()->category != UnitCategory::currency)
        applyDefaultCurrencyPair();
}

void ConverterModel::applyDefaultCurrencyPair()
{
    if (!m_session)
        return;
    const std::optional<UnitPair> pair = UnitCatalog::defaultCurrencyPair(currencyUnits(), localCurrencyCode(region()));
    m_session->setFrom(pair ? std::optional(pair->from) : std::nullopt);
    m_session->setTo(pair ? std::optional(pair->to) : std::nullopt);
}

void ConverterModel::ratesArrived()
{
    m_available.reset();
    if (m_session && category() == UnitCategory::currency) {
        // The chosen currencies again, with the new rates.
        const std::vector<ConversionUnit>& units = availableUnits();
        bool lost = false;
        const auto resolve = [&](const std::optional<ConversionUnit>& unit) -> std::optional<ConversionUnit> {
            if (!unit || unit->category != UnitCategory::currency)
                return unit;
            const auto found = std::find_if(units.begin(), units.end(),
                                            [&](const ConversionUnit& candidate) { return candidate.symbol == unit->symbol; });
            if (found == units.end()) {
                lost = true;
                return std::nullopt;
            }
            return *found;
        };
        const std::optional<ConversionUnit> from = resolve(m_session->from());
        const std::optional<ConversionUnit> to = resolve(m_session->to());
        if (lost) {
            applyDefaultCurrencyPair();
        } else {
            m_session->setFrom(from);
            m_session->setTo(to);
        }
    }
    const int count = currencyUnitCount();
    if (count != m_currencyUnitCount) {
        m_currencyUnitCount = count;
        currencyUnitsChanged();
    }
    everythingChanged();
}

void ConverterModel::swapUnits()
{
    if (!m_session || !m_session->from() || !m_session->to())
        return;
    const ConversionUnit from = *m_session->from();
    const ConversionUnit to = *m_session->to();
    const std::optional<double> value = convertedValue(m_session->input(), from, to);
    m_session->setFrom(to);
    m_session->setTo(from);
    if (value)
        m_session->setInput(UnitConverter::format(*value));
}

void ConverterModel::selectCategoryNamed(const QString& rawValue)
{
    if (const auto chosen = UnitCategories::fromRawValue(rawValue))
        selectCategory(*chosen);
}

std::optional<ConversionUnit> ConverterModel::unitWithId(const QString& id) const
{
    for (const ConversionUnit& unit : availableUnits()) {
        if (unit.id() == id)
            return unit;
    }
    return std::nullopt;
}

void ConverterModel::chooseFrom(const QString& unitId)
{
    if (const auto unit = unitWithId(unitId); unit && m_session)
        m_session->setFrom(unit);
}

void ConverterModel::chooseTo(const QString& unitId)
{
    if (const auto unit = unitWithId(unitId); unit && m_session)
        m_session->setTo(unit);
}

void ConverterModel::retry()
{
    if (m_currency)
        m_currency->refreshIfNeeded();
}

QVariantList ConverterModel::categoryList() const
{
    QVariantList list;
    for (const CategoryInfo& info : categoryTable) {
        list.append(QVariantMap{{QStringLiteral("rawValue"), UnitCategories::rawValue(info.category)},
                                {QStringLiteral("title"), QCoreApplication::translate("ConverterView", info.title)},
                                {QStringLiteral("symbol"), QString::fromLatin1(info.symbol)}});
    }
    return list;
}

bool ConverterModel::hasUnits() const
{
    return m_session && m_session->from() && m_session->to();
}

QString ConverterModel::unitLabel(const ConversionUnit& unit)
{
    const QString name = unit.category == UnitCategory::currency
                             ? unit.name
                             : QCoreApplication::translate("Localizable", unit.name.toUtf8().constData());
    return QStringLiteral("%1 (%2)").arg(name, unit.symbol);
}

QString ConverterModel::fromLabel() const
{
    return hasUnits() ? unitLabel(*m_session->from()) : QString();
}

QString ConverterModel::toLabel() const
{
    return hasUnits() ? unitLabel(*m_session->to()) : QString();
}

QString ConverterModel::result() const
{
    if (!hasUnits())
        return {};
    return formatResult(convertedValue(m_session->input(), *m_session->from(), *m_session->to()), *m_session->to());
}

QString ConverterModel::entryId(const std::optional<ConversionUnit>& unit) const
{
    if (!unit)
        return {};
    const std::vector<ConversionUnit>& units = availableUnits();
    const auto found = std::find(units.begin(), units.end(), *unit);
    return found != units.end() ? found->id() : QString();
}

QString ConverterModel::fromId() const
{
    return m_session ? entryId(m_session->from()) : QString();
}

QString ConverterModel::toId() const
{
    return m_session ? entryId(m_session->to()) : QString();
}

QStringList ConverterModel::stripSymbols() const
{
    QStringList symbols;
    if (!hasUnits())
        return symbols;
    for (const ConversionUnit& unit : stripUnits())
        symbols << unit.symbol;
    return symbols;
}

QStringList ConverterModel::stripValues() const
{
    QStringList values;
    if (!hasUnits())
        return values;
    const ConversionUnit from = *m_session->from();
    for (const ConversionUnit& unit : stripUnits())
        values << formatResult(convertedValue(m_session->input(), from, unit), unit);
    return values;
}

QVariantList ConverterModel::menuEntries(const std::vector<ConversionUnit>& units) const
{
    QVariantList list;
    for (const ConversionUnit& unit : units) {
        list.append(QVariantMap{{QStringLiteral("id"), unit.id()}, {QStringLiteral("label"), unitLabel(unit)}});
    }
    return list;
}

QVariantList ConverterModel::menuUnits() const
{
    return menuEntries(availableUnits());
}

QVariantList ConverterModel::commonMenuUnits() const
{
    return category() == UnitCategory::currency ? menuEntries(commonUnits()) : QVariantList();
}

bool ConverterModel::showsFailure() const
{
    return !hasUnits() && category() == UnitCategory::currency && m_currency && m_currency->failed();
}

bool ConverterModel::showsSpinner() const
{
    return !hasUnits() && category() == UnitCategory::currency && !showsFailure();
}

QString ConverterModel::relativeDate(Date date, Date now, const QLocale& locale)
{
    const double offset = date - now;
    const double magnitude = std::fabs(offset);
    struct Step {
        double below;
        double length;
        URelativeDateTimeUnit unit;
    };
    static constexpr Step steps[] = {
        {60, 1, UDAT_REL_UNIT_SECOND},
        {3600, 60, UDAT_REL_UNIT_MINUTE},
        {86400, 3600, UDAT_REL_UNIT_HOUR},
        {7 * 86400, 86400, UDAT_REL_UNIT_DAY},
        {30 * 86400, 7 * 86400, UDAT_REL_UNIT_WEEK},
        {365 * 86400, 30 * 86400, UDAT_REL_UNIT_MONTH},
    };
    double amount = magnitude / (365 * 86400);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_YEAR;
    for (const Step& step : steps) {
        if (magnitude < step.below) {
            amount = magnitude / step.length;
            unit = step.unit;
            break;
        }
    }
    amount = std::trunc(amount);
    if (offset < 0)
        amount = -amount;

    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icuLocale(locale), nullptr, UDAT_STYLE_LONG,
                                             UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE, status);
    icu::UnicodeString text;
    formatter.format(amount, unit, text, status);
    if (U_FAILURE(status))
        return locale.toString(date.toDateTime(), QLocale::ShortFormat);
    return fromUnicode(text);
}

QString ConverterModel::attribution() const
{
    if (category() != UnitCategory::currency || !m_currency || !m_currency->rates())
        return {};
    const Date now = (m_clock ? *m_clock : Clock::system()).now();
    return tr("Rates from ExchangeRate-API, updated %1")
        .arg(relativeDate(m_currency->rates()->updatedAt, now, locale()));
}
