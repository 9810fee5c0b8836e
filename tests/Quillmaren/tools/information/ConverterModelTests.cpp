#include "UnitCatalog.hpp"
#include "InformationTesting.hpp"
#include "WebServiceHarness.hpp"
#include "shell/ToolSession.hpp"
#include "tools/information/ConverterModel.hpp"
#include "tools/information/CurrencyService.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QLocale usEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale ukEnglish(QLocale::English, QLocale::UnitedKingdom);
const QLocale german(QLocale::German, QLocale::Germany);

CurrencyRates rates(std::map<QString, double> table, Date updatedAt = Date{700000000})
{
    return CurrencyRates{QStringLiteral("USD"), updatedAt, std::move(table)};
}

const std::map<QString, double> common{{QStringLiteral("USD"), 1},    {QStringLiteral("EUR"), 0.9},
                                       {QStringLiteral("GBP"), 0.8},  {QStringLiteral("JPY"), 150},
                                       {QStringLiteral("CHF"), 0.88}, {QStringLiteral("SEK"), 10.5}};

// A currency service whose rates the test sets; it never fetches.
class HeldRates final : public CurrencyService {
public:
    using CurrencyService::CurrencyService;
    using CurrencyService::setFailed;
};

struct ConverterModelFixture {
    WebServiceHarness h;
    std::unique_ptr<HeldRates> currency;
    ToolSession session;
    ConverterModel model;

    // `locale` names the units and writes the numbers; `region` (else `locale`) gives the default pairs.
    explicit ConverterModelFixture(const QLocale& locale = usEnglish, const std::optional<QLocale>& region = {})
    {
        // Nothing may be fetched: no address is reachable.
        h.defaults.setValue(QLatin1String(CurrencyService::addressKey), QStringLiteral("about:blank"));
        currency = std::make_unique<HeldRates>(h.context());
        model.setLocale(locale);
        model.setRegion(region.value_or(locale));
        model.setDefaults(&h.defaults);
        model.setClock(&h.time);
        model.setCurrency(currency.get());
        model.setSession(&session);
    }

    QString pair() const
    {
        const auto symbol = [](const std::optional<ConversionUnit>& unit) { return unit ? unit->symbol : QStringLiteral("-"); };
        return symbol(session.from()) + QStringLiteral(" → ") + symbol(session.to());
    }
};

} // namespace

TEST(ConverterModel, TheFirstLaunchOpensOnLengthInTheLocalSystem)
{
    struct Case {
        QLocale locale;
        const char* pair;
        const char* result;
    };
    for (const Case& c : {Case{usEnglish, "mi → km", "1.60934"}, Case{ukEnglish, "km → mi", "0.621371"},
                          Case{german, "km → mi", "0.621371"}}) {
        ConverterModelFixture f(c.locale);
        f.model.prepareUnits();
        EXPECT_EQ(f.model.category(), UnitCategory::length);
        EXPECT_EQ(f.pair(), QString::fromUtf8(c.pair)) << c.locale.name().toStdString();
        EXPECT_EQ(f.session.input(), QStringLiteral("1"));
        EXPECT_EQ(f.model.result(), QString::fromUtf8(c.result));
    }
}

TEST(ConverterModel, TheAmountIsReadLeniently)
{
    ConverterModelFixture f;
    const ConversionUnit km = UnitCatalog::units(UnitCategory::length)[3];
    const ConversionUnit m = UnitCatalog::units(UnitCategory::length)[2];
    const ConversionUnit kg = UnitCatalog::units(UnitCategory::mass)[2];
    struct Case {
        const char* input;
        std::optional<double> metres;
    };
    for (const Case& c : {Case{"1,5", 1500}, Case{"1,234.5", 1234500}, Case{" 2 ", 2000}, Case{"", std::nullopt},
                          Case{"abc", std::nullopt}, Case{"1e400", std::nullopt}}) {
        EXPECT_EQ(ConverterModel::convertedValue(QString::fromLatin1(c.input), km, m), c.metres) << c.input;
    }
    EXPECT_FALSE(ConverterModel::convertedValue(QStringLiteral("1"), km, kg));

    f.model.prepareUnits();
    f.session.setInput(QString());
    EXPECT_EQ(f.model.result(), QStringLiteral("–"));
    for (const QString& chip : f.model.stripValues())
        EXPECT_EQ(chip, QStringLiteral("–"));
}

