#include "shelf/TrayDrop.hpp"

#include "Clock.hpp"
#include "platform/WorkQueue.hpp"
#include "shell/Alerts.hpp"
#include "shell/QtScheduler.hpp"
#include "shell/TemporaryDrop.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/FileCopy.hpp"
#include "storage/Places.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

struct ChoiceFacts {
    TrayDrop::FileStorageTime choice;
    const char* rawValue;
    double seconds;
    const char* phrase;
};

constexpr double infinity = std::numeric_limits<double>::infinity();

const ChoiceFacts choices[] = {
    {TrayDrop::FileStorageTime::oneHour, QT_TRANSLATE_NOOP("TrayDrop", "1 Hour"), 3600, QT_TRANSLATE_NOOP("TrayDrop", "an hour")},
    {TrayDrop::FileStorageTime::oneDay, QT_TRANSLATE_NOOP("TrayDrop", "1 Day"), 86400, QT_TRANSLATE_NOOP("TrayDrop", "a day")},
    {TrayDrop::FileStorageTime::twoDays, QT_TRANSLATE_NOOP("TrayDrop", "2 Days"), 172800, QT_TRANSLATE_NOOP("TrayDrop", "two days")},
    {TrayDrop::FileStorageTime::threeDays, QT_TRANSLATE_NOOP("TrayDrop", "3 Days"), 259200,
     QT_TRANSLATE_NOOP("TrayDrop", "three days")},
    {TrayDrop::FileStorageTime::oneWeek, QT_TRANSLATE_NOOP("TrayDrop", "1 Week"), 604800, QT_TRANSLATE_NOOP("TrayDrop", "a week")},
    {TrayDrop::FileStorageTime::never, QT_TRANSLATE_NOOP("TrayDrop", "Forever"), infinity, QT_TRANSLATE_NOOP("TrayDrop", "forever")},
    {TrayDrop::FileStorageTime::custom, QT_TRANSLATE_NOOP("TrayDrop", "Custom"), 0, nullptr},
};

struct UnitFacts {
    TrayDrop::CustomstorageTimeUnit unit;
    const char* rawValue;
    double hours; // in a unit
    const char* plural;
};

// The phrase names the unit in the plural, whatever the count ("1 days").
const UnitFacts units[] = {
    {TrayDrop::CustomstorageTimeUnit::hours, "Hours", 1, QT_TRANSLATE_NOOP("TrayDrop", "hours")},
    {TrayDrop::CustomstorageTimeUnit::days, "Days", 24, QT_TRANSLATE_NOOP("TrayDrop", "days")},
    {TrayDrop::CustomstorageTimeUnit::weeks, "Weeks", 24 * 7, QT_TRANSLATE_NOOP("TrayDrop", "weeks")},
    {TrayDrop::CustomstorageTimeUnit::months, "Months", 24 * 30, QT_TRANSLATE_NOOP("TrayDrop", "months")},
    {TrayDrop::CustomstorageTimeUnit::years, "Years", 24 * 365, QT_TRANSLATE_NOOP("TrayDrop", "years")},
};

const ChoiceFacts& facts(TrayDrop::FileStorageTime choice)
{
    return choices[static_cast<int>(choice)];
}

const UnitFacts& facts(TrayDrop::CustomstorageTimeUnit unit)
{
    return units[static_cast<int>(unit)];
}

void printLine(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fputs(bytes.constData(), stdout);
    std::fflush(stdout);
}

} // namespace

TrayDrop::TrayDrop(QObject* parent) : TrayDrop(Parts{}, parent) {}

