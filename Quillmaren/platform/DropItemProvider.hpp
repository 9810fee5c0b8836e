#pragma once

#include <QString>

#include <functional>
#include <optional>

// One item dropped on the panel, asked for a file in two ways. Each call runs `receive` once,
// before it returns, with the location of a file that exists for the duration of the call (or
// nothing); the receiver copies what it wants to keep. Calls may block and may be made from a
// background thread.
class DropItemProvider {
public:
    using Receiver = std::function<void(const std::optional<QString>& location)>;

    virtual ~DropItemProvider() = default;

    // The item as a file location (a dropped file or folder).
    virtual void loadFileLocation(const Receiver& receive) = 0;
    // The item's data written to a file (an image dragged out of a browser).
    virtual void loadDataFile(const Receiver& receive) = 0;
};
