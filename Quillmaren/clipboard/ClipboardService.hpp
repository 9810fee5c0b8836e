#pragma once

#include "BoundedDebounce.hpp"
#include "clipboard/SnippetStore.hpp"
#include "clipboard/ThumbnailCache.hpp"
#include "ClipboardHistory.hpp"
#include "platform/FrontmostApplication.hpp"
#include "platform/WorkQueue.hpp"
#include "Scheduler.hpp"
#include "storage/JSONStore.hpp"

#include <QImage>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUuid>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class ApplicationDirectory;
class Clock;
class Pasteboard;
class SyntheticInput;
class TextRecognizer;
class UserDefaults;

// The clipboard history: it watches the clipboard, keeps what is copied (text, links, files,
// images with their recognised text) under the user's exclusions, privacy rules, secret policy and
// retention, saves it, writes clips back or pastes them into the application used before, pins
// and deletes them with an undo, and holds the saved snippets.
//
// Files below the support folder: "Clipboard/history.json" (the history: read on the service's
// save queue when the service is made, so that a long history never holds up the start, and in
// the history once it has been read; saved 0.5 s after its last change, one save at a time on the
// same queue, and at quit synchronously),
// "Clipboard/Images/<UUID>.png" (one PNG per image clip, 0600 in a 0700 folder),
// "Clipboard/Texts/<hash>.txt" (texts too large for the history document, ClipboardTexts) and
// "Clipboard/snippets.json" (SnippetStore). Image and text files that no clip names are removed
// only after the history was read: a history set aside (".corrupt") keeps every file, and files a
// set-aside copy still mentions are kept for good; the page then says once, through
// `actionMessage`, which copy holds the lost history. User defaults: "clipboardCapturePaused",
// "clipboardRetentionDays", "clipboardSecretPolicy", "clipboardExcludedApps".
//
// The service lives on the main thread. Image work (PNG normalisation, text recognition,
// thumbnails, image file deletion) runs on its serial image queue, and every captured clip passes
// through that queue before it is inserted, so clips keep the order of the copies. A capture
// generation, renewed by stop, a pause, an exclusion change and clearing the unpinned clips,
// drops the results of captures begun before it (and deletes their image files). Waits (the
// poll, the debounced save, the deletion undo window, the steps of a direct paste) run on the
// Scheduler; nothing sleeps.
//
// A change's content (types, files, text, image data) is read where the clipboard reads it, off
// the main thread for another program's copy, all of it from the owner that told its types, and
// screened there by those types; the main thread only receives what the change became. A copied
// text's secret check, kind, hash and, for a large one, its file are worked out on the image queue.
//
// Every outcome of a user action is reported only through `actionMessage`; nothing resets it.
class ClipboardService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(SnippetStore* snippets READ snippets CONSTANT)
    Q_PROPERTY(Access access READ access NOTIFY accessChanged)
    // The status text of the last action; "" before the first.
    Q_PROPERTY(QString actionMessage READ actionMessageText NOTIFY actionMessageChanged)
    // Clips in the pending deletion that can still be undone.
    Q_PROPERTY(int deletedCount READ deletedCount NOTIFY deletedCountChanged)
    Q_PROPERTY(bool capturePaused READ capturePaused WRITE setCapturePaused NOTIFY capturePausedChanged)
    Q_PROPERTY(int retentionDays READ retentionDays WRITE setRetentionDays NOTIFY retentionDaysChanged)
    Q_PROPERTY(SecretPolicy secretPolicy READ secretPolicy WRITE setSecretPolicy NOTIFY secretPolicyChanged)
    // The excluded applications' identifiers, sorted.
    Q_PROPERTY(QStringList excludedApps READ excludedAppList NOTIFY excludedAppsChanged)
    // Whether the clipboard is being watched.
    Q_PROPERTY(bool isPolling READ isPolling NOTIFY isPollingChanged)
    // Whether keystrokes can be posted, so a clip can be pasted straight into another application.
    Q_PROPERTY(bool canPasteDirectly READ canPasteDirectly NOTIFY canPasteDirectlyChanged)
    // Whether the clipboard page is on screen: its description's appeared and disappeared set it.
    // The page keeps its list and its ages current only then.
    Q_PROPERTY(bool pageShown READ isPageShown NOTIFY pageShownChanged)

