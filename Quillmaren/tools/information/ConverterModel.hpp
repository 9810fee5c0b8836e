#pragma once

#include "ConversionUnit.hpp"
#include "Date.hpp"
#include "UnitCategory.hpp"

#include <QLocale>
#include "shell/ShownTick.hpp"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

class Clock;
class CurrencyService;
class ToolSession;
class UserDefaults;

// The converter page's model: the category (kept in the user default "converterCategory"), the
// units the page offers, the conversion of the session's amount from its source unit into its
// target unit, and the texts of the result, the unit strip and the rates' attribution.
//
// The amount and the two units live in the converter's ToolSession. Currency units are made from
// the exchange rates held by the CurrencyService; when new rates arrive, the chosen currencies
// are looked up again by their codes, so the result, the menus and the strip always use the
// rates the attribution names.
//
// What changes announces only what follows from it: a change of the amount the result and the
// strip's amounts, never the menus, whose hundred and more currency entries are made anew only
// when the units on offer change; the currency units are made once for each rates and locale.
//
// Each time the page comes on screen (`shown`, also when it is built on screen) the units are
// prepared (prepareUnits); while it stays there the attribution's "updated 3 hours ago" is kept
// current. Nothing runs while the page is hidden.
class ConverterModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(CurrencyService* currency READ currency WRITE setCurrency NOTIFY currencyChanged)
    Q_PROPERTY(ToolSession* session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    // The current category's raw value ("length", ...).
    Q_PROPERTY(QString category READ categoryName NOTIFY categoryChanged)
    // One map per category: "rawValue", "title", "symbol".
    Q_PROPERTY(QVariantList categories READ categoryList CONSTANT)
    // The chosen pair and what shows for it: announced when the pair, the category, the rates or
    // the locale change.
    Q_PROPERTY(bool hasUnits READ hasUnits NOTIFY pairChanged)
    Q_PROPERTY(QString fromLabel READ fromLabel NOTIFY pairChanged)
    Q_PROPERTY(QString toLabel READ toLabel NOTIFY pairChanged)
    // The ids of the menu entries equal to the chosen units (the empty text for none).
    Q_PROPERTY(QString fromId READ fromId NOTIFY pairChanged)
    Q_PROPERTY(QString toId READ toId NOTIFY pairChanged)
    // The strip's units by their symbols.
    Q_PROPERTY(QStringList stripSymbols READ stripSymbols NOTIFY pairChanged)
    Q_PROPERTY(bool showsFailure READ showsFailure NOTIFY pairChanged)
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY pairChanged)
    // The amount converted: announced besides on every change of the amount.
    Q_PROPERTY(QString result READ result NOTIFY resultChanged)
    // The amount in each of the strip's units, in the order of stripSymbols.
    Q_PROPERTY(QStringList stripValues READ stripValues NOTIFY resultChanged)
    // The menus' entries, maps with "id" and "label": announced only when the units on offer change
    // (the category, the rates or the locale), so the menus are not made anew as the user types.
    Q_PROPERTY(QVariantList menuUnits READ menuUnits NOTIFY menusChanged)
    Q_PROPERTY(QVariantList commonMenuUnits READ commonMenuUnits NOTIFY menusChanged)
    // "Rates from ExchangeRate-API, updated 3 hours ago", or the empty text.
    Q_PROPERTY(QString attribution READ attribution NOTIFY attributionChanged)

