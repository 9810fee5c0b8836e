#pragma once

#include "Date.hpp"
#include "Language.hpp"
#include "Scheduler.hpp"
#include "shell/PanelPage.hpp"
#include "shell/Tool.hpp"
#include "storage/PublishedPersist.hpp"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Clock;
class EventMonitors;
class NotchServices;
class PointerState;

// What the panel's state object works with. Null members take the desktop's own: the main-thread
// scheduler, the wall clock, the shared event monitors and the text-editing test of the panel
// window; without `isNotchCovered` nothing ever hides the notch.
struct NotchEnvironment {
    NotchServices* services = nullptr; // required
    PointerState* pointer = nullptr;   // required: the platform's pointer
    Scheduler* scheduler = nullptr;
    const Clock* clock = nullptr;
    EventMonitors* monitors = nullptr;
    std::function<bool()> isEditingText;
    // Whether an input method is composing a word in the panel, and whether the pointer is over a
    // pop-up window (the input method's list of candidates is one, outside the panel).
    std::function<bool()> isComposingText;
    std::function<bool()> isPointerOnPopUp;
    // Whether another window is stacked over the notch, so that the panel cannot be seen there
    // (asked only as a hover, a drag or a click is about to open it).
    std::function<bool()> isNotchCovered;
};

// The one state object of a display's panel: the state machine (closed, popping, opened) and why
// the panel is open, the page it shows, its geometry in global coordinates (y downwards: the
// panel hangs from the top edge of its display), the pin and expansion flags, the transient
// notice, the contextual tip and the persisted panel settings. It reacts to the pointer, the left
// button, Alt and Escape (NotchViewModel+Events.cpp). Main thread only.
//
// `status` is announced on every assignment, also of the same value: the idle dimming waits for
// the status to stay unassigned. Every other property announces real changes only; the derived
// geometry announces itself through layoutChanged().
class NotchViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the panel's window controller")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(OpenReason openReason READ openReason NOTIFY openReasonChanged)
    Q_PROPERTY(ContentType contentType READ contentType WRITE setContentType NOTIFY contentTypeChanged)
    Q_PROPERTY(bool settingsShowsTools READ settingsShowsTools WRITE setSettingsShowsTools NOTIFY settingsShowsToolsChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(QRectF deviceNotchRect READ deviceNotchRect WRITE setDeviceNotchRect NOTIFY deviceNotchRectChanged)
    Q_PROPERTY(qreal closedWingWidth READ closedWingWidth WRITE setClosedWingWidth NOTIFY closedWingWidthChanged)
    Q_PROPERTY(QRectF screenRect READ screenRect WRITE setScreenRect NOTIFY screenRectChanged)
    Q_PROPERTY(QPointF windowOrigin READ windowOrigin WRITE setWindowOrigin NOTIFY windowOriginChanged)
    Q_PROPERTY(bool optionKeyPressed READ optionKeyPressed NOTIFY optionKeyPressedChanged)
    Q_PROPERTY(bool notchVisible READ notchVisible NOTIFY notchVisibleChanged)
    Q_PROPERTY(bool isPanelKey READ isPanelKey WRITE setPanelKey NOTIFY isPanelKeyChanged)
    // Whether what the window draws beyond the shape's outline blends with what lies below it
    // (a compositing manager runs); without, the window is cut to the outline and nothing drawn
    // outside it (the shadow) shows. True until the window says otherwise.
    Q_PROPERTY(bool windowBlended READ isWindowBlended WRITE setWindowBlended NOTIFY windowBlendedChanged)
    Q_PROPERTY(bool isPinned READ isPinned WRITE setPinned NOTIFY isPinnedChanged)
    Q_PROPERTY(bool isExpanded READ isExpanded WRITE setExpanded NOTIFY isExpandedChanged)
    Q_PROPERTY(QVariant notice READ noticeValue NOTIFY noticeChanged)
    Q_PROPERTY(QString selectedLanguage READ selectedLanguageRaw WRITE setSelectedLanguageRaw NOTIFY selectedLanguageChanged)
    Q_PROPERTY(bool hapticFeedback READ hapticFeedback WRITE setHapticFeedback NOTIFY hapticFeedbackChanged)
    Q_PROPERTY(OpenMode openMode READ openMode WRITE setOpenMode NOTIFY openModeChanged)
    Q_PROPERTY(double hoverDelay READ hoverDelay WRITE setHoverDelay NOTIFY hoverDelayChanged)
    Q_PROPERTY(double autoCloseDelay READ autoCloseDelay WRITE setAutoCloseDelay NOTIFY autoCloseDelayChanged)
    Q_PROPERTY(bool largePanel READ largePanel WRITE setLargePanel NOTIFY largePanelChanged)
    Q_PROPERTY(qreal inset READ inset CONSTANT)
    Q_PROPERTY(qreal dropDetectorRange READ dropDetectorRange CONSTANT)
    // The services container the views reach every service through (null without one).
    Q_PROPERTY(QObject* services READ services CONSTANT)
    Q_PROPERTY(QSizeF openedPanelSize READ openedPanelSize NOTIFY layoutChanged)
    Q_PROPERTY(qreal topInset READ topInset NOTIFY layoutChanged)
    Q_PROPERTY(QRectF openedPanelRect READ openedPanelRect NOTIFY layoutChanged)
    Q_PROPERTY(QRectF notchHotRect READ notchHotRect NOTIFY layoutChanged)
    Q_PROPERTY(bool canExpand READ canExpand NOTIFY layoutChanged)
    // Whether the first-run flow is shown in the panel: the views stop taking clicks meanwhile.
    Q_PROPERTY(bool onboardingPresented READ onboardingPresented NOTIFY layoutChanged)
    // Whether the page below the header is on screen (the panel is open and the first-run flow
    // does not cover it), and whether the first-run flow is: what the pages hear as `shown`.
    Q_PROPERTY(bool pageShown READ pageShown NOTIFY pageShownChanged)
    Q_PROPERTY(bool onboardingShown READ onboardingShown NOTIFY pageShownChanged)
    // The desktop's screen is locked: the panel closes and stays closed until it is unlocked.
    Q_PROPERTY(bool screenLocked READ screenLocked WRITE setScreenLocked NOTIFY screenLockedChanged)
    // {id, symbol, text}, or undefined.
    Q_PROPERTY(QVariant currentTip READ currentTipValue NOTIFY layoutChanged)
    // Text, or undefined.
    Q_PROPERTY(QVariant visibleNotice READ visibleNoticeValue NOTIFY layoutChanged)

public:
    enum class Status { closed, opened, popping };
    Q_ENUM(Status)
    enum class OpenReason { click, hover, hotkey, drag, boot, unknown };
    Q_ENUM(OpenReason)
    enum class OpenMode { hover, click };
    Q_ENUM(OpenMode)
    enum class ContentType { normal = 0, menu = 1, settings = 2, tools = 3, search = 4 };
    Q_ENUM(ContentType)

    // A contextual hint at the bottom of the opened panel; `id` is what the user dismisses.
    struct Tip {
        QString id;
        QString symbol;
        QString text;
        friend bool operator==(const Tip&, const Tip&) = default;
    };

    static constexpr double noticeDuration = 4.0;
    static constexpr double hapticInterval = 0.5;
    static constexpr double idleDelay = 0.5;

    // `inset` is -4 on a display with a camera housing and 0 on any other. Loads the persisted
    // panel settings and subscribes to the event monitors.
    NotchViewModel(NotchEnvironment environment, qreal inset, QObject* parent = nullptr);
    ~NotchViewModel() override;

    QObject* services() const;
    NotchServices& notchServices() const { return *m_env.services; }

    Status status() const { return m_status; }
    OpenReason openReason() const { return m_openReason; }
    ContentType contentType() const { return m_contentType; }
    void setContentType(ContentType type);
    // The content type a raw value names (as QML passes it); `normal` for any other number.
    static ContentType contentTypeFromRaw(int value);
    bool settingsShowsTools() const { return m_settingsShowsTools; }
    void setSettingsShowsTools(bool shows);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    QRectF deviceNotchRect() const { return m_deviceNotchRect; }
    void setDeviceNotchRect(const QRectF& rect);
    qreal closedWingWidth() const { return m_closedWingWidth; }
    void setClosedWingWidth(qreal width);
    QRectF screenRect() const { return m_screenRect; }
    void setScreenRect(const QRectF& rect);
    // Where the panel's window lies (its top-left corner, global coordinates): what the views
    // place the geometry above from.
    QPointF windowOrigin() const { return m_windowOrigin; }
    void setWindowOrigin(const QPointF& origin);
    bool optionKeyPressed() const { return m_optionKeyPressed; }
    bool notchVisible() const { return m_notchVisible; }
    bool isPanelKey() const { return m_isPanelKey; }
    void setPanelKey(bool key);
    bool isWindowBlended() const { return m_windowBlended; }
    void setWindowBlended(bool blended);
    bool isPinned() const { return m_isPinned; }
    void setPinned(bool pinned);
    bool isExpanded() const { return m_isExpanded; }
    void setExpanded(bool expanded);
    const std::optional<QString>& notice() const { return m_notice; }
    std::optional<Tool> noticeTool() const { return m_noticeTool; }
    qreal inset() const { return m_inset; }
    qreal dropDetectorRange() const { return 32; }

    // The persisted panel settings ("Config" files of the same names).
    Language selectedLanguage() const { return m_selectedLanguage.value(); }
    void setSelectedLanguage(Language language);
    // The language by raw value, for QML; a text that is no language is ignored.
    QString selectedLanguageRaw() const { return Languages::rawValue(selectedLanguage()); }
    void setSelectedLanguageRaw(const QString& rawValue);
    bool hapticFeedback() const { return m_hapticFeedback.value(); }
    void setHapticFeedback(bool on);
    OpenMode openMode() const;
    void setOpenMode(OpenMode mode);
    double hoverDelay() const { return m_hoverDelay.value(); }
    void setHoverDelay(double seconds);
    double autoCloseDelay() const { return m_autoCloseDelay.value(); }
    void setAutoCloseDelay(double seconds);
    bool largePanel() const { return m_largePanel.value(); }
    void setLargePanel(bool on);

    // The opened panel's size in points (a large one no wider than the display leaves room for).
    QSizeF openedPanelSize() const;
    // Room the camera housing takes at the top of the opened panel, beyond the spacing.
    qreal topInset() const;
    // The opened panel in global coordinates: centred on the display, hanging from its top edge.
    QRectF openedPanelRect() const;
    // Where the closed notch reacts to the pointer: the notch with its wings.
    QRectF notchHotRect() const;
    // Whether the current page may take the expanded size.
    bool canExpand() const;
    std::optional<Tip> currentTip() const;
    // The notice when it belongs to the page on show.
    std::optional<QString> visibleNotice() const;

    // Shows `text` on `tool`'s page for four seconds; a later notice replaces it.
    Q_INVOKABLE void showNotice(const QString& text, Tool tool);
    Q_INVOKABLE void clearNotice();

    // Opening does nothing while the screen is locked, nor by hover, a drag or a click while
    // another window covers the notch.
    Q_INVOKABLE void notchOpen(NotchViewModel::OpenReason reason);
    Q_INVOKABLE void notchClose();

    bool pageShown() const { return m_pageShown; }
    bool onboardingShown() const { return m_onboardingShown; }
    bool screenLocked() const { return m_screenLocked; }
    // Locking closes the panel.
    void setScreenLocked(bool locked);
    Q_INVOKABLE void toggleSettings();
    Q_INVOKABLE void toggleMenu();
    Q_INVOKABLE void toggleTools();
    // Only while opened and no first-run flow is shown.
    Q_INVOKABLE void toggleSearch();
    // One haptic tick, throttled to one per half-second (files dragged onto the notch).
    Q_INVOKABLE void requestHaptic();

    // Cancels every pending piece of work and subscription. Safe to call again.
    void destroy();

    // State of the pointer handling, for the tests.
    bool pointerVisitedOpenedPanel() const { return m_pointerVisitedOpenedPanel; }
    // True while a left-button press outside the opened panel closes it: that press gives the
    // keyboard focus to the window it lands on, so the close must not hand it back.
    bool isClosingForPressOutside() const { return m_closingForPressOutside; }
    bool isHoverOpenPending() const { return m_hoverOpenWork.isPending(); }
    bool isAutoClosePending() const { return m_hoverCloseWork.isPending(); }
    bool shouldAutoClose() const;

signals:
    void statusChanged();
    void openReasonChanged();
    void contentTypeChanged();
    void settingsShowsToolsChanged();
    void spacingChanged();
    void deviceNotchRectChanged();
    void closedWingWidthChanged();
    void screenRectChanged();
    void windowOriginChanged();
    void optionKeyPressedChanged();
    void notchVisibleChanged();
    void isPanelKeyChanged();
    void windowBlendedChanged();
    void isPinnedChanged();
    void isExpandedChanged();
    void noticeChanged();
    void selectedLanguageChanged();
    void hapticFeedbackChanged();
    void openModeChanged();
    void hoverDelayChanged();
    void autoCloseDelayChanged();
    void largePanelChanged();
    void layoutChanged();
    void pageShownChanged();
    void screenLockedChanged();
    // The haptic tick was performed. There is no haptic device on the desktop, so nothing else
    // happens; the throttling stands as it is.
    void hapticPerformed();

private:
    // NotchViewModel+Events.cpp
    void setupEvents();
    void handleMouseMove(QPointF point);
    void handleMouseDown();
    void handleEscape();
    void scheduleHoverOpen();
    void runAutoClose();
    void sendHaptic();
    // How the selected tool's page holds the panel open (none unless it shows).
    PanelHold pageHold() const;

    void setStatus(Status status);
    void updatePageShown();
    void setOpenReason(OpenReason reason);
    void setOptionKeyPressed(bool pressed);
    void setNotchVisible(bool visible);
    Tool selectedTool() const;
    bool onboardingPresented() const;
    QVariant noticeValue() const;
    QVariant currentTipValue() const;
    QVariant visibleNoticeValue() const;

    NotchEnvironment m_env;
    Scheduler& m_scheduler;
    const Clock& m_clock;
    EventMonitors& m_monitors;
    PointerState& m_pointer;
    const qreal m_inset;

    Status m_status = Status::closed;
    OpenReason m_openReason = OpenReason::unknown;
    ContentType m_contentType = ContentType::normal;
    bool m_settingsShowsTools = false;
    qreal m_spacing = 16;
    QRectF m_deviceNotchRect;
    qreal m_closedWingWidth = 0;
    QRectF m_screenRect;
    QPointF m_windowOrigin;
    bool m_optionKeyPressed = false;
    bool m_notchVisible = true;
    bool m_isPanelKey = false;
    bool m_windowBlended = true;
    bool m_isPinned = false;
    bool m_isExpanded = false;
    std::optional<QString> m_notice;
    std::optional<Tool> m_noticeTool;
    ScheduledWork m_noticeDismissWork;

    PublishedPersist<Language> m_selectedLanguage;
    PublishedPersist<bool> m_hapticFeedback;
    PublishedPersist<QString> m_openMode;
    PublishedPersist<double> m_hoverDelay;
    PublishedPersist<double> m_autoCloseDelay;
    PublishedPersist<bool> m_largePanel;

    ScheduledWork m_hoverOpenWork;
    ScheduledWork m_hoverCloseWork;
    bool m_pointerVisitedOpenedPanel = false;
    bool m_closingForPressOutside = false;
    bool m_pageShown = false;
    bool m_onboardingShown = false;
    bool m_screenLocked = false;

    // The subscriptions of setupEvents.
    QList<QMetaObject::Connection> m_cancellables;
    ScheduledWork m_idleWork;
    std::optional<Date> m_lastPopTick;
    std::optional<Date> m_lastHaptic;
};
