#include "clipboard/ClipboardService.hpp"

#include "clipboard/ClipboardTexts.hpp"
#include "clipboard/SnippetStore.hpp"
#include "ClipboardSecrets.hpp"
#include "Clock.hpp"
#include "platform/ApplicationDirectory.hpp"
#include "platform/Pasteboard.hpp"
#include "platform/SyntheticInput.hpp"
#include "platform/WorkQueue.hpp"
#include "shell/QtScheduler.hpp"
#include "storage/FileCopy.hpp"
#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

const QString pausedKey = QStringLiteral("clipboardCapturePaused");
const QString retentionKey = QStringLiteral("clipboardRetentionDays");
const QString policyKey = QStringLiteral("clipboardSecretPolicy");
const QString excludedKey = QStringLiteral("clipboardExcludedApps");

// Under either expiring policy a link whose text holds a secret (a token in a query string) goes
// like secret text: a policy that promises to forget secrets must not keep them in links.
bool holdsSecret(const ClipboardItem& clip)
{
    if (clip.kind() == ClipboardItem::Kind::link)
        return ClipboardSecrets::isSecret(clip.text().value_or(QString()));
    return clip.isSecret();
}

// The image file `fileName` in `folder`. Names come from the history file: only a plain file name
// inside the images folder counts, never a path that leads elsewhere; "" for any other.
QString imageFileIn(const QString& folder, const std::optional<QString>& fileName)
{
    if (!fileName || fileName->isEmpty() || fileName->contains(u'/') || fileName->contains(QChar(0))
        || *fileName == QLatin1String(".") || *fileName == QLatin1String(".."))
        return {};
    return folder + QLatin1Char('/') + *fileName;
}

} // namespace

