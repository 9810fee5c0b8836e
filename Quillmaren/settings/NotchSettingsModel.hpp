#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class NotchViewModel;
class UserDefaults;

// The settings page's own state: the page on show, and the panel's choices kept in the user
// defaults that the panel reads elsewhere: "accentColor" (the panel's tint), "showInFullScreen"
// and "panelDisplay" (the panel window), "weatherUnits" (the weather tool), "compactActivity"
// (the wings of the closed notch). A missing key reads as its default. Observers hear of changes
// made anywhere.
//
// The page writes straight through and reacts to its own changes: new units fetch the forecast
// again; a new display or full-screen choice rebuilds the panel window on the next turn of the
// event loop (the window that shows this page goes with it, so never sooner). While it lives it
// tells the panel whether the Tools page shows (the panel is taller for it), and that it does not
// once it is gone.
class NotchSettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotchViewModel* vm READ vm WRITE setVm NOTIFY vmChanged)
    // The services container, as the views hand it around: its weather, shelf and onboarding, and
    // the program's actions (rebuilding the windows).
    Q_PROPERTY(QObject* services READ services WRITE setServices NOTIFY servicesChanged)
    // The raw value of the page on show ("General", "Panel", "Tools", "Activity"); other texts are
    // refused.
    Q_PROPERTY(QString page READ page WRITE setPage NOTIFY pageChanged)
    // The stored accent text as it stands ("mint" when missing), which may name no accent.
    Q_PROPERTY(QString accent READ accent NOTIFY accentChanged)
    Q_PROPERTY(bool showInFullScreen READ showInFullScreen WRITE setShowInFullScreen NOTIFY showInFullScreenChanged)
    Q_PROPERTY(QString panelDisplay READ panelDisplay WRITE setPanelDisplay NOTIFY panelDisplayChanged)
    Q_PROPERTY(QString weatherUnits READ weatherUnits WRITE setWeatherUnits NOTIFY weatherUnitsChanged)
    Q_PROPERTY(bool compactActivity READ compactActivity WRITE setCompactActivity NOTIFY compactActivityChanged)
    // The panel opens on a click (not on hover): the hover delay and closing on leave do not apply.
    Q_PROPERTY(bool clickMode READ clickMode NOTIFY clickModeChanged)
    // The shelf's retention choices and the units of its custom choice: maps with "title" and
    // "value".
    Q_PROPERTY(QVariantList keepChoices READ keepChoices CONSTANT)
    Q_PROPERTY(QVariantList keepUnits READ keepUnits CONSTANT)
    Q_MOC_INCLUDE("notch/NotchViewModel.hpp")

public:
    static constexpr const char* accentKey = "accentColor";
    static constexpr const char* showInFullScreenKey = "showInFullScreen";
    static constexpr const char* panelDisplayKey = "panelDisplay";
    static constexpr const char* weatherUnitsKey = "weatherUnits";
    static constexpr const char* compactActivityKey = "compactActivity";

    // Over the standard user defaults.
    explicit NotchSettingsModel(QObject* parent = nullptr);
    NotchSettingsModel(UserDefaults& defaults, QObject* parent = nullptr);
    ~NotchSettingsModel() override;

    NotchViewModel* vm() const { return m_vm; }
    void setVm(NotchViewModel* vm);
    QObject* services() const { return m_services; }
    void setServices(QObject* services);
    QString page() const { return m_page; }
    void setPage(const QString& page);

    QString accent() const;
    // Stores the accent's raw value, also when it is already the stored one.
    Q_INVOKABLE void selectAccent(const QString& rawValue);
    bool showInFullScreen() const;
    void setShowInFullScreen(bool on);
    QString panelDisplay() const;
    void setPanelDisplay(const QString& display);
    QString weatherUnits() const;
    void setWeatherUnits(const QString& units);
    bool compactActivity() const;
    void setCompactActivity(bool on);

    bool clickMode() const;
    static QVariantList keepChoices();
    static QVariantList keepUnits();
    // The custom keep amount as typed: any whole number goes to the shelf; anything
    // else is refused (false) and the shelf keeps its amount.
    Q_INVOKABLE bool commitKeepAmount(const QString& text);

    // Rebuilds the panel window on the next turn of the event loop.
    Q_INVOKABLE void rebuildWindowsSoon();
    // The "Quick Guide" link: back to the tool page, then the quick guide over the panel.
    Q_INVOKABLE void showQuickGuide();

signals:
    void vmChanged();
    void servicesChanged();
    void pageChanged();
    void accentChanged();
    void showInFullScreenChanged();
    void panelDisplayChanged();
    void weatherUnitsChanged();
    void compactActivityChanged();
    void clickModeChanged();

private:
    void tellPanel();
    // One of the container's services, by the name it publishes it under; null without it.
    template <typename Service>
    Service* service(const char* name) const
    {
        return m_services ? m_services->property(name).value<Service*>() : nullptr;
    }

    UserDefaults& m_defaults;
    QPointer<NotchViewModel> m_vm;
    QMetaObject::Connection m_openModeObserver;
    QPointer<QObject> m_services;
    QString m_page = QStringLiteral("General");
};
