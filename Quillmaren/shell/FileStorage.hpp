#pragma once

#include "shell/PersistProvider.hpp"

// The settings folder "Config" below the support folder, one file per key, named by the key.
class FileStorage final : public PersistProvider {
public:
    // supportDirectory()/Config
    static QString configDirectory();

    // Makes sure "Config" exists (0700; failures are left to the read or write that follows), then
    // returns "Config"/key. Done on every call, so a folder deleted while running comes back.
    QString pathForKey(const QString& key) override;
};
