#include "platform/linux/LinuxCalendarStore.hpp"

#include "Bidi.hpp"
#include "Clock.hpp"
#include "platform/linux/CalendarFolders.hpp"
#include "platform/linux/ICalendarDocument.hpp"
#include "platform/linux/ICalendarText.hpp"
#include "platform/linux/OccurrenceFetch.hpp"
#include "platform/linux/PlaceLooks.hpp"
#include "platform/linux/WholeSaveFile.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QSaveFile>
#include <QSet>

#include <libical/ical.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// What a path looks like, as far as a change of a calendar shows: there or not, when it last
// changed and how large it is (a folder changes when a file comes, goes or is renamed in it).
QString look(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QString();
    return QString::number(info.lastModified().toMSecsSinceEpoch()) + u':' + QString::number(info.size());
}

// Calendar files beyond this many are watched through their folders only.
constexpr int watchedFileLimit = 4096;
// A completion retries when the file changes between reading and replacing it.
constexpr int completionAttempts = 3;

struct FileStamp {
    bool exists = false;
    qint64 modified = 0;
    qint64 size = -1;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp stampOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {true, qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec, qint64(status.st_size)};
}

QString identifierOf(const QString& path, const QString& uid)
{
    return path + QLatin1Char('#') + uid;
}

// libical's lock, taken by a fetch: while another fetch holds it, a stop request still ends the
// wait (the lock is then not held).
std::unique_lock<QMutex> libraryFor(const std::stop_token& stop)
{
    std::unique_lock<QMutex> lock(ICalendarDocument::libraryLock(), std::defer_lock);
    while (!lock.try_lock_for(std::chrono::milliseconds(20))) {
        if (stop.stop_requested())
            break;
    }
    return lock;
}

// Whether a place can be read: a file, or a folder that can be listed and entered.
bool canBeRead(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isReadable() && (!info.isDir() || info.isExecutable());
}

QString titleOf(const CalendarFolders::Calendar& calendar, const ICalendarDocument* document)
{
    if (!calendar.title.isEmpty())
        return calendar.title;
    if (document && !document->calendarName().isEmpty())
        return document->calendarName();
    return QFileInfo(calendar.id).completeBaseName();
}

} // namespace

struct LinuxCalendarStore::Watch {
    QFileSystemWatcher* watcher = nullptr; // lives on the places' thread
    QSet<QString> standIns; // of the watched folders, those that stand in for a missing place
    // The paths wanted but not watched, each with what it looked like last (see checkUnwatched).
    QHash<QString, QString> unwatched;
};

struct LinuxCalendarStore::WatchAnswer {
    bool ofTheCalendars = false; // a change of the calendars was seen
    bool moved = false;          // something was added to the watch or left it
    bool anyUnwatched = false;   // some wanted paths are not watched
};

LinuxCalendarStore::LinuxCalendarStore(Options options, QObject* parent)
    : CalendarStore(parent), m_options(std::move(options))
{
    Q_ASSERT(m_options.scheduler && m_options.clock);
    // A library error must never end the program.
    icalerror_set_errors_are_fatal(0);
    if (m_options.settings.accessAllowed)
        m_allowed = m_options.settings.accessAllowed();
    std::optional<QStringList> own;
    if (m_options.settings.sourcePaths)
        own = m_options.settings.sourcePaths();
    m_paths = own.value_or(m_options.detectedPaths);

    m_looks = std::make_unique<PlaceLooks>(
        QStringLiteral("org.quillmaren.Quillmaren.calendarPlaces"),
        std::chrono::milliseconds(qRound64(m_options.placePatience * 1000)));
    // Places that answer again may have changed meanwhile.
    connect(m_looks.get(), &PlaceLooks::answering, this, [this] {
        emit sourcesChanged();
        scheduleChange();
    });
    m_watch = std::make_shared<Watch>();
    auto* watcher = new QFileSystemWatcher;
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &LinuxCalendarStore::folderChanged);
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &LinuxCalendarStore::scheduleChange);
    watcher->moveToThread(m_looks->context()->thread());
    m_watch->watcher = watcher;
    rewatch();
}

