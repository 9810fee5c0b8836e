#include "shelf/ShelfActions.hpp"

#include "notch/NotchViewModel.hpp"
#include "shelf/DragExport.hpp"
#include "shelf/DroppedItems.hpp"
#include "shelf/TrayDrop.hpp"
#include "shell/Alerts.hpp"
#include "shell/DragOut.hpp"
#include "shell/TemporaryDrop.hpp"

#include <QCursor>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QQuickItem>
#include <QThreadPool>

#include <mutex>

namespace {

QString tileText(const char* text)
{
    return QCoreApplication::translate("DropItemView", text);
}

void chooseFilesWithDialog(std::function<void(const QStringList&)> chosen)
{
    // Qt's dialogs pick files or a folder, not both at once: files it is.
    auto* dialog = new QFileDialog(nullptr, QCoreApplication::translate("ShareView", "Choose Files to Share"));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::filesSelected, dialog, [chosen](const QStringList& files) { chosen(files); });
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void pickFromMenu(const QList<SharingService>& services, std::function<void(const SharingService&)> chosen)
{
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const SharingService& service : services) {
        QAction* action = menu->addAction(ShelfActions::menuEntryText(service.title, menu->fontMetrics()));
        QObject::connect(action, &QAction::triggered, menu, [chosen, service] { chosen(service); });
    }
    menu->popup(QCursor::pos());
}

// The shelf's file work (copies that may take minutes) runs on threads of its own: Qt's global
// pool also does the painter's fills, which must never wait behind a copy. Its jobs are not as
// few as the machine's processors: a job reading from a mount that stopped answering holds its
// thread for as long as the mount hangs, and every drop and every tile dragged out would wait
// behind it. Never destroyed: a copy still under way when the program ends is not waited for
// (see jobsUnderWay).
QThreadPool* shelfJobs()
{
    static QThreadPool* const pool = [] {
        auto* jobs = new QThreadPool;
        jobs->setMaxThreadCount(64);
        return jobs;
    }();
    return pool;
}

} // namespace

bool ShelfActions::jobsUnderWay()
{
    return shelfJobs()->activeThreadCount() > 0;
}

QString ShelfActions::menuEntryText(const QString& title, const QFontMetrics& metrics)
{
    return metrics.elidedText(title, Qt::ElideMiddle, 40 * metrics.averageCharWidth()).replace(u'&', QStringLiteral("&&"));
}

ShelfActions::ShelfActions(Parts parts, QObject* parent)
    : QObject(parent),
      m_desktop(*parts.desktop),
      m_sharing(*parts.sharing),
      m_scheduler(*parts.scheduler),
      m_runInBackground(parts.runInBackground ? std::move(parts.runInBackground)
                                              : [](std::function<void()> job) { shelfJobs()->start(std::move(job)); }),
      m_chooseFiles(parts.chooseFiles ? std::move(parts.chooseFiles) : chooseFilesWithDialog),
      m_pick(parts.pick ? std::move(parts.pick) : pickFromMenu),
      m_showError(parts.showError ? std::move(parts.showError) : [](const QString& message) { App::showErrorAlert(message); }),
      m_hasKeyWindow(parts.hasKeyWindow ? std::move(parts.hasKeyWindow) : [] { return QGuiApplication::focusWindow() != nullptr; }),
      m_resolve(parts.resolve ? std::move(parts.resolve) : [](const Providers& providers) { return App::fileURLs(providers); }),
      m_exportPatience(parts.exportPatience)
{
}

ShelfActions::~ShelfActions() = default;

void ShelfActions::later(double seconds, std::function<void()> work)
{
    m_pending.remove_if([](const ScheduledWork& entry) { return !entry.isPending(); });
    m_pending.push_back(m_scheduler.after(seconds, std::move(work)));
}

int ShelfActions::pendingCount() const
{
    return static_cast<int>(std::count_if(m_pending.begin(), m_pending.end(), [](const ScheduledWork& entry) { return entry.isPending(); }));
}

void ShelfActions::closePanel(NotchViewModel* vm)
{
    if (vm)
        vm->notchClose();
}

void ShelfActions::click(TrayDrop* shelf, NotchViewModel* vm, const QString& itemId)
{
    if (vm && vm->optionKeyPressed())
        remove(shelf, itemId);
    else
        open(shelf, vm, itemId);
}

void ShelfActions::open(TrayDrop* shelf, NotchViewModel* vm, const QString& itemId)
{
    const auto item = shelf ? shelf->item(itemId) : std::nullopt;
    if (!item)
        return;
    closePanel(vm);
    // The location as it is now, whatever becomes of the tile meanwhile.
    later(openDelay, [this, item = *item] {
        if (item.isInsideOwnFolder())
            m_desktop.open(item.storageURL());
    });
}

void ShelfActions::showInFiles(TrayDrop* shelf, const QString& itemId)
{
    const auto item = shelf ? shelf->item(itemId) : std::nullopt;
    if (item && item->isInsideOwnFolder())
        m_desktop.showInFileManager(item->storageURL());
}

void ShelfActions::copy(TrayDrop* shelf, const QString& itemId)
{
    // Written whether or not the copy still exists.
    if (const auto item = shelf ? shelf->item(itemId) : std::nullopt)
        m_desktop.copyFiles({item->storageURL()});
}

void ShelfActions::remove(TrayDrop* shelf, const QString& itemId)
{
    if (shelf)
        shelf->deleteItem(itemId);
}

