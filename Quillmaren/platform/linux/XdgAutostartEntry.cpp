#include "platform/linux/XdgAutostartEntry.hpp"

#include "platform/linux/DesktopEntry.hpp"
#include "platform/linux/WholeSaveFile.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

namespace {
constexpr qint64 largestEntry = 64 * 1024;
} // namespace

XdgAutostartEntry::XdgAutostartEntry(QString file, QStringList command)
    : m_file(std::move(file)), m_command(std::move(command))
{
}

bool XdgAutostartEntry::isEnabled() const
{
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestEntry)
        return false;
    const auto entry = DesktopEntry::parse(file.readAll());
    if (!entry || !entry->hasGroup(QLatin1String(DesktopEntry::mainGroup)))
        return false;
    const QString group = QLatin1String(DesktopEntry::mainGroup);
    if (entry->boolean(group, QStringLiteral("Hidden")).value_or(false))
        return false;
    return entry->boolean(group, QStringLiteral("X-GNOME-Autostart-enabled")).value_or(true);
}

bool XdgAutostartEntry::setEnabled(bool enabled)
{
    if (!enabled) {
        if (QFileInfo::exists(m_file) && !QFile::remove(m_file))
            return isEnabled();
        return false;
    }
    // A folder we make is the user's alone; one that exists stays as it is.
    const QString folder = QFileInfo(m_file).absolutePath();
    if (!QDir().exists(folder)) {
        if (!QDir().mkpath(folder))
            return isEnabled();
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QSaveFile file(m_file);
    if (!file.open(QIODevice::WriteOnly))
        return isEnabled();
    file.write(contents(m_command, QCoreApplication::applicationName()));
    // The mode is set before the file takes the entry's name.
    ::fchmod(file.handle(), 0600);
    commitWhole(file);
    return isEnabled();
}

QByteArray XdgAutostartEntry::contents(const QStringList& command, const QString& name)
{
    const QString title = name.isEmpty() ? QStringLiteral("Quillmaren") : name;
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=%1\n"
                                  "Exec=%2\n"
                                  "Terminal=false\n"
                                  "X-GNOME-Autostart-enabled=true\n")
                       .arg(DesktopEntry::escapeString(title), DesktopEntry::escapeString(DesktopEntry::execLine(command)));
    return text.toUtf8();
}