// Whoever fetched from the store has finished by now (their queues end before the platform does),
// so the documents go without waiting for the library's lock. The watch goes on its own thread;
// while a place holds that thread, both are left to the process's end.
LinuxCalendarStore::~LinuxCalendarStore()
{
    m_looks->ask<bool>([watch = m_watch] {
        delete std::exchange(watch->watcher, nullptr);
        return true;
    });
}

void LinuxCalendarStore::leaveCacheToProcessEnd()
{
    {
        QMutexLocker lock(&m_stateLock);
        m_allowed = false;
    }
    // Deliberately never freed: the process ends right after.
    new QHash<QString, CachedFile>(std::exchange(m_cache, {}));
}

QStringList LinuxCalendarStore::commonPaths(const QString& home, const QString& dataHome)
{
    const QDir data(dataHome);
    return {
        QDir(home).filePath(QStringLiteral(".calendars")),
        data.filePath(QStringLiteral("calendars")),
        data.filePath(QStringLiteral("evolution/calendar/system/calendar.ics")),
        data.filePath(QStringLiteral("evolution/tasks/system/tasks.ics")),
        data.filePath(QStringLiteral("korganizer/std.ics")),
    };
}

QStringList LinuxCalendarStore::paths() const
{
    QMutexLocker lock(&m_stateLock);
    return m_paths;
}

QStringList LinuxCalendarStore::sourcePaths() const
{
    return paths();
}

std::optional<bool> LinuxCalendarStore::accessAllowed() const
{
    QMutexLocker lock(&m_stateLock);
    return m_allowed;
}

bool LinuxCalendarStore::granted() const
{
    return authorizationStatus(Entity::events) == fullAccess;
}

template <typename Result>
std::optional<Result> LinuxCalendarStore::lookAtPlaces(std::function<Result()> look) const
{
    return m_looks->ask<Result>([gate = m_options.beforeLook, look = std::move(look)] {
        if (gate)
            gate();
        return look();
    });
}

int LinuxCalendarStore::authorizationStatus(Entity) const
{
    const std::optional<bool> allowed = accessAllowed();
    if (!allowed)
        return notDetermined;
    if (!*allowed)
        return denied;
    // Agreed: granted while at least one place can be read. With nothing to read (no place
    // exists, or none can be read) it counts as denied, so the page offers the list of places.
    const QStringList places = paths();
    const std::optional<QList<bool>> readable = lookAtPlaces<QList<bool>>([places] {
        QList<bool> readable;
        for (const QString& path : places)
            readable.append(canBeRead(path));
        return readable;
    });
    QMutexLocker lock(&m_stateLock);
    bool any = false;
    for (qsizetype i = 0; i < places.size(); ++i) {
        auto seen = m_seen.find(places[i]);
        if (readable) {
            if (seen == m_seen.end())
                seen = m_seen.insert(places[i], CalendarStoreSource{places[i], true, true, 0});
            seen->readable = readable->at(i);
            seen->exists = seen->exists || seen->readable;
        }
        // A place that does not answer counts as it was last seen.
        any = any || seen == m_seen.end() || seen->readable;
    }
    return any ? fullAccess : denied;
}

void LinuxCalendarStore::requestFullAccess(Entity entity, std::function<void(bool)> done)
{
    // Asking is agreeing: the user pressed the button that asks.
    setAccessAllowed(true);
    QPointer<LinuxCalendarStore> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, entity, done = std::move(done)] {
            if (self && done)
                done(self->authorizationStatus(entity) == fullAccess);
        },
        Qt::QueuedConnection);
}

void LinuxCalendarStore::setAccessAllowed(bool allowed)
{
    {
        QMutexLocker lock(&m_stateLock);
        if (m_allowed == allowed)
            return;
        m_allowed = allowed;
    }
    if (m_options.settings.setAccessAllowed)
        m_options.settings.setAccessAllowed(allowed);
    rewatch();
    emit sourcesChanged();
    scheduleChange();
}

