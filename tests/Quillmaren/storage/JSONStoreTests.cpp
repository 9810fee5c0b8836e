#include "storage/JSONStore.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <sys/stat.h>

namespace {

// A small record with the kinds of value the stores hold: text, a date, a number, an optional.
struct Place {
    QString name;
    double latitude = 0;
    Date savedAt;
    std::optional<QString> country;

    bool operator==(const Place&) const = default;

    JSONCoding::Json toJson() const
    {
        return JSONCoding::ObjectWriter()
            .field("name", name)
            .field("latitude", latitude)
            .field("savedAt", savedAt)
            .optional("country", country)
            .take();
    }
    static Place fromJson(const JSONCoding::Json& json)
    {
        JSONCoding::ObjectReader reader(json);
        return Place{reader.required<QString>("name"), reader.required<double>("latitude"),
                     reader.required<Date>("savedAt"), reader.optional<QString>("country")};
    }
};

void putDocument(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

TEST(JSONStore, SaveCreatesPrivateFoldersAndFileAndLoadsTheSameValueBack)
{
    TemporaryHome home;
    const JSONStore<Place> store(QStringLiteral("Weather/place.json"));
    EXPECT_EQ(store.url(), App::supportDirectory() + "/Weather/place.json");
    EXPECT_FALSE(QFileInfo::exists(App::supportDirectory()));
    EXPECT_EQ(store.load(), std::nullopt);

    const Place place{QStringLiteral("Zürich / Kreis 1"), 47.3769, Date{757382400.125}, std::nullopt};
    EXPECT_TRUE(store.save(place));
    EXPECT_EQ(TestFiles::mode(store.url()), 0600);
    EXPECT_EQ(TestFiles::mode(App::supportDirectory() + "/Weather"), 0700);
    EXPECT_EQ(TestFiles::mode(App::supportDirectory()), 0700);
    EXPECT_EQ(store.load(), place);
    // The stored form is the coding layer's compact document, fractions of a second kept.
    EXPECT_EQ(JSONCoding::parse(TestFiles::read(store.url())),
              JSONCoding::Json::parse(R"({"name":"Zürich / Kreis 1","latitude":47.3769,"savedAt":757382400.125})"));
}

TEST(JSONStore, SaveTightensALooserExistingFile)
{
    TemporaryHome home;
    const JSONStore<std::vector<QString>> store(QStringLiteral("Emoji/recents.json"));
    putDocument(store.url(), "[\"x\"]");
    QFile::setPermissions(store.url(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    ASSERT_EQ(TestFiles::mode(store.url()), 0604);
    store.save({QStringLiteral("😀")});
    EXPECT_EQ(TestFiles::mode(store.url()), 0600);
    EXPECT_EQ(store.load(), std::vector<QString>{QStringLiteral("😀")});
}

TEST(JSONStore, AnUndecodableDocumentIsMovedAsideBeforeTheNextSave)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"array where an object belongs", "[]"},
        {"torn write", "{\"name\":\"Ber"},
        {"missing required key", "{\"name\":\"Bern\",\"latitude\":46.9}"},
        {"wrong kind of value", "{\"name\":1,\"latitude\":46.9,\"savedAt\":0}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryHome home;
        const JSONStore<Place> store(QStringLiteral("Weather/place.json"));
        putDocument(store.url(), c.bytes);
        EXPECT_EQ(store.load(), std::nullopt);
        EXPECT_FALSE(QFileInfo::exists(store.url()));
        EXPECT_EQ(TestFiles::read(store.url() + ".corrupt"), c.bytes);

        store.save(Place{QStringLiteral("Bern"), 46.9, Date{0}, QStringLiteral("CH")});
        EXPECT_EQ(TestFiles::read(store.url() + ".corrupt"), c.bytes);
        EXPECT_EQ(store.load()->country, QStringLiteral("CH"));
    }
}

TEST(JSONStore, AMissingFileLoadsAsNothingAndIsNotCreated)
{
    TemporaryHome home;
    const JSONStore<Place> store(QStringLiteral("Weather/place.json"));
    EXPECT_EQ(store.load(), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(store.url()));
    EXPECT_FALSE(QFileInfo::exists(store.url() + ".corrupt"));
}

TEST(JSONStore, AFailedSavePrintsOneLineAndKeepsTheOldFile)
{
    TemporaryHome home;
    const JSONStore<Place> store(QStringLiteral("Weather/place.json"));
    const Place good{QStringLiteral("Bern"), 46.9, Date{0}, std::nullopt};
    ASSERT_TRUE(store.save(good));
    const QByteArray before = TestFiles::read(store.url());

    testing::internal::CaptureStdout();
    const bool savedNaN = store.save(Place{QStringLiteral("Nowhere"), std::nan(""), Date{0}, std::nullopt});
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(savedNaN);
    EXPECT_EQ(printed.rfind("[!] failed to save place.json: ", 0), 0u) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1);
    EXPECT_EQ(TestFiles::read(store.url()), before);

    // A folder that cannot be created (a file stands in its way): the same line.
    putDocument(App::supportDirectory() + "/Blocked", "a file");
    const JSONStore<Place> blocked(QStringLiteral("Blocked/place.json"));
    testing::internal::CaptureStdout();
    const bool saved = blocked.save(good);
    const std::string denied = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(saved);
    EXPECT_EQ(denied.rfind("[!] failed to save place.json: ", 0), 0u) << denied;
}
