#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The calendars found below the places the user reads calendars from. A place is either
//  - a single iCalendar file (".ics"): one calendar, named inside the file or after the file;
//  - a vdir collection (a folder holding a "displayname" or "color" file): one calendar whose
//    items are its ".ics" files;
//  - a folder of collections: each sub-folder is a calendar, each ".ics" file directly inside it
//    a calendar of its own.
// A collection's "displayname" and "color" files name and colour it; without them it is named
// after its folder and has no colour.
namespace CalendarFolders {

struct Calendar {
    QString id;          // the collection folder or the single file
    QString title;       // empty for a single file: its own name decides (or the file name)
    std::optional<QColor> color;
    QStringList files;   // its .ics files in name order
    bool singleFile = false;
};

// The calendars below `paths`, in the order of the places and then by name. Places that do not
// exist or cannot be read give nothing.
QList<Calendar> scan(const QStringList& paths);

// What a place holds right now.
struct Place {
    bool exists = false;
    bool readable = false;
    int calendarCount = 0;
};
Place inspect(const QString& path);

// A colour as a vdir "color" file or a calendar's COLOR writes it ("#RRGGBB", "#RRGGBBAA" or a
// colour name); nothing for anything else.
std::optional<QColor> colorFromText(const QString& text);

// What a file-system watch of the places looks at.
struct Watch {
    // Every folder whose change can change what scan() finds (for a place that does not exist, the
    // nearest folder above it that does, where it will appear), then the calendar files
    // themselves, at most `fileLimit` of them (a watch's handles are limited).
    QStringList paths;
    // Those folders that stand in for places that do not exist and hold nothing read: most
    // changes there (a home folder's) change no calendar.
    QStringList standIns;
};
Watch watchedPaths(const QStringList& paths, int fileLimit);

} // namespace CalendarFolders