void LinuxCalendarStore::setSourcePaths(const QStringList& given)
{
    QStringList cleaned;
    for (const QString& path : given) {
        const QString clean = QDir::cleanPath(path);
        if (!clean.isEmpty() && !cleaned.contains(clean))
            cleaned.append(clean);
    }
    bool added = false;
    {
        QMutexLocker lock(&m_stateLock);
        if (cleaned == m_paths && m_options.settings.sourcePaths && m_options.settings.sourcePaths())
            return;
        for (const QString& path : cleaned)
            added = added || !m_paths.contains(path);
        m_paths = cleaned;
    }
    if (m_options.settings.setSourcePaths)
        m_options.settings.setSourcePaths(cleaned);
    // Choosing a place to read is agreeing to have it read.
    if (added)
        setAccessAllowed(true);
    rewatch();
    emit sourcesChanged();
    scheduleChange();
}

QList<CalendarStoreSource> LinuxCalendarStore::sources() const
{
    const QStringList places = paths();
    const auto looked = lookAtPlaces<QList<CalendarStoreSource>>([places] {
        QList<CalendarStoreSource> sources;
        for (const QString& path : places) {
            const CalendarFolders::Place place = CalendarFolders::inspect(path);
            sources.append(CalendarStoreSource{path, place.exists, place.readable, place.calendarCount});
        }
        return sources;
    });
    QMutexLocker lock(&m_stateLock);
    if (looked) {
        for (const CalendarStoreSource& source : *looked)
            m_seen.insert(source.path, source);
        return *looked;
    }
    // The places do not answer: as they were last seen.
    QList<CalendarStoreSource> sources;
    for (const QString& path : places)
        sources.append(m_seen.value(path, CalendarStoreSource{path, true, true, 0}));
    return sources;
}

QTimeZone LinuxCalendarStore::localZone() const
{
    return m_options.localZone.isValid() ? m_options.localZone : localTimeZone();
}

std::shared_ptr<ICalendarDocument> LinuxCalendarStore::documentLocked(const QString& path, const std::stop_token& stop)
{
    const FileStamp stamp = stampOf(path);
    if (!stamp.exists) {
        m_cache.remove(path);
        return nullptr;
    }
    // A file read in another zone is read again: its floating times and dates are the zone's.
    const QTimeZone zone = localZone();
    const auto cached = m_cache.constFind(path);
    if (cached != m_cache.constEnd() && cached->modified == stamp.modified && cached->size == stamp.size
        && cached->zone == zone.id())
        return cached->document;

    CachedFile entry{stamp.modified, stamp.size, zone.id(), nullptr};
    if (stamp.size > m_options.fileSizeLimit) {
        std::printf("[!] skipped calendar file %s: larger than %lld bytes\n", qPrintable(path),
                    static_cast<long long>(m_options.fileSizeLimit));
    } else {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            entry.document = ICalendarDocument::parse(text, zone, path, stop);
            // A read cut short is no verdict on the file: it is read again next time.
            if (stop.stop_requested())
                return nullptr;
            if (!entry.document)
                std::printf("[!] skipped calendar file %s: it is not an iCalendar file\n", qPrintable(path));
        } else {
            std::printf("[!] skipped calendar file %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        }
    }
    std::fflush(stdout);
    m_cache.insert(path, entry);
    return entry.document;
}

QList<LinuxCalendarStore::Loaded> LinuxCalendarStore::loadLocked(const QList<CalendarFolders::Calendar>& calendars,
                                                                 const std::stop_token& stop)
{
    QList<Loaded> loaded;
    QSet<QString> present;
    for (const CalendarFolders::Calendar& calendar : calendars) {
        if (stop.stop_requested())
            return {};
        Loaded entry{&calendar, {}, calendar.color, {}};
        for (const QString& file : calendar.files) {
            present.insert(file);
            if (auto document = documentLocked(file, stop))
                entry.documents.append({file, std::move(document)});
        }
        const ICalendarDocument* first = entry.documents.isEmpty() ? nullptr : entry.documents.first().second.get();
        entry.title = titleOf(calendar, calendar.singleFile ? first : nullptr);
        if (!entry.color && calendar.singleFile && first)
            entry.color = first->calendarColor();
        loaded.append(std::move(entry));
    }
    // Forget files that are gone or no longer read.
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (present.contains(it.key()))
            ++it;
        else
            it = m_cache.erase(it);
    }
    return loaded;
}

