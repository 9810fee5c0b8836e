#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

TEST(SharedControlsUi, EveryControlLoads)
{
    QQmlEngine engine;
    for (const char* path : {"shell/controls/SymbolImage.qml", "shell/controls/ChipStyle.qml", "shell/controls/RowButtonStyle.qml", "shell/controls/IconButtonStyle.qml", "shell/controls/EmptyState.qml", "shell/UndoBar.qml", "shell/controls/GlassCircle.qml", "shell/controls/PressScaleStyle.qml", "shell/controls/GlassField.qml"}) {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Quillmaren/") + QLatin1String(path)));
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << path << ": " << component.errorString().toStdString();
    }
}
