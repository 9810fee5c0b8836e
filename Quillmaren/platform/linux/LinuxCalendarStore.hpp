#pragma once

#include "Scheduler.hpp"
#include "platform/CalendarStore.hpp"

#include <QHash>
#include <QMutex>
#include <QTimeZone>

#include <functional>
#include <memory>

class Clock;
class ICalendarDocument;
class PlaceLooks;

namespace CalendarFolders {
struct Calendar;
}

// The calendars and reminders of the user's iCalendar files (vdir collections and single .ics
// files, see CalendarFolders), read and written with libical.
//
// Access: there is no system permission here. Until the user agrees to let the program read
// calendar files (or picks a place to read them from) the status is "not determined"; agreed and
// with at least one place that can be read it is full access; refused, or with no place that can
// be read (none exists, or none is readable), it is denied, and the pages offer the list of places.
//
// Reading: each file is parsed once per (modification time, size) and kept, so the fetches stay
// cheap; a file that does not parse is skipped with one "[!]" line and never written. A fetch
// collects at most `occurrenceLimit` occurrences and expands rules for at most `ruleWork` periods
// (see OccurrenceFetch); a file that gives less because of that is named in one "[!]" line. Every
// read and expansion gives up soon after its stop token is requested.
// Writing: completing a reminder rewrites its one file atomically in its own folder, from the
// file's current content: the reminder's lines (and those of its overrides that change or leave)
// are replaced and every other byte stays (parts libical cannot read included). The done
// occurrences of a repeating reminder are recorded next to it: in the same file for a calendar
// file, each in a file of its own for a collection (one item per file, as vdir keeps them). What
// is written is read back before it replaces anything.
// Changes: every place, calendar folder and calendar file is watched, and a place that does not
// exist through the nearest folder above it that does, so that calendars made later are read and
// watched as soon as they appear (other changes in such a folder, a home folder, are none of the
// calendars'); the watch follows every change, and the answer and the places the user gives.
// A path the system will not watch (the user's watches used up by other programs) is looked at
// every `unwatchedCheck` seconds instead, while there is one, and its watch is tried again then.
// Changes (our own writes included) are announced once things have been quiet for `debounce`
// seconds.
// Places on a mount that stops answering (a network or FUSE mount whose server went away): every
// look at the places (whether they can be read, what they hold, the watch) runs on a thread of the
// store's own and is waited for `placePatience` seconds at most. Past that, and until the look
// ends, the store answers as the places looked when last seen (a place never seen counts as there
// and readable, so that its fetches, off the main thread, wait for it) and watches nothing new;
// once the look ends, the places and their calendars are announced as changed.
class LinuxCalendarStore final : public CalendarStore {
    Q_OBJECT

public:
    struct Options {
        Scheduler* scheduler = nullptr; // required
        const Clock* clock = nullptr;   // required: the completion time
        CalendarStoreSettings settings;
        // The places read until the user chooses their own (see commonPaths).
        QStringList detectedPaths;
        // The zone of floating times, all-day dates and due dates; none (the default): the
        // system's, read again at every fetch, so that they follow a change of zone while the
        // program runs (a laptop taken to another zone), as timed events do.
        QTimeZone localZone;
        double debounce = 0.25;
        double unwatchedCheck = 5.0;
        // Larger files are skipped, and never written.
        qint64 fileSizeLimit = 64 * 1024 * 1024;
        // The bounds of one fetch of events.
        int occurrenceLimit = 20000;
        qint64 ruleWork = 1000000;
        double placePatience = 0.25;
        // For the tests: runs on the places' thread before every look at them (as a mount that
        // stops answering holds whoever looks).
        std::function<void()> beforeLook;
    };

    explicit LinuxCalendarStore(Options options, QObject* parent = nullptr);
    ~LinuxCalendarStore() override;