QMenu* ShelfActions::makeMenu(TrayDrop* shelf, NotchViewModel* vm, const QString& itemId)
{
    auto* menu = new QMenu;
    menu->setObjectName(QStringLiteral("dropItemMenu"));
    QPointer<TrayDrop> shelfGuard(shelf);
    QPointer<NotchViewModel> vmGuard(vm);
    connect(menu->addAction(tileText(QT_TRANSLATE_NOOP("DropItemView", "Open"))), &QAction::triggered, this, [=, this] { open(shelfGuard, vmGuard, itemId); });
    connect(menu->addAction(tileText(QT_TRANSLATE_NOOP("DropItemView", "Show in Files"))), &QAction::triggered, this, [=, this] { showInFiles(shelfGuard, itemId); });
    connect(menu->addAction(tileText(QT_TRANSLATE_NOOP("DropItemView", "Copy"))), &QAction::triggered, this, [=, this] { copy(shelfGuard, itemId); });
    menu->addSeparator();
    connect(menu->addAction(tileText(QT_TRANSLATE_NOOP("DropItemView", "Remove from Shelf"))), &QAction::triggered, this, [=, this] { remove(shelfGuard, itemId); });
    return menu;
}

void ShelfActions::showMenu(TrayDrop* shelf, NotchViewModel* vm, const QString& itemId)
{
    QMenu* menu = makeMenu(shelf, vm, itemId);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QCursor::pos());
}

void ShelfActions::drag(QQuickItem* source, TrayDrop* shelf, const QString& itemId)
{
    const auto item = shelf ? shelf->item(itemId) : std::nullopt;
    if (!item || !source)
        return;
    // Nothing is copied as the drag starts: the export is made when a receiver asks for the file,
    // and goes again when the drag ends without a drop. A copy that could not be made (the shelf's
    // copy gone or unreadable, no room for it) is said once the drop is over, as a failed drop
    // onto the shelf is: the receiver got nothing and shows nothing. A receiver may ask before the
    // drag ends or after it.
    struct Outcome {
        std::mutex mutex;
        QString error;
        bool dropped = false;
        bool said = false;
        // Whether to say the error now (under the mutex).
        bool sayNow()
        {
            if (said || !dropped || error.isEmpty())
                return false;
            said = true;
            return true;
        }
    };
    auto outcome = std::make_shared<Outcome>();
    QPointer<ShelfActions> self(this);
    const auto say = [self](const QString& error) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, error] {
                if (self)
                    self->m_showError(error);
            },
            Qt::QueuedConnection);
    };
    auto exported = std::make_shared<DragExport>(
        [item = *item, outcome, say] {
            QString error;
            std::optional<QString> file = item.exportCopy(&error);
            if (!file) {
                const std::lock_guard lock(outcome->mutex);
                outcome->error = error;
                if (outcome->sayNow())
                    say(error);
            }
            return file;
        },
        &TrayDropItem::removeExport, m_runInBackground, m_exportPatience);
    QPixmap picture = QPixmap::fromImage(QImage::fromData(item->workspacePreviewImageData));
    if (!picture.isNull())
        picture = picture.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    DesktopActions* desktop = &m_desktop;
    DragOut::start(
        source, this, [desktop, exported] { return desktop->dragData([exported] { return exported->file(); }); }, picture,
        [self, exported, outcome, say, itemId](Qt::DropAction action) {
            const bool dropped = action != Qt::IgnoreAction;
            exported->dragEnded(dropped);
            {
                const std::lock_guard lock(outcome->mutex);
                outcome->dropped = dropped;
                if (outcome->sayNow())
                    say(outcome->error);
            }
            if (self)
                emit self->dragEnded(itemId, dropped);
        });
}

DroppedItems* ShelfActions::readDrop(const QMimeData& drop)
{
    return new DroppedItems(m_desktop.droppedItems(drop));
}

void ShelfActions::importDrop(TrayDrop* shelf, DroppedItems* items)
{
    if (!shelf || !items)
        return;
    QPointer<TrayDrop> guard(shelf);
    m_runInBackground([guard, providers = items->providers()] {
        // The shelf outlives every page (it is the process's own); the guard covers tests.
        if (TrayDrop* target = guard.data())
            target->add(providers);
    });
}

void ShelfActions::shareByChoosing(NotchViewModel* vm, const QString& type)
{
    QPointer<NotchViewModel> panel(vm);
    const ShelfLook::ShareType kind = ShelfLook::shareType(type);
    later(shareCloseDelay, [this, panel] { closePanel(panel); });
    later(shareDelay, [this, kind] {
        m_chooseFiles([self = QPointer<ShelfActions>(this), kind](const QStringList& files) {
            if (self && !files.isEmpty())
                self->share(files, kind);
        });
    });
}

void ShelfActions::shareDrop(NotchViewModel* vm, const QString& type, DroppedItems* items)
{
    if (!items)
        return;
    QPointer<NotchViewModel> panel(vm);
    const ShelfLook::ShareType kind = ShelfLook::shareType(type);
    later(shareCloseDelay, [this, panel] { closePanel(panel); });
    QPointer<ShelfActions> self(this);
    m_runInBackground([self, kind, resolve = m_resolve, providers = items->providers()] {
        const std::optional<QStringList> files = resolve(providers);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, kind, files] {
                if (!self || !files)
                    return; // the resolver has shown its own alert
                self->later(shareDelay, [self, kind, files] {
                    if (self)
                        self->share(*files, kind);
                });
            },
            Qt::QueuedConnection);
    });
}

void ShelfActions::share(const QStringList& files, ShelfLook::ShareType type)
{
    Share::Environment environment{&m_sharing, m_hasKeyWindow, m_pick};
    const auto name = type == ShelfLook::ShareType::airdrop ? std::optional(Sharing::nearbyDevices) : std::nullopt;
    QPointer<ShelfActions> self(this);
    Share::make(files, name, std::move(environment))->begin([self](std::optional<ShareError> error) {
        if (self && error)
            self->m_showError(error->message);
    });
}
