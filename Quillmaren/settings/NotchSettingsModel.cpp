#include "settings/NotchSettingsModel.hpp"

#include "notch/NotchViewModel.hpp"
#include "settings/KeepFiles.hpp"
#include "settings/SettingsChoices.hpp"
#include "shelf/TrayDrop.hpp"
#include "shell/Onboarding.hpp"
#include "shell/ProgramActions.hpp"
#include "storage/UserDefaults.hpp"
#include "tools/information/WeatherService.hpp"

#include <QCoreApplication>

NotchSettingsModel::NotchSettingsModel(QObject* parent) : NotchSettingsModel(UserDefaults::standard(), parent) {}

NotchSettingsModel::NotchSettingsModel(UserDefaults& defaults, QObject* parent) : QObject(parent), m_defaults(defaults)
{
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == QLatin1String(accentKey))
            emit accentChanged();
        else if (key == QLatin1String(showInFullScreenKey))
            emit showInFullScreenChanged();
        else if (key == QLatin1String(panelDisplayKey))
            emit panelDisplayChanged();
        else if (key == QLatin1String(weatherUnitsKey))
            emit weatherUnitsChanged();
        else if (key == QLatin1String(compactActivityKey))
            emit compactActivityChanged();
    });
}

NotchSettingsModel::~NotchSettingsModel()
{
    // The page is gone: the panel takes its normal height again.
    if (m_vm)
        m_vm->setSettingsShowsTools(false);
}

void NotchSettingsModel::setVm(NotchViewModel* vm)
{
    if (m_vm == vm)
        return;
    disconnect(m_openModeObserver);
    m_vm = vm;
    if (m_vm)
        m_openModeObserver = connect(m_vm, &NotchViewModel::openModeChanged, this, &NotchSettingsModel::clickModeChanged);
    tellPanel();
    emit vmChanged();
    emit clickModeChanged();
}

void NotchSettingsModel::setServices(QObject* services)
{
    if (m_services == services)
        return;
    m_services = services;
    emit servicesChanged();
}

void NotchSettingsModel::setPage(const QString& page)
{
    if (m_page == page || !SettingsChoices::pageFromRawValue(page))
        return;
    m_page = page;
    tellPanel();
    emit pageChanged();
}

void NotchSettingsModel::tellPanel()
{
    if (m_vm)
        m_vm->setSettingsShowsTools(SettingsChoices::showsTools(*SettingsChoices::pageFromRawValue(m_page)));
}

QString NotchSettingsModel::accent() const
{
    return m_defaults.stringValue(QLatin1String(accentKey), QStringLiteral("mint"));
}

void NotchSettingsModel::selectAccent(const QString& rawValue)
{
    m_defaults.setValue(QLatin1String(accentKey), rawValue);
}

bool NotchSettingsModel::showInFullScreen() const
{
    return m_defaults.boolValue(QLatin1String(showInFullScreenKey), true);
}

void NotchSettingsModel::setShowInFullScreen(bool on)
{
    if (showInFullScreen() == on)
        return;
    m_defaults.setValue(QLatin1String(showInFullScreenKey), on);
    rebuildWindowsSoon();
}

QString NotchSettingsModel::panelDisplay() const
{
    return m_defaults.stringValue(QLatin1String(panelDisplayKey), QStringLiteral("notched"));
}

void NotchSettingsModel::setPanelDisplay(const QString& display)
{
    if (panelDisplay() == display)
        return;
    m_defaults.setValue(QLatin1String(panelDisplayKey), display);
    rebuildWindowsSoon();
}

QString NotchSettingsModel::weatherUnits() const
{
    return m_defaults.stringValue(QLatin1String(weatherUnitsKey), QStringLiteral("auto"));
}

void NotchSettingsModel::setWeatherUnits(const QString& units)
{
    if (weatherUnits() == units)
        return;
    m_defaults.setValue(QLatin1String(weatherUnitsKey), units);
    // The forecast in the new units.
    if (auto* weather = service<WeatherService>("weather"))
        weather->fetch();
}

bool NotchSettingsModel::compactActivity() const
{
    return m_defaults.boolValue(QLatin1String(compactActivityKey), false);
}

void NotchSettingsModel::setCompactActivity(bool on)
{
    if (compactActivity() == on)
        return;
    m_defaults.setValue(QLatin1String(compactActivityKey), on);
}

bool NotchSettingsModel::clickMode() const
{
    return m_vm && m_vm->openMode() == NotchViewModel::OpenMode::click;
}

QVariantList NotchSettingsModel::keepChoices()
{
    return KeepFiles::choices();
}

QVariantList NotchSettingsModel::keepUnits()
{
    return KeepFiles::units();
}

bool NotchSettingsModel::commitKeepAmount(const QString& text)
{
    const auto amount = KeepFiles::parseAmount(text);
    auto* shelf = service<TrayDrop>("shelf");
    if (!amount || !shelf)
        return false;
    shelf->setCustomStorageTime(*amount);
    return true;
}

void NotchSettingsModel::showQuickGuide()
{
    const QPointer<Onboarding> onboarding = service<Onboarding>("onboarding");
    const QPointer<NotchViewModel> vm = m_vm;
    // The guide first, then the tool page back below it: the page stays unseen, and idle, until
    // the guide ends (back first, it would start its work for an instant behind the guide). This
    // page may be gone once the guide shows; the container and the panel's model are not.
    if (onboarding)
        onboarding->showQuickGuide();
    if (vm)
        vm->setContentType(NotchViewModel::ContentType::normal);
}

void NotchSettingsModel::rebuildWindowsSoon()
{
    // After the change handler has returned: the rebuild destroys the window showing this page.
    QPointer<QObject> services(m_services);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [services] {
            if (auto* program = qobject_cast<ProgramActions*>(services.data()))
                program->rebuildApplicationWindows();
        },
        Qt::QueuedConnection);
}
