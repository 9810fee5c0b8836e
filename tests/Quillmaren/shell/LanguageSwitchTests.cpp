#include "shell/LanguageSwitch.hpp"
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

// A language of the application's own names dates and times in that language (a German choice on
// an English desktop says "Dienstag", not "Tuesday"); following the system changes no locale.
TEST_F(LanguageSwitchTest, AnOwnLanguageGivesItsLocaleForDatesAndTimes)
{
    const struct {
        QStringList own;
        std::optional<QLocale::Language> language;
        QLocale::Script script = QLocale::AnyScript;
        const char* tuesday = "";
    } cases[] = {
        {{}, std::nullopt},
        {{QStringLiteral("de")}, QLocale::German, QLocale::LatinScript, "Dienstag"},
        {{QStringLiteral("fr")}, QLocale::French, QLocale::LatinScript, "mardi"},
        {{QStringLiteral("ja")}, QLocale::Japanese, QLocale::JapaneseScript, "火曜日"},
        {{QStringLiteral("zh-Hant")}, QLocale::Chinese, QLocale::TraditionalHanScript, "星期二"},
        {{QStringLiteral("zh-Hans")}, QLocale::Chinese, QLocale::SimplifiedHanScript, "星期二"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.own.join(',').toStdString());
        if (c.own.isEmpty())
            defaults.remove(QStringLiteral("AppleLanguages"));
        else
            defaults.setValue(QStringLiteral("AppleLanguages"), c.own);
        auto& languages = makeSwitch({QStringLiteral("en-US")});
        const std::optional<QLocale> own = languages.ownLocale();
        ASSERT_EQ(own.has_value(), c.language.has_value());
        if (!own)
            continue;
        EXPECT_EQ(own->language(), *c.language);
        EXPECT_EQ(own->script(), c.script);
        EXPECT_EQ(own->dayName(2), QString::fromUtf8(c.tuesday));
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
