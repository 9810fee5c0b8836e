#include "shell/UserDefaults.hpp"

#include "shell/Places.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
std::unique_ptr<UserDefaults>& standardInstance()
{
    static std::unique_ptr<UserDefaults> instance;
    return instance;
}
} // namespace

UserDefaults::UserDefaults(const QString& path, QObject* parent)
    : QObject(parent), m_settings(std::make_unique<QSettings>(path, QSettings::IniFormat))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::setPermissions(QFileInfo(path).absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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