    // Where calendar programs and synchronisers commonly keep calendar files: ~/.calendars,
    // $XDG_DATA_HOME/calendars and the local calendars of the desktop's calendar programs.
    static QStringList commonPaths(const QString& home, const QString& dataHome);

    using CalendarStore::events;
    using CalendarStore::incompleteReminders;

    int authorizationStatus(Entity entity) const override;
    void requestFullAccess(Entity entity, std::function<void(bool granted)> done) override;
    QList<CalendarStoreEvent> events(Date start, Date end, std::stop_token stop) override;
    QList<CalendarStoreReminder> incompleteReminders(std::stop_token stop) override;
    CalendarStoreCompletion completeReminder(const QString& identifier) override;
    QList<CalendarStoreSource> sources() const override;
    void setSourcePaths(const QStringList& paths) override;
    std::optional<bool> accessAllowed() const override;
    void setAccessAllowed(bool allowed) override;

    // The places read now: the user's own, or the detected ones.
    QStringList sourcePaths() const;
    // For the end of the process: the parsed files are left to it instead of being freed one
    // component at a time (a large calendar takes a second to free). Reads nothing afterwards.
    void leaveCacheToProcessEnd();
    // The paths under watch, for the tests; none while the places do not answer.
    QStringList watchedPaths() const;

private:
    struct CachedFile {
        qint64 modified = 0; // nanoseconds
        qint64 size = -1;
        QByteArray zone; // the zone its floating times and dates were read in
        std::shared_ptr<ICalendarDocument> document; // null: the file did not parse
        bool shortenedReported = false;
    };
    struct Loaded {
        const CalendarFolders::Calendar* calendar;
        QString title;
        std::optional<QColor> color;
        QList<std::pair<QString, std::shared_ptr<ICalendarDocument>>> documents;
    };

    // The zone of floating times and dates now (see Options::localZone).
    QTimeZone localZone() const;
    // The places and the consent, read under their own lock (never held while files are read).
    QStringList paths() const;
    bool granted() const;
    QList<Loaded> loadLocked(const QList<CalendarFolders::Calendar>& calendars, const std::stop_token& stop);
    std::shared_ptr<ICalendarDocument> documentLocked(const QString& path, const std::stop_token& stop);
    CalendarStoreCompletion completeLocked(const CalendarFolders::Calendar& calendar, const QString& path,
                                           const QString& uid);
    struct Watch;
    struct WatchAnswer;

    void scheduleChange();
    void folderChanged(const QString& folder);
    // Brings the watch up to date with the places; whether anything was added to it or left it
    // (never, while the places do not answer).
    bool rewatch();
    // Looks at the paths the system would not watch: a change among them is one of the calendars'.
    void checkUnwatched();
    // Brings `watch` up to date with `places`, on the places' thread.
    static WatchAnswer rewatchOn(Watch& watch, const QStringList& places);
    // Runs `look` on the places' thread (through the tests' gate); nothing when the places did not
    // answer in time.
    template <typename Result>
    std::optional<Result> lookAtPlaces(std::function<Result()> look) const;
    // Runs `look` at the watch on the places' thread; nothing when the places did not answer.
    std::optional<WatchAnswer> askWatch(std::function<WatchAnswer(Watch&)> look);
    // Keeps the look-at-the-unwatched going while the watch has such paths.
    void followUnwatched(const WatchAnswer& answer);

    Options m_options;
    mutable QMutex m_stateLock;
    QStringList m_paths;
    std::optional<bool> m_allowed;
    // Guarded by ICalendarDocument::libraryLock().
    QHash<QString, CachedFile> m_cache;

    // What was seen of each place when last looked at (under m_stateLock).
    mutable QHash<QString, CalendarStoreSource> m_seen;

    std::unique_ptr<PlaceLooks> m_looks;
    std::shared_ptr<Watch> m_watch; // used on the places' thread only
    ScheduledWork m_pendingChange;
    ScheduledWork m_unwatchedCheck;
};
