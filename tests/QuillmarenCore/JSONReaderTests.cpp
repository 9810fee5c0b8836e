// The direct reader may refuse more than the tree (decodeDocument then asks the tree), but what it
// accepts it must read exactly as the tree does; and it must accept our own documents, or reading
// them is silently slow again.

#include "ClipboardFixtures.hpp"
#include "ClipboardHistory.hpp"
#include "JSONCoding.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace JSONCoding;
using namespace ClipboardFixtures;

namespace {

template <typename T>
std::optional<T> readDirectly(QByteArrayView bytes)
{
    try {
        Reader reader(bytes);
        T value = Coder<T>::read(reader);
        reader.finish();
        return value;
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

template <typename T>
std::optional<T> readThroughTree(QByteArrayView bytes)
{
    try {
        return Coder<T>::decode(parse(bytes));
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

enum class Direct { reads, leavesToTree };

// Checks one document both ways; returns the tree's answer.
template <typename T>
std::optional<T> expectAgreement(QByteArrayView bytes, Direct direct)
{
    const std::optional<T> tree = readThroughTree<T>(bytes);
    const std::optional<T> fast = readDirectly<T>(bytes);
    EXPECT_EQ(fast.has_value(), direct == Direct::reads);
    if (fast) {
        EXPECT_EQ(fast, tree);
    }
    EXPECT_EQ(tryDecodeDocument<T>(bytes), tree);
    return tree;
}

QByteArrayView view(const std::string& text)
{
    return QByteArrayView(text.data(), qsizetype(text.size()));
}

} // namespace

TEST(JSONReader, StringsAgreeWithTheTree)
{
    struct Case {
        std::string json;
        Direct direct;
        bool valid;
    };
    const Case cases[] = {
        {R"("plain")", Direct::reads, true},
        {R"("")", Direct::reads, true},
        {R"("a\/b\\c\"d")", Direct::reads, true},
        {R"("\b\f\n\r\t")", Direct::reads, true},
        {R"("\u00e9\u00C9\u6771")", Direct::reads, true},
        {R"("\ud83d\ude00 and 😀")", Direct::reads, true},
        {R"("\u0000 nul")", Direct::reads, true},
        {"\"caf\xc3\xa9 \xe6\x9d\xb1 \xf0\x9f\x98\x80\"", Direct::reads, true},
        {"\"\xef\xbb\xbf" "bom\"", Direct::reads, true},
        {R"("\ufeffbom")", Direct::reads, true},
        {"  \"spaced\"\r\n\t ", Direct::reads, true},
        // What the tree refuses.
        {R"("\ud800")", Direct::leavesToTree, false},
        {R"("\ud800\u0041")", Direct::leavesToTree, false},
        {R"("\udc00")", Direct::leavesToTree, false},
        {R"("\x")", Direct::leavesToTree, false},
        {R"("\u12")", Direct::leavesToTree, false},
        {"\"tab\there\"", Direct::leavesToTree, false},
        {"\"\xc0\x80\"", Direct::leavesToTree, false},         // overlong
        {"\"\xed\xa0\x80\"", Direct::leavesToTree, false},     // an encoded surrogate
        {"\"\xf4\x90\x80\x80\"", Direct::leavesToTree, false}, // above U+10FFFF
        {"\"\xe2\x82\"", Direct::leavesToTree, false},         // cut short
        {"\"\x80\"", Direct::leavesToTree, false},
        {"\"open", Direct::leavesToTree, false},
        {R"("a" "b")", Direct::leavesToTree, false},
        {R"(5)", Direct::leavesToTree, false},
        {"", Direct::leavesToTree, false},
        // The tree skips a byte order mark before the document.
        {"\xef\xbb\xbf\"x\"", Direct::leavesToTree, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(expectAgreement<QString>(view(c.json), c.direct).has_value(), c.valid);
        expectAgreement<std::string>(view(c.json), c.direct);
    }
}

TEST(JSONReader, LongStringsAgreeWhereverTheSpecialByteFalls)
{
    // Plain runs are scanned a word at a time: put each kind of byte that ends a run at every
    // offset within a word, and past it.
    struct Special {
        const char* bytes;
        bool valid;
    };
    const Special specials[] = {{"\\n", true},   {"\\u00e9", true},  {"\\/", true},     {"\xc3\xa9", true},
                                {"\xf0\x9f\x98\x80", true}, {"\x7f", true}, {"\t", false}, {"\x01", false},
                                {"\xc0\x80", false},   {"\xff", false},    {"\\q", false}, {"\"x", false}};
    for (const auto& special : specials) {
        for (int offset = 0; offset < 20; ++offset) {
            const std::string json = "\"" + std::string(std::size_t(offset), 'a') + special.bytes + "bbbbbbbbbbbbbbbb\"";
            SCOPED_TRACE(json);
            const auto text = expectAgreement<QString>(view(json), special.valid ? Direct::reads : Direct::leavesToTree);
            EXPECT_EQ(text.has_value(), special.valid);
        }
    }
}

TEST(JSONReader, NumbersAgreeWithTheTree)
{
    struct Case {
        const char* json;
        Direct asInteger;
        Direct asNumber;
    };
    const Case cases[] = {
        {"5", Direct::reads, Direct::reads},
        {"-0", Direct::reads, Direct::reads},
        {"5.0", Direct::reads, Direct::reads},
        {"5.5", Direct::leavesToTree, Direct::reads},
        {"1e2", Direct::reads, Direct::reads},
        {"-1.25E-2", Direct::leavesToTree, Direct::reads},
        {"9223372036854775807", Direct::reads, Direct::reads},
        {"-9223372036854775808", Direct::reads, Direct::reads},
        {"9223372036854775808", Direct::leavesToTree, Direct::reads},
        {"18446744073709551616", Direct::leavesToTree, Direct::leavesToTree}, // the tree makes it a double
        {"1e400", Direct::leavesToTree, Direct::leavesToTree},               // the tree refuses the overflow
        {"0.1", Direct::leavesToTree, Direct::reads},
        {"789123456.123456789", Direct::leavesToTree, Direct::reads},
        {"01", Direct::leavesToTree, Direct::leavesToTree},
        {"-", Direct::leavesToTree, Direct::leavesToTree},
        {"1.", Direct::leavesToTree, Direct::leavesToTree},
        {".5", Direct::leavesToTree, Direct::leavesToTree},
        {"1e", Direct::leavesToTree, Direct::leavesToTree},
        {"+1", Direct::leavesToTree, Direct::leavesToTree},
        {"NaN", Direct::leavesToTree, Direct::leavesToTree},
        {"1 2", Direct::leavesToTree, Direct::leavesToTree},
        {"true", Direct::leavesToTree, Direct::leavesToTree},
        {"\"1\"", Direct::leavesToTree, Direct::leavesToTree},
        {"null", Direct::leavesToTree, Direct::leavesToTree},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        expectAgreement<std::int64_t>(c.json, c.asInteger);
        expectAgreement<double>(c.json, c.asNumber);
    }
    // Out of the direct reader's range, the tree still answers.
    EXPECT_THROW(decodeDocument<double>("1e400"), DecodeError);
    EXPECT_EQ(decodeDocument<double>("18446744073709551616"), 18446744073709551616.0);
    EXPECT_EQ(expectAgreement<bool>("false", Direct::reads), false);
    EXPECT_EQ(expectAgreement<std::uint32_t>("4294967295", Direct::reads), 4294967295u);
    expectAgreement<std::uint32_t>("-1", Direct::leavesToTree);
}

TEST(JSONReader, StructureAgreesWithTheTree)
{
    using Strings = std::vector<QString>;
    struct Case {
        const char* json;
        Direct direct;
    };
    const Case cases[] = {
        {"[]", Direct::reads},       {" [ \"a\" , \"b\" ] ", Direct::reads}, {"[\"a\",]", Direct::leavesToTree},
        {"[,\"a\"]", Direct::leavesToTree}, {"[\"a\" \"b\"]", Direct::leavesToTree}, {"[\"a\"", Direct::leavesToTree},
        {"[\"a\"]]", Direct::leavesToTree}, {"{}", Direct::leavesToTree}, {"[null]", Direct::leavesToTree},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        expectAgreement<Strings>(c.json, c.direct);
        expectAgreement<QSet<QString>>(c.json, c.direct);
    }
    using Optionals = std::vector<std::optional<int>>;
    EXPECT_EQ(expectAgreement<Optionals>("[1,null,2]", Direct::reads), (Optionals{1, std::nullopt, 2}));
    using Map = std::map<QString, int>;
    EXPECT_EQ(expectAgreement<Map>(R"({"b":1,"a\/":2})", Direct::reads), (Map{{"b", 1}, {"a/", 2}}));
    // The tree keeps the last of repeated keys.
    EXPECT_EQ(expectAgreement<Map>(R"({"a":1,"a":2})", Direct::leavesToTree), (Map{{"a", 2}}));
    expectAgreement<Map>(R"({"a":1,})", Direct::leavesToTree);
    expectAgreement<Map>(R"({"a" 1})", Direct::leavesToTree);
}

TEST(JSONReader, ClipsAgreeWithTheTree)
{
    const QUuid id = QUuid::fromString(QStringLiteral("e621e1f8-c36c-495a-93fc-0c247a3e6e5f"));
    const std::string base = R"("id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","kind":"text","filePaths":[],)"
                             R"("contentHash":"h","copiedAt":12.5)";
    struct Case {
        const char* name;
        std::string json;
        Direct direct;
        std::optional<QString> text; // of the clip the tree reads; nothing when it refuses
    };
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    const std::string nested = std::string(100, '[') + "{\"x\":[1,\"]\"]}" + std::string(100, ']');
    const Case cases[] = {
        {"plain", "{" + base + R"(,"text":"t"})", Direct::reads, "t"},
        {"null optional", "{" + base + R"(,"text":null})", Direct::reads, std::nullopt},
        {"keys in any order", R"({"text":"t",)" + base + "}", Direct::reads, "t"},
        {"escaped key", "{" + base + R"(,"\u0074ext":"t"})", Direct::reads, "t"},
        {"unknown keys skipped",
         "{" + base + R"(,"extra":{"a":[1,2.5,true,false,null,"s",{}]},"more":-1e5,"text":"t"})", Direct::reads,
         "t"},
        {"unknown key nested deep but within the limit", "{" + base + R"(,"extra":)" + nested + "}", Direct::reads,
         std::nullopt},
        {"lower-case identifier", "{" + base + R"(,"id":"e621e1f8-c36c-495a-93fc-0c247a3e6e5f"})",
         Direct::leavesToTree, std::nullopt},
        {"repeated key, last wins", "{" + base + R"(,"text":"first","text":"second"})", Direct::leavesToTree,
         "second"},
        {"null then value", "{" + base + R"(,"text":null,"text":"second"})", Direct::reads, "second"},
        {"value then null", "{" + base + R"(,"text":"first","text":null})", Direct::leavesToTree, std::nullopt},
        {"unknown kind", "{" + base + R"(,"kind":"sound"})", Direct::leavesToTree, std::nullopt},
        {"missing copy time", R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","kind":"text","filePaths":[],)"
                              R"("contentHash":"h"})",
         Direct::leavesToTree, std::nullopt},
        {"null required", "{" + base + R"(,"contentHash":null})", Direct::leavesToTree, std::nullopt},
        {"text of the wrong kind", "{" + base + R"(,"text":5})", Direct::leavesToTree, std::nullopt},
        {"nested too deeply in an unknown key", "{" + base + R"(,"extra":)" + deep + "}", Direct::leavesToTree,
         std::nullopt},
        {"trailing text", "{" + base + "} x", Direct::leavesToTree, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = expectAgreement<ClipboardItem>(view(c.json), c.direct);
        if (clip && c.text) {
            EXPECT_EQ(clip->text(), c.text);
        }
    }
    // The documents that do read, read fully.
    const auto clip = decodeDocument<ClipboardItem>(view("{" + base + R"(,"text":"t","sourceApp":"s"})"));
    EXPECT_EQ(clip.id(), id);
    EXPECT_EQ(clip.copiedAt(), Date{12.5});
    EXPECT_EQ(clip.sourceApp(), QStringLiteral("s"));
}

TEST(JSONReader, ReadsOurOwnDocumentsDirectly)
{
    ClipboardItem withOCR = imageClip("png", QStringLiteral("A.png"), 3);
    withOCR.setOCRText(QStringLiteral("seen\ttext/é"));
    const QList<ClipboardItem> clips{
        textClip(QStringLiteral("line\n\"two\" \\ 😀 \u0001"), 789123456.123456789),
        linkClip(QStringLiteral("https://example.com/a?b=c"), -1),
        withOCR,
        fileClip({QStringLiteral("/home/ann/東京.pdf")}, 4),
    };
    for (const auto& pins :
         {std::optional<QSet<QString>>(), std::optional<QSet<QString>>(QSet<QString>{clips[1].contentHash()})}) {
        const ClipboardHistory history(clips, 50, pins);
        const QByteArray bytes = encodeDocument(history);
        EXPECT_EQ(readDirectly<ClipboardHistory>(bytes), history);
        EXPECT_EQ(decodeDocument<ClipboardHistory>(bytes), history);
    }
    const QByteArray binary("\x00\xff/+", 4);
    EXPECT_EQ(readDirectly<QByteArray>(encodeDocument(binary)), binary);
    EXPECT_EQ(readDirectly<QByteArray>("\"not base64!\""), std::nullopt);
}
