#include "notch/NotchViewModel.hpp"

#include "Clock.hpp"
#include "notch/NotchServices.hpp"
#include "notch/NotchWindow.hpp"
#include "platform/PointerState.hpp"
#include "shell/EventMonitors.hpp"
#include "shell/Onboarding.hpp"
#include "shell/QtScheduler.hpp"
#include "shell/ToolSettings.hpp"
#include "storage/ConfigKeys.hpp"
#include "storage/UserDefaults.hpp"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>

namespace {

constexpr qreal panelWidth = 640;
constexpr qreal largePanelWidth = 760;
constexpr qreal largePanelExtraHeight = 48;
constexpr qreal noticeStripHeight = 36;
constexpr qreal tipStripHeight = 52;
constexpr qreal maxExpandedWidth = 800;
constexpr qreal maxExpandedHeight = 480;

QString openModeRaw(NotchViewModel::OpenMode mode)
{
    return mode == NotchViewModel::OpenMode::click ? QStringLiteral("click") : QStringLiteral("hover");
}

} // namespace

NotchViewModel::NotchViewModel(NotchEnvironment environment, qreal inset, QObject* parent)
    : QObject(parent),
      m_env(std::move(environment)),
      m_scheduler(m_env.scheduler ? *m_env.scheduler : QtScheduler::main()),
      m_clock(m_env.clock ? *m_env.clock : Clock::system()),
      m_monitors(m_env.monitors ? *m_env.monitors : EventMonitors::shared()),
      m_pointer(*m_env.pointer),
      m_inset(inset),
      m_selectedLanguage(ConfigKeys::selectedLanguage.name, Language::system,
                         [this] { emit selectedLanguageChanged(); }),
      m_hapticFeedback(ConfigKeys::hapticFeedback.name, ConfigKeys::hapticFeedback.defaultValue,
                       [this] { emit hapticFeedbackChanged(); }),
      m_openMode(ConfigKeys::openMode.name, ConfigKeys::openMode.defaultValue, [this] { emit openModeChanged(); }),
      m_hoverDelay(ConfigKeys::hoverDelay.name, ConfigKeys::hoverDelay.defaultValue, [this] { emit hoverDelayChanged(); }),
      m_autoCloseDelay(ConfigKeys::autoCloseDelay.name, ConfigKeys::autoCloseDelay.defaultValue,
                       [this] { emit autoCloseDelayChanged(); }),
      m_largePanel(ConfigKeys::largePanel.name, ConfigKeys::largePanel.defaultValue, [this] { emit largePanelChanged(); })
{
    Q_ASSERT(m_env.services && m_env.pointer);
    if (!m_env.isEditingText)
        m_env.isEditingText = [] { return NotchWindow::panelIsEditingText(); };
    if (!m_env.isComposingText)
        m_env.isComposingText = [] { return NotchWindow::panelIsComposingText(); };

    // Everything the derived geometry depends on.
    for (auto signal : {&NotchViewModel::contentTypeChanged, &NotchViewModel::settingsShowsToolsChanged,
                        &NotchViewModel::spacingChanged, &NotchViewModel::deviceNotchRectChanged,
                        &NotchViewModel::closedWingWidthChanged, &NotchViewModel::screenRectChanged,
                        &NotchViewModel::isPinnedChanged, &NotchViewModel::isExpandedChanged,
                        &NotchViewModel::noticeChanged, &NotchViewModel::largePanelChanged})
        connect(this, signal, this, &NotchViewModel::layoutChanged);
    connect(&m_env.services->tools(), &ToolSettings::changed, this, &NotchViewModel::layoutChanged);
    Onboarding* onboarding = &m_env.services->onboarding();
    connect(onboarding, &Onboarding::isPresentedChanged, this, &NotchViewModel::layoutChanged);
    connect(onboarding, &Onboarding::isQuickGuideChanged, this, &NotchViewModel::layoutChanged);
    connect(onboarding, &Onboarding::dismissedTipsChanged, this, &NotchViewModel::layoutChanged);
    // The converter's page height follows its category.
    connect(&UserDefaults::standard(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == QLatin1String("converterCategory"))
            emit layoutChanged();
    });

    connect(this, &NotchViewModel::statusChanged, this, &NotchViewModel::updatePageShown);
    connect(this, &NotchViewModel::layoutChanged, this, &NotchViewModel::updatePageShown);

    setupEvents();
}

