#pragma once

#include "Scheduler.hpp"
#include "shelf/TrayDrop+DropItem.hpp"
#include "storage/Persist.hpp"
#include "storage/PublishedPersist.hpp"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Clock;
class DropItemProvider;
class WorkQueue;

// The file shelf: the one process-wide `TrayDrop::shared()` holds the shelf's items in order
// (front first, no two equal), the user's retention choice, and the undo buffer of removals.
//
// - The program entry creates it and calls cleanExpired() once at launch; items never expire at
//   any other time. The copies of expired items are deleted on the cleanup queue, and so are
//   copies and previews in "CopiedItems" that no item names (left by a crash, say) — but only
//   when the stored list was read: a list set aside (".corrupt") keeps every copy, and copies a
//   set-aside list still names are kept for good, for it to be recovered whole.
// - add() imports dropped files: it is called off the main thread (the copies may take minutes),
//   counts the import on the main thread without ever waiting for it (at the quit the main
//   thread waits for the import, its event loop ended) and publishes the new items at the front,
//   in reverse drop order, in one assignment (one announcement, one save for the whole drop),
//   together with the lowered import count, in one main-thread turn. The scratch copies the drop
//   was resolved to are deleted once the shelf's own copies are made or have failed.
// - deleteItem() and removeAll() move items into the undo buffer; restore() puts them back where
//   they were; 8 seconds after the last removal (also across a suspend: the wall clock is looked
//   at every second while removals wait) purgeDeleted() makes them final and deletes their copies
//   on the serial cleanup queue. At quit the delegate purges and waits for that queue.
//
// Everything but add() runs on the main thread. Items, the three retention settings and the
// keep interval persist in "Config" ("TrayDropItems", "selectedFileStorageTime",
// "customStorageTime", "customStorageTimeUnit", "keepInterval"); every assignment of an
// announced property announces, also of an equal value.
class TrayDrop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the shelf is TrayDrop::shared()")
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemsChanged)
    Q_PROPERTY(int isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(int deletedCount READ deletedCount NOTIFY deletedCountChanged)
    Q_PROPERTY(FileStorageTime selectedFileStorageTime READ selectedFileStorageTime WRITE setSelectedFileStorageTime
                   NOTIFY selectedFileStorageTimeChanged)
    Q_PROPERTY(qint64 customStorageTime READ customStorageTime WRITE setCustomStorageTime NOTIFY customStorageTimeChanged)
    Q_PROPERTY(CustomstorageTimeUnit customStorageTimeUnit READ customStorageTimeUnit WRITE setCustomStorageTimeUnit
                   NOTIFY customStorageTimeUnitChanged)
    // The empty shelf's hint, "Drag files here to keep them for " and the retention phrase.
    Q_PROPERTY(QString emptyHint READ emptyHint NOTIFY retentionChanged)
    // Says once that the stored shelf could not be read and names the copy kept of it; "" else.
    // It goes when the shelf holds items again.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    using DropItem = TrayDropItem;
    using Providers = std::vector<std::shared_ptr<DropItemProvider>>;

    // How long dropped files stay; the raw values are stored and are the titles' keys.
    enum class FileStorageTime { oneHour, oneDay, twoDays, threeDays, oneWeek, never, custom };
    Q_ENUM(FileStorageTime)
    // The unit of the custom choice.
    enum class CustomstorageTimeUnit { hours, days, weeks, months, years };
    Q_ENUM(CustomstorageTimeUnit)

    // One removal waiting in the undo buffer: the item and the id of the item that followed it.
    struct DeletedItem {
        DropItem item;
        std::optional<QUuid> nextID;
        friend bool operator==(const DeletedItem&, const DeletedItem&) = default;
    };

    // What the shelf is built from; anything left empty is made the production way: settings in
    // "Config", the main-thread scheduler, the wall clock, a serial cleanup queue
    // "org.quillmaren.Quillmaren.shelfCleanup", dropped files resolved by App::fileURLs, failures
    // shown in the "Error" alert, log lines on standard output.
    struct Parts {
        std::shared_ptr<PersistProvider> storage;
        Scheduler* scheduler = nullptr;
        const Clock* clock = nullptr;
        std::unique_ptr<WorkQueue> cleanupQueue;
        std::function<std::optional<QStringList>(const Providers&)> resolve;
        std::function<void(const QString&)> showError;
        std::function<void(const QString&)> log;
    };

    static constexpr double deletionDelay = 8;
    static constexpr double wallClockCheckInterval = 1;

    explicit TrayDrop(QObject* parent = nullptr);
    explicit TrayDrop(Parts parts, QObject* parent = nullptr);
    ~TrayDrop() override;

    // The one shelf of the process, made on first use (on the main thread) and never destroyed.
    static TrayDrop& shared();

    // Retention, as pure functions.
    static QString rawValue(FileStorageTime choice);
    static std::optional<FileStorageTime> fileStorageTimeFromRaw(const QString& raw);
    static QString rawValue(CustomstorageTimeUnit unit);
    static std::optional<CustomstorageTimeUnit> unitFromRaw(const QString& raw);
    // The choice's title in the current language ("1 Hour", "Forever", ...).
    static QString title(FileStorageTime choice);
    // Seconds to keep files: the choice's fixed value, or for `custom` the count times the unit.
    static double keepIntervalSeconds(FileStorageTime choice, qint64 count, CustomstorageTimeUnit unit);
    // "[*] using interval 86400.0 to keep files"; the number as the shortest text that reads
    // back as the same double, with ".0" on whole numbers, "inf" for the infinite interval.
    static QString keepIntervalLine(double seconds);
    static QString intervalText(double seconds);
    // "a day", "forever", "3 weeks" (a custom unit is always plural).
    static QString retentionPhrase(FileStorageTime choice, qint64 count, CustomstorageTimeUnit unit);

    // Ordered-set insertion: an equal item is replaced where it stands; otherwise the item goes
    // to `index` (at most the end).
    static void updateOrInsert(QList<DropItem>& items, const DropItem& item, qsizetype index);
    // `items` with the undo buffer walked back from its newest entry: each item goes in front
    // of the item that followed it when it was removed, or to the end when that one is gone.
    static QList<DropItem> restored(QList<DropItem> items, const QList<DeletedItem>& deleted);

    const QList<DropItem>& items() const { return m_items.value().items; }
    // Assigns the shelf (main thread): announced and saved, also when equal.
    void setItems(QList<DropItem> items);
    int itemCount() const { return static_cast<int>(items().size()); }
    std::optional<DropItem> item(const QUuid& id) const;
    // By id text, as QML passes it.
    std::optional<DropItem> item(const QString& id) const;

    double keepInterval() const { return m_keepInterval.value(); }
    int isLoading() const { return m_isLoading; }
    int deletedCount() const { return m_deletedCount; }
    const QList<DeletedItem>& deletedItems() const { return m_deletedItems; }
    bool isDeletionPending() const { return m_deletionExpiry.isPending(); }

    FileStorageTime selectedFileStorageTime() const { return m_selectedFileStorageTime.value(); }
    void setSelectedFileStorageTime(FileStorageTime choice);
    qint64 customStorageTime() const { return m_customStorageTime.value(); }
    // Any count: one of 0 or less keeps nothing past the next launch.
    void setCustomStorageTime(qint64 count);
    CustomstorageTimeUnit customStorageTimeUnit() const { return m_customStorageTimeUnit.value(); }
    void setCustomStorageTimeUnit(CustomstorageTimeUnit unit);
    QString emptyHint() const;
    const QString& notice() const { return m_notice; }

    // Imports dropped items: off the main thread only (called on it, it refuses and returns).
    void add(const Providers& providers);
    // Drops expired items (launch only) and deletes their copies in the background.
    void cleanExpired();
    // Moves the item with this id into the undo buffer; an unknown id changes nothing.
    void deleteItem(const QUuid& id);
    Q_INVOKABLE void deleteItem(const QString& id);
    // (Re)starts the undo buffer's 8 seconds.
    void scheduleDeletionExpiry();
    // Undoes every pending removal.
    Q_INVOKABLE void restore();
    // Makes every pending removal final and deletes the copies on the cleanup queue.
    void purgeDeleted();
    // "Clear Shelf": moves every item into the undo buffer; nothing on an empty shelf.
    Q_INVOKABLE void removeAll();
    // Returns once everything queued on the cleanup queue so far has run.
    void waitForCleanup();

signals:
    void itemsChanged();
    void isLoadingChanged();
    void deletedCountChanged();
    void selectedFileStorageTimeChanged();
    void customStorageTimeChanged();
    void customStorageTimeUnitChanged();
    // Any of the three retention settings was assigned.
    void retentionChanged();
    void noticeChanged();

private:
    struct Retention {
        FileStorageTime choice;
        qint64 count;
        CustomstorageTimeUnit unit;
        friend bool operator==(const Retention&, const Retention&) = default;
    };
    Retention retention() const;
    void retentionAssigned();
    void setIsLoading(int count);
    void setDeletedCount(int count);
    void deleteFilesInBackground(QList<DropItem> items);
    void removeUnreferencedCopies(const QList<DropItem>& known);

    std::shared_ptr<PersistProvider> m_storage;
    Scheduler& m_scheduler;
    const Clock& m_clock;
    std::unique_ptr<WorkQueue> m_cleanupQueue;
    std::function<std::optional<QStringList>(const Providers&)> m_resolve;
    std::function<void(const QString&)> m_showError;
    std::function<void(const QString&)> m_log;

    Persist<double> m_keepInterval;
    PublishedPersist<TrayDropItemList> m_items;
    PublishedPersist<FileStorageTime> m_selectedFileStorageTime;
    PublishedPersist<qint64> m_customStorageTime;
    PublishedPersist<CustomstorageTimeUnit> m_customStorageTimeUnit;
    int m_isLoading = 0;
    int m_deletedCount = 0;
    QList<DeletedItem> m_deletedItems;
    ScheduledWork m_deletionExpiry;
    ScheduledWork m_wallClockCheck;
    Date m_deletionDeadline;
    std::optional<Retention> m_lastRetention;
    QString m_notice;
    QDateTime m_loadedAt;
};

// The retention settings are stored by raw value; an unknown one does not decode.
template <>
struct JSONCoding::Coder<TrayDrop::FileStorageTime> {
    static Json encode(TrayDrop::FileStorageTime value) { return toStdString(TrayDrop::rawValue(value)); }
    static TrayDrop::FileStorageTime decode(const Json& json)
    {
        if (const auto value = TrayDrop::fileStorageTimeFromRaw(Coder<QString>::decode(json)))
            return *value;
        throw DecodeError("not a retention choice: " + json.dump());
    }
};

template <>
struct JSONCoding::Coder<TrayDrop::CustomstorageTimeUnit> {
    static Json encode(TrayDrop::CustomstorageTimeUnit value) { return toStdString(TrayDrop::rawValue(value)); }
    static TrayDrop::CustomstorageTimeUnit decode(const Json& json)
    {
        if (const auto value = TrayDrop::unitFromRaw(Coder<QString>::decode(json)))
            return *value;
        throw DecodeError("not a retention unit: " + json.dump());
    }
};