QList<CalendarStoreEvent> LinuxCalendarStore::events(Date start, Date end, std::stop_token stop)
{
    if (!granted() || !(start < end))
        return {};
    const QList<CalendarFolders::Calendar> calendars = CalendarFolders::scan(paths());
    const std::unique_lock<QMutex> lock = libraryFor(stop);
    if (!lock.owns_lock())
        return {};
    OccurrenceFetch fetch({start, end, m_options.occurrenceLimit, m_options.ruleWork, stop});
    std::map<const ICalendarDocument*, QString> paths;
    for (const Loaded& calendar : loadLocked(calendars, stop)) {
        for (const auto& [path, document] : calendar.documents) {
            paths.emplace(document.get(), path);
            document->collect(fetch, calendar.color);
        }
    }
    QList<CalendarStoreEvent> events = fetch.run();
    if (stop.stop_requested())
        return {};
    // Each file that gave less than it has is named once.
    for (const auto& [document, reason] : fetch.shortened()) {
        const QString& path = paths[document];
        const auto cached = m_cache.find(path);
        if (cached == m_cache.end() || cached->shortenedReported)
            continue;
        cached->shortenedReported = true;
        if (reason == OccurrenceFetch::Shortened::tooManyOccurrences)
            std::printf("[!] calendar file %s: more occurrences than the %d one view shows, the rest left out\n",
                        qPrintable(path), m_options.occurrenceLimit);
        else
            std::printf("[!] calendar file %s: its recurrence rules take too long to expand, the rest left out\n",
                        qPrintable(path));
        std::fflush(stdout);
    }
    return events;
}

QList<CalendarStoreReminder> LinuxCalendarStore::incompleteReminders(std::stop_token stop)
{
    if (!granted())
        return {};
    const QList<CalendarFolders::Calendar> calendars = CalendarFolders::scan(paths());
    const std::unique_lock<QMutex> lock = libraryFor(stop);
    if (!lock.owns_lock())
        return {};
    QList<CalendarStoreReminder> reminders;
    for (const Loaded& calendar : loadLocked(calendars, stop)) {
        for (const auto& [path, document] : calendar.documents) {
            for (const ICalendarDocument::Todo& todo : document->openTodos()) {
                // A todo without a UID cannot be found again to complete it.
                if (todo.uid.isEmpty())
                    continue;
                reminders.append(CalendarStoreReminder{
                    identifierOf(path, todo.uid), todo.title, todo.due, calendar.title, calendar.color});
            }
        }
    }
    if (stop.stop_requested())
        return {};
    return reminders;
}

CalendarStoreCompletion LinuxCalendarStore::completeReminder(const QString& identifier)
{
    if (!granted())
        return {};
    // Only a file of a calendar that is read now is ever written. Only the places that may hold it
    // are looked at: another may be on a mount that does not answer, and would hold the tick.
    QStringList places;
    for (const QString& place : paths()) {
        if (identifier.startsWith(place + QLatin1Char('/')) || identifier.startsWith(place + QLatin1Char('#')))
            places.append(place);
    }
    const QList<CalendarFolders::Calendar> calendars = CalendarFolders::scan(places);
    const CalendarFolders::Calendar* owner = nullptr;
    QString path;
    for (const CalendarFolders::Calendar& calendar : calendars) {
        for (const QString& file : calendar.files) {
            if (identifier.startsWith(file + QLatin1Char('#')) && file.size() > path.size()) {
                path = file;
                owner = &calendar;
            }
        }
    }
    if (!owner)
        return {};
    const QString uid = identifier.mid(path.size() + 1);
    CalendarStoreCompletion completion;
    {
        QMutexLocker lock(&ICalendarDocument::libraryLock());
        completion = completeLocked(*owner, path, uid);
    }
    if (completion.result == CalendarStoreCompletion::Result::completed) {
        // Our own write is a change like any other (the watch may see it too; once is enough).
        QPointer<LinuxCalendarStore> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self)
                    self->scheduleChange();
            },
            Qt::QueuedConnection);
    }
    return completion;
}