NotchViewModel::~NotchViewModel()
{
    destroy();
}

QObject* NotchViewModel::services() const
{
    return m_env.services->container();
}

// MARK: - Properties

void NotchViewModel::setStatus(Status status)
{
    m_status = status;
    emit statusChanged();
}

void NotchViewModel::updatePageShown()
{
    const bool opened = m_status == Status::opened;
    const bool flow = onboardingPresented();
    if (m_pageShown == (opened && !flow) && m_onboardingShown == (opened && flow))
        return;
    m_pageShown = opened && !flow;
    m_onboardingShown = opened && flow;
    emit pageShownChanged();
}

void NotchViewModel::setScreenLocked(bool locked)
{
    if (m_screenLocked == locked)
        return;
    m_screenLocked = locked;
    emit screenLockedChanged();
    if (locked && m_status != Status::closed)
        notchClose();
}

void NotchViewModel::setOpenReason(OpenReason reason)
{
    if (m_openReason == reason)
        return;
    m_openReason = reason;
    emit openReasonChanged();
}

NotchViewModel::ContentType NotchViewModel::contentTypeFromRaw(int value)
{
    switch (value) {
    case int(ContentType::menu):
        return ContentType::menu;
    case int(ContentType::settings):
        return ContentType::settings;
    case int(ContentType::tools):
        return ContentType::tools;
    case int(ContentType::search):
        return ContentType::search;
    default:
        return ContentType::normal;
    }
}

void NotchViewModel::setContentType(ContentType type)
{
    if (m_contentType == type)
        return;
    m_contentType = type;
    emit contentTypeChanged();
}

void NotchViewModel::setSettingsShowsTools(bool shows)
{
    if (m_settingsShowsTools == shows)
        return;
    m_settingsShowsTools = shows;
    emit settingsShowsToolsChanged();
}

void NotchViewModel::setSpacing(qreal spacing)
{
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    emit spacingChanged();
}

void NotchViewModel::setDeviceNotchRect(const QRectF& rect)
{
    if (m_deviceNotchRect == rect)
        return;
    m_deviceNotchRect = rect;
    emit deviceNotchRectChanged();
}

void NotchViewModel::setClosedWingWidth(qreal width)
{
    if (m_closedWingWidth == width)
        return;
    m_closedWingWidth = width;
    emit closedWingWidthChanged();
}

void NotchViewModel::setScreenRect(const QRectF& rect)
{
    if (m_screenRect == rect)
        return;
    m_screenRect = rect;
    emit screenRectChanged();
}

void NotchViewModel::setWindowOrigin(const QPointF& origin)
{
    if (m_windowOrigin == origin)
        return;
    m_windowOrigin = origin;
    emit windowOriginChanged();
}

void NotchViewModel::setOptionKeyPressed(bool pressed)
{
    if (m_optionKeyPressed == pressed)
        return;
    m_optionKeyPressed = pressed;
    emit optionKeyPressedChanged();
}

void NotchViewModel::setNotchVisible(bool visible)
{
    if (m_notchVisible == visible)
        return;
    m_notchVisible = visible;
    emit notchVisibleChanged();
}

void NotchViewModel::setWindowBlended(bool blended)
{
    if (m_windowBlended == blended)
        return;
    m_windowBlended = blended;
    emit windowBlendedChanged();
}

void NotchViewModel::setPanelKey(bool key)
{
    if (m_isPanelKey == key)
        return;
    m_isPanelKey = key;
    emit isPanelKeyChanged();
}

void NotchViewModel::setPinned(bool pinned)
{
    if (m_isPinned == pinned)
        return;
    m_isPinned = pinned;
    emit isPinnedChanged();
}

void NotchViewModel::setExpanded(bool expanded)
{
    if (m_isExpanded == expanded)
        return;
    m_isExpanded = expanded;
    emit isExpandedChanged();
}

void NotchViewModel::setSelectedLanguage(Language language)
{
    if (m_selectedLanguage.value() != language)
        m_selectedLanguage.set(language);
}

void NotchViewModel::setSelectedLanguageRaw(const QString& rawValue)
{
    if (const std::optional<Language> language = Languages::fromRawValue(rawValue))
        setSelectedLanguage(*language);
}

void NotchViewModel::setHapticFeedback(bool on)
{
    if (m_hapticFeedback.value() != on)
        m_hapticFeedback.set(on);
}

