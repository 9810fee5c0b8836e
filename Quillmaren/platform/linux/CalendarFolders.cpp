#include "platform/linux/CalendarFolders.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace CalendarFolders {

namespace {

constexpr qint64 metadataLimit = 4096;

bool isCalendarFile(const QFileInfo& info)
{
    return info.isFile() && info.suffix().compare(QLatin1String("ics"), Qt::CaseInsensitive) == 0;
}

QString firstLine(const QString& path)
{
    // Only a file is read: a named pipe there would hold the reader until some program wrote to it.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(metadataLimit);
    const qsizetype end = bytes.indexOf('\n');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end)).trimmed();
}

bool isCollection(const QDir& dir)
{
    return QFileInfo::exists(dir.filePath(QStringLiteral("displayname")))
           || QFileInfo::exists(dir.filePath(QStringLiteral("color")));
}

QStringList calendarFiles(const QDir& dir)
{
    QStringList files;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (isCalendarFile(entry))
            files.append(entry.absoluteFilePath());
    }
    return files;
}

Calendar collection(const QDir& dir)
{
    Calendar calendar;
    calendar.id = dir.absolutePath();
    calendar.title = firstLine(dir.filePath(QStringLiteral("displayname")));
    if (calendar.title.isEmpty())
        calendar.title = dir.dirName();
    calendar.color = colorFromText(firstLine(dir.filePath(QStringLiteral("color"))));
    calendar.files = calendarFiles(dir);
    return calendar;
}

Calendar singleFile(const QFileInfo& info)
{
    Calendar calendar;
    calendar.id = info.absoluteFilePath();
    calendar.files = {info.absoluteFilePath()};
    calendar.singleFile = true;
    return calendar;
}

QList<Calendar> calendarsAt(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isReadable())
        return {};
    if (info.isFile())
        return isCalendarFile(info) ? QList<Calendar>{singleFile(info)} : QList<Calendar>{};
    if (!info.isDir() || !info.isExecutable())
        return {};
    const QDir dir(info.absoluteFilePath());
    if (isCollection(dir))
        return {collection(dir)};
    QList<Calendar> calendars;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && entry.isExecutable())
            calendars.append(collection(QDir(entry.absoluteFilePath())));
        else if (isCalendarFile(entry))
            calendars.append(singleFile(entry));
    }
    return calendars;
}

} // namespace

QList<Calendar> scan(const QStringList& paths)
{
    QList<Calendar> calendars;
    QStringList seen;
    for (const QString& path : paths) {
        for (Calendar& calendar : calendarsAt(path)) {
            if (seen.contains(calendar.id))
                continue; // a place listed twice, or inside another
            seen.append(calendar.id);
            calendars.append(std::move(calendar));
        }
    }
    return calendars;
}

Place inspect(const QString& path)
{
    const QFileInfo info(path);
    Place place;
    place.exists = info.exists();
    place.readable = place.exists && info.isReadable() && (!info.isDir() || info.isExecutable());
    if (place.readable)
        place.calendarCount = static_cast<int>(calendarsAt(path).size());
    return place;
}

std::optional<QColor> colorFromText(const QString& text)
{
    QString value = text.trimmed();
    if (value.isEmpty())
        return std::nullopt;
    // "#RRGGBBAA" as vdir writes it; QColor reads eight digits as "#AARRGGBB".
    if (value.size() == 9 && value.startsWith(QLatin1Char('#')))
        value = QLatin1Char('#') + value.mid(7, 2) + value.mid(1, 6);
    const QColor color = QColor::fromString(value);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

Watch watchedPaths(const QStringList& paths, int fileLimit)
{
    QStringList folders;
    QStringList files;
    QStringList standIns;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.exists()) {
            // It will appear in the nearest folder above it that exists.
            QDir above = info.absoluteDir();
            while (!above.exists() && !above.isRoot())
                above.setPath(QFileInfo(above.absolutePath()).absolutePath());
            standIns.append(above.absolutePath());
            continue;
        }
        if (!info.isDir()) {
            files.append(info.absoluteFilePath());
            continue;
        }
        folders.append(info.absoluteFilePath());
        for (const Calendar& calendar : calendarsAt(path)) {
            if (!calendar.singleFile && !folders.contains(calendar.id))
                folders.append(calendar.id);
            // A replaced file shows through its folder, an edit in place only through the file.
            for (const QString& file : calendar.files) {
                if (files.size() < fileLimit)
                    files.append(file);
            }
        }
    }
    folders.removeDuplicates();
    files.removeDuplicates();
    standIns.removeDuplicates();
    standIns.removeIf([&folders](const QString& folder) { return folders.contains(folder); });
    return {folders + standIns + files, standIns};
}

} // namespace CalendarFolders
