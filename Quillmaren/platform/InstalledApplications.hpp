#pragma once

#include <QHashFunctions>
#include <QIcon>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// One installed application as the catalogue lists it.
struct InstalledApp {
    QString id;   // the resolved path of the application's entry; unique within a scan
    QString name; // the name shown to the user, in the user's language
    QUrl url;     // the entry's location (the same path as `id`)

    friend bool operator==(const InstalledApp&, const InstalledApp&) = default;
};

inline size_t qHash(const InstalledApp& app, size_t seed = 0) noexcept
{
    return qHashMulti(seed, app.id, app.name, app.url);
}

// The desktop's installed applications: listing them, starting one, and its icon.
class InstalledApplications {
public:
    virtual ~InstalledApplications() = default;

    // Every application the desktop offers, in scan order, each once. Runs on a background
    // thread: it must only read files, never touch shared state. Never fails: what cannot be
    // read is left out.
    virtual QList<InstalledApp> scan() const = 0;
    // Starts the application; false when it cannot be started.
    virtual bool open(const InstalledApp& app) = 0;
    // The application's icon (null when it has none). Main thread.
    virtual QIcon icon(const InstalledApp& app) const = 0;
    // The installed application with this desktop-file id ("vlc", "org.gnome.Rhythmbox3"; a
    // trailing ".desktop" is allowed), whether or not the catalogue lists it; nothing when none is
    // installed. Reads at most a few small files.
    virtual std::optional<InstalledApp> application(const QString& desktopId) const = 0;
};
