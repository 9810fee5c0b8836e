#include "tools/planning/CalendarSources.hpp"

#include "storage/UserDefaults.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace {


QString displayPath(const QString& path)
{
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + path.mid(home.size());
    return path;
}

QString desktopChooser(bool folder)
{
    if (folder)
        return QFileDialog::getExistingDirectory(
            nullptr, QCoreApplication::translate("CalendarSources", "Choose a Folder of Calendars"), QDir::homePath());
    return QFileDialog::getOpenFileName(nullptr,
        QCoreApplication::translate("CalendarSources", "Choose a Calendar File"), QDir::homePath(),
        QCoreApplication::translate("CalendarSources", "Calendar files (*.ics)"));
}

} // namespace

CalendarSources::CalendarSources(CalendarStore& store, QObject* parent)
    : QObject(parent), m_store(store), m_chooser(desktopChooser)
{
    connect(&m_store, &CalendarStore::sourcesChanged, this, &CalendarSources::refresh);
    refresh();
}

bool CalendarSources::readingAllowed() const
{
    return m_store.accessAllowed().value_or(false);
}

void CalendarSources::setReadingAllowed(bool allowed)
{
    m_store.setAccessAllowed(allowed);
}

QString CalendarSources::statusText(const CalendarStoreSource& source)
{
    if (!source.exists)
        return QCoreApplication::translate("CalendarSources", "Not found");
    if (!source.readable)
        return QCoreApplication::translate("CalendarSources", "Cannot be read");
    if (source.calendarCount == 0)
        return QCoreApplication::translate("CalendarSources", "No calendars");
    return QCoreApplication::translate("CalendarSources", "Calendars: %1").arg(source.calendarCount);
}

void CalendarSources::refresh()
{
    QVariantList places;
    for (const CalendarStoreSource& source : m_store.sources()) {
        places.append(QVariantMap{
            {QStringLiteral("path"), source.path},
            {QStringLiteral("displayPath"), displayPath(source.path)},
            {QStringLiteral("status"), statusText(source)},
            {QStringLiteral("problem"), !source.exists || !source.readable},
        });
    }
    // Announced on every refresh: the switch reads the store's consent, which has no value here.
    m_places = places;
    emit placesChanged();
}

QStringList CalendarSources::paths() const
{
    QStringList paths;
    for (const CalendarStoreSource& source : m_store.sources())
        paths.append(source.path);
    return paths;
}

void CalendarSources::add(const QString& path)
{
    if (path.isEmpty())
        return;
    QStringList list = paths();
    const QString clean = QDir::cleanPath(path);
    if (list.contains(clean))
        return;
    list.append(clean);
    m_store.setSourcePaths(list);
}

void CalendarSources::remove(const QString& path)
{
    QStringList list = paths();
    if (list.removeAll(path) > 0)
        m_store.setSourcePaths(list);
}

void CalendarSources::choose(bool folder)
{
    if (m_chooser)
        add(m_chooser(folder));
}

CalendarStoreSettings CalendarSources::storeSettingsIn(UserDefaults& defaults)
{
    CalendarStoreSettings settings;
    const QString accessKey = QString::fromLatin1(CalendarStoreSettings::accessKey);
    const QString sourcesKey = QString::fromLatin1(CalendarStoreSettings::sourcesKey);
    settings.accessAllowed = [&defaults, accessKey]() -> std::optional<bool> {
        // Absent, or a value that is no Boolean: not answered.
        const bool allowed = defaults.boolValue(accessKey, true);
        if (allowed != defaults.boolValue(accessKey, false))
            return std::nullopt;
        return allowed;
    };
    settings.setAccessAllowed = [&defaults, accessKey](bool allowed) { defaults.setValue(accessKey, allowed); };
    settings.sourcePaths = [&defaults, sourcesKey]() -> std::optional<QStringList> {
        if (!defaults.contains(sourcesKey))
            return std::nullopt;
        return defaults.stringListValue(sourcesKey);
    };
    settings.setSourcePaths = [&defaults, sourcesKey](const QStringList& paths) {
        defaults.setValue(sourcesKey, paths);
    };
    return settings;
}
