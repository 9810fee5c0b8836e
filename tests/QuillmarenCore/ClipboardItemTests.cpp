#include "ClipboardItem.hpp"

#include "ClipboardFixtures.hpp"

#include <gtest/gtest.h>

using namespace ClipboardFixtures;
using namespace JSONCoding;
using Kind = ClipboardItem::Kind;

TEST(ClipboardItem, KindRawValues)
{
    const std::pair<Kind, const char*> raw[] = {
        {Kind::text, "text"}, {Kind::link, "link"}, {Kind::image, "image"}, {Kind::file, "file"}};
    for (const auto& [kind, value] : raw) {
        EXPECT_EQ(ClipboardItem::rawValue(kind), QLatin1String(value));
        EXPECT_EQ(ClipboardItem::kindFromRawValue(QString::fromLatin1(value)), kind);
    }
    for (const char* other : {"Text", "LINK", "url", "", " text", "files"})
        EXPECT_EQ(ClipboardItem::kindFromRawValue(QString::fromLatin1(other)), std::nullopt) << other;
}

TEST(ClipboardItem, Title)
{
    struct Case {
        const char* name;
        ClipboardItem item;
        QString title;
    };
    const ClipboardItem absentText = changed(textClip(QString()), [](Fields& f) { f.text.reset(); });
    const Case cases[] = {
        {"first line", textClip(QStringLiteral("first\nsecond")), QStringLiteral("first")},
        {"two empty lines first", textClip(QStringLiteral("\n\nthird\nfourth")), QStringLiteral("third")},
        {"crlf lines", textClip(QStringLiteral("\r\n\r\nthird\r\n")), QStringLiteral("third")},
        {"other line breaks", textClip(QStringLiteral("\u2028\u2029\u0085\v\f\rlast")), QStringLiteral("last")},
        {"lines are not trimmed", textClip(QStringLiteral("\n  indented  \nnext")), QStringLiteral("  indented  ")},
        {"only line breaks", textClip(QStringLiteral("\n\r\n")), QString()},
        {"absent text", absentText, QString()},
        {"link", linkClip(QStringLiteral("https://example.com\n")), QStringLiteral("https://example.com")},
        {"image", imageClip("png", QStringLiteral("a.png")), QStringLiteral("Image")},
        {"files in two folders",
         fileClip({QStringLiteral("/home/ann/Documents/report.pdf"), QStringLiteral("/tmp/photos/")}),
         QStringLiteral("report.pdf, photos")},
        {"relative path", fileClip({QStringLiteral("notes.txt")}), QStringLiteral("notes.txt")},
        {"no files", fileClip({}), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.item.title(), c.title) << c.name;
}

TEST(ClipboardItem, OnlyTextClipsAreSecret)
{
    const QString key = fakeApiKey();
    EXPECT_TRUE(textClip(key).isSecret());
    EXPECT_FALSE(textClip(QStringLiteral("shopping list")).isSecret());
    EXPECT_FALSE(linkClip(QStringLiteral("https://example.com/?k=") + key).isSecret());
    // Even with a text, only the text kind counts.
    EXPECT_FALSE(changed(fileClip({QStringLiteral("/tmp/") + key}), [&](Fields& f) { f.text = key; }).isSecret());
    EXPECT_FALSE(changed(textClip(key), [](Fields& f) { f.text.reset(); }).isSecret());

    // The remembered answer travels with copies and is no part of equality.
    const ClipboardItem checked = textClip(key);
    ASSERT_TRUE(checked.isSecret());
    const ClipboardItem copy = checked;
    ClipboardItem assigned = textClip(QStringLiteral("other"));
    EXPECT_FALSE(assigned.isSecret());
    assigned = copy;
    EXPECT_TRUE(copy.isSecret());
    EXPECT_TRUE(assigned.isSecret());
    EXPECT_EQ(changed(checked, [](Fields&) {}), checked);
}

TEST(ClipboardItem, EqualityAndHashCoverEveryField)
{
    const ClipboardItem base{QUuid::createUuid(), Kind::text,      QStringLiteral("t"), {QStringLiteral("/p")},
                             QStringLiteral("i.png"), QStringLiteral("h"), Date{1}, QStringLiteral("app"),
                             QStringLiteral("ocr")};
    EXPECT_EQ(base, base);
    EXPECT_EQ(qHash(base), qHash(ClipboardItem(base)));
    const std::function<void(Fields&)> changes[] = {
        [](Fields& f) { f.id = QUuid::createUuid(); },
        [](Fields& f) { f.kind = Kind::link; },
        [](Fields& f) { f.text.reset(); },
        [](Fields& f) { f.text = QString(); },
        [](Fields& f) { f.filePaths.append(QStringLiteral("/q")); },
        [](Fields& f) { f.imageFileName.reset(); },
        [](Fields& f) { f.contentHash = QStringLiteral("g"); },
        [](Fields& f) { f.copiedAt = Date{2}; },
        [](Fields& f) { f.sourceApp.reset(); },
        [](Fields& f) { f.ocrText = QStringLiteral("OCR"); },
    };
    for (const auto& change : changes) {
        const ClipboardItem other = changed(base, change);
        EXPECT_NE(other, base);
        EXPECT_NE(qHash(other), qHash(base));
    }
}

TEST(ClipboardItem, CopiesAreValuesOfTheirOwn)
{
    const ClipboardItem original = imageClip("png", QStringLiteral("a.png"));
    ClipboardItem copy = original;
    copy.setOCRText(QStringLiteral("Invoice"));
    copy.setCopiedAt(original.copiedAt().adding(60));
    EXPECT_EQ(original.ocrText(), std::nullopt) << "changing a copy leaves the original alone";
    EXPECT_NE(original.copiedAt(), copy.copiedAt());
    EXPECT_EQ(copy.ocrText(), QStringLiteral("Invoice"));

    ClipboardItem kept = textClip(QStringLiteral("the whole text"));
    const ClipboardItem before = kept;
    kept.keepTextInFile(QStringLiteral("T.txt"), QStringLiteral("the"), true);
    EXPECT_EQ(before.text(), QStringLiteral("the whole text"));
    EXPECT_EQ(before.textFileName(), std::nullopt);
    EXPECT_TRUE(kept.isSecret());
    EXPECT_FALSE(before.isSecret()) << "the remembered answer of one record is not the other's";

    // A moved-from clip is still a whole clip, never an empty shell.
    ClipboardItem source = textClip(QStringLiteral("moved"));
    const ClipboardItem target = std::move(source);
    EXPECT_EQ(source.text(), QStringLiteral("moved"));
    EXPECT_EQ(target, source);
    ClipboardItem assigned = textClip(QStringLiteral("other"));
    assigned = std::move(source);
    EXPECT_EQ(assigned.text(), QStringLiteral("moved"));
    EXPECT_TRUE(source.text().has_value());
    EXPECT_EQ(ClipboardItem().kind(), Kind::text);
    EXPECT_EQ(ClipboardItem().text(), std::nullopt);
}

TEST(ClipboardItem, JsonLeavesAbsentOptionalsOut)
{
    const ClipboardItem clip = fileClip({QStringLiteral("/a/b c.txt")}, 12.25);
    const Json json = parse(encodeDocument(clip));
    EXPECT_EQ(json["id"], uuidText(clip.id()).toStdString());
    EXPECT_EQ(json["kind"], "file");
    EXPECT_EQ(json["filePaths"], Json::array({"/a/b c.txt"}));
    EXPECT_EQ(json["contentHash"], clip.contentHash().toStdString());
    EXPECT_EQ(json["copiedAt"], 12.25);
    for (const char* key : {"text", "imageFileName", "sourceApp", "ocrText"})
        EXPECT_FALSE(json.contains(key)) << key;
    EXPECT_EQ(decodeDocument<ClipboardItem>(encodeDocument(clip)), clip);

    const ClipboardItem full = changed(imageClip("png", QStringLiteral("x.png"), 3), [](Fields& f) {
        f.text = QString();
        f.sourceApp = QStringLiteral("org.gnome.Loupe");
        f.ocrText = QStringLiteral("Total 12 €");
    });
    const Json fullJson = parse(encodeDocument(full));
    EXPECT_EQ(fullJson["text"], "");
    EXPECT_EQ(fullJson["imageFileName"], "x.png");
    EXPECT_EQ(decodeDocument<ClipboardItem>(encodeDocument(full)), full);
}

TEST(ClipboardItem, JsonReading)
{
    const Json valid = {{"id", "E621E1F8-C36C-495A-93FC-0C247A3E6E5F"},
                        {"kind", "text"},
                        {"text", "hello"},
                        {"filePaths", Json::array()},
                        {"contentHash", "abc"},
                        {"copiedAt", 5},
                        {"extra", "ignored"}};
    const ClipboardItem read = decode<ClipboardItem>(valid);
    EXPECT_EQ(read.text(), QStringLiteral("hello"));
    EXPECT_EQ(read.copiedAt(), Date{5});

    // Null optional values read as absent.
    Json nulls = valid;
    for (const char* key : {"text", "imageFileName", "sourceApp", "ocrText"})
        nulls[key] = nullptr;
    const ClipboardItem absent = decode<ClipboardItem>(nulls);
    EXPECT_FALSE(absent.text() || absent.imageFileName() || absent.sourceApp() || absent.ocrText());

    const std::function<void(Json&)> breakages[] = {
        [](Json& j) { j.erase("id"); },          [](Json& j) { j["id"] = nullptr; },
        [](Json& j) { j["id"] = "not-a-uuid"; }, [](Json& j) { j.erase("kind"); },
        [](Json& j) { j["kind"] = nullptr; },    [](Json& j) { j["kind"] = "url"; },
        [](Json& j) { j["kind"] = "Text"; },     [](Json& j) { j.erase("filePaths"); },
        [](Json& j) { j["filePaths"] = nullptr; }, [](Json& j) { j["filePaths"] = "/a"; },
        [](Json& j) { j.erase("contentHash"); }, [](Json& j) { j["contentHash"] = nullptr; },
        [](Json& j) { j.erase("copiedAt"); },    [](Json& j) { j["copiedAt"] = "yesterday"; },
        [](Json& j) { j["text"] = 7; },
    };
    for (const auto& breakage : breakages) {
        Json broken = valid;
        breakage(broken);
        EXPECT_THROW(decode<ClipboardItem>(broken), DecodeError) << broken.dump();
    }
}