public:
    // Where the files of deleted clips are removed: on the service's file queue (off the main
    // thread), or at once. The quit commits at once: on the queue a large capture still being
    // stored could hold the removal past the process's end.
    enum class FileRemoval { onTheQueue, atOnce };

    // How text clips that hold a secret are treated. Stored by raw value.
    enum class SecretPolicy { never = 0, expire = 1, keep = 2 };
    Q_ENUM(SecretPolicy)
    // Whether the system lets this program read the clipboard in the background.
    enum class Access { allowed, needsPermission, denied };
    Q_ENUM(Access)

    // Unpinned secret text clips older than this go under `expire`.
    static constexpr double secretLifetime = 300;
    // A clipboard that announces its changes is read on each change, and the rest of a poll
    // (expiry, access) runs when a clip falls due (never sooner than `expiryInterval` after the
    // last run) or, while access is missing, every `expiryInterval`; any other is polled every
    // `pollInterval`.
    static constexpr double pollInterval = 0.5;
    static constexpr double pollTolerance = 0.2;
    // Expiry runs on a poll tick at most this often.
    static constexpr double expiryInterval = 15;
    // A change is saved once the history has been still for `saveDelay`, and at the latest
    // `longestSaveWait` after the first change not yet saved: steady copying (a script) does not
    // keep every clip it made off the disk until it stops.
    static constexpr double saveDelay = 0.5;
    static constexpr double longestSaveWait = 5;
    // How long a deletion can be undone.
    static constexpr double undoWindow = 8;
    static constexpr qint64 thumbnailCostLimit = 8 * 1024 * 1024;
    static constexpr int thumbnailCountLimit = 256;
    // Longer side of a thumbnail, in pixels.
    static constexpr int thumbnailSize = 102;
    static constexpr std::int64_t defaultLimit = 100;
    // Direct paste: the target gets this many looks, this far apart, to come to the front.
    static constexpr int focusAttempts = 10;
    static constexpr double focusAttemptInterval = 0.03;
    // Paste each: after writing a clip, and around the Tab between clips.
    static constexpr double pasteEachWriteDelay = 0.08;
    static constexpr double pasteEachTabDelay = 0.15;

    static constexpr const char* historyFile = "Clipboard/history.json";
    static constexpr const char* imagesFolder = "Clipboard/Images";
    static constexpr const char* textsFolder = "Clipboard/Texts";

    // The desktop facilities the service uses; all outlive it.
    struct Facilities {
        Pasteboard& pasteboard;
        FrontmostApplication& frontmost;
        SyntheticInput& input;
        TextRecognizer& recognizer;
        ApplicationDirectory& applications;
    };

    // Anything left empty is made the production way: the main-thread scheduler, the wall clock,
    // the standard user defaults, serial queues of their own, this process's identifier.
    struct Options {
        Scheduler* scheduler = nullptr;
        const Clock* clock = nullptr;
        UserDefaults* defaults = nullptr;
        std::unique_ptr<WorkQueue> imageQueue;
        std::unique_ptr<WorkQueue> saveQueue;
        qint64 processId = 0;
        // False: no history or snippets are read or written (previews).
        bool persists = true;
    };

    // A thumbnail on its way. Once cancelled, its result is never delivered nor cached.
    class ThumbnailRequest {
    public:
        ThumbnailRequest() = default;
        explicit ThumbnailRequest(std::shared_ptr<bool> cancelled) : m_cancelled(std::move(cancelled)) {}
        void cancel()
        {
            if (m_cancelled)
                *m_cancelled = true;
        }

    private:
        std::shared_ptr<bool> m_cancelled;
    };

    // Loads the snippets and the settings, reads the access state and starts reading the history
    // on the save queue. Once it is read (on the main thread): the clips whose image or text file
    // is gone are dropped, files no clip refers to are deleted (not when the history was set
    // aside), what is due expires, and a copy made meanwhile is taken (nothing is captured before).
    ClipboardService(Facilities facilities, Options options, QObject* parent = nullptr);
    ~ClipboardService() override;

    SnippetStore* snippets() const { return m_snippets; }
    const ClipboardHistory& history() const { return m_history; }
    Access access() const { return m_access; }
    const std::optional<QString>& actionMessage() const { return m_actionMessage; }
    int deletedCount() const { return m_deletedCount; }
    bool capturePaused() const { return m_capturePaused; }
    int retentionDays() const { return m_retentionDays; }
    SecretPolicy secretPolicy() const { return m_secretPolicy; }
    const QSet<QString>& excludedApps() const { return m_excludedApps; }
    QStringList excludedAppList() const;
    bool isPolling() const { return m_watching; }
    bool canPasteDirectly() const { return m_canPasteDirectly; }
    const std::optional<AppProcess>& pasteTarget() const { return m_pasteTarget; }
    QString imagesDirectory() const { return m_imagesDirectory; }
    QString textsDirectory() const { return m_textsDirectory; }
    // The clip's whole text (read from its file when it has one); nothing when that file is gone.
    // Blocks on the file for a large text.
    std::optional<QString> wholeText(const ClipboardItem& clip) const;
    // The staged deletion (clips and their pins), for the undo bar.
    const QList<ClipboardItem>& deletedItems() const { return m_deletedItems; }
    // The scheduler and clock the service runs on; the pages' timed marks use them too.
    Scheduler& scheduler() const { return m_scheduler; }
    const Clock& clock() const { return m_clock; }
    // Whether the stored history has been read (until then the history holds only new captures,
    // and nothing is saved).
    bool isHistoryLoaded() const { return m_historyLoaded; }
    bool isPageShown() const { return m_pageShown; }
    void setPageShown(bool shown);
    // The clip with this identifier in the history, if any.
    std::optional<ClipboardItem> item(const QString& id) const;
    // Reports the outcome of a user action (the status text); the pages' own actions use it too.
    void setActionMessage(const QString& message);
    // Whether the last outcome was a copy or paste that went well ("Copied", "Paste sent"), which
    // the page does not tell in words; known by its kind, as the words change with the language.
    bool actionWentWell() const { return m_actionWentWell; }

    // Settings. Each assignment, also of the value held, stores the user default and takes its
    // effect; observers hear only of real changes.
    void setCapturePaused(bool paused);
    void setRetentionDays(int days);
    void setSecretPolicy(SecretPolicy policy);
    // Replaces the history; observers hear of it only when it differs. No save.
    void setHistory(ClipboardHistory history);

    // Reads a stored secret policy: 0, 1 or 2 select that policy; anything else (absent, not a
    // whole number, negative, 3 or more) reads as `expire`.
    static SecretPolicy secretPolicyFromStored(const QVariant& stored);

    // --- Watching and capture

    // Starts watching (every 0.5 s); content on the clipboard now is not captured.
    virtual void start();
    // Stops watching; captures still in flight are dropped.
    virtual void stop();
    // One tick of the watch.
    void poll();
    Q_INVOKABLE void refreshAccess();
    // Reads the clipboard's text once (where the system asks the user before a program reads the
    // clipboard, that read is what asks), then reads access again.
    Q_INVOKABLE void askForAccess();

    // Applies the secret policy and the retention.
    void expireItems();
    // The wall clock was set: the wait for the next clip to expire is worked out again from the
    // new time (a secret whose minutes the new time passed goes at once).
    void clockWasSet();
    // When the next clip expires under the current policy and retention; nothing when none will.
    // Looks at every clip.
    std::optional<Date> nextExpiry() const;
    // Excludes (or stops excluding) an application from capture; the current content is skipped.
    Q_INVOKABLE void setExcluded(const QString& identifier, bool excluded);
    // Shows the application picker (once at a time) and excludes the chosen application.
    Q_INVOKABLE void chooseExcludedApp();
    bool isPickingExcludedApp() const { return m_picking; }
    // Evicts the clips' thumbnails and deletes their image and text files (on the image queue, or
    // at once).
    void removeImageFiles(const QList<ClipboardItem>& clips, FileRemoval removal = FileRemoval::onTheQueue);
    // Saves a snapshot of the history 0.5 s from now unless another call comes first.
    void scheduleSave();
    // At quit: drops the image captures still in flight without waiting for them (no clip, no
    // file), drains the save queue, then writes the history as it stands now.
    virtual void flushHistory();

    // --- Images, names, permission

    // The clip's thumbnail (at most 102 px on the longer side) through `done`, on the main thread:
    // at once when cached or when the clip has no image, else once decoded on the image queue.
    // Nothing is cached, and `done` not called, for a request cancelled meanwhile; a clip that left
    // the history meanwhile gets a null image and is not cached.
    ThumbnailRequest thumbnail(const ClipboardItem& clip, std::function<void(QImage)> done);
    // Text recognised in an image file; "" when none. Blocks: call it on the image queue.
    QString recognizeText(const QString& path) const;
    // The application's name, or the identifier itself when it is not installed or the installed
    // applications are not read yet (appNamesChanged() tells when they are).
    Q_INVOKABLE QString appDisplayName(const QString& identifier) const;
    // There is no permission to ask for: checks again whether keystrokes can be posted.
    Q_INVOKABLE void requestAccessibility();
    // Copies the text recognised in an image clip (recognising it first when needed).
    void copyTextInImage(const ClipboardItem& clip);
    // What dragging the clip out of the panel offers, as MIME type → data: its text, its first
    // file, or its image as a file named "Clipboard Image.png".
    QVariantMap itemProvider(const ClipboardItem& clip) const;

    // --- Writing back and direct paste

    // Puts the clip on the clipboard; the change is never captured. An image clip whose file is
    // missing leaves the clipboard as it was, says so and returns false.
    bool write(const ClipboardItem& clip);
    // A plain copy: ends a paste in progress, says "Copied", writes.
    void copy(const ClipboardItem& clip);
    // Copies the clip and pastes it into the application used before the panel.
    void pasteIntoPreviousApp(const ClipboardItem& clip);
    // Pastes the texts joined with line feeds, or all the files, as one clip.
    void pasteTogether(const QList<ClipboardItem>& clips);
    // Pastes the clips one after another with a Tab between them.
    void pasteEach(const QList<ClipboardItem>& clips);
    // Whether a copy is still being read from the clipboard (its clip is not queued yet).
    bool isCapturing() const { return !m_captureSteps.empty(); }
    // Whether a direct paste or paste-each run is waiting for its next step.
    bool isPasting() const { return m_pasteTask.isPending(); }

    // --- Pins and deletion

    void togglePin(const QUuid& id);
    void deleteItem(const ClipboardItem& clip);
    Q_INVOKABLE void clearUnpinned();
    // Commits the pending deletion: the image files no clip refers to any more are deleted.
    virtual void finalizeDeletion(FileRemoval removal);
    Q_INVOKABLE void undoDelete();

    // The same operations for QML, by clip identifier; identifiers of clips that are not in the
    // history are left out (an empty list does nothing).
    Q_INVOKABLE void copyItem(const QString& id);
    Q_INVOKABLE void pasteItem(const QString& id);
    Q_INVOKABLE void pasteTogether(const QStringList& ids);
    Q_INVOKABLE void pasteEach(const QStringList& ids);
    Q_INVOKABLE void togglePin(const QString& id);
    Q_INVOKABLE void deleteItem(const QString& id);
    Q_INVOKABLE void copyTextInImage(const QString& id);
    Q_INVOKABLE QVariantMap itemProvider(const QString& id) const;

