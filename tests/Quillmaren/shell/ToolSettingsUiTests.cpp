#include "shell/ToolSettings.hpp"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

// What a header or settings page written in QML sees of the tool registry.
TEST(ToolSettingsUi, QmlReadsToolsAndChangesTheArrangement)
{
    auto store = std::make_unique<MemoryToolSettingsStore>(QStringList{"weather", "shelf"}, QSet<QString>{"mirror"},
                                                           QString("weather"));
    MemoryToolSettingsStore* stored = store.get();
    ToolSettings settings(std::move(store));

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral(R"(
        import QtQml
        import Quillmaren
        QtObject {
            required property ToolSettings settings
            property string selectedTitle: settings.selectedTool.title
            property string firstRawValue: settings.enabledTools[0].rawValue
            property int enabledCount: settings.enabledTools.length
            property int toolCount: Tools.allCases.length
            property string symbol: Tools.fromRawValue("stocks").symbol
            property int visibleCount: settings.splitFor(4).visible.length
            function run() {
                settings.select(settings.enabledTools[1])
                settings.setEnabled(Tools.fromRawValue("mirror"), true)
                settings.setOrderList(["todos", Tools.fromRawValue("emoji")])
            }
        })"),
                      QUrl(QStringLiteral("qrc:/ToolSettingsTest.qml")));
    std::unique_ptr<QObject> page(
        component.createWithInitialProperties({{QStringLiteral("settings"), QVariant::fromValue(&settings)}}));
    ASSERT_TRUE(page) << component.errorString().toStdString();

    EXPECT_EQ(page->property("selectedTitle").toString(), "Weather");
    EXPECT_EQ(page->property("firstRawValue").toString(), "weather");
    EXPECT_EQ(page->property("enabledCount").toInt(), 15);
    EXPECT_EQ(page->property("toolCount").toInt(), 16);
    EXPECT_EQ(page->property("symbol").toString(), "chart.line.uptrend.xyaxis");
    EXPECT_EQ(page->property("visibleCount").toInt(), 3);

    QMetaObject::invokeMethod(page.get(), "run");
    EXPECT_EQ(stored->selectedName(), "shelf");
    EXPECT_TRUE(stored->disabledNames().isEmpty());
    EXPECT_EQ(stored->orderNames(), (QStringList{"todos", "emoji"}));
    EXPECT_EQ(page->property("selectedTitle").toString(), "File Shelf");
    EXPECT_EQ(page->property("firstRawValue").toString(), "todos");
}