TrayDrop::TrayDrop(Parts parts, QObject* parent)
    : QObject(parent),
      m_storage(parts.storage ? std::move(parts.storage) : std::make_shared<FileStorage>()),
      m_scheduler(parts.scheduler ? *parts.scheduler : QtScheduler::main()),
      m_clock(parts.clock ? *parts.clock : Clock::system()),
      m_cleanupQueue(parts.cleanupQueue ? std::move(parts.cleanupQueue)
                                        : WorkQueue::serial(QLatin1String(App::bundleIdentifier)
                                                            + QStringLiteral(".shelfCleanup"))),
      m_resolve(parts.resolve ? std::move(parts.resolve)
                              : [](const Providers& providers) { return App::fileURLs(providers); }),
      m_showError(parts.showError ? std::move(parts.showError) : [](const QString& message) { App::showErrorAlert(message); }),
      m_log(parts.log ? std::move(parts.log) : printLine),
      m_keepInterval(QStringLiteral("keepInterval"), 86400, m_storage),
      m_items(QStringLiteral("TrayDropItems"), {}, [this] { emit itemsChanged(); }, m_storage,
              TrayDropItemList::storeLimit),
      m_selectedFileStorageTime(QStringLiteral("selectedFileStorageTime"), FileStorageTime::oneDay,
                                [this] { emit selectedFileStorageTimeChanged(); }, m_storage),
      m_customStorageTime(QStringLiteral("customStorageTime"), 1, [this] { emit customStorageTimeChanged(); }, m_storage),
      m_customStorageTimeUnit(QStringLiteral("customStorageTimeUnit"), CustomstorageTimeUnit::days,
                              [this] { emit customStorageTimeUnitChanged(); }, m_storage)
{
    // File times are the file system's: compared with the wall clock, whatever clock the shelf runs on.
    m_loadedAt = QDateTime::currentDateTime();
    if (!m_items.setAside().isEmpty())
        m_notice = tr("The shelf could not be read. It was kept as %1.").arg(m_items.setAside());

    // The expiry pass right after creation must already use the interval the settings give.
    const Retention loaded = retention();
    const double interval = keepIntervalSeconds(loaded.choice, loaded.count, loaded.unit);
    m_log(keepIntervalLine(interval));
    m_keepInterval.set(interval);
    // The subscriptions below hand over the loaded settings at once: already done, and said once.
    m_lastRetention = loaded;

    // From now on every change of a retention setting recomputes the interval, delivered on the
    // main thread.
    m_selectedFileStorageTime.subscribe(this, [this](const FileStorageTime&) { retentionAssigned(); });
    m_customStorageTime.subscribe(this, [this](const qint64&) { retentionAssigned(); });
    m_customStorageTimeUnit.subscribe(this, [this](const CustomstorageTimeUnit&) { retentionAssigned(); });
}

TrayDrop::~TrayDrop() = default;

TrayDrop& TrayDrop::shared()
{
    static TrayDrop* const shelf = [] {
        Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
        return new TrayDrop;
    }();
    return *shelf;
}

QString TrayDrop::rawValue(FileStorageTime choice)
{
    return QString::fromLatin1(facts(choice).rawValue);
}

std::optional<TrayDrop::FileStorageTime> TrayDrop::fileStorageTimeFromRaw(const QString& raw)
{
    for (const ChoiceFacts& entry : choices) {
        if (raw == QLatin1String(entry.rawValue))
            return entry.choice;
    }
    return std::nullopt;
}

QString TrayDrop::rawValue(CustomstorageTimeUnit unit)
{
    return QString::fromLatin1(facts(unit).rawValue);
}

std::optional<TrayDrop::CustomstorageTimeUnit> TrayDrop::unitFromRaw(const QString& raw)
{
    for (const UnitFacts& entry : units) {
        if (raw == QLatin1String(entry.rawValue))
            return entry.unit;
    }
    return std::nullopt;
}

QString TrayDrop::title(FileStorageTime choice)
{
    return QCoreApplication::translate("TrayDrop", facts(choice).rawValue);
}

double TrayDrop::keepIntervalSeconds(FileStorageTime choice, qint64 count, CustomstorageTimeUnit unit)
{
    if (choice != FileStorageTime::custom)
        return facts(choice).seconds;
    return static_cast<double>(count) * 60 * 60 * facts(unit).hours;
}

