#include "storage/UserDefaults.hpp"

#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"

#include <QFile>
#include <QFileInfo>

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
// settings file of ours (a pipe, a device, a runaway file) moved aside; the file itself 0600, so
// that every later save, which keeps the file's mode, keeps it private whatever the umask.
const QString& prepared(const QString& path)
{
    AtomicFile::makeDirectory(QFileInfo(path).absolutePath());
    if (AtomicFile::read(path, AtomicFile::settingLimit).state == AtomicFile::Document::State::unusable)
        AtomicFile::moveAside(path);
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
} // namespace

UserDefaults::UserDefaults(const QString& path, QObject* parent)
    : QObject(parent), m_settings(std::make_unique<QSettings>(prepared(path), QSettings::IniFormat))
{
}

UserDefaults::~UserDefaults() = default;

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
}

void UserDefaults::remove(const QString& key)
{
    m_settings->remove(key);
    emit changed(key);
}

void UserDefaults::sync()
{
    m_settings->sync();
}

QString UserDefaults::fileName() const
{
    return m_settings->fileName();
}