TEST(ConverterModel, CurrencyAmountsKeepTwoDigitsOrSixForTinyOnes)
{
    struct Case {
        double value;
        const char* english;
        const char* german;
    };
    for (const Case& c : {Case{0.004567, "0.004567", "0,004567"}, Case{1234.5678, "1,234.57", "1.234,57"},
                          Case{0, "0", "0"}, Case{12.5, "12.5", "12,5"}, Case{-0.0012345678, "-0.001235", "-0,001235"},
                          Case{1000000, "1,000,000", "1.000.000"}}) {
        EXPECT_EQ(ConverterModel::currencyAmount(c.value, usEnglish), QString::fromUtf8(c.english)) << c.value;
        EXPECT_EQ(ConverterModel::currencyAmount(c.value, german), QString::fromUtf8(c.german)) << c.value;
    }
    ConverterModelFixture f;
    const ConversionUnit km = UnitCatalog::units(UnitCategory::length)[3];
    EXPECT_EQ(f.model.formatResult(std::nullopt, km), QStringLiteral("–"));
    EXPECT_EQ(f.model.formatResult(1234.5678, km), QStringLiteral("1234.57"));
}

TEST(ConverterModel, SwappingTurnsTheResultIntoTheAmount)
{
    ConverterModelFixture f(ukEnglish);
    f.model.prepareUnits(); // km → mi
    f.model.swapUnits();
    EXPECT_EQ(f.pair(), QStringLiteral("mi → km"));
    EXPECT_EQ(f.session.input(), QStringLiteral("0.621371"));
    // The old amount, up to the rounding of the text.
    EXPECT_EQ(f.model.result(), QStringLiteral("1"));

    f.session.setInput(QStringLiteral("n/a"));
    f.model.swapUnits();
    EXPECT_EQ(f.pair(), QStringLiteral("km → mi"));
    EXPECT_EQ(f.session.input(), QStringLiteral("n/a"));
}

TEST(ConverterModel, TheDefaultCurrencyPair)
{
    struct Case {
        QLocale locale;
        std::map<QString, double> table;
        const char* pair;
    };
    for (const Case& c : {
             Case{ukEnglish, common, "USD → GBP"},
             Case{QLocale(QLocale::Japanese, QLocale::Japan), common, "USD → JPY"},
             Case{usEnglish, common, "USD → EUR"},                                     // the local currency is USD
             Case{QLocale(QLocale::Danish, QLocale::Denmark), common, "USD → EUR"},    // DKK is not offered
             Case{ukEnglish, {{QStringLiteral("AUD"), 1.5}, {QStringLiteral("CAD"), 1.3}}, "AUD → CAD"},
             Case{ukEnglish, {{QStringLiteral("AUD"), 1.5}}, "- → -"},
             Case{ukEnglish, {}, "- → -"},
         }) {
        ConverterModelFixture f(c.locale);
        if (!c.table.empty())
            f.currency->setRates(rates(c.table));
        f.model.selectCategory(UnitCategory::currency);
        EXPECT_EQ(f.pair(), QString::fromUtf8(c.pair)) << c.locale.name().toStdString();
    }
}