QString TrayDrop::intervalText(double seconds)
{
    if (std::isnan(seconds))
        return QStringLiteral("nan");
    if (std::isinf(seconds))
        return seconds > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    char buffer[64];
    const double magnitude = std::fabs(seconds);
    // Plain digits for everyday numbers, the exponent form for the very large and very small.
    const bool exponent = magnitude > 0x1.0p54 || (magnitude != 0 && magnitude < 1e-4);
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), seconds,
                                      exponent ? std::chars_format::scientific : std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (!exponent && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

QString TrayDrop::keepIntervalLine(double seconds)
{
    return QStringLiteral("[*] using interval %1 to keep files").arg(intervalText(seconds));
}

QString TrayDrop::retentionPhrase(FileStorageTime choice, qint64 count, CustomstorageTimeUnit unit)
{
    if (choice != FileStorageTime::custom)
        return QCoreApplication::translate("TrayDrop", facts(choice).phrase);
    return QString::number(count) + QLatin1Char(' ') + QCoreApplication::translate("TrayDrop", facts(unit).plural);
}

QString TrayDrop::emptyHint() const
{
    const Retention current = retention();
    return tr("Drag files here to keep them for %1").arg(retentionPhrase(current.choice, current.count, current.unit));
}

void TrayDrop::updateOrInsert(QList<DropItem>& items, const DropItem& item, qsizetype index)
{
    const qsizetype existing = items.indexOf(item);
    if (existing >= 0) {
        items[existing] = item;
        return;
    }
    items.insert(std::clamp<qsizetype>(index, 0, items.size()), item);
}

QList<TrayDrop::DropItem> TrayDrop::restored(QList<DropItem> items, const QList<DeletedItem>& deleted)
{
    for (auto entry = deleted.crbegin(); entry != deleted.crend(); ++entry) {
        qsizetype index = items.size();
        if (entry->nextID) {
            const auto next = std::find_if(items.cbegin(), items.cend(),
                                           [&](const DropItem& item) { return item.id == *entry->nextID; });
            if (next != items.cend())
                index = next - items.cbegin();
        }
        updateOrInsert(items, entry->item, index);
    }
    return items;
}

void TrayDrop::setItems(QList<DropItem> items)
{
    const bool holdsItems = !items.isEmpty();
    m_items.set(TrayDropItemList{std::move(items)});
    if (holdsItems && !m_notice.isEmpty()) {
        m_notice.clear();
        emit noticeChanged();
    }
}

std::optional<TrayDrop::DropItem> TrayDrop::item(const QUuid& id) const
{
    for (const DropItem& item : items()) {
        if (item.id == id)
            return item;
    }
    return std::nullopt;
}

std::optional<TrayDrop::DropItem> TrayDrop::item(const QString& id) const
{
    const auto uuid = JSONCoding::parseUuid(id);
    return uuid ? item(*uuid) : std::nullopt;
}

void TrayDrop::setSelectedFileStorageTime(FileStorageTime choice)
{
    m_selectedFileStorageTime.set(choice);
}

void TrayDrop::setCustomStorageTime(qint64 count)
{
    m_customStorageTime.set(count);
}

void TrayDrop::setCustomStorageTimeUnit(CustomstorageTimeUnit unit)
{
    m_customStorageTimeUnit.set(unit);
}

TrayDrop::Retention TrayDrop::retention() const
{
    return {m_selectedFileStorageTime.value(), m_customStorageTime.value(), m_customStorageTimeUnit.value()};
}

void TrayDrop::retentionAssigned()
{
    emit retentionChanged();
    // Repeated equal settings change nothing.
    const Retention current = retention();
    if (m_lastRetention == current)
        return;
    m_lastRetention = current;
    const double interval = keepIntervalSeconds(current.choice, current.count, current.unit);
    m_log(keepIntervalLine(interval));
    QMetaObject::invokeMethod(this, [this, interval] { m_keepInterval.set(interval); }, Qt::QueuedConnection);
}

void TrayDrop::setIsLoading(int count)
{
    m_isLoading = count;
    emit isLoadingChanged();
}

void TrayDrop::setDeletedCount(int count)
{
    m_deletedCount = count;
    emit deletedCountChanged();
}

void TrayDrop::add(const Providers& providers)
{
    if (QThread::currentThread() == thread()) {
        // Its copies would stop the panel for as long as they take.
        m_log(QStringLiteral("[!] a shelf import was started on the main thread and is ignored"));
        return;
    }
    // Never a wait for the main thread: at the quit it waits for this thread, past its event loop.
    // What is posted from here lands in the order posted.
    QMetaObject::invokeMethod(this, [this] { setIsLoading(m_isLoading + 1); }, Qt::QueuedConnection);

    const std::optional<QStringList> files = m_resolve(providers);
    if (!files) {
        QMetaObject::invokeMethod(this, [this] { setIsLoading(m_isLoading - 1); }, Qt::QueuedConnection);
        return;
    }

    QList<DropItem> created;
    std::optional<QString> failure;
    for (const QString& file : *files) {
        QString error;
        std::optional<DropItem> item = DropItem::create(file, m_clock.now(), &error);
        if (!item) {
            failure = error;
            break;
        }
        created.append(std::move(*item));
    }
    // The shelf holds copies of its own now (or none): the scratch copies made for this drop,
    // memory on most systems, are of no further use.
    for (const QString& file : *files)
        App::removeTemporaryDrop(file);
    if (failure) {
        // Nothing of this drop reaches the shelf, so nothing may stay of it on disk either.
        for (const DropItem& orphan : std::as_const(created))
            orphan.removeFiles();
        QMetaObject::invokeMethod(
            this,
            [this, error = *failure] {
                setIsLoading(m_isLoading - 1);
                m_showError(error);
            },
            Qt::QueuedConnection);
        return;
    }

    QMetaObject::invokeMethod(
        this,
        [this, created]() mutable {
            // One assignment for the whole drop: one per item made an import of 5,000 files
            // announce and save the growing shelf 5,000 times (the panel stopped for minutes,
            // and the quit waited for every save).
            QList<DropItem> shelf = items();
            for (DropItem& item : created) {
                item.addTypeIcon();
                updateOrInsert(shelf, item, 0);
            }
            setItems(std::move(shelf));
            setIsLoading(m_isLoading - 1);
        },
        Qt::QueuedConnection);
}

void TrayDrop::cleanExpired()
{
    const Date now = m_clock.now();
    const double interval = keepInterval();
    QList<DropItem> kept;
    QList<DropItem> expired;
    for (const DropItem& item : items())
        (item.shouldClean(interval, now) ? expired : kept).append(item);
    const QList<DropItem> known = items();
    setItems(std::move(kept));
    // Nothing refers to these copies any more.
    if (!expired.isEmpty())
        deleteFilesInBackground(std::move(expired));
    if (m_items.setAside().isEmpty())
        removeUnreferencedCopies(known);
}

void TrayDrop::removeUnreferencedCopies(const QList<DropItem>& known)
{
    QSet<QString> names;
    for (const DropItem& item : known) {
        names.insert(JSONCoding::uuidText(item.id));
        names.insert(QFileInfo(item.previewFile()).fileName());
    }
    // Only what lay there before the list was read: anything newer belongs to this run.
    const QDateTime readAt = m_loadedAt;
    m_cleanupQueue->run([names, readAt, list = m_storage->pathForKey(QStringLiteral("TrayDropItems"))] {
        const AtomicFile::SetAside setAside(list);
        const QFileInfoList entries = QDir(DropItem::copiedItemsDirectory())
                                          .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            const QString name = entry.fileName();
            const QString id = name.endsWith(QLatin1String(".png")) ? name.chopped(4) : name;
            if (!JSONCoding::parseUuid(id) || names.contains(name) || setAside.mentions(id)
                || entry.lastModified() >= readAt)
                continue;
            if (entry.isSymLink() || !entry.isDir()) {
                FileCopy::removeItem(entry.absoluteFilePath()); // a preview nobody's, or a link
                continue;
            }
            // A folder no item names may hold files the user saved there by hand (beside the copy
            // they opened), which the removal of the item's own copy left in place: only what the
            // shelf certainly made goes, copies cut short, then the folder if nothing else is in it.
            // A whole copy an unsaved list never named stays, as one that cannot be deleted does.
            const QFileInfoList inside = QDir(entry.absoluteFilePath())
                                             .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QFileInfo& file : inside) {
                if (AtomicFile::isPartialName(file.fileName()))
                    FileCopy::removeItem(file.absoluteFilePath());
            }
            QDir().rmdir(entry.absoluteFilePath());
        }
    });
}