NotchViewModel::OpenMode NotchViewModel::openMode() const
{
    // A stored name that is no mode counts as the default.
    return m_openMode.value() == QLatin1String("click") ? OpenMode::click : OpenMode::hover;
}

void NotchViewModel::setOpenMode(OpenMode mode)
{
    if (m_openMode.value() != openModeRaw(mode))
        m_openMode.set(openModeRaw(mode));
}

void NotchViewModel::setHoverDelay(double seconds)
{
    if (m_hoverDelay.value() != seconds)
        m_hoverDelay.set(seconds);
}

void NotchViewModel::setAutoCloseDelay(double seconds)
{
    if (m_autoCloseDelay.value() != seconds)
        m_autoCloseDelay.set(seconds);
}

void NotchViewModel::setLargePanel(bool on)
{
    if (m_largePanel.value() != on)
        m_largePanel.set(on);
}

Tool NotchViewModel::selectedTool() const
{
    return m_env.services->tools().selectedTool();
}

bool NotchViewModel::onboardingPresented() const
{
    return m_env.services->onboardingPresented();
}

// MARK: - Geometry

QSizeF NotchViewModel::openedPanelSize() const
{
    if (onboardingPresented()) {
        const qreal height = m_env.services->onboarding().isQuickGuide() ? 328 : 380;
        return {panelWidth, height + topInset()};
    }

    qreal contentHeight = 0;
    switch (m_contentType) {
    case ContentType::normal:
        contentHeight = m_env.services->contentHeight(selectedTool());
        break;
    case ContentType::menu:
        contentHeight = 210;
        break;
    case ContentType::settings:
        contentHeight = m_settingsShowsTools ? 380 : 284;
        break;
    case ContentType::tools:
        contentHeight = 246;
        break;
    case ContentType::search:
        contentHeight = 250;
        break;
    }

    if (m_isExpanded && canExpand()) {
        const qreal width = m_screenRect.width() > 0 ? m_screenRect.width() - 64 : maxExpandedWidth;
        const qreal height = m_screenRect.height() > 0 ? m_screenRect.height() - 80 : maxExpandedHeight;
        return {std::min(width, maxExpandedWidth), std::min(height, maxExpandedHeight)};
    }

    const bool large = largePanel() && m_contentType != ContentType::settings;
    qreal width = panelWidth;
    if (large) {
        // On a display too narrow for it (a portrait screen at 150 %), as wide as the display
        // leaves room for, as the expanded panel is, but never narrower than the regular panel.
        const qreal room = m_screenRect.width() > 0 ? m_screenRect.width() - 64 : largePanelWidth;
        width = std::max(panelWidth, std::min(largePanelWidth, room));
    }
    const qreal extraHeight = large ? largePanelExtraHeight : 0;
    qreal strip = 0;
    if (visibleNotice())
        strip = noticeStripHeight;
    else if (currentTip())
        strip = tipStripHeight;
    return {width, contentHeight + extraHeight + strip};
}

qreal NotchViewModel::topInset() const
{
    return std::max<qreal>(0, m_deviceNotchRect.height() + 8 - m_spacing);
}

QRectF NotchViewModel::openedPanelRect() const
{
    const QSizeF size = openedPanelSize();
    const qreal x = m_screenRect.left() + (m_screenRect.width() - size.width()) * 0.5;
    return {x, m_screenRect.top(), size.width(), size.height()};
}

QRectF NotchViewModel::notchHotRect() const
{
    return m_deviceNotchRect.adjusted(-m_closedWingWidth, 0, m_closedWingWidth, 0)
        .adjusted(m_inset, m_inset, -m_inset, -m_inset);
}

bool NotchViewModel::canExpand() const
{
    if (m_contentType != ContentType::normal)
        return false;
    return m_env.services->canExpand(selectedTool());
}

std::optional<NotchViewModel::Tip> NotchViewModel::currentTip() const
{
    if (onboardingPresented())
        return std::nullopt;
    std::optional<Tip> tip;
    if (m_contentType == ContentType::search)
        tip = Tip{QStringLiteral("search"), QStringLiteral("magnifyingglass"),
                  tr("Type to find a tool, action or app. Use ↑/↓ and Return to choose; Escape goes back.")};
    else if (m_contentType == ContentType::normal && m_isExpanded && canExpand())
        tip = Tip{QStringLiteral("expand"), QStringLiteral("arrow.down.right.and.arrow.up.left"),
                  tr("More room for your content. Click the header arrows again to return to compact size.")};
    else if (m_contentType == ContentType::normal && m_isPinned)
        tip = Tip{QStringLiteral("pin"), QStringLiteral("pin.fill"),
                  tr("This panel stays open while you work elsewhere. Click the header pin again to unpin.")};
    if (tip && m_env.services->onboarding().dismissedTips().contains(tip->id))
        return std::nullopt;
    return tip;
}

