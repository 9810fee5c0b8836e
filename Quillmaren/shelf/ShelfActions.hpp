#pragma once

#include "Scheduler.hpp"
#include "platform/DesktopActions.hpp"
#include "shelf/DragExport.hpp"
#include "shelf/Share.hpp"
#include "shelf/ShelfLooks.hpp"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <list>

class DroppedItems;
class NotchViewModel;
class QMenu;
class QMimeData;
class QQuickItem;
class TrayDrop;

// What the shelf page, its tiles and its share tile do beyond the shelf model: open, reveal, copy
// and drag out a shelved file, import drops, and share files. One instance lives in the services
// container for the life of the process, so the delayed work it schedules (the open half a
// second after a click, the file chooser after the share tile closed the panel) runs even when
// the page that asked for it is gone.
//
// Main thread only. Tiles name their item by id; the copy's location is taken when the user acts.
class QFontMetrics;

class ShelfActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_MOC_INCLUDE("shelf/TrayDrop.hpp")
    Q_MOC_INCLUDE("notch/NotchViewModel.hpp")
    Q_MOC_INCLUDE("shelf/DroppedItems.hpp")

public:
    using Providers = DesktopActions::Providers;

    static constexpr double openDelay = 0.5;
    static constexpr double shareCloseDelay = 0.25;
    static constexpr double shareDelay = 0.5;

    // What the actions are built from; empty members are made the production way: work off the
    // main thread on a thread pool of the shelf's own, Qt's file dialog for choosing files, a menu at the
    // pointer for choosing among services, the "Error" alert, and the focus window as key window.
    struct Parts {
        DesktopActions* desktop = nullptr; // required
        Sharing* sharing = nullptr;        // required
        Scheduler* scheduler = nullptr;    // required
        std::function<void(std::function<void()>)> runInBackground;
        std::function<void(std::function<void(const QStringList&)>)> chooseFiles;
        Share::Pick pick;
        std::function<void(const QString&)> showError;
        std::function<bool()> hasKeyWindow;
        // Resolves dropped items to private copies (App::fileURLs with its failure alert).
        std::function<std::optional<QStringList>(const Providers&)> resolve;
        // How long a drop waits for the file a tile's drag hands over, in milliseconds.
        int exportPatience = DragExport::patience;
    };

    // A service's title as an entry of the menu that chooses among them: an "&" in a device's own
    // name shown as it is (no shortcut letter), a long name shortened in the middle to about 40
    // characters of `metrics` rather than stretching the menu across the screen.
    static QString menuEntryText(const QString& title, const QFontMetrics& metrics);
    // Whether a copy for the shelf (an import, an export) still runs. At the program's end its
    // result could no longer land (the event loop has ended), so the process ends without
    // waiting for it; what it leaves in the support folder goes at the next start.
    static bool jobsUnderWay();

    explicit ShelfActions(Parts parts, QObject* parent = nullptr);
    ~ShelfActions() override;

    // A click on a tile: with Alt held, removes the item; otherwise opens it.
    Q_INVOKABLE void click(TrayDrop* shelf, NotchViewModel* vm, const QString& itemId);
    // Closes the panel, then opens the copy with its default application half a second later.
    Q_INVOKABLE void open(TrayDrop* shelf, NotchViewModel* vm, const QString& itemId);
    // Shows the copy in the file manager; the panel stays open.
    Q_INVOKABLE void showInFiles(TrayDrop* shelf, const QString& itemId);
    // Puts the copy's file URL on the clipboard.
    Q_INVOKABLE void copy(TrayDrop* shelf, const QString& itemId);
    // Moves the item into the shelf's undo buffer.
    Q_INVOKABLE void remove(TrayDrop* shelf, const QString& itemId);
    // Shows the tile's menu at the pointer: "Open", "Show in Files", "Copy", "Remove from Shelf".
    Q_INVOKABLE void showMenu(TrayDrop* shelf, NotchViewModel* vm, const QString& itemId);
    // The tile's menu, built but not shown (the caller owns it).
    QMenu* makeMenu(TrayDrop* shelf, NotchViewModel* vm, const QString& itemId);
    // Drags the item out of the panel as a file: a fresh export of the copy, made in the
    // background when a program takes the drop and asks for it (DragExport), none for a drag that
    // ends without a drop. An export that failed is said in the error alert once the drop is over.
    Q_INVOKABLE void drag(QQuickItem* source, TrayDrop* shelf, const QString& itemId);

    // The items of a drop on one of the shelf's drop targets.
    DroppedItems* readDrop(const QMimeData& drop);
    // A drop on the shelf page: imported by the shelf off the main thread.
    Q_INVOKABLE void importDrop(TrayDrop* shelf, DroppedItems* items);

    // The share tile: a click closes the panel after a quarter second and offers a file chooser
    // after half a second; a drop closes the panel after a quarter second, resolves the files in
    // the background and shares them half a second after that. `type` is "airdrop" or "generic".
    Q_INVOKABLE void shareByChoosing(NotchViewModel* vm, const QString& type);
    Q_INVOKABLE void shareDrop(NotchViewModel* vm, const QString& type, DroppedItems* items);
    // Shares the files now; a failure shows its message in the error alert.
    void share(const QStringList& files, ShelfLook::ShareType type);

    // Whether delayed work is still waiting (tests).
    int pendingCount() const;

signals:
    // A tile's drag is over: `dropped` when something took the drop (its file may still be asked
    // for after this), false when it was cancelled or let go where nothing takes it.
    void dragEnded(const QString& itemId, bool dropped);

private:
    void later(double seconds, std::function<void()> work);
    void closePanel(NotchViewModel* vm);

    DesktopActions& m_desktop;
    Sharing& m_sharing;
    Scheduler& m_scheduler;
    std::function<void(std::function<void()>)> m_runInBackground;
    std::function<void(std::function<void(const QStringList&)>)> m_chooseFiles;
    Share::Pick m_pick;
    std::function<void(const QString&)> m_showError;
    std::function<bool()> m_hasKeyWindow;
    std::function<std::optional<QStringList>(const Providers&)> m_resolve;
    int m_exportPatience;
    std::list<ScheduledWork> m_pending;
};
