#include "storage/UserDefaults.hpp"

#include "storage/AtomicFile.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/Places.hpp"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QStringDecoder>

#include <functional>
#include <mutex>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Never destroyed at the process's end: a store going then would write what it still holds
// through Qt's settings, whose own statics may already be gone. The quit writes it beforehand.
UserDefaults*& standardInstance()
{
    static UserDefaults* instance = nullptr;
    return instance;
}

// Makes the file ready for the settings reader: its folder 0700; anything there that is no
// settings file of ours (a pipe, a device, a runaway file, binary or unparseable content) moved
// aside; the file itself 0600, so that every later save, which keeps the file's mode, keeps it
// private whatever the umask.
const QString& prepared(const QString& path, QString* setAside)
{
    AtomicFile::makeDirectory(QFileInfo(path).absolutePath());
    const AtomicFile::Document document = AtomicFile::read(path, AtomicFile::settingLimit);
    // One the process cannot open now goes aside too: Qt would find it empty and write over it.
    if (document.state == AtomicFile::Document::State::unusable || document.state == AtomicFile::Document::State::notNow
        || (document.state == AtomicFile::Document::State::read && !UserDefaults::isSettingsText(document.bytes)))
        AtomicFile::moveAside(path, setAside);
    const QByteArray native = QFile::encodeName(path);
    const int descriptor = ::open(native.constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor >= 0) {
        struct stat status {};
        if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
            ::fchmod(descriptor, 0600);
        ::close(descriptor);
    } else {
        ::chmod(native.constData(), 0600); // a link to the user's own file: keep it, private
    }
    return path;
}

// Qt writes the settings file through QSaveFile, whose commit (Qt 6.4) overlooks a last write that
// failed (a full disk, a quota): it puts a file cut short, often empty, in place of the settings
// and reports success. Around each of Qt's writes (`write`), the file as it was keeps a second
// name until the new one reads back whole (`keyCount` keys, once written), and takes its place
// again if it does not. Whether the file now holds the settings written, or was left as it was
// because Qt wrote nothing.
bool writeWhole(const QString& file, const std::function<void()>& write, const std::function<qsizetype()>& keyCount)
{
    const QString canonical = QFileInfo(file).canonicalFilePath();
    const QByteArray target = QFile::encodeName(canonical.isEmpty() ? file : canonical);
    const QByteArray kept = target + ".kept";
    ::unlink(kept.constData());
    const bool keeping = ::link(target.constData(), kept.constData()) == 0;
    struct stat before {};
    const bool existed = ::stat(target.constData(), &before) == 0;

    write();

    bool whole = true;
    struct stat after {};
    const bool replaced = ::stat(target.constData(), &after) == 0
        && (!existed || after.st_ino != before.st_ino || after.st_size != before.st_size);
    if (replaced) {
        const AtomicFile::Document written = AtomicFile::read(QFile::decodeName(target), AtomicFile::settingLimit);
        whole = written.state == AtomicFile::Document::State::read
            && UserDefaults::isWholeSettingsText(written.bytes, keyCount());
        if (!whole && keeping)
            ::rename(kept.constData(), target.constData());
    }
    ::unlink(kept.constData());
    return whole;
}

// Puts `values` in the settings file at `path`, without the keys `removed`, through Qt's own
// writer (so Qt reads the file as it always has), guarded as above; whether the file now holds
// them. Keys of the file that are neither stay as they are.
bool writeValues(const QString& path, const QMap<QString, QVariant>& values, const QSet<QString>& removed)
{
    std::optional<QSettings> file;
    bool accessError = false;
    const bool whole = writeWhole(
        path,
        [&] {
            file.emplace(path, QSettings::IniFormat);
            for (const QString& key : removed)
                file->remove(key);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                file->setValue(it.key(), it.value());
            file->sync();
            accessError = file->status() == QSettings::AccessError;
        },
        [&] { return file->allKeys().size(); });
    return whole && !accessError;
}
} // namespace

// The values last handed over by the store, and the file's writes: one at a time, from the writer
// queue or from the store's own thread (sync, the end), each of the last values handed.
struct UserDefaults::Writer {
    explicit Writer(QString file) : path(std::move(file)) {}

