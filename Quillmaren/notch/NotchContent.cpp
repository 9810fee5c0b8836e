#include "notch/NotchContent.hpp"

#include "notch/QmlValue.hpp"
#include "shell/ToolSettings.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QJSValue>
#include <QUrl>

namespace NotchContent {

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("NotchContentView", text);
}
} // namespace

QString pageKind(ContentType contentType)
{
    switch (contentType) {
    case ContentType::menu:
        return QStringLiteral("menu");
    case ContentType::settings:
        return QStringLiteral("settings");
    case ContentType::tools:
        return QStringLiteral("tools");
    case ContentType::search:
        return QStringLiteral("search");
    case ContentType::normal:
        break;
    }
    return QStringLiteral("tool");
}

QString toolPagePath(Tool tool)
{
    switch (tool.value()) {
    case Tool::shelf:
        return QStringLiteral("shelf/ShelfPage.qml");
    case Tool::clipboard:
        return QStringLiteral("clipboard/ClipboardView.qml");
    case Tool::nowPlaying:
        return QStringLiteral("tools/information/NowPlayingView.qml");
    case Tool::timers:
        return QStringLiteral("tools/planning/TimersView.qml");
    case Tool::quickNote:
        return QStringLiteral("tools/planning/QuickNoteView.qml");
    case Tool::todos:
        return QStringLiteral("tools/planning/TodosView.qml");
    case Tool::calendar:
        return QStringLiteral("tools/planning/CalendarView.qml");
    case Tool::reminders:
        return QStringLiteral("tools/planning/RemindersView.qml");
    case Tool::weather:
        return QStringLiteral("tools/information/WeatherView.qml");
    case Tool::stocks:
        return QStringLiteral("tools/information/StocksView.qml");
    case Tool::converter:
        return QStringLiteral("tools/information/ConverterView.qml");
    case Tool::emoji:
        return QStringLiteral("tools/information/EmojiView.qml");
    case Tool::shortcuts:
        return QStringLiteral("tools/planning/ShortcutsView.qml");
    case Tool::teleprompter:
        return QStringLiteral("tools/planning/TeleprompterView.qml");
    case Tool::mirror:
        return QStringLiteral("tools/information/MirrorView.qml");
    case Tool::system:
        return QStringLiteral("tools/information/SystemView.qml");
    }
    return {};
}

QString settingsPagePath()
{
    return QStringLiteral("settings/NotchSettingsView.qml");
}

QString searchPagePath()
{
    return QStringLiteral("settings/QuickSearchView.qml");
}

QString barKind(bool hasNotice, bool hasTip)
{
    if (hasNotice)
        return QStringLiteral("notice");
    return hasTip ? QStringLiteral("tip") : QString();
}

double barHeight(const QString& kind)
{
    if (kind == QLatin1String("notice"))
        return 28;
    if (kind == QLatin1String("tip"))
        return 44;
    return 0;
}

QString focusStartedNotice(const std::optional<QString>& focusTaskTitle)
{
    return tr("Focus started for ") + (focusTaskTitle ? *focusTaskTitle : tr("your task"));
}

void openTimers(ToolSettings& tools, QObject* panel, const std::optional<QString>& focusTaskTitle)
{
    tools.setEnabled(Tool::timers, true);
    tools.select(Tool::timers);
    if (!panel)
        return;
    panel->setProperty("contentType", int(ContentType::normal));
    QMetaObject::invokeMethod(panel, "showNotice", Q_ARG(QString, focusStartedNotice(focusTaskTitle)),
                              Q_ARG(QVariant, QVariant::fromValue(Tool(Tool::timers))));
}

} // namespace NotchContent

namespace {

using QmlValue::isPresent;

QUrl moduleUrl(const QString& path)
{
    const QString resource = QStringLiteral(":/qt/qml/Quillmaren/") + path;
    return QFile::exists(resource) ? QUrl(QStringLiteral("qrc") + resource) : QUrl();
}

} // namespace

QString NotchContentRules::pageKind(int contentType)
{
    return NotchContent::pageKind(NotchViewModel::contentTypeFromRaw(contentType));
}

QUrl NotchContentRules::toolPageUrl(const QVariant& tool)
{
    const auto value = Tools::fromVariant(tool);
    return value ? moduleUrl(NotchContent::toolPagePath(*value)) : QUrl();
}

QUrl NotchContentRules::settingsPageUrl()
{
    return moduleUrl(NotchContent::settingsPagePath());
}

QUrl NotchContentRules::searchPageUrl()
{
    return moduleUrl(NotchContent::searchPagePath());
}

QString NotchContentRules::barKind(const QVariant& visibleNotice, const QVariant& currentTip)
{
    return NotchContent::barKind(isPresent(visibleNotice), isPresent(currentTip));
}

void NotchContentRules::openTimers(ToolSettings* tools, QObject* panel, const QVariant& focusTaskTitle)
{
    if (!tools)
        return;
    NotchContent::openTimers(*tools, panel,
                             isPresent(focusTaskTitle) ? std::optional(focusTaskTitle.toString()) : std::nullopt);
}
