#include "design/Design.hpp"
#include "shell/ToolSettings.hpp"
#include "storage/FileStorage.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <QFile>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QStringList names(const QList<Tool>& tools)
{
    QStringList result;
    for (Tool tool : tools)
        result << tool.rawValue();
    return result;
}

QList<Tool> defaultOrderWithout(QList<Tool> front)
{
    QList<Tool> order = front;
    for (Tool tool : Tool::allCases()) {
        if (!front.contains(tool))
            order.append(tool);
    }
    return order;
}

struct ToolSettingsFixture {
    MemoryToolSettingsStore* store;
    std::unique_ptr<ToolSettings> settings;

    explicit ToolSettingsFixture(QStringList order = ToolSettingsStore::defaultOrderNames(), QSet<QString> disabled = {},
                     QString selected = "shelf")
    {
        auto owned = std::make_unique<MemoryToolSettingsStore>(order, disabled, selected);
        store = owned.get();
        settings = std::make_unique<ToolSettings>(std::move(owned));
    }
};

QSet<QString> allNames()
{
    const QStringList all = ToolSettingsStore::defaultOrderNames();
    return QSet<QString>(all.begin(), all.end());
}

} // namespace

TEST(Tool, CasesRawValuesAndLook)
{
    ASSERT_EQ(Tool::allCases().size(), 16u);
    EXPECT_EQ(names(QList<Tool>(Tool::allCases().begin(), Tool::allCases().end())),
              (QStringList{"shelf", "clipboard", "nowPlaying", "timers", "quickNote", "todos", "calendar", "reminders",
                           "weather", "stocks", "converter", "emoji", "shortcuts", "teleprompter", "mirror", "system"}));
    for (Tool tool : Tool::allCases())
        EXPECT_EQ(Tool::fromRawValue(tool.rawValue()), tool);
    for (const char* notATool : {"", "Shelf", " shelf", "shelf ", "now-playing", "tools"})
        EXPECT_EQ(Tool::fromRawValue(notATool), std::nullopt) << notATool;

    EXPECT_EQ(Tool(Tool::todos).title(), "To-Dos");
    EXPECT_EQ(Tool(Tool::shelf).title(), "File Shelf");
    EXPECT_EQ(Tool(Tool::stocks).symbol(), "chart.line.uptrend.xyaxis");
    EXPECT_EQ(Tool(Tool::mirror).tintName(), "gray");
    for (Tool tool : Tool::allCases())
        EXPECT_TRUE(tool.tint().isValid()) << tool.rawValue().toStdString();
    EXPECT_EQ(Tool(Tool::shelf).tint(), Design::standardColor("blue"));
}

TEST(Tool, TitlesComeFromTheStringTable)
{
    const struct {
        const char* table;
        Tool tool;
        const char* title;
    } cases[] = {
        {"de", Tool::todos, "To-dos"},       {"de", Tool::shelf, "Dateiablage"}, {"fr", Tool::weather, "Météo"},
        {"ja", Tool::emoji, "絵文字"},       {"zh_Hant", Tool::calendar, "行事曆"}, {"en", Tool::quickNote, "Quick Note"},
    };
    for (const auto& c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/quillmaren_") + c.table)) << c.table;
        QCoreApplication::installTranslator(&translator);
        EXPECT_EQ(Tool(c.tool).title(), QString(c.title)) << c.table;
        QCoreApplication::removeTranslator(&translator);
    }
    EXPECT_EQ(Tool(Tool::todos).title(), "To-Dos");
}

TEST(Tool, ContentHeightFollowsTheConverterCategory)
{
    TemporaryHome home;
    UserDefaults& defaults = UserDefaults::standard();
    EXPECT_EQ(Tool(Tool::system).contentHeight(defaults), 186);
    EXPECT_EQ(Tool(Tool::clipboard).contentHeight(defaults), 320);
    EXPECT_EQ(Tool(Tool::weather).contentHeight(defaults), 210);

    const struct {
        std::optional<QString> category;
        int height;
    } cases[] = {{std::nullopt, 212}, {"length", 212}, {"Currency", 212}, {"currency ", 212}, {"currency", 236}};
    for (const auto& c : cases) {
        if (c.category)
            defaults.setValue("converterCategory", *c.category);
        else
            defaults.remove("converterCategory");
        EXPECT_EQ(Tool(Tool::converter).contentHeight(), c.height) << c.category.value_or("(missing)").toStdString();
    }
}

TEST(ToolSettings, EffectiveOrderCleansUpTheStoredNames)
{
    const struct {
        QStringList stored;
        QList<Tool> expected;
    } cases[] = {
        {{"weather", "bogus", "weather", "shelf"}, defaultOrderWithout({Tool::weather, Tool::shelf})},
        {{}, defaultOrderWithout({})},
        {{"", "Weather", "system"}, defaultOrderWithout({Tool::system})},
        {ToolSettingsStore::defaultOrderNames(), defaultOrderWithout({})},
    };
    for (const auto& c : cases) {
        ToolSettingsFixture f(c.stored);
        EXPECT_EQ(names(f.settings->order()), names(c.expected)) << c.stored.join(",").toStdString();
        EXPECT_EQ(f.store->orderNames(), c.stored) << "reading never rewrites";
    }
    ToolSettingsFixture f({"weather", "bogus", "weather", "shelf"});
    EXPECT_EQ(f.settings->storedOrder(), (QList<Tool>{Tool::weather, Tool::weather, Tool::shelf}));
}

