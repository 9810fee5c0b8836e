#include "shell/AppServices.hpp"

#include "clipboard/ClipboardTool.hpp"
#include "settings/OnboardingPanelPage.hpp"
#include "settings/SettingsPanelPage.hpp"
#include "shelf/ShelfTool.hpp"
#include "shell/PanelPage.hpp"
#include "shell/ToolSession.hpp"
#include "tools/information/ConverterTool.hpp"
#include "tools/information/EmojiTool.hpp"
#include "tools/information/MirrorTool.hpp"
#include "tools/information/NowPlayingTool.hpp"
#include "tools/planning/CalendarTool.hpp"
#include "tools/information/StocksTool.hpp"
#include "tools/information/SystemTool.hpp"
#include "tools/information/WeatherTool.hpp"
#include "tools/planning/QuickNoteTool.hpp"
#include "tools/planning/RemindersTool.hpp"
#include "tools/planning/ShortcutsTool.hpp"
#include "tools/planning/TeleprompterTool.hpp"
#include "tools/planning/TimersTool.hpp"
#include "tools/planning/TodosTool.hpp"

#include <QFile>
#include <QQmlEngine>

#include <array>

namespace {

// The description of each tool's page, from the tool's own folder. A tool whose page is not
// built yet has an empty description: the panel shows its stand-in.
PanelPage describe(Tool tool)
{
    switch (tool.value()) {
    case Tool::shelf: return ShelfTool::page();
    case Tool::clipboard: return ClipboardTool::page();
    case Tool::nowPlaying: return NowPlayingTool::page();
    case Tool::timers: return TimersTool::page();
    case Tool::quickNote: return QuickNoteTool::page();
    case Tool::todos: return TodosTool::page();
    case Tool::calendar: return CalendarTool::page();
    case Tool::reminders: return RemindersTool::page();
    case Tool::weather: return WeatherTool::page();
    case Tool::stocks: return StocksTool::page();
    case Tool::converter: return ConverterTool::page();
    case Tool::emoji: return EmojiTool::page();
    case Tool::shortcuts: return ShortcutsTool::page();
    case Tool::teleprompter: return TeleprompterTool::page();
    case Tool::mirror: return MirrorTool::page();
    case Tool::system: return SystemTool::page();
    }
    return {};
}

// The panel's two pages that belong to no tool.
PanelPage describeSettings()
{
    return SettingsPanelPage::page();
}

PanelPage describeSearch()
{
    PanelPage page;
    page.view = QStringLiteral("settings/QuickSearchView.qml");
    page.takesViewModel = true;
    page.takesSession = true;
    return page;
}

// The first-run flow and its quick guide, drawn over the opened panel.
PanelPage describeOnboarding()
{
    return OnboardingPanelPage::page();
}

const std::array<PanelPage, Tool::count>& toolPages()
{
    static const std::array<PanelPage, Tool::count> pages = [] {
        std::array<PanelPage, Tool::count> all;
        for (Tool tool : Tool::allCases())
            all[tool.value()] = describe(tool);
        return all;
    }();
    return pages;
}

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

const PanelPage& AppServices::page(Tool tool)
{
    return toolPages()[tool.value()];
}

const PanelPage& AppServices::settingsPage()
{
    static const PanelPage page = describeSettings();
    return page;
}

const PanelPage& AppServices::searchPage()
{
    static const PanelPage page = describeSearch();
    return page;
}

const PanelPage& AppServices::onboardingPage()
{
    static const PanelPage page = describeOnboarding();
    return page;
}

const PanelPage* AppServices::pageNamed(const QString& name)
{
    if (name == QLatin1String("onboarding"))
        return &onboardingPage();
    if (name == QLatin1String("settings"))
        return &settingsPage();
    if (name == QLatin1String("search"))
        return &searchPage();
    if (const auto tool = Tool::fromRawValue(name))
        return &page(*tool);
    return nullptr;
}

int AppServices::contentHeight(Tool tool) const
{
    const PanelPage& described = page(tool);
    return described.contentHeight ? described.contentHeight(*this) : tool.contentHeight(m_defaults);
}

PanelHold AppServices::holdsPanel(Tool tool) const
{
    const PanelPage& described = page(tool);
    return described.holdsPanel ? described.holdsPanel(*this) : PanelHold::none;
}

void AppServices::flushPages()
{
    for (Tool tool : Tool::allCases()) {
        if (const PanelPage& described = page(tool); described.flushOnClose)
            described.flushOnClose(*this);
    }
}

QUrl AppServices::pageUrl(const QString& name) const
{
    const PanelPage* described = pageNamed(name);
    return described ? moduleUrl(described->view) : QUrl();
}

QVariantMap AppServices::pageProperties(const QString& name, QObject* vm)
{
    const PanelPage* described = pageNamed(name);
    if (!described)
        return {};
    QVariantMap properties = described->services ? described->services(*this) : QVariantMap();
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
    return properties;
}

void AppServices::pageAppeared(const QString& name)
{
    if (const PanelPage* described = pageNamed(name); described && described->appeared)
        described->appeared(*this);
}

void AppServices::pageDisappeared(const QString& name)
{
    if (const PanelPage* described = pageNamed(name); described && described->disappeared)
        described->disappeared(*this);
}