signals:
    void historyChanged();
    void accessChanged();
    void actionMessageChanged();
    void deletedCountChanged();
    void capturePausedChanged();
    void retentionDaysChanged();
    void secretPolicyChanged();
    void excludedAppsChanged();
    // appDisplayName() may answer anew.
    void appNamesChanged();
    void isPollingChanged();
    void canPasteDirectlyChanged();
    void pageShownChanged();

private:
    void setActionMessage(const QString& message, bool wentWell);

    // Capture
    void capture();
    // One capture on its way: a content still being read holds back the captures after it, so
    // that clips keep the order of the copies.
    struct CaptureStep {
        std::function<void()> then;
        bool ready = false;
    };
    std::shared_ptr<CaptureStep> startCaptureStep();
    void finishCaptureStep(const std::shared_ptr<CaptureStep>& step, std::function<void()> then);
    void enqueueClip(const ClipboardItem& clip, const QUuid& generation);
    void enqueueText(const QString& text, Date copiedAt, const std::optional<QString>& source, const QUuid& generation);
    void enqueueImage(const QByteArray& data, Date copiedAt, const std::optional<QString>& source, const QUuid& generation);
    void insertCaptured(const QUuid& generation, const ClipboardItem& clip);
    void insertCapturedImage(const QUuid& generation, const ClipboardItem& clip);
    void observeActivation(const AppProcess& app);
    // On a clipboard that announces its changes: waits for `m_nextExpiry` (or the next access
    // check).
    void scheduleExpiryCheck();
    // Whether the secret policy (other than `keep`) applies to `clip`: it holds a secret.
    bool underSecretPolicy(const ClipboardItem& clip) const;
    // When `clip` expires (`secret`: underSecretPolicy); nothing when never.
    std::optional<Date> expiryOf(const ClipboardItem& clip, bool secret) const;
    static std::optional<Date> earlier(std::optional<Date> a, std::optional<Date> b);

    // State
    // The stored history as read (on the save queue): without the clips whose image or text file
    // is gone (`repaired` then), or empty with the name of the copy it was set aside as.
    struct StoredHistory {
        ClipboardHistory history;
        QString setAside;
        bool repaired = false;
    };
    static StoredHistory readHistory(const JSONStore<ClipboardHistory>& store, const QString& imagesDirectory,
                                     const QString& textsDirectory, bool persists);
    void load();
    void adoptHistory(StoredHistory stored);
    void removeUnreferencedFiles();
    void setAccess(Access access);
    void setDeletedCount(int count);
    void setCanPasteDirectly(bool can);
    QString actionMessageText() const;
    QString imagePath(const std::optional<QString>& fileName) const;
    void skipCurrentContent();
    void saveNow();
    // On any thread: the history's document (large texts in their files), written atomically.
    static void saveHistory(const JSONStore<ClipboardHistory>& store, const QString& textsDirectory,
                            const ClipboardHistory& history);

    // Paste
    void refreshPasteTarget();
    void cancelPasteTask();
    void waitForTarget(AppProcess target, qint64 changeCount, int attempt);
    void waitForFocus(AppProcess target, QList<ClipboardItem> clips, int attempt);
    void pasteEachStep(AppProcess target, QList<ClipboardItem> clips, int index, int pasted);
    // Whether `target` runs and is the frontmost application.
    bool isInFront(const AppProcess& target) const;
    void after(double seconds, std::function<void()> next);
    QList<ClipboardItem> items(const QStringList& ids) const;

    // Deletion
    void stageDeletion(QList<ClipboardItem> clips, QSet<QString> pins);

    Pasteboard& m_pasteboard;
    FrontmostApplication& m_frontmost;
    SyntheticInput& m_input;
    TextRecognizer& m_recognizer;
    ApplicationDirectory& m_applications;
    Scheduler& m_scheduler;
    const Clock& m_clock;
    UserDefaults& m_defaults;
    std::unique_ptr<WorkQueue> m_imageQueue;
    std::unique_ptr<WorkQueue> m_saveQueue;
    qint64 m_ownProcess;
    bool m_persists;

    SnippetStore* m_snippets;
    ClipboardHistory m_history;
    Access m_access = Access::needsPermission;
    std::optional<QString> m_actionMessage;
    bool m_actionWentWell = false;
    int m_deletedCount = 0;
    QList<ClipboardItem> m_deletedItems;
    QSet<QString> m_deletedPins;
    ScheduledWork m_deletionExpiry;
    std::optional<AppProcess> m_pasteTarget;
    QMetaObject::Connection m_activationObserver;
    ScheduledWork m_pasteTask;
    bool m_capturePaused = false;
    int m_retentionDays = 0;
    SecretPolicy m_secretPolicy = SecretPolicy::expire;
    QSet<QString> m_excludedApps;
    Date m_lastExpiryCheck{-1e300};
    bool m_picking = false;
    JSONStore<ClipboardHistory> m_store;
    QString m_imagesDirectory;
    QString m_textsDirectory;
    QUuid m_captureGeneration;
    // Set at quit: image captures not yet stored give up at their next step.
    std::shared_ptr<std::atomic<bool>> m_capturesAbandoned = std::make_shared<std::atomic<bool>>(false);
    // The watch's poll ticks, or (on a clipboard that announces its changes) the wait for the
    // next expiry.
    ScheduledWork m_timer;
    bool m_watching = false;
    bool m_announced = false;
    // When the next clip is due to expire, as last worked out (never later than that; a clip that
    // left the history since may make it early).
    std::optional<Date> m_nextExpiry;
    ThumbnailCache m_images;
    qint64 m_lastChangeCount = 0;
    BoundedDebounce m_save{m_scheduler, saveDelay, longestSaveWait};
    bool m_canPasteDirectly = false;
    bool m_historyLoaded = false;
    bool m_saveAfterLoad = false;
    bool m_pageShown = false;
    std::deque<std::shared_ptr<CaptureStep>> m_captureSteps;
};