void TrayDrop::deleteItem(const QUuid& id)
{
    const QList<DropItem>& shelf = items();
    const auto found = std::find_if(shelf.cbegin(), shelf.cend(), [&](const DropItem& item) { return item.id == id; });
    if (found == shelf.cend())
        return;
    const qsizetype index = found - shelf.cbegin();
    std::optional<QUuid> nextID;
    if (index + 1 < shelf.size())
        nextID = shelf[index + 1].id;
    m_deletedItems.append({*found, nextID});
    QList<DropItem> remaining = shelf;
    remaining.removeAt(index);
    setItems(std::move(remaining));
    scheduleDeletionExpiry();
}

void TrayDrop::deleteItem(const QString& id)
{
    if (const auto uuid = JSONCoding::parseUuid(id))
        deleteItem(*uuid);
}

void TrayDrop::scheduleDeletionExpiry()
{
    setDeletedCount(static_cast<int>(m_deletedItems.size()));
    m_deletionDeadline = m_clock.now() + deletionDelay;
    m_deletionExpiry = m_scheduler.after(deletionDelay, [this] { purgeDeleted(); });
    // Timers stand still while the computer sleeps; the wall clock does not.
    m_wallClockCheck = m_scheduler.every(wallClockCheckInterval, [this] {
        if (m_clock.now() >= m_deletionDeadline)
            purgeDeleted();
    });
}