std::optional<QString> NotchViewModel::visibleNotice() const
{
    if (m_contentType == ContentType::normal && m_noticeTool && *m_noticeTool == selectedTool())
        return m_notice;
    return std::nullopt;
}

QVariant NotchViewModel::noticeValue() const
{
    return m_notice ? QVariant(*m_notice) : QVariant();
}

QVariant NotchViewModel::visibleNoticeValue() const
{
    const std::optional<QString> notice = visibleNotice();
    return notice ? QVariant(*notice) : QVariant();
}

QVariant NotchViewModel::currentTipValue() const
{
    const std::optional<Tip> tip = currentTip();
    if (!tip)
        return {};
    return QVariantMap{{QStringLiteral("id"), tip->id},
                       {QStringLiteral("symbol"), tip->symbol},
                       {QStringLiteral("text"), tip->text}};
}

// MARK: - Notices

void NotchViewModel::showNotice(const QString& text, Tool tool)
{
    m_noticeDismissWork.cancel();
    m_noticeTool = tool;
    m_notice = text;
    emit noticeChanged();
    m_noticeDismissWork = m_scheduler.after(noticeDuration, [this] { clearNotice(); });
}

void NotchViewModel::clearNotice()
{
    m_noticeDismissWork = ScheduledWork();
    const bool had = m_notice || m_noticeTool;
    m_notice.reset();
    m_noticeTool.reset();
    if (had)
        emit noticeChanged();
}

// MARK: - Opening and closing

void NotchViewModel::notchOpen(OpenReason reason)
{
    // Nothing opens behind the lock screen: no page may run (film, sample) unseen there.
    if (m_screenLocked)
        return;
    // Nor by hover, a drag or a click behind a window stacked over the notch (a full-screen one,
    // which the window manager keeps above every panel): the pointer and its buttons are followed
    // wherever they are (the click went to that window), and the panel would open out of sight,
    // its page running unseen. The hot key still opens it (the panel takes the focus, and the
    // window manager lowers the full-screen window below it).
    if ((reason == OpenReason::hover || reason == OpenReason::drag || reason == OpenReason::click)
        && m_status != Status::opened && m_env.isNotchCovered && m_env.isNotchCovered())
        return;
    m_hoverCloseWork = ScheduledWork();
    m_hoverOpenWork.cancel();
    // The first-run flow or the quick guide coming up opens the panel on it before this model may
    // have heard of it: the page below is hidden first, so the content set next is built unseen.
    updatePageShown();
    setOpenReason(reason);
    setContentType(ContentType::normal);
    m_pointerVisitedOpenedPanel = openedPanelRect().contains(m_pointer.location());
    setStatus(Status::opened);
}

void NotchViewModel::notchClose()
{
    clearNotice();
    m_hoverCloseWork = ScheduledWork();
    setPinned(false);
    m_env.services->flushPages();
    m_hoverOpenWork.cancel();
    setOpenReason(OpenReason::unknown);
    setStatus(Status::closed);
}

void NotchViewModel::toggleSettings()
{
    setContentType(m_contentType == ContentType::settings ? ContentType::normal : ContentType::settings);
}

void NotchViewModel::toggleMenu()
{
    setContentType(m_contentType == ContentType::menu ? ContentType::normal : ContentType::menu);
}

void NotchViewModel::toggleTools()
{
    setContentType(m_contentType == ContentType::tools ? ContentType::normal : ContentType::tools);
}

void NotchViewModel::toggleSearch()
{
    if (m_status != Status::opened || onboardingPresented())
        return;
    setContentType(m_contentType == ContentType::search ? ContentType::normal : ContentType::search);
}

void NotchViewModel::destroy()
{
    m_noticeDismissWork.cancel();
    m_hoverCloseWork = ScheduledWork();
    m_hoverOpenWork.cancel();
    for (const QMetaObject::Connection& connection : std::as_const(m_cancellables))
        disconnect(connection);
    m_cancellables.clear();
    m_idleWork.cancel();
}
