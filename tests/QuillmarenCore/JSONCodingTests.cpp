#include "JSONCoding.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <type_traits>
#include <vector>

using namespace JSONCoding;

namespace {

struct Sample {
    QUuid id;
    QString name;
    std::optional<QString> note;
    Date when;
    std::int64_t count = 0;
    std::vector<QString> tags;

    Json toJson() const
    {
        return ObjectWriter()
            .field("id", id)
            .field("name", name)
            .optional("note", note)
            .field("when", when)
            .field("count", count)
            .field("tags", tags)
            .take();
    }
    static Sample fromJson(const Json& json)
    {
        ObjectReader reader(json);
        return Sample{reader.required<QUuid>("id"),       reader.required<QString>("name"),
                      reader.optional<QString>("note"),   reader.required<Date>("when"),
                      reader.required<std::int64_t>("count"), reader.required<std::vector<QString>>("tags")};
    }
    friend bool operator==(const Sample&, const Sample&) = default;
};

const QUuid sampleId = QUuid::fromString(QStringLiteral("e621e1f8-c36c-495a-93fc-0c247a3e6e5f"));

} // namespace

TEST(JSONCoding, RecordRoundTripLeavesAbsentOptionalsOut)
{
    const Sample sample{sampleId, QStringLiteral("a/b ü"), std::nullopt, Date{12.5}, 3, {QStringLiteral("x")}};
    const QByteArray bytes = encodeDocument(sample);
    const Json json = parse(bytes);
    EXPECT_FALSE(json.contains("note"));
    EXPECT_EQ(json["id"], "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_EQ(json["when"], 12.5);
    EXPECT_EQ(decodeDocument<Sample>(bytes), sample);

    Sample withNote = sample;
    withNote.note = QString();
    EXPECT_EQ(parse(encodeDocument(withNote))["note"], "");
    EXPECT_EQ(decodeDocument<Sample>(encodeDocument(withNote)), withNote);
}

TEST(JSONCoding, OutputIsCompactWithSlashesEscaped)
{
    const QByteArray bytes = encodeDocument(std::vector<QString>{QStringLiteral("a/b"), QStringLiteral("c")});
    EXPECT_EQ(bytes, QByteArray(R"(["a\/b","c"])"));
    EXPECT_EQ(decodeDocument<std::vector<QString>>(bytes), (std::vector<QString>{"a/b", "c"}));
}

TEST(JSONCoding, BareTopLevelValues)
{
    EXPECT_EQ(encodeDocument(QStringLiteral("shelf")), QByteArray(R"("shelf")"));
    EXPECT_EQ(decodeDocument<QString>("\"shelf\""), QStringLiteral("shelf"));
    EXPECT_EQ(encodeDocument(std::int64_t(86400)), QByteArray("86400"));
    EXPECT_EQ(decodeDocument<std::int64_t>("86400"), 86400);
    EXPECT_EQ(decodeDocument<bool>("true"), true);
    EXPECT_EQ(decodeDocument<double>("0.15"), 0.15);
}

TEST(JSONCoding, DatesKeepFractions)
{
    const Date date{789123456.123456789};
    EXPECT_EQ(decodeDocument<Date>(encodeDocument(date)), date);
    // The reference date is 2001-01-01 00:00:00 UTC.
    EXPECT_EQ(Date{0}.toDateTime().toString(Qt::ISODate), QStringLiteral("2001-01-01T00:00:00Z"));
    EXPECT_EQ(Date::fromUnixSeconds(978307200.0), Date{0});
}

TEST(JSONCoding, NonFiniteNumbersRefuseToEncode)
{
    for (double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(encodeDocument(value), EncodeError);
        EXPECT_THROW(encodeDocument(Date{value}), EncodeError);
        // Also when a record put the number into the tree by hand.
        Json raw = Json::object();
        raw["inner"] = Json::array({1, value});
        EXPECT_THROW(serialize(raw), EncodeError);
    }
}

TEST(JSONCoding, StrictTypes)
{
    struct Case {
        const char* json;
        bool decodesAsInteger;
        bool decodesAsText;
        bool decodesAsBool;
    };
    const Case cases[] = {
        {"5", true, false, false},       {"5.0", true, false, false},    {"5.5", false, false, false},
        {"\"5\"", false, true, false},   {"true", false, false, true},   {"null", false, false, false},
        {"[]", false, false, false},     {"1e300", false, false, false}, {"-9223372036854775808", true, false, false},
        {"9223372036854775808", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(tryDecodeDocument<std::int64_t>(c.json).has_value(), c.decodesAsInteger);
        EXPECT_EQ(tryDecodeDocument<QString>(c.json).has_value(), c.decodesAsText);
        EXPECT_EQ(tryDecodeDocument<bool>(c.json).has_value(), c.decodesAsBool);
    }
    EXPECT_EQ(decodeDocument<int>("7.0"), 7);
    EXPECT_FALSE(tryDecodeDocument<int>("3000000000").has_value());
    EXPECT_FALSE(tryDecodeDocument<std::uint32_t>("-1").has_value());
}

TEST(JSONCoding, MissingNullAndWrongKeys)
{
    const Json good = parse(encodeDocument(Sample{sampleId, "n", std::nullopt, Date{1}, 1, {}}));
    for (const char* key : {"id", "name", "when", "count", "tags"}) {
        SCOPED_TRACE(key);
        Json missing = good;
        missing.erase(key);
        EXPECT_THROW(Sample::fromJson(missing), DecodeError);
        Json null = good;
        null[key] = nullptr;
        EXPECT_THROW(Sample::fromJson(null), DecodeError);
    }
    Json nullNote = good;
    nullNote["note"] = nullptr;
    EXPECT_EQ(Sample::fromJson(nullNote).note, std::nullopt);
    Json wrongNote = good;
    wrongNote["note"] = 4;
    EXPECT_THROW(Sample::fromJson(wrongNote), DecodeError);
    Json extra = good;
    extra["unknown"] = "ignored";
    EXPECT_NO_THROW(Sample::fromJson(extra));
    EXPECT_THROW(Sample::fromJson(Json::array()), DecodeError);
}

TEST(JSONCoding, Uuids)
{
    EXPECT_EQ(uuidText(sampleId), QStringLiteral("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
    EXPECT_EQ(uuidText(QUuid()), QStringLiteral("00000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(uuidText(QUuid::fromString(QStringLiteral("ffffffff-ffff-ffff-ffff-ffffffffffff"))),
              QStringLiteral("FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF"));
    // Every hex digit in every place, as a general upper-casing writes it.
    for (int n = 0; n < 200; ++n) {
        const QUuid id = QUuid::createUuid();
        EXPECT_EQ(uuidText(id), id.toString(QUuid::WithoutBraces).toUpper());
    }
    EXPECT_EQ(parseUuid(QStringLiteral("e621e1f8-c36c-495a-93fc-0c247a3e6e5f")), sampleId);
    EXPECT_EQ(parseUuid(QStringLiteral("E621E1F8-C36C-495A-93FC-0C247A3E6E5F")), sampleId);
    for (const char* bad : {"", "{E621E1F8-C36C-495A-93FC-0C247A3E6E5F}", "E621E1F8C36C495A93FC0C247A3E6E5F",
                            "E621E1F8-C36C-495A-93FC-0C247A3E6E5", "G621E1F8-C36C-495A-93FC-0C247A3E6E5F"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseUuid(QString::fromLatin1(bad)).has_value());
    }
}

TEST(JSONCoding, BinaryDataIsBase64)
{
    const QByteArray data("\x00\x01\xfe\xff", 4);
    EXPECT_EQ(parse(encodeDocument(data)), "AAH+/w==");
    EXPECT_EQ(decodeDocument<QByteArray>(encodeDocument(data)), data);
    EXPECT_FALSE(tryDecodeDocument<QByteArray>("\"not base64!\"").has_value());
}

TEST(JSONCoding, MalformedInputFailsCleanly)
{
    for (const char* bad : {"", "{", "[1,]", "{\"a\":}", "nul", "\xff\xfe"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(parse(QByteArrayView(bad)), DecodeError);
    }
    // Hostile nesting is refused instead of overflowing the stack later; ordinary depth passes.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_THROW(parse(QByteArrayView(deep.data(), qsizetype(deep.size()))), DecodeError);
    const std::string fine = std::string(100, '[') + "\"[[[\"" + std::string(100, ']');
    EXPECT_NO_THROW(serialize(parse(QByteArrayView(fine.data(), qsizetype(fine.size())))));
}

TEST(JSONCoding, NothingButWhiteSpaceMayFollowTheValue)
{
    // A NUL byte ends the text for the tree's parser; what follows it must still count.
    const QByteArray nulAndGarbage("\"click\"\0GARBAGE", 15);
    for (const QByteArray& bad : {nulAndGarbage, QByteArray("\"click\" x"), QByteArray("[1]\0", 4)}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_THROW(decodeDocument<QString>(bad), DecodeError) << "a value read straight from text";
        EXPECT_THROW(decodeDocument<Sample>(bad), DecodeError) << "a record read through the tree";
        EXPECT_THROW(parse(bad), DecodeError);
    }
    EXPECT_EQ(decodeDocument<QString>(QByteArray("\"click\"\n \t")), QStringLiteral("click"));
}

TEST(JSONCoding, MapsAndSets)
{
    const std::map<QString, double> rates{{"EUR", 0.9}, {"JPY", 150.0}};
    using Rates = std::map<QString, double>;
    EXPECT_EQ(decodeDocument<Rates>(encodeDocument(rates)), rates);
    const std::set<QString> hashes{"a", "b"};
    EXPECT_EQ(decodeDocument<std::set<QString>>(encodeDocument(hashes)), hashes);
    EXPECT_EQ(parse(encodeDocument(std::set<QString>{})), Json::array());
}

// A stored text comes back as it was written, every character of it, through both readers, as a
// value and as a key: a byte-order mark at its start is a character there, not a marker to drop.
TEST(JSONCoding, TextsComeBackExactly)
{
    const QString texts[] = {
        QString(QChar(0xFEFF)),
        QChar(0xFEFF) + QStringLiteral("report.csv"),
        QStringLiteral("x") + QChar(0xFEFF),
        QString(QChar(0xFEFF)) + QChar(0xFEFF),
        QString::fromUtf16(u"a\0b", 3),
        QString::fromUtf16(u"\u2028\u2029\r\u000b\u0085"),
        QString::fromUtf16(u"e\u0301 \U0001F469\u200D\U0001F469\u200D\U0001F467 \U0001F1E9\U0001F1EA"),
        QString::fromUtf16(u"invoice\u202Efdp.exe \u05E9\u05DC\u05D5\u05DD"),
    };
    using Keyed = std::map<QString, std::int64_t>;
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QByteArray value = encodeDocument(text);
        EXPECT_EQ(decodeDocument<QString>(value), text);
        EXPECT_EQ(decode<QString>(parse(value)), text);
        const Keyed keyed{{text, 1}};
        const QByteArray object = encodeDocument(keyed);
        EXPECT_EQ(decodeDocument<Keyed>(object), keyed);
        EXPECT_EQ(decode<Keyed>(parse(object)), keyed);
    }
}

// Every container written as an array takes the same path: both forms agree, an element that
// fails names its index, and anything but an array is refused.
template <typename Container>
class JSONArrayContainers : public ::testing::Test {};
using ArrayContainers = ::testing::Types<std::vector<QString>, QList<QString>, std::set<QString>, QSet<QString>,
                                         std::vector<std::optional<std::int64_t>>, QList<Date>>;
TYPED_TEST_SUITE(JSONArrayContainers, ArrayContainers);

TYPED_TEST(JSONArrayContainers, RoundTripBothFormsAndErrors)
{
    using Container = TypeParam;
    using Element = typename Container::value_type;
    Container values;
    if constexpr (std::is_same_v<Element, QString>)
        values = Container{QStringLiteral("a/b"), QStringLiteral("ü"), QString()};
    else if constexpr (std::is_same_v<Element, Date>)
        values = Container{Date{0.5}, Date{-3}};
    else
        values = Container{std::int64_t(1), std::nullopt, std::int64_t(-7)};

    const QByteArray bytes = encodeDocument(values);
    EXPECT_EQ(bytes, serialize(encode(values))) << "written straight and through the tree alike";
    EXPECT_EQ(parse(bytes).size(), values.size());
    EXPECT_EQ(decodeDocument<Container>(bytes), values);
    EXPECT_EQ(decode<Container>(parse(bytes)), values);
    EXPECT_EQ(decodeDocument<Container>("[]"), Container{});

    const char* wrongElement = std::is_same_v<Element, QString> ? R"(["a",2])" : R"([1,"two"])";
    try {
        decodeDocument<Container>(wrongElement);
        ADD_FAILURE() << "an element of the wrong kind was accepted";
    } catch (const DecodeError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("[1]: expected ", 0), 0u) << error.what();
    }
    for (const char* notAnArray : {R"({"a":1})", "\"a\"", "null", "3"}) {
        SCOPED_TRACE(notAnArray);
        EXPECT_FALSE(tryDecodeDocument<Container>(notAnArray).has_value());
    }
}
