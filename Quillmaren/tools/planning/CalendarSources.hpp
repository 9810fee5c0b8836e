#pragma once

#include "platform/CalendarStore.hpp"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class UserDefaults;

// The list of places the calendar and reminders tools read calendar files from, as the page
// behind "Open Calendars Settings" shows it: each place with what it holds, the switch that
// allows reading calendar files at all, and adding (through a chooser) and removing places.
class CalendarSources : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the calendar and reminders services")
    // One map per place: "path", "displayPath" (the home folder as "~"), "status" (a text) and
    // "problem" (true when the place is missing or cannot be read).
    Q_PROPERTY(QVariantList places READ places NOTIFY placesChanged)
    Q_PROPERTY(bool readingAllowed READ readingAllowed WRITE setReadingAllowed NOTIFY placesChanged)

public:
    // Chooses a folder or a file to add; an empty text when the user cancels.
    using Chooser = std::function<QString(bool folder)>;

    explicit CalendarSources(CalendarStore& store, QObject* parent = nullptr);

    QVariantList places() const { return m_places; }
    bool readingAllowed() const;
    void setReadingAllowed(bool allowed);

    // Reads the places again (they may have appeared or changed on disk).
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void add(const QString& path);
    Q_INVOKABLE void remove(const QString& path);
    // Asks for a folder (or a calendar file) with a chooser and adds it.
    Q_INVOKABLE void choose(bool folder);

    // The chooser; the desktop's file dialog unless a test sets another.
    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }

    // The status line of a place: how many calendars it holds, or what is wrong with it.
    static QString statusText(const CalendarStoreSource& source);

    // The user's consent and places as the store keeps them: in the user defaults.
    static CalendarStoreSettings storeSettingsIn(UserDefaults& defaults);

signals:
    void placesChanged();

private:
    QStringList paths() const;

    CalendarStore& m_store;
    QVariantList m_places;
    Chooser m_chooser;
};
