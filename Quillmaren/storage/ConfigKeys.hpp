#pragma once

#include <QString>
#include <QStringList>

#include <set>

// Every structured setting kept in "Config", with its default in its stored form (raw values of
// the owners' enumerations). The owner wraps it in a Persist or PublishedPersist, typed as it likes
// so long as the stored form stays the same:
//
//     PublishedPersist<QString> selected{ConfigKeys::selectedTool.name, ConfigKeys::selectedTool.defaultValue};
template <typename T>
struct ConfigKey {
    QString name;
    T defaultValue;
};

namespace ConfigKeys {

// The tool registry.
inline const ConfigKey<QStringList> toolOrder{
    QStringLiteral("toolOrder"),
    {QStringLiteral("shelf"), QStringLiteral("clipboard"), QStringLiteral("nowPlaying"), QStringLiteral("timers"),
     QStringLiteral("quickNote"), QStringLiteral("todos"), QStringLiteral("calendar"), QStringLiteral("reminders"),
     QStringLiteral("weather"), QStringLiteral("stocks"), QStringLiteral("converter"), QStringLiteral("emoji"),
     QStringLiteral("shortcuts"), QStringLiteral("teleprompter"), QStringLiteral("mirror"), QStringLiteral("system")}};
inline const ConfigKey<std::set<QString>> toolsDisabled{QStringLiteral("toolsDisabled"), {}};
inline const ConfigKey<QString> selectedTool{QStringLiteral("selectedTool"), QStringLiteral("shelf")};

// The panel.
inline const ConfigKey<QString> selectedLanguage{QStringLiteral("selectedLanguage"), QStringLiteral("Follow System")};
inline const ConfigKey<bool> hapticFeedback{QStringLiteral("hapticFeedback"), true};
inline const ConfigKey<QString> openMode{QStringLiteral("openMode"), QStringLiteral("hover")};
inline const ConfigKey<double> hoverDelay{QStringLiteral("hoverDelay"), 0.15};
inline const ConfigKey<double> autoCloseDelay{QStringLiteral("autoCloseDelay"), 0.3};
inline const ConfigKey<bool> largePanel{QStringLiteral("largePanel"), false};

// The shelf. "TrayDropItems" holds an ordered set of the shelf's item records (default: empty
// array); its type lives with the shelf, so only the name is kept here.
inline const ConfigKey<double> keepInterval{QStringLiteral("keepInterval"), 86400};
inline const QString trayDropItems = QStringLiteral("TrayDropItems");
inline const ConfigKey<QString> selectedFileStorageTime{QStringLiteral("selectedFileStorageTime"),
                                                        QStringLiteral("oneDay")};
inline const ConfigKey<qint64> customStorageTime{QStringLiteral("customStorageTime"), 1};
inline const ConfigKey<QString> customStorageTimeUnit{QStringLiteral("customStorageTimeUnit"), QStringLiteral("days")};

} // namespace ConfigKeys