    void hand(QMap<QString, QVariant> next, const QSet<QString>& removedSince)
    {
        const std::lock_guard lock(handedMutex);
        handed = std::move(next);
        removed.unite(removedSince);
        ++generation;
    }

    // Writes the values last handed unless the file holds them already; after a `closing` write
    // (the store's end) nothing more is written.
    void writeLast(bool closing = false)
    {
        const std::lock_guard writing(writeMutex);
        QMap<QString, QVariant> values;
        QSet<QString> removals;
        quint64 handedGeneration = 0;
        {
            const std::lock_guard lock(handedMutex);
            if (closed)
                return;
            closed = closing;
            handedGeneration = generation;
            values = handed;
            removals = removed;
        }
        if (handedGeneration == written)
            return;
        if (writeValues(path, values, removals)) {
            written = handedGeneration;
            // Removals handed meanwhile stay for the next write (removing twice does no harm).
            const std::lock_guard lock(handedMutex);
            if (generation == handedGeneration)
                removed.clear();
            return;
        }
        if (!std::exchange(failureReported, true))
            PersistWriter::reportFailedSave(QFileInfo(path).fileName(),
                                            QStringLiteral("the file or its folder cannot be written"));
    }

    const QString path;
    std::mutex handedMutex; // guards handed, removed, generation and closed
    QMap<QString, QVariant> handed;
    // Keys removed since the last write that landed, or groups of them.
    QSet<QString> removed;
    quint64 generation = 0;
    bool closed = false;
    std::mutex writeMutex; // guards written and failureReported
    quint64 written = 0;
    bool failureReported = false;
};

UserDefaults::UserDefaults(const QString& path, QObject* parent)
    : QObject(parent), m_path(QFileInfo(path).absoluteFilePath()), m_writer(std::make_shared<Writer>(m_path))
{
    bool unreadable = false;
    {
        const QSettings file(prepared(m_path, &m_setAside), QSettings::IniFormat);
        unreadable = file.status() == QSettings::FormatError;
        if (!unreadable) {
            for (const QString& key : file.allKeys())
                m_values.insert(key, file.value(key));
        }
    }
    if (unreadable) {
        // Qt's reader found what our check let through: set aside all the same, start empty.
        AtomicFile::moveAside(m_path, &m_setAside);
        prepared(m_path, &m_setAside);
    }
    dropMistypedKeys();
}

bool UserDefaults::isSettingsText(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 && c != u'\n' && c != u'\r' && c != u'\t')
            return false;
    }
    const QStringList lines = text.split(u'\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']'))
            continue;
        if (line.indexOf(u'=') > 0)
            continue;
        return false;
    }
    return true;
}

std::optional<UserDefaults::ValueKind> UserDefaults::kindOf(const QString& key)
{
    // The settings read as flags or whole numbers: any other text there is no setting of ours.
    static const QHash<QString, ValueKind> kinds = {
        {QStringLiteral("showNotchActivity"), ValueKind::flag},
        {QStringLiteral("showMusicStatus"), ValueKind::flag},
        {QStringLiteral("showMeetingStatus"), ValueKind::flag},
        {QStringLiteral("showReminderStatus"), ValueKind::flag},
        {QStringLiteral("showBatteryStatus"), ValueKind::flag},
        {QStringLiteral("hasCompletedOnboarding"), ValueKind::flag},
        {QStringLiteral("showInFullScreen"), ValueKind::flag},
        {QStringLiteral("compactActivity"), ValueKind::flag},
        {QStringLiteral("clipboardCapturePaused"), ValueKind::flag},
        {QStringLiteral("clipboardPasteOnClick"), ValueKind::flag},
        {QStringLiteral("calendarFilesAccess"), ValueKind::flag},
        {QStringLiteral("automaticallyChecksForUpdates"), ValueKind::flag},
        {QStringLiteral("clipboardRetentionDays"), ValueKind::wholeNumber},
        {QStringLiteral("clipboardSecretPolicy"), ValueKind::wholeNumber},
    };
    const auto found = kinds.constFind(key);
    if (found == kinds.cend())
        return std::nullopt;
    return *found;
}

