#pragma once

#include "platform/RegionGrabber.hpp"

#include <QImage>
#include <QStringList>

// A screen capture a test finishes: grab() records the path and waits; finish() writes `picture`
// there (when it is not null and `saves`) and reports.
class FakeRegionGrabber final : public RegionGrabber {
public:
    QStringList paths;
    QImage picture;

    void grab(const QString& pngPath, std::function<void(bool saved)> done) override
    {
        paths << pngPath;
        m_done = std::move(done);
    }
    void cancel() override { finish(false); }
    bool isWaiting() const { return static_cast<bool>(m_done); }
    void finish(bool saves)
    {
        bool saved = false;
        if (saves && !picture.isNull())
            saved = picture.save(paths.last(), "PNG");
        if (auto done = std::exchange(m_done, nullptr))
            done(saved);
    }

private:
    std::function<void(bool)> m_done;
};
