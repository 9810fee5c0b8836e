#pragma once

#include "storage/PersistProvider.hpp"

// The settings folder "Config" below the support folder, one file per key, named by the key.
class FileStorage final : public PersistProvider {
public:
    // The folder is fixed when the storage is made, so writes still queued when the places change
    // (tests) land where their setting was loaded from.
    FileStorage();

    // supportDirectory()/Config
    static QString configDirectory();

    // Makes sure "Config" exists (0700; failures are left to the read or write that follows), then
    // returns "Config"/key. Done on every call, so a folder deleted while running comes back.
    QString pathForKey(const QString& key) override;

private:
    const QString m_folder;
};
