#include "Language.hpp"

#include <gtest/gtest.h>

TEST(Language, RawValuesAndCodes)
{
    const auto& cases = Languages::allCases();
    ASSERT_EQ(cases.size(), 7u);
    EXPECT_EQ(cases.front(), Language::system);
    EXPECT_EQ(cases.back(), Language::french);
    for (const Language language : cases)
        EXPECT_EQ(Languages::fromRawValue(Languages::rawValue(language)), language);

    EXPECT_EQ(Languages::fromRawValue(QStringLiteral("Follow System")), Language::system);
    EXPECT_EQ(Languages::fromRawValue(QStringLiteral("follow system")), std::nullopt);
    EXPECT_EQ(Languages::fromRawValue(QStringLiteral("German ")), std::nullopt);
    EXPECT_EQ(Languages::fromRawValue(QString()), std::nullopt);

    EXPECT_EQ(Languages::code(Language::system), std::nullopt);
    EXPECT_EQ(Languages::code(Language::english), QStringLiteral("en"));
    EXPECT_EQ(Languages::code(Language::german), QStringLiteral("de"));
    EXPECT_EQ(Languages::code(Language::simplifiedChinese), QStringLiteral("zh-Hans"));
    EXPECT_EQ(Languages::code(Language::traditionalChinese), QStringLiteral("zh-Hant"));
    EXPECT_EQ(Languages::code(Language::japanese), QStringLiteral("ja"));
    EXPECT_EQ(Languages::code(Language::french), QStringLiteral("fr"));
}

TEST(Language, FollowingTheSystemTakesTheFirstPreferredLanguageWithATable)
{
    struct Case {
        QStringList preferred;
        const char* code;
    };
    const Case cases[] = {
        {{"de-DE", "en-US"}, "de"},     // a German system gets German
        {{"ja-JP"}, "ja"},
        {{"fr-CA"}, "fr"},              // French outside France is still French
        {{"fr-FR"}, "fr"},
        {{"en-US"}, "en"},
        {{"zh-CN"}, "zh-Hans"},
        {{"zh-Hans-CN"}, "zh-Hans"},
        {{"zh"}, "zh-Hans"},
        {{"zh-TW"}, "zh-Hant"},
        {{"zh-HK"}, "zh-Hant"},
        {{"zh-MO"}, "zh-Hant"},
        {{"zh-Hant-TW"}, "zh-Hant"},
        {{"pt-BR", "it-IT", "ja-JP"}, "ja"}, // languages without a table are passed over
        {{"pt-BR"}, "en"},
        {{"C"}, "en"},
        {{}, "en"},
    };
    for (const auto& [preferred, code] : cases)
        EXPECT_EQ(Languages::followSystemCode(preferred), QLatin1String(code)) << preferred.join(',').toStdString();
}

TEST(Language, CodesAsTheStoredRawValue)
{
    EXPECT_EQ(JSONCoding::serialize(JSONCoding::encode(Language::simplifiedChinese)), "\"Simplified Chinese\"");
    EXPECT_EQ(JSONCoding::decode<Language>(JSONCoding::Json("Follow System")), Language::system);
    EXPECT_THROW(JSONCoding::decode<Language>(JSONCoding::Json("german")), JSONCoding::DecodeError);
    EXPECT_THROW(JSONCoding::decode<Language>(JSONCoding::Json(3)), JSONCoding::DecodeError);
}
