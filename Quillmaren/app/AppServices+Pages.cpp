#include "app/AppServices.hpp"

#include "clipboard/ClipboardTool.hpp"
#include "platform/Platform.hpp"
#include "settings/OnboardingPanelPage.hpp"
#include "settings/SettingsPanelPage.hpp"
#include "shelf/CaptureService.hpp"
#include "shelf/ShelfTool.hpp"
#include "shell/AppCatalog.hpp"
#include "shell/ToolSession.hpp"
#include "shell/ToolSettings.hpp"
#include "tools/information/ConverterTool.hpp"
#include "tools/information/EmojiTool.hpp"
#include "tools/information/MirrorTool.hpp"
#include "tools/information/NowPlayingTool.hpp"
#include "tools/information/StocksTool.hpp"
#include "tools/information/SystemTool.hpp"
#include "tools/information/WeatherTool.hpp"
#include "tools/planning/CalendarTool.hpp"
#include "tools/planning/QuickNoteTool.hpp"
#include "tools/planning/RemindersTool.hpp"
#include "tools/planning/ShortcutsTool.hpp"
#include "tools/planning/TeleprompterTool.hpp"
#include "tools/planning/TimerService.hpp"
#include "tools/planning/TimersTool.hpp"
#include "tools/planning/TodosTool.hpp"

#include <QFile>
#include <QQmlEngine>

namespace {

QUrl moduleUrl(const QString& view)
{
    if (view.isEmpty())
        return {};
    const QString resource = QStringLiteral(":/qt/qml/Quillmaren/") + view;
    return QFile::exists(resource) ? QUrl(QStringLiteral("qrc") + resource) : QUrl();
}

template <typename T>
QVariant keptByCpp(T* object)
{
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return QVariant::fromValue(object);
}

} // namespace

PanelPage AppServices::describe(Tool tool)
{
    switch (tool.value()) {
    case Tool::shelf: return ShelfTool::page(*shelf(), *m_shelfActions);
    case Tool::clipboard: return ClipboardTool::page(*m_clipboard, *m_apps, m_platform.digitKeys());
    case Tool::nowPlaying: {
        PanelPage page = NowPlayingTool::page(*m_nowPlaying);
        page.appeared = [this] { beginMusicView(); };
        page.disappeared = [this] { endMusicView(); };
        return page;
    }
    case Tool::timers: return TimersTool::page(*m_timers);
    case Tool::quickNote: return QuickNoteTool::page(*m_notes);
    case Tool::todos: return TodosTool::page(*m_todos, *m_timers, *m_tools);
    case Tool::calendar: return CalendarTool::page(*m_calendar);
    case Tool::reminders: return RemindersTool::page(*m_reminders);
    case Tool::weather: return WeatherTool::page(*m_weather);
    case Tool::stocks: return StocksTool::page(*m_stocks);
    case Tool::converter: return ConverterTool::page(*m_currency);
    case Tool::emoji: return EmojiTool::page(*m_emoji);
    case Tool::shortcuts: return ShortcutsTool::page(*m_shortcuts);
    case Tool::teleprompter: return TeleprompterTool::page(*m_teleprompter);
    case Tool::mirror: return MirrorTool::page(*m_camera);
    case Tool::system: return SystemTool::page(*m_system);
    }
    return {};
}

void AppServices::describePages()
{
    for (Tool tool : Tool::allCases())
        m_toolPages[tool.value()] = describe(tool);
    m_settingsPage = SettingsPanelPage::page(*this, *m_launchAtLogin);
    // Quick search lists the tools, the timer's actions, the captures and the applications.
    m_searchPage.view = QStringLiteral("settings/QuickSearchView.qml");
    m_searchPage.services = QVariantMap{{QStringLiteral("tools"), QVariant::fromValue(m_tools)},
                                        {QStringLiteral("timers"), QVariant::fromValue(m_timers)},
                                        {QStringLiteral("capture"), QVariant::fromValue(m_capture)},
                                        {QStringLiteral("apps"), QVariant::fromValue(m_apps)}};
    m_searchPage.takesViewModel = true;
    m_searchPage.takesSession = true;
    // Each showing puts the keyboard in the field and looks for newly installed applications.
    m_searchPage.takesShown = true;
    m_searchPage.appeared = [apps = m_apps] { apps->refresh(); };
    // The first-run flow and its quick guide, drawn over the opened panel.
    m_onboardingPage = OnboardingPanelPage::page(*m_onboarding, *m_tools, *m_hotKeys);
}

const PanelPage* AppServices::pageNamed(const QString& name) const
{
    if (name == QLatin1String("onboarding"))
        return &m_onboardingPage;
    if (name == QLatin1String("settings"))
        return &m_settingsPage;
    if (name == QLatin1String("search"))
        return &m_searchPage;
    if (const auto tool = Tool::fromRawValue(name))
        return &page(*tool);
    return nullptr;
}

int AppServices::contentHeight(Tool tool) const
{
    const PanelPage& described = page(tool);
    return described.contentHeight ? described.contentHeight() : tool.contentHeight(m_defaults);
}

PanelHold AppServices::holdsPanel(Tool tool) const
{
    const PanelPage& described = page(tool);
    return described.holdsPanel ? described.holdsPanel() : PanelHold::none;
}

void AppServices::flushPages()
{
    for (const PanelPage& described : m_toolPages) {
        if (described.flushOnClose)
            described.flushOnClose();
    }
}

QUrl AppServices::pageUrl(const QString& name) const
{
    const PanelPage* described = pageNamed(name);
    return described ? moduleUrl(described->view) : QUrl();
}

QVariantMap AppServices::pageProperties(const QString& name, QObject* vm, bool shown)
{
    const PanelPage* described = pageNamed(name);
    if (!described)
        return {};
    QVariantMap properties = described->services;
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        if (auto* object = it->value<QObject*>())
            QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    }
    if (described->takesViewModel)
        properties.insert(QStringLiteral("vm"), keptByCpp(vm));
    if (described->takesSession) {
        const auto tool = Tool::fromRawValue(name);
        properties.insert(QStringLiteral("session"), keptByCpp(tool ? toolSession(*tool) : m_searchSession));
    }
    if (described->takesShown)
        properties.insert(QStringLiteral("shown"), shown);
    return properties;
}

bool AppServices::pageTakesShown(const QString& name) const
{
    const PanelPage* described = pageNamed(name);
    return described && described->takesShown;
}

void AppServices::pageAppeared(const QString& name)
{
    if (const PanelPage* described = pageNamed(name); described && described->appeared)
        described->appeared();
}

void AppServices::pageDisappeared(const QString& name)
{
    if (const PanelPage* described = pageNamed(name); described && described->disappeared)
        described->disappeared();
}