void TrayDrop::restore()
{
    m_deletionExpiry.cancel();
    m_wallClockCheck.cancel();
    setItems(restored(items(), m_deletedItems));
    m_deletedItems.clear();
    setDeletedCount(0);
}

void TrayDrop::purgeDeleted()
{
    m_deletionExpiry.cancel();
    m_wallClockCheck.cancel();
    QList<DropItem> batch;
    for (const DeletedItem& entry : std::as_const(m_deletedItems))
        batch.append(entry.item);
    m_deletedItems.clear();
    setDeletedCount(0);
    deleteFilesInBackground(std::move(batch));
}

void TrayDrop::removeAll()
{
    const QList<DropItem>& shelf = items();
    if (shelf.isEmpty())
        return;
    for (qsizetype i = 0; i < shelf.size(); ++i) {
        std::optional<QUuid> nextID;
        if (i + 1 < shelf.size())
            nextID = shelf[i + 1].id;
        m_deletedItems.append({shelf[i], nextID});
    }
    setItems({});
    scheduleDeletionExpiry();
}

void TrayDrop::waitForCleanup()
{
    m_cleanupQueue->flush();
}

void TrayDrop::deleteFilesInBackground(QList<DropItem> items)
{
    m_cleanupQueue->run([items = std::move(items)] {
        for (const DropItem& item : items)
            item.removeFiles();
    });
}