namespace {

// Whether `text` reads as an iCalendar file no worse than the one it replaces.
bool readsBack(const QByteArray& text, int errorsBefore, qint64 sizeLimit, const QTimeZone& zone)
{
    if (text.size() > sizeLimit)
        return false;
    const auto document = ICalendarDocument::parse(text, zone, {});
    return document && document->errorCount() <= errorsBefore;
}

// A file written anew belongs to its writer's group, but the calendar it replaces or sits beside
// may be shared through its group (a family's calendar in a folder the family's group writes):
// the new file takes the group of `original` where the user belongs to it.
void keepGroupOf(const QString& original, QFileDevice& written)
{
    struct stat info {};
    if (::stat(QFile::encodeName(original).constData(), &info) == 0)
        (void)::fchown(written.handle(), static_cast<uid_t>(-1), info.st_gid);
}

// Writes `content` to `path` atomically with `permissions` and the group of `groupOf`; an error
// sentence on failure.
std::optional<QString> writeAtomically(const QString& path, const QByteArray& content,
                                       QFileDevice::Permissions permissions, const QString& groupOf)
{
    QSaveFile save(path);
    if (!save.open(QIODevice::WriteOnly))
        return save.errorString();
    save.setPermissions(permissions);
    keepGroupOf(groupOf, save);
    if (save.write(content) != content.size()) {
        const QString error = save.errorString();
        save.cancelWriting();
        return error;
    }
    if (!commitWhole(save))
        return save.errorString();
    return std::nullopt;
}

// The properties a completion reads or writes; a line of any other that libical cannot read may
// stay as it stands beside the changed reminder.
bool completionUses(const QByteArray& name)
{
    static const QSet<QByteArray> used{"UID",    "DTSTART",   "DUE",           "DURATION",  "RRULE",
                                       "RDATE",  "EXDATE",    "EXRULE",        "RECURRENCE-ID",
                                       "STATUS", "COMPLETED", "PERCENT-COMPLETE", "DTSTAMP",
                                       "LAST-MODIFIED", "SEQUENCE"};
    return used.contains(name);
}

// What libical reports of `lines` in a reminder of their own.
int errorsOf(const QByteArray& lines, const QTimeZone& zone)
{
    const QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quillmaren//Quillmaren//EN\r\n"
                            "BEGIN:VTODO\r\nUID:x\r\n"
                            + lines + "END:VTODO\r\nEND:VCALENDAR\r\n";
    const auto document = ICalendarDocument::parse(text, zone, {});
    return document ? document->errorCount() : 1;
}

struct SetAside {
    QByteArray text;  // the file without them
    QByteArray lines; // as they stood, folds and line ends kept
};

// The reminder's own lines that libical cannot read though the format allows them (an empty
// "DESCRIPTION:" as many programs write, a property name in lower case), taken out of the file so
// that the reminder can be completed and put back as they stood; nothing when there are none, or
// when one of them is a property the completion needs.
std::optional<SetAside> setAsideUnreadable(const QByteArray& text, const QString& uid, const QTimeZone& zone)
{
    const QList<ICalendarText::Block> blocks = ICalendarText::components(text);
    const auto reminder = std::find_if(blocks.begin(), blocks.end(), [&uid](const ICalendarText::Block& block) {
        return block.kind == "VTODO" && block.uid == uid && !block.hasRecurrenceId;
    });
    if (reminder == blocks.end())
        return std::nullopt;
    QList<ICalendarText::PropertyLine> unreadable;
    for (const ICalendarText::PropertyLine& line : ICalendarText::propertiesOf(text, *reminder)) {
        if (errorsOf(line.text + "\r\n", zone) == 0)
            continue;
        if (completionUses(line.name))
            return std::nullopt;
        unreadable.append(line);
    }
    if (unreadable.isEmpty())
        return std::nullopt;
    SetAside aside{text, {}};
    for (auto line = unreadable.crbegin(); line != unreadable.crend(); ++line) {
        aside.lines.prepend(text.mid(line->begin, line->end - line->begin));
        aside.text.remove(line->begin, line->end - line->begin);
    }
    return aside;
}

} // namespace

