#include "shell/LanguageSwitch.hpp"
#include "Region.hpp"
#include "shell/RestartPrompt.hpp"
#include "storage/UserDefaults.hpp"

#include "ManualScheduler.hpp"
#include "TemporaryHome.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {
class FakeRestartPrompt final : public RestartPrompt {
public:
    void showRestartAlert(const QString& message) override { messages.append(message); }
    QStringList messages;
};

class LanguageSwitchTest : public ::testing::Test {
protected:
    LanguageSwitch& makeSwitch(QStringList systemLanguages)
    {
        m_switch = std::make_unique<LanguageSwitch>(defaults, scheduler, prompt,
                                                    [systemLanguages] { return systemLanguages; });
        return *m_switch;
    }
    // A switch on a system of `system`'s locale, with `own` as the application's own languages.
    LanguageSwitch& makeSwitchOn(const QLocale& system, const QStringList& own)
    {
        if (own.isEmpty())
            defaults.remove(QStringLiteral("AppleLanguages"));
        else
            defaults.setValue(QStringLiteral("AppleLanguages"), own);
        return makeSwitch(system.uiLanguages());
    }
    QStringList stored() const { return defaults.stringListValue(QStringLiteral("AppleLanguages")); }
    static QString text(const char* context, const char* key) { return QCoreApplication::translate(context, key); }

    TemporaryHome home;
    UserDefaults defaults{home.configHome() + QStringLiteral("/test.conf")};
    ManualScheduler scheduler;
    FakeRestartPrompt prompt;
    std::unique_ptr<LanguageSwitch> m_switch;
};
} // namespace

TEST_F(LanguageSwitchTest, ChoosingTheLanguageAlreadyFirstChangesNothing)
{
    defaults.setValue(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("de")});
    auto& languages = makeSwitch({QStringLiteral("en-US")});
    languages.apply(Language::german);
    scheduler.advance(5);
    EXPECT_EQ(stored(), QStringList{QStringLiteral("de")});
    EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST_F(LanguageSwitchTest, AFixedLanguageIsStoredAndTheRestartOfferedHalfASecondLater)
{
    auto& languages = makeSwitch({QStringLiteral("en-US")});
    languages.installAtLaunch();
    languages.apply(Language::english); // "en-US" is not "en"
    EXPECT_EQ(stored(), QStringList{QStringLiteral("en")});
    scheduler.advance(0.49);
    EXPECT_TRUE(prompt.messages.isEmpty());
    scheduler.advance(0.02);
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(prompt.messages.first(),
              QStringLiteral("The language has been changed. The app will restart for the changes to take effect."));
}

TEST_F(LanguageSwitchTest, LookupsSwitchAtOnceAndTheOfferSpeaksTheNewLanguage)
{
    auto& languages = makeSwitch({QStringLiteral("en-US")});
    languages.installAtLaunch();
    EXPECT_EQ(text("RestartAlert", "Exit"), QStringLiteral("Exit"));

    languages.apply(Language::french);
    EXPECT_EQ(languages.installedCode(), QStringLiteral("fr"));
    EXPECT_EQ(text("RestartAlert", "Exit"), QStringLiteral("Quitter"));
    EXPECT_EQ(Languages::title(Language::german), QStringLiteral("Allemand"));
    // A key without a translation comes back unchanged.
    EXPECT_EQ(text("Localizable", "No such key"), QStringLiteral("No such key"));
    scheduler.advance(0.5);
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages.first().startsWith(QStringLiteral("La langue a été modifiée.")));

    languages.apply(Language::traditionalChinese);
    EXPECT_EQ(text("RestartAlert", "Need Restart"), QStringLiteral("需要重新啟動"));
}

