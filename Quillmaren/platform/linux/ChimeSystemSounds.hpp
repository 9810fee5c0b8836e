#pragma once

#include "platform/SystemSounds.hpp"

#include <QByteArray>
#include <QHash>
#include <QObject>

#include <functional>

class AudioThread;

// The alert sounds on Linux: the chimes this program synthesises (Chimes), each played once
// through its own QAudioSink on the audio thread, so several may sound at the same time. A
// machine without an audio output simply stays silent.
class ChimeSystemSounds final : public SystemSounds {
public:
    // `thread` outlives the sounds.
    explicit ChimeSystemSounds(AudioThread& thread);
    ~ChimeSystemSounds() override;

    bool play(const QString& name) override;
    void beep() override;

    // Sounds that started or ended, in order ("started Glass", "ended Glass", "failed Hero: ..."),
    // reported on the audio thread; for tests.
    using Observer = std::function<void(const QString& event)>;
    void setObserver(Observer observer);

    class Player;

private:
    void playSamples(const QString& name, const QByteArray& samples);

    Player* m_player; // lives on the audio thread
    QHash<QString, QByteArray> m_cache;
};
