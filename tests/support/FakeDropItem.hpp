#pragma once

#include "platform/DropItemProvider.hpp"

// A dropped item that answers with fixed locations (nothing for "cannot provide").
class FakeDropItem final : public DropItemProvider {
public:
    FakeDropItem(std::optional<QString> fileLocation, std::optional<QString> dataFile = std::nullopt)
        : m_fileLocation(std::move(fileLocation)), m_dataFile(std::move(dataFile))
    {
    }
    void loadFileLocation(const Receiver& receive) override { receive(m_fileLocation); }
    void loadDataFile(const Receiver& receive) override { receive(m_dataFile); }

private:
    std::optional<QString> m_fileLocation;
    std::optional<QString> m_dataFile;
};