public:
    static constexpr const char* categoryKey = "converterCategory";

    explicit ConverterModel(QObject* parent = nullptr);
    ~ConverterModel() override;

    CurrencyService* currency() const { return m_currency; }
    void setCurrency(CurrencyService* currency);
    ToolSession* session() const { return m_session; }
    void setSession(ToolSession* session);
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    bool isTicking() const { return m_tick.isRunning(); }
    // Fixes the locale of names and numbers (tests); otherwise the default locale at every use.
    void setLocale(const QLocale& locale);
    // Fixes the region whose measurement system and currency make the default pairs (tests);
    // otherwise Region::locale() at every use.
    void setRegion(const QLocale& region);
    // The user defaults and clock (tests); otherwise the standard ones.
    void setDefaults(UserDefaults* defaults);
    void setClock(const Clock* clock);

    UnitCategory category() const;
    QString categoryName() const;

    // The category's units: the currency units of the held rates (none without rates), or the
    // built-in table. Made once for the category, the rates and the locale, and kept.
    const std::vector<ConversionUnit>& availableUnits() const;
    // The common currencies among the available units, in their fixed order.
    std::vector<ConversionUnit> commonUnits() const;
    // The strip: the common currencies or the available units, without the two chosen units.
    std::vector<ConversionUnit> stripUnits() const;

    // The session's amount converted; nothing when it does not parse or the units' categories
    // differ.
    static std::optional<double> convertedValue(const QString& input, const ConversionUnit& from,
                                                const ConversionUnit& to);
    // "–" for no value; the core's compact form for units; a currency amount in the locale with
    // up to 2 fraction digits (up to 6 for a non-zero magnitude below 0.01).
    QString formatResult(std::optional<double> value, const ConversionUnit& unit) const;

    void selectCategory(UnitCategory category);
    // On every appearance of the page.
    Q_INVOKABLE void prepareUnits();
    void currencyUnitsChanged();
    void applyDefaultCurrencyPair();
    Q_INVOKABLE void swapUnits();

    // For QML.
    Q_INVOKABLE void selectCategoryNamed(const QString& rawValue);
    Q_INVOKABLE void chooseFrom(const QString& unitId);
    Q_INVOKABLE void chooseTo(const QString& unitId);
    Q_INVOKABLE void retry();

    QVariantList categoryList() const;
    bool hasUnits() const;
    QString fromLabel() const;
    QString toLabel() const;
    QString fromId() const;
    QString toId() const;
    QString result() const;
    QStringList stripSymbols() const;
    QStringList stripValues() const;
    QVariantList menuUnits() const;
    QVariantList commonMenuUnits() const;
    bool showsFailure() const;
    bool showsSpinner() const;
    QString attribution() const;

    // "Kilometers (km)": the unit's name in the user's language and its symbol.
    static QString unitLabel(const ConversionUnit& unit);
    // The date relative to `now` in words ("3 hours ago", "yesterday"), in `locale`.
    static QString relativeDate(Date date, Date now, const QLocale& locale);
    // A currency amount as formatResult writes it.
    static QString currencyAmount(double value, const QLocale& locale);

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

signals:
    void currencyChanged();
    void sessionChanged();
    void shownChanged();
    void categoryChanged();
    void pairChanged();
    void resultChanged();
    void menusChanged();
    void attributionChanged();

private:
    void appear();
    QLocale locale() const;
    QLocale region() const;
    UserDefaults& defaults() const;
    void storeCategory(UnitCategory category);
    void applyDefaultPair(UnitCategory category);
    void ratesArrived();
    // Every property announced anew.
    void everythingChanged();
    // The currency units of the held rates (none without rates).
    std::vector<ConversionUnit> currencyUnits() const;
    int currencyUnitCount() const;
    QString entryId(const std::optional<ConversionUnit>& unit) const;
    QVariantList menuEntries(const std::vector<ConversionUnit>& units) const;
    std::optional<ConversionUnit> unitWithId(const QString& id) const;

    QPointer<CurrencyService> m_currency;
    QPointer<ToolSession> m_session;
    // Made in C++ a model is complete at once; made in QML, once its properties are set.
    bool m_complete = true;
    bool m_shown = false;
    QString m_shownAttribution;
    ShownTick m_tick;
    std::optional<QLocale> m_locale;
    std::optional<QLocale> m_region;
    UserDefaults* m_defaults = nullptr;
    const Clock* m_clock = nullptr;
    int m_currencyUnitCount = 0;
    struct AvailableUnits {
        UnitCategory category;
        QLocale locale;
        std::vector<ConversionUnit> units;
    };
    // Dropped when the rates change.
    mutable std::optional<AvailableUnits> m_available;
    QMetaObject::Connection m_currencyConnections[2];
    QMetaObject::Connection m_sessionConnections[3];
};