// The default pairs are the region's, whatever the language of the texts: an American who runs
// the application in German converts miles and dollars, a Briton pounds sterling.
TEST(ConverterModel, TheDefaultPairsFollowTheRegionNotTheLanguage)
{
    const struct {
        QLocale language;
        QLocale region;
        const char* length;
        const char* currency;
    } cases[] = {
        {german, usEnglish, "mi → km", "USD → EUR"},
        {german, ukEnglish, "km → mi", "USD → GBP"},
        {QLocale(QLocale::Japanese, QLocale::Japan), ukEnglish, "km → mi", "USD → GBP"},
        {usEnglish, german, "km → mi", "USD → EUR"},
        {ukEnglish, QLocale(QLocale::German, QLocale::Switzerland), "km → mi", "USD → CHF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.name().toStdString() + " in " + c.region.name().toStdString());
        ConverterModelFixture f(c.language, c.region);
        f.currency->setRates(rates(common));
        f.model.prepareUnits();
        EXPECT_EQ(f.pair(), QString::fromUtf8(c.length));
        f.model.selectCategory(UnitCategory::currency);
        EXPECT_EQ(f.pair(), QString::fromUtf8(c.currency));
    }
}

TEST(ConverterModel, ChoosingCategories)
{
    ConverterModelFixture f;
    f.model.prepareUnits();
    f.model.selectCategory(UnitCategory::temperature);
    EXPECT_EQ(f.h.defaults.stringValue(QStringLiteral("converterCategory")), QStringLiteral("temperature"));
    EXPECT_EQ(f.pair(), QStringLiteral("°F → °C"));

    // The same category again changes nothing, even a pair the user chose.
    f.model.chooseTo(QStringLiteral("temperature.K"));
    f.model.selectCategory(UnitCategory::temperature);
    EXPECT_EQ(f.pair(), QStringLiteral("°F → K"));

    // A page shown again keeps a pair of its category, and replaces one of another.
    f.model.prepareUnits();
    EXPECT_EQ(f.pair(), QStringLiteral("°F → K"));
    f.h.defaults.setValue(QStringLiteral("converterCategory"), QStringLiteral("mass"));
    f.model.prepareUnits();
    EXPECT_EQ(f.pair(), QStringLiteral("lb → kg"));
    // Something that is no category reads as length.
    f.h.defaults.setValue(QStringLiteral("converterCategory"), QStringLiteral("weight"));
    EXPECT_EQ(f.model.category(), UnitCategory::length);
}

TEST(ConverterModel, TheStripLeavesOutTheChosenUnits)
{
    ConverterModelFixture f(ukEnglish);
    f.currency->setRates(rates(common));
    f.model.selectCategory(UnitCategory::currency); // USD → GBP
    QStringList symbols;
    for (const ConversionUnit& unit : f.model.stripUnits())
        symbols << unit.symbol;
    EXPECT_EQ(symbols, (QStringList{"EUR", "JPY", "CHF"}));

    f.model.selectCategory(UnitCategory::speed);
    EXPECT_EQ(f.model.stripUnits().size(), UnitCatalog::units(UnitCategory::speed).size() - 2);
}

TEST(ConverterModel, TheFirstRatesFillThePairWhileThePageWaits)
{
    ConverterModelFixture f(ukEnglish);
    f.h.defaults.setValue(QStringLiteral("converterCategory"), QStringLiteral("currency"));
    f.model.prepareUnits();
    EXPECT_TRUE(f.model.showsSpinner());
    EXPECT_FALSE(f.model.showsFailure());
    f.currency->setFailed(true);
    EXPECT_TRUE(f.model.showsFailure());
    EXPECT_FALSE(f.model.showsSpinner());

    f.currency->setRates(rates(common));
    EXPECT_EQ(f.pair(), QStringLiteral("USD → GBP"));
    EXPECT_TRUE(f.model.hasUnits());
    EXPECT_FALSE(f.model.showsSpinner());
}

TEST(ConverterModel, NewRatesKeepTheChosenPairWithTheNewFactors)
{
    ConverterModelFixture f(ukEnglish);
    f.currency->setRates(rates(common));
    f.model.selectCategory(UnitCategory::currency);
    f.model.chooseTo(QStringLiteral("currency.CHF"));
    EXPECT_EQ(f.model.result(), QStringLiteral("0.88"));

    auto fresher = common;
    fresher[QStringLiteral("CHF")] = 0.5;
    f.currency->setRates(rates(fresher, Date{700000000 + 3600}));
    EXPECT_EQ(f.pair(), QStringLiteral("USD → CHF"));
    EXPECT_EQ(f.model.result(), QStringLiteral("0.5"));
    EXPECT_EQ(f.session.to()->factor, 1 / 0.5);
    // The menus mark it, and the strip leaves it out.
    EXPECT_EQ(f.model.toId(), QStringLiteral("currency.CHF"));
    for (const ConversionUnit& unit : f.model.stripUnits())
        EXPECT_NE(unit.symbol, QStringLiteral("CHF"));

    // A currency the new rates no longer list: the default pair.
    fresher.erase(QStringLiteral("CHF"));
    f.currency->setRates(rates(fresher, Date{700000000 + 7200}));
    EXPECT_EQ(f.pair(), QStringLiteral("USD → GBP"));
}

TEST(ConverterModel, TheAttributionSaysWhenTheRatesWereUpdated)
{
    ConverterModelFixture f;
    f.h.defaults.setValue(QStringLiteral("converterCategory"), QStringLiteral("currency"));
    EXPECT_EQ(f.model.attribution(), QString());
    struct Case {
        double ago;
        const char* words;
    };
    for (const Case& c : {Case{3 * 3600 + 120, "3 hours ago"}, Case{30 * 3600, "yesterday"}, Case{90, "1 minute ago"},
                          Case{5, "5 seconds ago"}, Case{3 * 86400, "3 days ago"}}) {
        f.currency->setRates(rates(common, f.h.time.now() - c.ago));
        EXPECT_EQ(f.model.attribution(), QStringLiteral("Rates from ExchangeRate-API, updated ") + QString::fromUtf8(c.words));
    }
    EXPECT_EQ(ConverterModel::relativeDate(Date{1000}, Date{1000 + 86400 * 2}, german), QStringLiteral("vorgestern"));
}

// The menus list every currency of the rates; the page makes their entries anew each time they
// are announced. So a change announces only what follows from it, and the currency units are
// made once for each rates.
TEST(ConverterModel, AChangeAnnouncesOnlyWhatFollowsFromIt)
{
    ConverterModelFixture f(ukEnglish);
    f.currency->setRates(everyCurrency(f.h.time.now() - 60));
    f.model.selectCategory(UnitCategory::currency);
    ASSERT_GT(f.model.availableUnits().size(), 150u);
    const ConversionUnit* made = f.model.availableUnits().data();

    struct Case {
        const char* change;
        std::function<void()> make;
        bool result, pair, menus;
    };
    const Case cases[] = {
        {"typing an amount", [&] { f.session.setInput(QStringLiteral("12")); }, true, false, false},
        {"choosing a unit", [&] { f.model.chooseTo(QStringLiteral("currency.JPY")); }, true, true, false},
        {"swapping", [&] { f.model.swapUnits(); }, true, true, false},
        {"a failure while rates are held", [&] { f.currency->setFailed(true); }, false, true, false},
        {"new rates", [&] { f.currency->setRates(everyCurrency(f.h.time.now(), 20)); }, true, true, true},
        {"another category", [&] { f.model.selectCategory(UnitCategory::mass); }, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        QSignalSpy result(&f.model, &ConverterModel::resultChanged);
        QSignalSpy pair(&f.model, &ConverterModel::pairChanged);
        QSignalSpy menus(&f.model, &ConverterModel::menusChanged);
        c.make();
        EXPECT_EQ(!result.isEmpty(), c.result);
        EXPECT_EQ(!pair.isEmpty(), c.pair);
        EXPECT_EQ(!menus.isEmpty(), c.menus);
        if (!c.menus) {
            // Read as the page reads after the change: the same units, not made again.
            f.model.result();
            f.model.stripValues();
            f.model.fromId();
            EXPECT_EQ(f.model.availableUnits().data(), made);
        }
    }
}
