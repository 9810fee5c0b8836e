// The direct writer must give exactly the bytes of serializing the tree of the same value.

#include "ClipboardFixtures.hpp"
#include "ClipboardHistory.hpp"
#include "JSONCoding.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace JSONCoding;
using namespace ClipboardFixtures;

namespace {

template <typename T>
QByteArray treeBytes(const T& value)
{
    return serialize(Coder<T>::encode(value));
}

QString units(std::initializer_list<char16_t> codes)
{
    QString text;
    for (const char16_t code : codes)
        text.append(QChar(code));
    return text;
}

QString allControlCharacters()
{
    QString text;
    for (char16_t code = 0; code < 0x20; ++code)
        text.append(QChar(code));
    return text + QChar(0x7F);
}

} // namespace

TEST(JSONWriter, StringsMatchTheTree)
{
    struct Case {
        const char* name;
        QString text;
        bool readsBack; // halves of surrogate pairs are not text and cannot come back
    };
    const Case cases[] = {
        {"empty", QString(), true},
        {"slashes", QStringLiteral("https://a/b//c\\d/"), true},
        {"quotes and backslashes", QStringLiteral("say \"hi\" \\ \\\" \""), true},
        {"control characters", allControlCharacters(), true},
        {"accents and CJK", QStringLiteral("café Grüße 東京 Ærø"), true},
        {"non-BMP", QStringLiteral("a 😀 b 𝄞"), true},
        {"byte order mark inside", QStringLiteral("x\uFEFFy"), true},
        {"line and paragraph separators", QStringLiteral("a\u2028b\u2029c"), true},
        {"last BMP character", units({0xFFFF, u'a', 0xE000}), true},
        {"long, with a pair across the writer's slices",
         QString(4095, u'a') + QStringLiteral("😀") + QString(5000, u'\n') + QStringLiteral("/é"), true},
        {"lone high surrogate", units({u'a', 0xD800, u'b'}), false},
        {"lone low surrogate", units({0xDC00, u'b'}), false},
        {"high surrogate at the end", units({u'a', 0xDBFF}), false},
        {"two highs then a low", units({0xD83D, 0xD83D, 0xDE00}), false},
        {"low before high", units({0xDE00, 0xD83D}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = encodeDocument(c.text);
        EXPECT_EQ(bytes, treeBytes(c.text));
        if (c.readsBack) {
            EXPECT_EQ(decodeDocument<QString>(bytes), c.text);
        }
        // In a container, where the writer places the commas.
        const QList<QString> list{c.text, c.text};
        EXPECT_EQ(encodeDocument(list), treeBytes(list));
    }
}

TEST(JSONWriter, ScalarsMatchTheTree)
{
    const std::vector<double> numbers{0.0,     -0.0,   1.0,    -1.5,   0.1,    12.25,     789123456.123456789,
                                      1e-7,    1e17,   1e300,  -2e-300, 5e-324, 123456789012345678.0,
                                      std::numeric_limits<double>::max()};
    for (const double number : numbers) {
        SCOPED_TRACE(number);
        EXPECT_EQ(encodeDocument(number), treeBytes(number));
        EXPECT_EQ(encodeDocument(Date{number}), treeBytes(Date{number}));
        EXPECT_EQ(decodeDocument<double>(encodeDocument(number)), number);
    }
    EXPECT_EQ(encodeDocument(1.5f), treeBytes(1.5f));
    EXPECT_EQ(encodeDocument(std::numeric_limits<std::int64_t>::min()),
              treeBytes(std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(encodeDocument(std::numeric_limits<std::uint64_t>::max()),
              treeBytes(std::numeric_limits<std::uint64_t>::max()));
    EXPECT_EQ(encodeDocument(true), "true");
    EXPECT_EQ(encodeDocument(std::vector<std::optional<int>>{1, std::nullopt, -3}), "[1,null,-3]");

    const QUuid id = QUuid::fromString(QStringLiteral("e621e1f8-c36c-495a-93fc-0c247a3e6e5f"));
    EXPECT_EQ(encodeDocument(id), treeBytes(id));
    const QByteArray binary("\xff\xff\xfe/?>", 6); // Base64 with slashes and pluses
    EXPECT_EQ(encodeDocument(binary), treeBytes(binary));
    const QSet<QString> set{QStringLiteral("a/b"), QStringLiteral("c"), QStringLiteral("d")};
    EXPECT_EQ(encodeDocument(set), treeBytes(set));
    const std::set<QString> ordered{QStringLiteral("b"), QStringLiteral("a")};
    EXPECT_EQ(encodeDocument(ordered), treeBytes(ordered));
}

TEST(JSONWriter, ClipsAndHistoriesMatchTheTree)
{
    ClipboardItem full = textClip(QStringLiteral("line\n\"two\"\t/path 😀"), 789123456.75);
    full.setOCRText(QStringLiteral("recognised é"));
    const QList<ClipboardItem> clips{
        textClip(QStringLiteral("a"), 1),
        linkClip(QStringLiteral("https://example.com/x?y=1"), -2.5),
        imageClip("png", QStringLiteral("E621E1F8.png"), 3),
        imageClip("png2", std::nullopt, 4),
        fileClip({QStringLiteral("/home/ann/a b.pdf"), QStringLiteral("/tmp/東京.txt")}, 5),
        ClipboardItem{QUuid::createUuid(), ClipboardItem::Kind::text, QString(), {}, QString(), QString(), Date{0},
                      QStringLiteral("org.gnome.TextEditor"), QString()},
        full,
    };
    for (const auto& clip : clips) {
        SCOPED_TRACE(ClipboardItem::rawValue(clip.kind()).toStdString());
        EXPECT_EQ(encodeDocument(clip), serialize(clip.toJson()));
    }
    const std::optional<QSet<QString>> pinVariants[] = {
        std::nullopt, QSet<QString>{}, QSet<QString>{clips[0].contentHash(), clips[4].contentHash()}};
    for (const auto& pins : pinVariants) {
        const ClipboardHistory history(clips, 100, pins);
        const QByteArray bytes = encodeDocument(history);
        EXPECT_EQ(bytes, serialize(history.toJson()));
        EXPECT_EQ(decodeDocument<ClipboardHistory>(bytes), history);
    }
    EXPECT_EQ(encodeDocument(ClipboardHistory()), serialize(ClipboardHistory().toJson()));
}

TEST(JSONWriter, NonFiniteNumbersInRecordsRefuseToEncode)
{
    ClipboardItem clip = textClip(QStringLiteral("a"));
    for (const double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        clip.setCopiedAt(Date{bad});
        EXPECT_THROW(encodeDocument(ClipboardHistory({clip}, 10)), EncodeError);
        EXPECT_THROW(encodeDocument(std::vector<double>{1.0, bad}), EncodeError);
    }
}

namespace {
struct Unordered {
    int a = 0;
    int b = 0;
    Json toJson() const { return ObjectWriter().field("a", a).field("b", b).take(); }
    static Unordered fromJson(const Json&) { return {}; }
    void write(Writer& writer) const { FieldWriter(writer).field("b", b).field("a", a).end(); }
};

// A record without a direct form, inside containers that have one.
struct TreeOnly {
    QString name;
    Json toJson() const { return ObjectWriter().field("name", name).take(); }
    static TreeOnly fromJson(const Json& json) { return {ObjectReader(json).required<QString>("name")}; }
    friend bool operator==(const TreeOnly&, const TreeOnly&) = default;
};
} // namespace

TEST(JSONWriter, FieldsOutOfKeyOrderAreAProgrammingError)
{
    // The tree would sort them; the direct form cannot, so it refuses instead of writing other bytes.
    EXPECT_THROW(encodeDocument(Unordered{}), std::logic_error);
}

TEST(JSONWriter, RecordsWithoutADirectFormGoThroughTheTree)
{
    const std::vector<TreeOnly> values{{QStringLiteral("a/b")}, {QStringLiteral("c")}};
    EXPECT_EQ(encodeDocument(values), treeBytes(values));
    EXPECT_EQ(decodeDocument<std::vector<TreeOnly>>(encodeDocument(values)), values);
    using Map = std::map<QString, int>;
    const Map map{{QStringLiteral("\uE000"), 1}, {QStringLiteral("😀"), 2}};
    EXPECT_EQ(encodeDocument(map), treeBytes(map));
    EXPECT_EQ(decodeDocument<Map>(encodeDocument(map)), map);
}
