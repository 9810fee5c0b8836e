#pragma once

#include "platform/SystemSounds.hpp"

#include <QByteArray>
#include <QHash>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class PulseConnection;
struct pa_context;

// The alert sounds on Linux: the chimes this program synthesises (Chimes), each played once
// through a stream of its own over the program's PulseAudio connection, so several may sound at
// the same time. A sound that cannot play (no sound server, or it went away) stays silent; the
// next one connects again. Called on the main thread.
class ChimeSystemSounds final : public SystemSounds {
public:
    // `connection` outlives the sounds.
    explicit ChimeSystemSounds(PulseConnection& connection);
    // Stops the sounds still playing.
    ~ChimeSystemSounds() override;

    bool play(const QString& name) override;
    void beep() override;

    // Sounds that started or ended, in order ("started Glass", "ended Glass", "failed Hero: ..."),
    // reported on libpulse's thread; for tests.
    using Observer = std::function<void(const QString& event)>;
    void setObserver(Observer observer);

    struct Chime;

private:
    void playSamples(const QString& name, const QByteArray& samples);
    // With the connection locked, as the callbacks are.
    void open(pa_context* context, const QString& name, const QByteArray& samples);
    void finish(Chime* chime);
    void report(const QString& event);

    PulseConnection& m_connection;
    QHash<QString, QByteArray> m_cache;
    std::vector<std::unique_ptr<Chime>> m_playing; // with the connection locked
    std::mutex m_observerMutex;
    Observer m_observer;
};
