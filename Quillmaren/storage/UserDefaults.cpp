#include "storage/UserDefaults.hpp"

#include "storage/AtomicFile.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/Places.hpp"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <functional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::unique_ptr<UserDefaults>& standardInstance()
{
    static std::unique_ptr<UserDefaults> instance;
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

// The settings as Qt keeps them, but written only when UserDefaults asks (syncSoon, sync, and
// when it goes), each write guarded as above: Qt's own write at the next turn of the event loop
// after a change is left out.
class SettingsFile final : public QSettings {
public:
    using QSettings::QSettings;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            return true;
        return QSettings::event(event);
    }
};
} // namespace

UserDefaults::UserDefaults(const QString& path, QObject* parent)
    : QObject(parent), m_settings(std::make_unique<SettingsFile>(prepared(path, &m_setAside), QSettings::IniFormat))
{
    if (m_settings->status() == QSettings::FormatError) {
        // Qt's reader found what our check let through: set aside all the same, start empty.
        m_settings.reset();
        AtomicFile::moveAside(path, &m_setAside);
        m_settings = std::make_unique<SettingsFile>(prepared(path, &m_setAside), QSettings::IniFormat);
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
    for (const QString& key : m_settings->allKeys()) {
        const std::optional<ValueKind> kind = kindOf(key);
        if (kind && !holdsKind(m_settings->value(key), *kind))
            mistyped.append(key);
    }
    if (mistyped.isEmpty())
        return;
    // The file as it was stays readable beside; only the keys that cannot be ours go. Without
    // that copy (a full disk) the file stays whole and the keys stay in it, until a start that
    // can keep the copy: their readers take the defaults meanwhile.
    if (!AtomicFile::copyAside(m_settings->fileName(), &m_setAside))
        return;
    for (const QString& key : mistyped)
        m_settings->remove(key);
    sync();
}

UserDefaults::~UserDefaults()
{
    // Qt writes what is still to be written as the settings go: guarded as every other write.
    const qsizetype keys = m_settings->allKeys().size();
    const QString file = m_settings->fileName();
    writeWhole(file, [this] { m_settings.reset(); }, [keys] { return keys; });
}

UserDefaults& UserDefaults::standard()
{
    auto& instance = standardInstance();
    if (!instance)
        instance = std::make_unique<UserDefaults>(App::configDirectory() + QStringLiteral("/Quillmaren.conf"));
    return *instance;
}

void UserDefaults::resetStandard()
{
    standardInstance().reset();
}

bool UserDefaults::contains(const QString& key) const
{
    return m_settings->contains(key);
}

QVariant UserDefaults::value(const QString& key, const QVariant& fallback) const
{
    return m_settings->value(key, fallback);
}

bool UserDefaults::boolValue(const QString& key, bool fallback) const
{
    const QVariant stored = m_settings->value(key);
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
    const double value = m_settings->value(key).toString().toDouble(&ok);
    return ok ? value : fallback;
}

qint64 UserDefaults::integerValue(const QString& key, qint64 fallback) const
{
    bool ok = false;
    const qint64 value = m_settings->value(key).toString().toLongLong(&ok);
    return ok ? value : fallback;
}

QString UserDefaults::stringValue(const QString& key, const QString& fallback) const
{
    const QVariant stored = m_settings->value(key);
    return stored.isValid() ? stored.toString() : fallback;
}

QStringList UserDefaults::stringListValue(const QString& key) const
{
    return m_settings->value(key).toStringList();
}

void UserDefaults::setValue(const QString& key, const QVariant& value)
{
    m_settings->setValue(key, value);
    emit changed(key);
    syncSoon();
}

void UserDefaults::remove(const QString& key)
{
    m_settings->remove(key);
    m_removed.insert(key);
    emit changed(key);
    syncSoon();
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
            sync();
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
    const bool whole = writeWhole(m_settings->fileName(), [this] { m_settings->sync(); },
                                  [this] { return m_settings->allKeys().size(); });
    if (!whole) {
        // Qt counts the values as written: they are set again so that a later write (the
        // quit's, once there is room) carries them over the file as it was.
        const QStringList keys = m_settings->allKeys();
        for (const QString& key : keys)
            m_settings->setValue(key, m_settings->value(key));
        for (const QString& key : std::as_const(m_removed))
            m_settings->remove(key);
    } else if (m_settings->status() != QSettings::AccessError) {
        m_removed.clear();
    }
    // Qt keeps the first failure for the rest of the run; either is told once.
    if ((whole && m_settings->status() != QSettings::AccessError) || m_failureReported)
        return;
    m_failureReported = true;
    PersistWriter::reportFailedSave(QFileInfo(m_settings->fileName()).fileName(),
                                    QStringLiteral("the file or its folder cannot be written"));
}

QString UserDefaults::fileName() const
{
    return m_settings->fileName();
}