CalendarStoreCompletion LinuxCalendarStore::completeLocked(const CalendarFolders::Calendar& calendar,
                                                           const QString& path, const QString& uid)
{
    using Result = CalendarStoreCompletion::Result;
    const QString name = QFileInfo(path).fileName();
    const auto saveFailed = [&name](const QString& error) {
        return CalendarStoreCompletion{Result::failed, tr("“%1” could not be saved: %2").arg(Bidi::isolated(name), error)};
    };
    const auto readFailed = [&name](const QString& error) {
        return CalendarStoreCompletion{Result::failed, tr("“%1” could not be read: %2").arg(Bidi::isolated(name), error)};
    };
    const CalendarStoreCompletion unchanged{
        Result::failed, tr("“%1” could not be changed without losing parts of it, so it was left unchanged.").arg(Bidi::isolated(name))};

    for (int attempt = 0; attempt < completionAttempts; ++attempt) {
        // Always from the file as it is now, so an edit made meanwhile is kept.
        const FileStamp before = stampOf(path);
        if (!before.exists || before.size > m_options.fileSizeLimit)
            return {};
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return readFailed(file.errorString());
        const QByteArray text = file.readAll();
        const QFileDevice::FileError readError = file.error();
        const QString readErrorText = file.errorString();
        file.close();
        if (stampOf(path) != before)
            continue;
        // A read that failed part way gives the start of the file only; written back with the
        // completion, it would cut off everything after it.
        if (readError != QFileDevice::NoError || text.size() != before.size)
            return readFailed(readError != QFileDevice::NoError ? readErrorText : tr("it was read only in part"));
        auto document = ICalendarDocument::parse(text, localZone(), path);
        if (!document)
            return {};
        const int errorsBefore = document->errorCount();
        ICalendarDocument::TodoChange change = document->completeTodo(uid, m_options.clock->now());
        QByteArray working = text;
        QByteArray setAside;
        if (change.result == ICalendarDocument::Completion::unreadable) {
            if (std::optional<SetAside> aside = setAsideUnreadable(text, uid, localZone())) {
                document = ICalendarDocument::parse(aside->text, localZone(), path);
                if (!document)
                    return {};
                change = document->completeTodo(uid, m_options.clock->now());
                working = std::move(aside->text);
                setAside = std::move(aside->lines);
            }
        }
        switch (change.result) {
        case ICalendarDocument::Completion::notFound:
            return {};
        case ICalendarDocument::Completion::alreadyCompleted:
            return {Result::completed, {}};
        case ICalendarDocument::Completion::unreadable:
            return {Result::failed, tr("“%1” in “%2” has parts that could not be read, so it was left unchanged.")
                                        .arg(Bidi::isolated(change.title.value_or(uid)), Bidi::isolated(name))};
        case ICalendarDocument::Completion::completed:
            break;
        }

        // Only the reminder's own lines change (its overrides' too, where it has them); the records
        // of done occurrences go beside it.
        const QList<ICalendarText::Block> blocks = ICalendarText::components(working);
        const auto isTheReminder = [&uid](const ICalendarText::Block& block) {
            return block.kind == "VTODO" && block.uid == uid && !block.hasRecurrenceId;
        };
        if (std::count_if(blocks.begin(), blocks.end(), isTheReminder) != 1)
            return unchanged;
        QList<const ICalendarText::Block*> overrideBlocks;
        for (const ICalendarText::Block& block : blocks) {
            if (block.kind == "VTODO" && block.uid == uid && block.hasRecurrenceId)
                overrideBlocks.append(&block);
        }
        if (!change.overrides.isEmpty() && overrideBlocks.size() != change.overrideCount)
            return unchanged;
        const bool recordsInOwnFiles = !calendar.singleFile;
        // The records of a series without overrides are copies of the series: the lines set aside
        // go into them too (each adds what libical reports of them once more).
        const bool recordsAreCopies = change.overrideCount == 0 && !setAside.isEmpty();
        const int asideErrors = recordsAreCopies ? errorsOf(setAside, localZone()) : 0;
        const auto withSetAside = [&setAside](QByteArray component, bool asCopy) {
            if (asCopy)
                component.insert(component.indexOf('\n') + 1, setAside); // after its BEGIN line
            return component;
        };
        QByteArray replacement = withSetAside(change.todo, true);
        int errorsAfter = errorsBefore;
        if (!recordsInOwnFiles) {
            for (const ICalendarDocument::Record& record : change.records) {
                replacement += withSetAside(record.text, recordsAreCopies);
                errorsAfter += asideErrors;
            }
        }
        struct Edit {
            qsizetype begin, end;
            QByteArray text;
        };
        QList<Edit> edits;
        const ICalendarText::Block& block = *std::find_if(blocks.begin(), blocks.end(), isTheReminder);
        edits.append({block.begin, block.end, replacement});
        for (const ICalendarDocument::OverrideChange& changed : change.overrides) {
            const ICalendarText::Block& override = *overrideBlocks.at(changed.position);
            edits.append({override.begin, override.end, changed.text});
        }
        std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin > b.begin; });
        QByteArray updated = working;
        for (const Edit& edit : std::as_const(edits))
            updated.replace(edit.begin, edit.end - edit.begin, ICalendarText::withLineEndsOf(edit.text, text));
        if (!readsBack(updated, errorsAfter, m_options.fileSizeLimit, localZone()))
            return unchanged;
        const QFileDevice::Permissions permissions = QFileInfo(path).permissions();

        QStringList recordPaths;
        const auto dropRecords = [&recordPaths] {
            for (const QString& recordPath : std::as_const(recordPaths))
                QFile::remove(recordPath);
        };
        if (recordsInOwnFiles) {
            for (const ICalendarDocument::Record& record : change.records) {
                QByteArray own = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quillmaren//Quillmaren//EN\r\n"
                                 + record.timezones + withSetAside(record.text, recordsAreCopies) + "END:VCALENDAR\r\n";
                if (recordsAreCopies) // a file of its own, in CRLF throughout
                    own.replace("\r\n", "\n").replace("\n", "\r\n");
                const QString recordPath = QFileInfo(path).dir().filePath(record.uid + QStringLiteral(".ics"));
                if (!readsBack(own, asideErrors, m_options.fileSizeLimit, localZone()) || QFileInfo::exists(recordPath)) {
                    dropRecords();
                    return unchanged;
                }
                if (const auto error = writeAtomically(recordPath, own, permissions, path)) {
                    dropRecords();
                    return saveFailed(*error);
                }
                recordPaths.append(recordPath);
            }
        }

        QSaveFile save(path);
        if (!save.open(QIODevice::WriteOnly)) {
            dropRecords();
            return saveFailed(save.errorString());
        }
        save.setPermissions(permissions);
        keepGroupOf(path, save);
        if (save.write(updated) != updated.size()) {
            const QString error = save.errorString();
            save.cancelWriting();
            dropRecords();
            return saveFailed(error);
        }
        // Someone else wrote the file meanwhile: start again from their version.
        if (stampOf(path) != before) {
            save.cancelWriting();
            dropRecords();
            continue;
        }
        if (!commitWhole(save)) {
            dropRecords();
            return saveFailed(save.errorString());
        }
        m_cache.remove(path);
        return {Result::completed, {}};
    }
    return {Result::failed, tr("“%1” kept changing while it was being saved. Try again.").arg(Bidi::isolated(name))};
}

