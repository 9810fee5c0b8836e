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
    Q_PROPERTY(bool hasUnits READ hasUnits NOTIFY changed)
    Q_PROPERTY(QString fromLabel READ fromLabel NOTIFY changed)
    Q_PROPERTY(QString toLabel READ toLabel NOTIFY changed)
    Q_PROPERTY(QString result READ result NOTIFY changed)
    // One map per strip chip: "value", "symbol".
    Q_PROPERTY(QVariantList strip READ strip NOTIFY changed)
    // The menus' entries: maps with "id", "label", "isFrom", "isTo".
    Q_PROPERTY(QVariantList menuUnits READ menuUnits NOTIFY changed)
    Q_PROPERTY(QVariantList commonMenuUnits READ commonMenuUnits NOTIFY changed)
    Q_PROPERTY(bool showsFailure READ showsFailure NOTIFY changed)
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY changed)
    // "Rates from ExchangeRate-API, updated 3 hours ago", or the empty text.
    Q_PROPERTY(QString attribution READ attribution NOTIFY changed)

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
    // built-in table.
    std::vector<ConversionUnit> availableUnits() const;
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
    QString result() const;
    QVariantList strip() const;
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
    void changed();

private:
    void appear();
    QLocale locale() const;
    QLocale region() const;
    UserDefaults& defaults() const;
    void storeCategory(UnitCategory category);
    void applyDefaultPair(UnitCategory category);
    void ratesArrived();
    int currencyUnitCount() const;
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
    QMetaObject::Connection m_currencyConnections[3];
    QMetaObject::Connection m_sessionConnections[3];
};
