#pragma once

#include <QString>

#include <functional>

// The screen capture the user steers: they drag out a region of the screen, or click a window to
// take all of it, or cancel. The picture is saved as PNG at the path the caller gives (written
// by rename, so a file or link already there is replaced, never written through).
class RegionGrabber {
public:
    virtual ~RegionGrabber() = default;

    // Starts a capture; `done` runs once on the main thread, true when the picture was saved,
    // false when the user cancelled or it could not be saved. A capture asked for while one runs
    // fails at once.
    virtual void grab(const QString& pngPath, std::function<void(bool saved)> done) = 0;
    // Ends the capture under way as the user's cancelling would; nothing when none runs.
    virtual void cancel() = 0;
};