TEST(ToolSettings, AllToolsDisabledLeavesTheFirstOfTheOrder)
{
    ToolSettingsFixture f({"todos", "shelf"}, allNames());
    EXPECT_EQ(f.settings->enabledTools(), (QList<Tool>{Tool::todos}));
    EXPECT_TRUE(f.settings->isEnabled(Tool::todos));
    EXPECT_FALSE(f.settings->isEnabled(Tool::shelf));
    EXPECT_EQ(f.settings->selectedTool(), Tool(Tool::todos));

    for (Tool tool : {Tool::todos, Tool::shelf, Tool::system}) {
        f.settings->setEnabled(tool, false);
        EXPECT_EQ(f.store->disabledNames(), allNames()) << "nothing stored";
    }

    f.settings->setEnabled(Tool::calendar, true);
    EXPECT_EQ(f.settings->enabledTools(), (QList<Tool>{Tool::calendar}));
    EXPECT_FALSE(f.settings->isEnabled(Tool::todos));
    EXPECT_EQ(f.settings->selectedTool(), Tool(Tool::calendar));
}

TEST(ToolSettings, TheLastEnabledToolCannotBeDisabled)
{
    QSet<QString> disabled = allNames();
    disabled.remove("clipboard");
    disabled.remove("weather");
    disabled.insert("unknown");
    ToolSettingsFixture f(ToolSettingsStore::defaultOrderNames(), disabled);
    QSignalSpy willChange(f.settings.get(), &ToolSettings::willChange);

    f.settings->setEnabled(Tool::weather, false);
    EXPECT_EQ(f.settings->enabledTools(), (QList<Tool>{Tool::clipboard}));
    EXPECT_FALSE(f.store->disabledNames().contains("unknown")) << "unknown names are dropped once the set is stored";

    const QSet<QString> before = f.store->disabledNames();
    f.settings->setEnabled(Tool::clipboard, false);
    EXPECT_EQ(f.store->disabledNames(), before);
    EXPECT_EQ(f.settings->enabledTools(), (QList<Tool>{Tool::clipboard}));
    EXPECT_EQ(willChange.count(), 2) << "a refused request is still announced";
}

TEST(ToolSettings, SelectionFollowsTheEnabledTools)
{
    ToolSettingsFixture f(ToolSettingsStore::defaultOrderNames(), {"teleprompter", "shelf"}, "teleprompter");
    EXPECT_EQ(f.settings->selectedTool(), Tool(Tool::clipboard));
    f.settings->setEnabled(Tool::teleprompter, true);
    EXPECT_EQ(f.settings->selectedTool(), Tool(Tool::teleprompter));
    EXPECT_EQ(f.store->selectedName(), "teleprompter");

    QSignalSpy willChange(f.settings.get(), &ToolSettings::willChange);
    QSignalSpy changed(f.settings.get(), &ToolSettings::changed);
    f.settings->select(Tool::shelf);
    EXPECT_EQ(f.store->selectedName(), "teleprompter");
    EXPECT_EQ(willChange.count(), 0);
    EXPECT_EQ(changed.count(), 0);

    f.settings->select(Tool::weather);
    EXPECT_EQ(f.store->selectedName(), "weather");
    EXPECT_EQ(changed.count(), 1);

    for (const char* stored : {"", "nonsense"}) {
        ToolSettingsFixture unknown(ToolSettingsStore::defaultOrderNames(), {}, stored);
        EXPECT_EQ(unknown.settings->selectedTool(), Tool(Tool::shelf));
        ToolSettingsFixture shelfOff(ToolSettingsStore::defaultOrderNames(), {"shelf"}, stored);
        EXPECT_EQ(shelfOff.settings->selectedTool(), Tool(Tool::clipboard));
    }
}