ClipboardService::ClipboardService(Facilities facilities, Options options, QObject* parent)
    : QObject(parent),
      m_pasteboard(facilities.pasteboard),
      m_frontmost(facilities.frontmost),
      m_input(facilities.input),
      m_recognizer(facilities.recognizer),
      m_applications(facilities.applications),
      m_scheduler(options.scheduler ? *options.scheduler : QtScheduler::main()),
      m_clock(options.clock ? *options.clock : Clock::system()),
      m_defaults(options.defaults ? *options.defaults : UserDefaults::standard()),
      m_imageQueue(options.imageQueue ? std::move(options.imageQueue)
                                      : WorkQueue::serial(QStringLiteral("org.quillmaren.clipboard.images"),
                                                          WorkQueue::IdleMemory::handedBack)),
      m_saveQueue(options.saveQueue
                      ? std::move(options.saveQueue)
                      : WorkQueue::serial(QLatin1String(App::bundleIdentifier) + QStringLiteral(".clipboard.history"))),
      m_ownProcess(options.processId ? options.processId : QCoreApplication::applicationPid()),
      m_persists(options.persists),
      m_snippets(new SnippetStore(options.persists, this)),
      m_store(QString::fromLatin1(historyFile)),
      m_imagesDirectory(App::supportDirectory() + QLatin1Char('/') + QLatin1String(imagesFolder)),
      m_textsDirectory(App::supportDirectory() + QLatin1Char('/') + QLatin1String(textsFolder)),
      m_captureGeneration(QUuid::createUuid()),
      m_images(thumbnailCostLimit, thumbnailCountLimit),
      m_lastChangeCount(m_pasteboard.changeCount())
{
    m_capturePaused = m_defaults.boolValue(pausedKey, false);
    m_retentionDays = static_cast<int>(std::clamp<qint64>(m_defaults.integerValue(retentionKey, 0),
                                                          std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    m_secretPolicy = secretPolicyFromStored(m_defaults.value(policyKey));
    for (const QString& identifier : m_defaults.stringListValue(excludedKey)) {
        if (!identifier.isEmpty())
            m_excludedApps.insert(identifier);
    }
    m_canPasteDirectly = m_input.isTrusted();
    m_applications.setNamesChanged([self = QPointer<ClipboardService>(this)] {
        if (self)
            emit self->appNamesChanged();
    });

    refreshAccess();
    load();
}

// Queued jobs hold copies of what they need, never the service: the queues finish them as they go.
ClipboardService::~ClipboardService()
{
    // Storing and recognising a huge picture can take many seconds, and at the program's end its
    // clip is dropped anyway (flushHistory): the end does not wait for it.
    WorkQueue::leaveAtTheEnd(std::move(m_imageQueue));
}

ClipboardService::SecretPolicy ClipboardService::secretPolicyFromStored(const QVariant& stored)
{
    if (!stored.isValid())
        return SecretPolicy::expire;
    bool whole = false;
    const qint64 raw = stored.toString().trimmed().toLongLong(&whole);
    if (!whole || raw < 0 || raw > 2)
        return SecretPolicy::expire;
    return static_cast<SecretPolicy>(raw);
}

QString ClipboardService::imagePath(const std::optional<QString>& fileName) const
{
    return imageFileIn(m_imagesDirectory, fileName);
}

void ClipboardService::load()
{
    // A long history takes a while to read and decode: on the save queue, so that the start does
    // not wait for it and no save can come before it.
    m_saveQueue->run(
        this,
        [store = m_store, images = m_imagesDirectory, texts = m_textsDirectory, persists = m_persists] {
            return readHistory(store, images, texts, persists);
        },
        [this](StoredHistory stored) { adoptHistory(std::move(stored)); });
}

ClipboardService::StoredHistory ClipboardService::readHistory(const JSONStore<ClipboardHistory>& store,
                                                              const QString& imagesDirectory,
                                                              const QString& textsDirectory, bool persists)
{
    StoredHistory read{ClipboardHistory({}, defaultLimit), {}};
    if (persists) {
        if (std::optional<ClipboardHistory> stored = store.load(&read.setAside))
            read.history = std::move(*stored);
    }
    if (!read.setAside.isEmpty())
        return read;
    // Clips whose image or text file is gone (deleted by hand, say) cannot be shown or pasted:
    // they go, with their pins. The repaired history reaches the file with the next save. A file
    // that only cannot be looked at now (its folder locked for a while) is not gone: dropping its
    // clip would make the file an orphan, deleted at the next start.
    QList<QUuid> missing;
    for (const ClipboardItem& clip : std::as_const(read.history.items)) {
        // Worked out here, once: expiry and search on the main thread find the answer ready.
        (void)clip.isSecret();
        bool gone = false;
        if (clip.imageFileName()) {
            const QString path = imageFileIn(imagesDirectory, clip.imageFileName());
            gone = path.isEmpty() || FileCopy::isMissing(path);
        }
        if (!gone && clip.textFileName()) {
            const QString text = ClipboardTexts::path(textsDirectory, clip.textFileName());
            gone = text.isEmpty() || FileCopy::isMissing(text);
        }
        if (gone)
            missing.append(clip.id());
    }
    for (const QUuid& id : missing)
        read.history.remove(id);
    read.repaired = !missing.isEmpty();
    return read;
}

void ClipboardService::adoptHistory(StoredHistory stored)
{
    // Nothing is captured before the history is in (see poll), so the history read is the whole.
    m_history = std::move(stored.history);
    m_historyLoaded = true;
    emit historyChanged();
    if (!m_snippets->setAside().isEmpty())
        setActionMessage(tr("The snippets could not be read. They were kept as %1.").arg(m_snippets->setAside()));
    if (!stored.setAside.isEmpty()) {
        // The images and texts the history named stay where they are, for the copy to be
        // recovered whole; the page tells once where the history went.
        setActionMessage(tr("The clipboard history could not be read. It was kept as %1.").arg(stored.setAside));
    } else {
        removeUnreferencedFiles();
    }
    expireItems();
    if (std::exchange(m_saveAfterLoad, false) || stored.repaired)
        scheduleSave();
    // A copy made while the history was read is taken now.
    if (isPolling())
        poll();
}

void ClipboardService::removeUnreferencedFiles()
{
    if (!m_persists)
        return;
    QSet<QString> referenced;
    for (const ClipboardItem& clip : std::as_const(m_history.items)) {
        if (clip.imageFileName())
            referenced.insert(*clip.imageFileName());
    }
    // Queued first, so that no file written by a later capture can be taken for an orphan; a
    // text moved to its file by a save (on the save queue) is newer than the read and stays.
    m_imageQueue->run([images = m_imagesDirectory, texts = m_textsDirectory, referenced,
                       textNames = ClipboardTexts::fileNames(m_history), readAt = QDateTime::currentDateTime(),
                       history = m_store.url()] {
        const AtomicFile::SetAside setAside(history);
        const QFileInfoList files =
            QDir(images).entryInfoList({QStringLiteral("*.png")}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo& file : files) {
            if (!referenced.contains(file.fileName()) && !setAside.mentions(file.fileName()))
                QFile::remove(file.filePath());
        }
        QSet<QString> keptTexts = textNames;
        for (const QFileInfo& file : QDir(texts).entryInfoList({QStringLiteral("*.txt")}, QDir::Files))
            if (setAside.mentions(file.fileName()))
                keptTexts.insert(file.fileName());
        ClipboardTexts::removeUnreferenced(texts, keptTexts, readAt);
    });
}

QStringList ClipboardService::excludedAppList() const
{
    QStringList list(m_excludedApps.cbegin(), m_excludedApps.cend());
    std::sort(list.begin(), list.end());
    return list;
}

void ClipboardService::setPageShown(bool shown)
{
    if (m_pageShown == shown)
        return;
    m_pageShown = shown;
    emit pageShownChanged();
}

void ClipboardService::setHistory(ClipboardHistory history)
{
    if (history == m_history)
        return;
    m_history = std::move(history);
    emit historyChanged();
}

void ClipboardService::setAccess(Access access)
{
    if (m_access == access)
        return;
    m_access = access;
    emit accessChanged();
    // Missing access is looked at again on the expiry checks' rhythm.
    scheduleExpiryCheck();
}

void ClipboardService::setActionMessage(const QString& message)
{
    setActionMessage(message, false);
}

void ClipboardService::setActionMessage(const QString& message, bool wentWell)
{
    if (m_actionMessage == message && m_actionWentWell == wentWell)
        return;
    m_actionMessage = message;
    m_actionWentWell = wentWell;
    emit actionMessageChanged();
}

QString ClipboardService::actionMessageText() const
{
    return m_actionMessage.value_or(QString());
}

void ClipboardService::setDeletedCount(int count)
{
    if (m_deletedCount == count)
        return;
    m_deletedCount = count;
    emit deletedCountChanged();
}

void ClipboardService::setCanPasteDirectly(bool can)
{
    if (m_canPasteDirectly == can)
        return;
    m_canPasteDirectly = can;
    emit canPasteDirectlyChanged();
}

void ClipboardService::skipCurrentContent()
{
    m_lastChangeCount = m_pasteboard.changeCount();
}

void ClipboardService::setCapturePaused(bool paused)
{
    const bool differs = m_capturePaused != paused;
    m_capturePaused = paused;
    m_defaults.setValue(pausedKey, paused);
    m_captureGeneration = QUuid::createUuid();
    // Whatever is on the clipboard when capture resumes was copied while paused.
    skipCurrentContent();
    if (differs)
        emit capturePausedChanged();
}

void ClipboardService::setRetentionDays(int days)
{
    const bool differs = m_retentionDays != days;
    m_retentionDays = days;
    m_defaults.setValue(retentionKey, days);
    if (differs)
        emit retentionDaysChanged();
    expireItems();
}

void ClipboardService::setSecretPolicy(SecretPolicy policy)
{
    const bool differs = m_secretPolicy != policy;
    m_secretPolicy = policy;
    m_defaults.setValue(policyKey, static_cast<int>(policy));
    if (differs)
        emit secretPolicyChanged();
    expireItems();
}

void ClipboardService::expireItems()
{
    const Date now = m_clock.now();
    m_lastExpiryCheck = now;

    // One pass: what has expired goes, and the rest says when the next one is due.
    QList<ClipboardItem> collected;
    std::optional<Date> next;
    const Date secretCutoff = now - secretLifetime;
    const Date retentionCutoff = now + double(m_retentionDays) * -86400.0;
    for (const ClipboardItem& clip : std::as_const(m_history.items)) {
        if (m_history.isPinned(clip))
            continue;
        const bool secret = underSecretPolicy(clip);
        const bool expired = (secret && (m_secretPolicy == SecretPolicy::never || clip.copiedAt() < secretCutoff))
                             || (m_retentionDays > 0 && clip.copiedAt() < retentionCutoff);
        if (expired)
            collected.append(clip);
        else
            next = earlier(next, expiryOf(clip, secret));
    }
    m_nextExpiry = next;
    if (!collected.isEmpty()) {
        for (const ClipboardItem& clip : std::as_const(collected)) {
            m_history.remove(clip.id());
            emit historyChanged();
        }
        removeImageFiles(collected);
        scheduleSave();
    }
    scheduleExpiryCheck();
}

bool ClipboardService::underSecretPolicy(const ClipboardItem& clip) const
{
    return m_secretPolicy != SecretPolicy::keep && holdsSecret(clip);
}

std::optional<Date> ClipboardService::expiryOf(const ClipboardItem& clip, bool secret) const
{
    // A clip goes once its age is strictly over the limit: the wait ends a moment after it.
    static constexpr double pastTheLimit = 0.001;
    std::optional<Date> due;
    if (secret)
        due = m_secretPolicy == SecretPolicy::never ? clip.copiedAt() : clip.copiedAt() + secretLifetime + pastTheLimit;
    if (m_retentionDays > 0)
        due = earlier(due, clip.copiedAt() + double(m_retentionDays) * 86400.0 + pastTheLimit);
    return due;
}

std::optional<Date> ClipboardService::earlier(std::optional<Date> a, std::optional<Date> b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    return std::min(*a, *b);
}

std::optional<Date> ClipboardService::nextExpiry() const
{
    std::optional<Date> next;
    for (const ClipboardItem& clip : std::as_const(m_history.items)) {
        if (!m_history.isPinned(clip))
            next = earlier(next, expiryOf(clip, underSecretPolicy(clip)));
    }
    return next;
}

void ClipboardService::setExcluded(const QString& identifier, bool excluded)
{
    m_captureGeneration = QUuid::createUuid();
    QSet<QString> apps = m_excludedApps;
    if (excluded)
        apps.insert(identifier);
    else
        apps.remove(identifier);
    const bool differs = apps != m_excludedApps;
    m_excludedApps = std::move(apps);
    if (differs)
        emit excludedAppsChanged();
    m_defaults.setValue(excludedKey, excludedAppList());
    skipCurrentContent();
}

void ClipboardService::chooseExcludedApp()
{
    if (m_picking)
        return;
    m_picking = true;
    QPointer<ClipboardService> self(this);
    m_applications.pickApplication(
        tr("Exclude App"), tr("Skip new clipboard captures while this app is active. Existing clips are kept."),
        [self](std::optional<QString> identifier) {
            if (!self)
                return;
            self->m_picking = false;
            if (identifier && !identifier->isEmpty())
                self->setExcluded(*identifier, true);
        });
}

std::optional<QString> ClipboardService::wholeText(const ClipboardItem& clip) const
{
    return ClipboardTexts::wholeText(clip, m_textsDirectory);
}

void ClipboardService::removeImageFiles(const QList<ClipboardItem>& clips, FileRemoval removal)
{
    const auto remove = [this, removal](const QString& path) {
        if (removal == FileRemoval::atOnce)
            QFile::remove(path);
        else
            m_imageQueue->run([path] { QFile::remove(path); });
    };
    // Text files are named by content: the clip that holds the same text now keeps its file.
    const QSet<QString> textsInUse = ClipboardTexts::fileNames(m_history);
    for (const ClipboardItem& clip : clips) {
        const QString text = ClipboardTexts::path(m_textsDirectory, clip.textFileName());
        if (!text.isEmpty() && !textsInUse.contains(*clip.textFileName()))
            remove(text);
        if (!clip.imageFileName())
            continue;
        m_images.remove(*clip.imageFileName());
        const QString path = imagePath(clip.imageFileName());
        if (!path.isEmpty())
            remove(path);
    }
}

void ClipboardService::scheduleSave()
{
    if (!m_persists)
        return;
    // Before the stored history is in, a save would write a history without it.
    if (!m_historyLoaded) {
        m_saveAfterLoad = true;
        return;
    }
    // The service owns the debounce: the work never runs after the service is gone.
    m_save.request([this, snapshot = m_history] {
        // One save at a time, in order: an older snapshot never lands after a newer one.
        m_saveQueue->run([store = m_store, texts = m_textsDirectory, snapshot] {
            saveHistory(store, texts, snapshot);
        });
    });
}

void ClipboardService::saveHistory(const JSONStore<ClipboardHistory>& store, const QString& textsDirectory,
                                   const ClipboardHistory& history)
{
    // Large texts go to their own files, so the document stays within what its reader takes.
    QString error;
    const std::optional<QByteArray> document =
        ClipboardTexts::storedDocument(history, textsDirectory, store.maximumBytes(), &error);
    if (!document) {
        JSONStoreDetail::reportSaveFailure(store.url(), error);
        return;
    }
    JSONStoreDetail::write(store.url(), *document);
}

void ClipboardService::saveNow()
{
    if (m_persists && m_historyLoaded)
        saveHistory(m_store, m_textsDirectory, m_history);
}

void ClipboardService::flushHistory()
{
    // A large image takes many seconds to store and recognise, and a session ending gives the
    // quit only a few: the captures still on the image queue are dropped, not waited for. Their
    // clips were never in the history; a file one of them wrote is removed by its own job, or, if
    // the process ends first, as an orphan at the next start. The history being read arrives with
    // the save queue's flush.
    *m_capturesAbandoned = true;
    m_captureGeneration = QUuid::createUuid();
    m_save.cancel();
    m_saveQueue->flush();
    saveNow();
}

QString ClipboardService::appDisplayName(const QString& identifier) const
{
    return m_applications.displayName(identifier).value_or(identifier);
}

void ClipboardService::requestAccessibility()
{
    setCanPasteDirectly(m_input.refresh());
}

std::optional<ClipboardItem> ClipboardService::item(const QString& id) const
{
    const std::optional<QUuid> uuid = JSONCoding::parseUuid(id);
    if (!uuid)
        return std::nullopt;
    for (const ClipboardItem& clip : m_history.items) {
        if (clip.id() == *uuid)
            return clip;
    }
    return std::nullopt;
}

QList<ClipboardItem> ClipboardService::items(const QStringList& ids) const
{
    QList<ClipboardItem> found;
    for (const QString& id : ids) {
        if (auto clip = item(id))
            found.append(*clip);
    }
    return found;
}