// Qt's own words (its file chooser's) speak the chosen language too, from Qt's tables.
TEST_F(LanguageSwitchTest, QtsOwnWordsSpeakTheChosenLanguage)
{
    auto& languages = makeSwitch({QStringLiteral("en-US")});
    languages.installAtLaunch();
    EXPECT_EQ(text("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    const struct {
        Language language;
        const char* lookIn;
    } cases[] = {
        {Language::german, "Suchen in:"},
        {Language::french, "Voir dans :"},
        {Language::japanese, "アドレス:"},
        {Language::simplifiedChinese, "查找范围："},
        {Language::traditionalChinese, "尋找於："},
    };
    for (const auto& each : cases) {
        languages.apply(each.language);
        EXPECT_EQ(text("QFileDialog", "Look in:"), QString::fromUtf8(each.lookIn)) << languages.installedCode().toStdString();
        // The program's own table is asked first.
        EXPECT_NE(text("RestartAlert", "Exit"), QStringLiteral("Exit")) << languages.installedCode().toStdString();
    }
    languages.apply(Language::english);
    EXPECT_EQ(text("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

TEST_F(LanguageSwitchTest, FollowSystemRemovesTheOwnChoiceAndTakesTheSystemsLanguage)
{
    defaults.setValue(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("ja")});
    auto& languages = makeSwitch({QStringLiteral("de-DE"), QStringLiteral("en-US")});
    languages.installAtLaunch();
    EXPECT_EQ(languages.installedCode(), QStringLiteral("ja"));

    languages.apply(Language::system);
    EXPECT_FALSE(defaults.contains(QStringLiteral("AppleLanguages")));
    EXPECT_EQ(languages.installedCode(), QStringLiteral("de"));
    EXPECT_EQ(Languages::title(Language::english), QStringLiteral("Englisch"));
    scheduler.advance(0.5);
    EXPECT_EQ(prompt.messages.size(), 1);

    // Already following the system: nothing to do, no second offer.
    languages.apply(Language::system);
    scheduler.advance(1);
    EXPECT_EQ(prompt.messages.size(), 1);
}

TEST_F(LanguageSwitchTest, LaunchFollowsTheSystemWithoutAnOwnChoice)
{
    const struct {
        QStringList system;
        const char* code;
    } cases[] = {
        {{QStringLiteral("fr-CA")}, "fr"},
        {{QStringLiteral("zh-HK")}, "zh-Hant"},
        {{QStringLiteral("pt-PT"), QStringLiteral("ja-JP")}, "ja"},
        {{QStringLiteral("ko-KR")}, "en"},
    };
    for (const auto& [system, code] : cases) {
        auto& languages = makeSwitch(system);
        languages.installAtLaunch();
        EXPECT_EQ(languages.installedCode(), QLatin1String(code)) << system.join(',').toStdString();
        EXPECT_FALSE(defaults.contains(QStringLiteral("AppleLanguages")));
    }
    m_switch.reset();
    EXPECT_EQ(text("RestartAlert", "Exit"), QStringLiteral("Exit")); // the table left with its switch
}

// Dates and times speak the language of the texts, in the system's region: a German choice on an
// English desktop says "Dienstag", not "Tuesday", and a Spanish desktop, which has no table of its
// own, names them in English beside the English texts. A system that speaks the table's language
// keeps its own locale.
TEST_F(LanguageSwitchTest, DatesAndTimesSpeakTheLanguageOfTheTexts)
{
    const struct {
        QStringList own;
        const char* system;
        std::optional<QLocale::Language> language; // nothing: the system's locale stays
        QLocale::Script script = QLocale::AnyScript;
        QLocale::Territory territory = QLocale::AnyTerritory;
        const char* tuesday = "";
    } cases[] = {
        {{}, "en_US", std::nullopt},
        {{}, "C", std::nullopt},
        {{}, "en_GB", std::nullopt},
        {{}, "de_CH", std::nullopt},
        {{}, "zh_TW", std::nullopt},
        {{}, "nl_NL", QLocale::English, QLocale::LatinScript, QLocale::Netherlands, "Tuesday"},
        // Qt has no English for Spain: the language's own region.
        {{}, "es_ES", QLocale::English, QLocale::LatinScript, QLocale::UnitedStates, "Tuesday"},
        {{QStringLiteral("en")}, "es_ES", QLocale::English, QLocale::LatinScript, QLocale::UnitedStates, "Tuesday"},
        {{QStringLiteral("en")}, "en_GB", std::nullopt},
        {{QStringLiteral("de")}, "de_CH", std::nullopt},
        {{QStringLiteral("de")}, "en_US", QLocale::German, QLocale::LatinScript, QLocale::Germany, "Dienstag"},
        {{QStringLiteral("de")}, "C", QLocale::German, QLocale::LatinScript, QLocale::Germany, "Dienstag"},
        {{QStringLiteral("fr")}, "en_US", QLocale::French, QLocale::LatinScript, QLocale::France, "mardi"},
        {{QStringLiteral("fr")}, "de_CH", QLocale::French, QLocale::LatinScript, QLocale::Switzerland, "mardi"},
        {{QStringLiteral("ja")}, "en_US", QLocale::Japanese, QLocale::JapaneseScript, QLocale::Japan, "火曜日"},
        {{QStringLiteral("zh-Hant")}, "en_US", QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan, "星期二"},
        {{QStringLiteral("zh-Hant")}, "zh_CN", QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan, "星期二"},
        {{QStringLiteral("zh-Hans")}, "en_US", QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China, "星期二"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.own.join(',').toStdString() + " on " + c.system);
        const QLocale system(QString::fromLatin1(c.system));
        auto& languages = makeSwitchOn(system, c.own);
        const std::optional<QLocale> own = languages.ownLocale(system);
        EXPECT_EQ(own.has_value(), c.language.has_value()) << (own ? own->name().toStdString() : "no locale");
        if (!own || !c.language)
            continue;
        EXPECT_EQ(own->language(), *c.language);
        EXPECT_EQ(own->script(), c.script);
        EXPECT_EQ(own->territory(), c.territory);
        EXPECT_EQ(own->dayName(2), QString::fromUtf8(c.tuesday));
    }
}

// What is the region's (the measurement system, the currency, the first day of the week) stays
// the system's while the texts, dates and numbers take the chosen language: Qt makes German of the
// United States German of Germany, which must not turn an American's miles into kilometres. A
// system without a region ("C") leaves them to the language's own region.
TEST_F(LanguageSwitchTest, TheRegionStaysTheSystemsWhateverTheLanguage)
{
    const struct {
        const char* system;
        QStringList own;
        QLocale::MeasurementSystem measurement;
        const char* currency;
        Qt::DayOfWeek firstDay;
    } cases[] = {
        {"en_US", {}, QLocale::ImperialUSSystem, "USD", Qt::Sunday},
        {"en_US", {QStringLiteral("de")}, QLocale::ImperialUSSystem, "USD", Qt::Sunday},
        {"en_US", {QStringLiteral("fr")}, QLocale::ImperialUSSystem, "USD", Qt::Sunday},
        {"en_US", {QStringLiteral("ja")}, QLocale::ImperialUSSystem, "USD", Qt::Sunday},
        {"en_US", {QStringLiteral("zh-Hant")}, QLocale::ImperialUSSystem, "USD", Qt::Sunday},
        {"en_GB", {QStringLiteral("de")}, QLocale::ImperialUKSystem, "GBP", Qt::Monday},
        {"en_GB", {QStringLiteral("zh-Hans")}, QLocale::ImperialUKSystem, "GBP", Qt::Monday},
        {"de_DE", {QStringLiteral("en")}, QLocale::MetricSystem, "EUR", Qt::Monday},
        {"de_CH", {QStringLiteral("fr")}, QLocale::MetricSystem, "CHF", Qt::Monday},
        {"ja_JP", {QStringLiteral("en")}, QLocale::MetricSystem, "JPY", Qt::Sunday},
        {"es_ES", {}, QLocale::MetricSystem, "EUR", Qt::Monday},
        {"C", {QStringLiteral("de")}, QLocale::MetricSystem, "EUR", Qt::Monday},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.own.join(',').toStdString() + " on " + c.system);
        const QLocale system(QString::fromLatin1(c.system));
        auto& languages = makeSwitchOn(system, c.own);
        // What the application makes its default locale at launch.
        const QLocale current = languages.ownLocale(system).value_or(system);
        const QLocale region = Region::locale(system, current);
        EXPECT_EQ(region.measurementSystem(), c.measurement);
        EXPECT_EQ(region.currencySymbol(QLocale::CurrencyIsoCode), QString::fromLatin1(c.currency));
        EXPECT_EQ(region.firstDayOfWeek(), c.firstDay);
    }
}

TEST_F(LanguageSwitchTest, ARepeatedChoiceReplacesThePendingOffer)
{
    auto& languages = makeSwitch({QStringLiteral("en-US")});
    languages.apply(Language::german);
    scheduler.advance(0.3);
    languages.apply(Language::japanese);
    scheduler.advance(0.3);
    EXPECT_TRUE(prompt.messages.isEmpty());
    scheduler.advance(0.3);
    EXPECT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(stored(), QStringList{QStringLiteral("ja")});
}

// Counted texts take the language's own plural forms, English ones included ("1 word", not "1 words").
TEST_F(LanguageSwitchTest, CountedTextsTakeEachLanguagesPluralForms)
{
    struct Case {
        QString system;
        int count;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("en-US"), 1, QStringLiteral("1 word")},
        {QStringLiteral("en-GB"), 2, QStringLiteral("2 words")},
        {QStringLiteral("de"), 1, QStringLiteral("1 Wort")},
        {QStringLiteral("de"), 5, QStringLiteral("5 Wörter")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system.toStdString() + " " + std::to_string(c.count));
        auto& languages = makeSwitch({c.system});
        languages.installAtLaunch();
        EXPECT_EQ(QCoreApplication::translate("QuickNotePage", "%n words", nullptr, c.count), c.expected);
    }
}
