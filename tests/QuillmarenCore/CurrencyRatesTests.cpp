#include "CurrencyRates.hpp"

#include <gtest/gtest.h>

#include <ostream>

using namespace JSONCoding;

namespace {

const QByteArray goodBody = R"({"result":"success","provider":"x","base_code":"USD",
    "time_last_update_unix":1700000000.5,"rates":{"USD":1,"EUR":0.92,"JPY":149.6}})";

struct Refusal {
    const char* label;
    const char* body;
};

// The label becomes part of the test's name.
void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.label;
}

class CurrencyRatesRefusal : public testing::TestWithParam<Refusal> {};

} // namespace

TEST(CurrencyRates, DecodesTheServiceAnswer)
{
    const auto rates = CurrencyRates::decodeOpenER(goodBody);
    EXPECT_EQ(rates.base, "USD");
    EXPECT_EQ(rates.updatedAt, Date::fromUnixSeconds(1700000000.5));
    EXPECT_EQ(rates.rates, (std::map<QString, double>{{"USD", 1}, {"EUR", 0.92}, {"JPY", 149.6}}));
}

TEST(CurrencyRates, UnusableRatesPassThroughTheDecoder)
{
    const auto rates = CurrencyRates::decodeOpenER(
        R"({"result":"success","base_code":"USD","time_last_update_unix":0,"rates":{"AAA":0,"BBB":-1}})");
    EXPECT_EQ(rates.rates, (std::map<QString, double>{{"AAA", 0}, {"BBB", -1}}));
    EXPECT_EQ(rates.updatedAt, Date::fromUnixSeconds(0));
}

TEST(CurrencyRates, OnlyCurrencyCodesAreTakenFromTheAnswer)
{
    const auto rates = CurrencyRates::decodeOpenER(R"({"result":"success","base_code":"USD","time_last_update_unix":1,
        "rates":{"EUR":0.9,"<b>X</b>":2,"eur":3,"EURO":4,"":5,"ÄÖÜ":6,"E R":7}})");
    EXPECT_EQ(rates.rates, (std::map<QString, double>{{"EUR", 0.9}}));
}

TEST_P(CurrencyRatesRefusal, ThrowsFailed)
{
    try {
        CurrencyRates::decodeOpenER(QByteArray(GetParam().body));
        FAIL() << "decoded: " << GetParam().body;
    } catch (const CurrencyRates::DecodeError& error) {
        EXPECT_EQ(error, CurrencyRates::DecodeError(CurrencyRates::DecodeError::failed));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, CurrencyRatesRefusal,
    testing::Values(
        Refusal{"resultError", R"({"result":"error","base_code":"USD","time_last_update_unix":1,"rates":{"EUR":0.9}})"},
        Refusal{"resultCapitalised",
                R"({"result":"Success","base_code":"USD","time_last_update_unix":1,"rates":{"EUR":0.9}})"},
        Refusal{"emptyRates", R"({"result":"success","base_code":"USD","time_last_update_unix":1,"rates":{}})"},
        Refusal{"noUpdateTime", R"({"result":"success","base_code":"USD","rates":{"EUR":0.9}})"},
        Refusal{"noBase", R"({"result":"success","time_last_update_unix":1,"rates":{"EUR":0.9}})"},
        Refusal{"noResult", R"({"base_code":"USD","time_last_update_unix":1,"rates":{"EUR":0.9}})"},
        Refusal{"updateTimeAsText",
                R"({"result":"success","base_code":"USD","time_last_update_unix":"1","rates":{"EUR":0.9}})"},
        Refusal{"nullRate", R"({"result":"success","base_code":"USD","time_last_update_unix":1,"rates":{"EUR":null}})"},
        Refusal{"ratesAsArray", R"({"result":"success","base_code":"USD","time_last_update_unix":1,"rates":[0.9]})"},
        Refusal{"overflowingRate",
                R"({"result":"success","base_code":"USD","time_last_update_unix":1,"rates":{"EUR":1e999}})"},
        Refusal{"noCurrencyCodeAmongTheRates",
                R"({"result":"success","base_code":"USD","time_last_update_unix":1,"rates":{"usd":1,"<i>":2}})"},
        Refusal{"baseNoCurrencyCode",
                R"({"result":"success","base_code":"<b>US</b>","time_last_update_unix":1,"rates":{"EUR":0.9}})"},
        Refusal{"serviceError", R"({"result":"error","error-type":"invalid-key"})"}, Refusal{"array", "[]"},
        Refusal{"empty", ""}, Refusal{"html", "<html>busy</html>"},
        Refusal{"truncated", R"({"result":"success","base_code":"USD","time_last_update_unix":1,"rates":{"EUR":0.9})"}));

TEST(CurrencyRates, StoredFormRoundTrips)
{
    const CurrencyRates rates{"USD", Date::fromUnixSeconds(0), {{"EUR", 0.9}, {"GBP", 0.8}}};
    const Json json = parse(encodeDocument(rates));
    EXPECT_EQ(json["base"], "USD");
    // Dates are stored against 2001-01-01, so the Unix epoch is negative.
    EXPECT_EQ(json["updatedAt"], -978307200.0);
    EXPECT_EQ(json["rates"], Json({{"EUR", 0.9}, {"GBP", 0.8}}));
    EXPECT_EQ(decodeDocument<CurrencyRates>(encodeDocument(rates)), rates);

    EXPECT_THROW(decodeDocument<CurrencyRates>(R"({"base":"USD","rates":{}})"), JSONCoding::DecodeError);
    EXPECT_THROW(decodeDocument<CurrencyRates>(R"({"base":"USD","updatedAt":0})"), JSONCoding::DecodeError);
}

TEST(CurrencyRates, EqualityComparesEveryRate)
{
    const CurrencyRates a{"USD", Date{5}, {{"EUR", 0.9}, {"GBP", 0.8}}};
    CurrencyRates b = a;
    EXPECT_EQ(a, b);
    b.rates["GBP"] = 0.81;
    EXPECT_NE(a, b);
    b = a;
    b.rates.erase("GBP");
    EXPECT_NE(a, b);
    b = a;
    b.updatedAt = Date{6};
    EXPECT_NE(a, b);
}