void LinuxCalendarStore::scheduleChange()
{
    QPointer<LinuxCalendarStore> self(this);
    m_pendingChange = m_options.scheduler->after(m_options.debounce, [self] {
        if (!self)
            return;
        self->rewatch();
        emit self->changed();
    });
}

void LinuxCalendarStore::folderChanged(const QString& folder)
{
    const QStringList places = paths();
    const std::optional<WatchAnswer> answer = askWatch([folder, places](Watch& watch) {
        // A folder watched only for a place to appear in it: only a change of what is watched
        // (the place, or a folder on the way to it, appeared) is one of the calendars.
        if (!watch.standIns.contains(folder))
            return WatchAnswer{true, false, !watch.unwatched.isEmpty()};
        WatchAnswer answer = rewatchOn(watch, places);
        answer.ofTheCalendars = answer.moved;
        return answer;
    });
    // Places that do not answer announce their changes once they do.
    if (!answer)
        return;
    followUnwatched(*answer);
    if (answer->ofTheCalendars)
        scheduleChange();
}

QStringList LinuxCalendarStore::watchedPaths() const
{
    return m_looks
        ->ask<QStringList>([watch = m_watch] { return watch->watcher->files() + watch->watcher->directories(); })
        .value_or(QStringList());
}

std::optional<LinuxCalendarStore::WatchAnswer> LinuxCalendarStore::askWatch(std::function<WatchAnswer(Watch&)> look)
{
    return lookAtPlaces<WatchAnswer>([watch = m_watch, look = std::move(look)] { return look(*watch); });
}

