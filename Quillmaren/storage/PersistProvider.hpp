#pragma once

#include <QString>

// Where a persisted setting lives: maps a key to its file. Called from the settings' background
// writer as well as the main thread, so implementations must be thread-safe (FileStorage keeps no
// state at all).
class PersistProvider {
public:
    virtual ~PersistProvider() = default;
    virtual QString pathForKey(const QString& key) = 0;
};
