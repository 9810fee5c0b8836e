#pragma once

#include "notch/NotchMenu.hpp"
#include "Scheduler.hpp"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "notch/NotchViewModel.hpp"
#include "shell/ToolSettings.hpp"
#include "shell/UpdaterService.hpp"

// The menu page's tiles and what a click on each does. `panel` is the panel's view model; the shelf, the updater and the
// application's end are reached through the services container (its program actions), or through hooks the owner
// sets, so tests can watch them.

class NotchMenuModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(NotchViewModel* panel READ panel WRITE setPanel NOTIFY inputsChanged)
    Q_PROPERTY(ToolSettings* tools READ tools WRITE setTools NOTIFY inputsChanged)
    // The update service, whose `controller` runs the check; may be null.
    Q_PROPERTY(UpdaterService* updater READ updater WRITE setUpdater NOTIFY inputsChanged)
    // The services container, which clears the shelf and ends the application for the Quit tile.
    Q_PROPERTY(QObject* services READ services WRITE setServices NOTIFY inputsChanged)
    Q_PROPERTY(int shelfItemCount READ shelfItemCount WRITE setShelfItemCount NOTIFY inputsChanged)
    // The version of an update found, or undefined.
    Q_PROPERTY(QVariant availableVersion READ availableVersion WRITE setAvailableVersion NOTIFY inputsChanged)
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates WRITE setCanCheckForUpdates NOTIFY inputsChanged)
    // Maps {id, symbol, title, colorName, enabled, opacity}, in order.
    Q_PROPERTY(QVariantList tiles READ tileList NOTIFY tilesChanged)

public:
    explicit NotchMenuModel(QObject* parent = nullptr);
    ~NotchMenuModel() override;

    // Moves every shelf item into the shelf's undo buffer; unset: the container's shelf does.
    std::function<void()> clearShelf;
    // Runs the update framework's check with its own interface; unset: the updater's controller
    // checks, and without one nothing happens.
    std::function<void()> checkForUpdates;
    // Brings the application to the front.
    std::function<void()> activateApplication;

    NotchViewModel* panel() const { return m_panel; }
    void setPanel(NotchViewModel* panel);
    ToolSettings* tools() const { return m_tools; }
    void setTools(ToolSettings* tools);
    UpdaterService* updater() const { return m_updater; }
    void setUpdater(UpdaterService* updater);
    QObject* services() const { return m_services; }
    void setServices(QObject* services);
    int shelfItemCount() const { return m_inputs.shelfItemCount; }
    void setShelfItemCount(int count);
    QVariant availableVersion() const;
    void setAvailableVersion(const QVariant& version);
    bool canCheckForUpdates() const { return m_inputs.canCheckForUpdates; }
    void setCanCheckForUpdates(bool can);

    QList<NotchMenu::Tile> tiles() const { return m_tiles; }
    QVariantList tileList() const;

    // Clicks the tile `id`; a disabled tile does nothing.
    Q_INVOKABLE void activate(const QString& id);

signals:
    void inputsChanged();
    void tilesChanged();

private:
    void update();
    void closePanel();

    QPointer<NotchViewModel> m_panel;
    QPointer<ToolSettings> m_tools;
    QPointer<UpdaterService> m_updater;
    QPointer<QObject> m_services;
    QMetaObject::Connection m_toolsConnection;
    NotchMenu::Inputs m_inputs;
    QList<NotchMenu::Tile> m_tiles;
};