bool LinuxCalendarStore::rewatch()
{
    const QStringList places = paths();
    const std::optional<WatchAnswer> answer = askWatch([places](Watch& watch) { return rewatchOn(watch, places); });
    if (!answer)
        return false;
    followUnwatched(*answer);
    return answer->moved;
}

LinuxCalendarStore::WatchAnswer LinuxCalendarStore::rewatchOn(Watch& watch, const QStringList& places)
{
    QFileSystemWatcher& watcher = *watch.watcher;
    const CalendarFolders::Watch wanted = CalendarFolders::watchedPaths(places, watchedFileLimit);
    watch.standIns = QSet<QString>(wanted.standIns.begin(), wanted.standIns.end());
    const QStringList current = watcher.files() + watcher.directories();
    const QSet<QString> wantedSet(wanted.paths.begin(), wanted.paths.end());
    const QSet<QString> currentSet(current.begin(), current.end());
    QStringList gone;
    for (const QString& path : current) {
        if (!wantedSet.contains(path))
            gone.append(path);
    }
    if (!gone.isEmpty())
        watcher.removePaths(gone);
    // A file replaced by a rename drops out of the watch by itself and is added again here.
    QStringList added;
    for (const QString& path : wanted.paths) {
        if (!currentSet.contains(path))
            added.append(path);
    }
    if (!added.isEmpty())
        watcher.addPaths(added);

    // What the system would not watch is looked at now and then instead.
    const QStringList watched = watcher.files() + watcher.directories();
    const QSet<QString> watchedSet(watched.begin(), watched.end());
    QHash<QString, QString> unwatched;
    for (const QString& path : wanted.paths) {
        if (!watchedSet.contains(path))
            unwatched.insert(path, watch.unwatched.contains(path) ? watch.unwatched.value(path) : look(path));
    }
    watch.unwatched = std::move(unwatched);
    return {false, !gone.isEmpty() || !added.isEmpty(), !watch.unwatched.isEmpty()};
}

void LinuxCalendarStore::followUnwatched(const WatchAnswer& answer)
{
    if (!answer.anyUnwatched) {
        m_unwatchedCheck.cancel();
    } else if (!m_unwatchedCheck.isPending()) {
        QPointer<LinuxCalendarStore> self(this);
        m_unwatchedCheck = m_options.scheduler->every(m_options.unwatchedCheck, [self] {
            if (self)
                self->checkUnwatched();
        });
    }
}

void LinuxCalendarStore::checkUnwatched()
{
    const QStringList places = paths();
    const std::optional<WatchAnswer> answer = askWatch([places](Watch& watch) {
        QStringList changed;
        for (auto it = watch.unwatched.begin(); it != watch.unwatched.end(); ++it) {
            const QString now = look(it.key());
            if (now != it.value()) {
                it.value() = now;
                changed.append(it.key());
            }
        }
        // As the watch would have told it: a folder standing in for a missing place counts only
        // when the place (or a folder on the way) appeared in it.
        if (std::any_of(changed.cbegin(), changed.cend(),
                        [&watch](const QString& path) { return !watch.standIns.contains(path); }))
            return WatchAnswer{true, false, !watch.unwatched.isEmpty()};
        WatchAnswer answer = rewatchOn(watch, places); // perhaps watches are free again
        answer.ofTheCalendars = answer.moved && !changed.isEmpty();
        return answer;
    });
    if (!answer)
        return;
    followUnwatched(*answer);
    if (answer->ofTheCalendars)
        scheduleChange();
}