bool UserDefaults::holdsKind(const QVariant& stored, ValueKind kind)
{
    const QString text = stored.toString().trimmed().toLower();
    if (kind == ValueKind::flag)
        return text == QLatin1String("true") || text == QLatin1String("false") || text == QLatin1String("1")
               || text == QLatin1String("0");
    bool whole = false;
    text.toLongLong(&whole);
    return whole;
}

void UserDefaults::dropMistypedKeys()
{
    QStringList mistyped;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        const std::optional<ValueKind> kind = kindOf(it.key());
        if (kind && !holdsKind(it.value(), *kind))
            mistyped.append(it.key());
    }
    if (mistyped.isEmpty())
        return;
    // The file as it was stays readable beside; only the keys that cannot be ours go. Without
    // that copy (a full disk) the file stays whole and the keys stay in it, until a start that
    // can keep the copy: their readers take the defaults meanwhile.
    if (!AtomicFile::copyAside(m_path, &m_setAside))
        return;
    for (const QString& key : std::as_const(mistyped)) {
        m_values.remove(key);
        m_removed.insert(key);
    }
    m_changed = true;
    sync();
}

UserDefaults::~UserDefaults()
{
    // What is still to be written is written as the settings go, and nothing after.
    handOver();
    m_writer->writeLast(true);
}

UserDefaults& UserDefaults::standard()
{
    UserDefaults*& instance = standardInstance();
    if (!instance)
        instance = new UserDefaults(App::configDirectory() + QStringLiteral("/Quillmaren.conf"));
    return *instance;
}

void UserDefaults::resetStandard()
{
    delete std::exchange(standardInstance(), nullptr);
}

bool UserDefaults::contains(const QString& key) const
{
    return m_values.contains(key);
}

QVariant UserDefaults::value(const QString& key, const QVariant& fallback) const
{
    return m_values.value(key, fallback);
}

bool UserDefaults::boolValue(const QString& key, bool fallback) const
{
    const QVariant stored = m_values.value(key);
    if (!stored.isValid())
        return fallback;
    // The INI file stores text; "true"/"false" and numbers are what we write.
    const QString text = stored.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return fallback;
}

double UserDefaults::doubleValue(const QString& key, double fallback) const
{
    bool ok = false;
    const double value = m_values.value(key).toString().toDouble(&ok);
    return ok ? value : fallback;
}

qint64 UserDefaults::integerValue(const QString& key, qint64 fallback) const
{
    bool ok = false;
    const qint64 value = m_values.value(key).toString().toLongLong(&ok);
    return ok ? value : fallback;
}

QString UserDefaults::stringValue(const QString& key, const QString& fallback) const
{
    const QVariant stored = m_values.value(key);
    return stored.isValid() ? stored.toString() : fallback;
}

QStringList UserDefaults::stringListValue(const QString& key) const
{
    return m_values.value(key).toStringList();
}

void UserDefaults::setValue(const QString& key, const QVariant& value)
{
    m_values.insert(key, value);
    m_changed = true;
    emit changed(key);
    syncSoon();
}

void UserDefaults::remove(const QString& key)
{
    // A group's name removes every key in it, as QSettings does.
    const QString group = key + u'/';
    m_values.removeIf([&](const auto& entry) { return entry.key() == key || entry.key().startsWith(group); });
    m_removed.insert(key);
    m_changed = true;
    emit changed(key);
    syncSoon();
}

void UserDefaults::handOver()
{
    if (std::exchange(m_changed, false))
        m_writer->hand(m_values, std::exchange(m_removed, {}));
}

void UserDefaults::syncSoon()
{
    if (m_syncQueued)
        return;
    m_syncQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_syncQueued = false;
            handOver();
            PersistWriter::shared().run([writer = m_writer] { writer->writeLast(); });
        },
        Qt::QueuedConnection);
}

bool UserDefaults::isWholeSettingsText(const QByteArray& bytes, qsizetype keyCount)
{
    if (keyCount == 0)
        return true;
    if (!bytes.endsWith('\n'))
        return false;
    qsizetype keyLines = 0;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('[') || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.indexOf('=') > 0)
            ++keyLines;
    }
    return keyLines == keyCount;
}

void UserDefaults::sync()
{
    handOver();
    m_writer->writeLast();
}

QString UserDefaults::fileName() const
{
    return m_path;
}