TEST(ToolSettings, SplitKeepsTheSelectedToolVisible)
{
    // Five enabled tools a..e = shelf, clipboard, nowPlaying, timers, quickNote.
    QSet<QString> disabled = allNames();
    for (const char* name : {"shelf", "clipboard", "nowPlaying", "timers", "quickNote"})
        disabled.remove(name);
    const Tool a = Tool::shelf, b = Tool::clipboard, c = Tool::nowPlaying, d = Tool::timers, e = Tool::quickNote;

    const struct {
        Tool selected;
        int capacity;
        QList<Tool> visible;
        QList<Tool> overflow;
    } cases[] = {
        {d, 5, {a, b, c, d, e}, {}},   {d, 9, {a, b, c, d, e}, {}},  {d, 4, {a, b, d}, {c, e}},
        {d, 2, {d}, {a, b, c, e}},     {d, 1, {d}, {a, b, c, e}},    {d, 0, {d}, {a, b, c, e}},
        {d, -3, {d}, {a, b, c, e}},    {a, 1, {a}, {b, c, d, e}},    {b, 4, {a, b, c}, {d, e}},
        {e, 3, {a, e}, {b, c, d}},
    };
    for (const auto& k : cases) {
        ToolSettingsFixture f(ToolSettingsStore::defaultOrderNames(), disabled, k.selected.rawValue());
        const ToolSplit split = f.settings->split(k.capacity);
        EXPECT_EQ(names(split.visible), names(k.visible)) << k.selected.rawValue().toStdString() << " " << k.capacity;
        EXPECT_EQ(names(split.overflow), names(k.overflow)) << k.selected.rawValue().toStdString() << " " << k.capacity;
    }
}

TEST(ToolSettings, FavoritesMoveToTheFrontAndAreEnabled)
{
    ToolSettingsFixture f(ToolSettingsStore::defaultOrderNames(), {"calendar", "weather", "gone"});
    f.settings->applyFavorites({Tool::calendar, Tool::shelf});
    EXPECT_EQ(names(f.settings->order()), names(defaultOrderWithout({Tool::shelf, Tool::calendar})));
    EXPECT_EQ(f.store->disabledNames(), (QSet<QString>{"weather"}));
    EXPECT_TRUE(f.settings->isEnabled(Tool::calendar));

    QSignalSpy willChange(f.settings.get(), &ToolSettings::willChange);
    const QStringList before = f.store->orderNames();
    f.settings->applyFavorites({});
    EXPECT_EQ(f.store->orderNames(), before);
    EXPECT_EQ(willChange.count(), 0);
}

TEST(ToolSettings, SetOrderStoresAsGivenAndAnnounces)
{
    ToolSettingsFixture f;
    QSignalSpy changed(f.settings.get(), &ToolSettings::changed);
    f.settings->setOrder({Tool::system, Tool::system, Tool::mirror});
    EXPECT_EQ(f.store->orderNames(), (QStringList{"system", "system", "mirror"}));
    EXPECT_EQ(names(f.settings->order()), names(defaultOrderWithout({Tool::system, Tool::mirror})));
    EXPECT_EQ(changed.count(), 1);

    // The same through the QML list form, where raw values are accepted too.
    f.settings->setOrderList({QVariant::fromValue(Tool(Tool::emoji)), QString("todos"), QString("nope"), 42});
    EXPECT_EQ(f.store->orderNames(), (QStringList{"emoji", "todos"}));
}

namespace {
QByteArray storedConfig(const QString& key)
{
    QFile file(FileStorage::configDirectory() + "/" + key);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeConfigFile(const QString& key, const QByteArray& bytes)
{
    QDir().mkpath(FileStorage::configDirectory());
    QFile file(FileStorage::configDirectory() + "/" + key);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

TEST(ToolSettings, PersistsThroughTheConfigSettings)
{
    TemporaryHome home;
    {
        ToolSettings settings;
        PersistWriter::shared().flush();
        EXPECT_EQ(JSONCoding::parse(storedConfig("toolOrder")), JSONCoding::parse(JSONCoding::encodeDocument(
                                                                   ToolSettingsStore::defaultOrderNames())));
        EXPECT_EQ(storedConfig("toolsDisabled"), "[]");
        EXPECT_EQ(storedConfig("selectedTool"), "\"shelf\"");

        settings.setOrder({Tool::weather, Tool::shelf});
        settings.setEnabled(Tool::mirror, false);
        settings.select(Tool::weather);
        PersistWriter::shared().flush();
        EXPECT_EQ(storedConfig("toolOrder"), "[\"weather\",\"shelf\"]");
        EXPECT_EQ(storedConfig("toolsDisabled"), "[\"mirror\"]");
        EXPECT_EQ(storedConfig("selectedTool"), "\"weather\"");
    }
    ToolSettings reopened;
    EXPECT_EQ(reopened.order().mid(0, 2), (QList<Tool>{Tool::weather, Tool::shelf}));
    EXPECT_FALSE(reopened.isEnabled(Tool::mirror));
    EXPECT_EQ(reopened.selectedTool(), Tool(Tool::weather));
    PersistWriter::shared().flush();
}

TEST(ToolSettings, UnreadableConfigFilesGiveTheDefaults)
{
    TemporaryHome home;
    writeConfigFile("toolOrder", "{\"weather\": 1}");
    writeConfigFile("toolsDisabled", "[\"weather\", 3]");
    writeConfigFile("selectedTool", "weather");
    ToolSettings settings;
    EXPECT_EQ(names(settings.order()), names(defaultOrderWithout({})));
    EXPECT_TRUE(settings.isEnabled(Tool::weather));
    EXPECT_EQ(settings.selectedTool(), Tool(Tool::shelf));
    PersistWriter::shared().flush();
    EXPECT_EQ(storedConfig("selectedTool"), "\"shelf\"");
}
