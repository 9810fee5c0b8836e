#include "FakeMprisPlayer.hpp"

#include <QDBusMessage>

namespace {
const QString objectPath = QStringLiteral("/org/mpris/MediaPlayer2");
}

FakeMprisControls::FakeMprisControls(FakeMprisPlayer* player) : QDBusAbstractAdaptor(player), m_player(player) {}

void FakeMprisControls::Play()
{
    m_player->calls << QStringLiteral("Play");
}

void FakeMprisControls::Pause()
{
    m_player->calls << QStringLiteral("Pause");
}

void FakeMprisControls::PlayPause()
{
    m_player->calls << QStringLiteral("PlayPause");
}

void FakeMprisControls::Stop()
{
    m_player->calls << QStringLiteral("Stop");
}

void FakeMprisControls::Next()
{
    m_player->calls << QStringLiteral("Next");
}

void FakeMprisControls::Previous()
{
    m_player->calls << QStringLiteral("Previous");
}

void FakeMprisControls::Seek(qlonglong offset)
{
    m_player->calls << QStringLiteral("Seek %1").arg(offset);
}

void FakeMprisControls::SetPosition(const QDBusObjectPath& track, qlonglong position)
{
    m_player->calls << QStringLiteral("SetPosition %1 %2").arg(track.path()).arg(position);
}

FakeMprisPlayer::FakeMprisPlayer(QDBusConnection bus, const QString& name, const QString& desktopEntry)
    : m_bus(std::move(bus)), m_busName(QStringLiteral("org.mpris.MediaPlayer2.") + name)
{
    m_root = new FakeMprisRoot(this);
    m_root->desktopEntry = desktopEntry;
    m_controls = new FakeMprisControls(this);
    m_registered = m_bus.registerObject(objectPath, this, QDBusConnection::ExportAdaptors)
        && m_bus.registerService(m_busName);
}

FakeMprisPlayer::~FakeMprisPlayer()
{
    leave();
    m_bus.unregisterObject(objectPath);
}

QVariantMap FakeMprisPlayer::track(const QString& id, const QString& title, const QStringList& artists,
                                   const QString& album, qlonglong lengthMicros, const QString& artUrl)
{
    QVariantMap metadata{
        {QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(id))},
        {QStringLiteral("xesam:title"), title},
        {QStringLiteral("xesam:artist"), artists},
        {QStringLiteral("xesam:album"), album},
        {QStringLiteral("mpris:length"), lengthMicros},
    };
    if (!artUrl.isEmpty())
        metadata.insert(QStringLiteral("mpris:artUrl"), artUrl);
    return metadata;
}

void FakeMprisPlayer::setMetadata(const QVariantMap& metadata)
{
    m_controls->metadata = metadata;
    announce({{QStringLiteral("Metadata"), metadata}});
}

void FakeMprisPlayer::setStatus(const QString& status)
{
    m_controls->playbackStatus = status;
    announce({{QStringLiteral("PlaybackStatus"), status}});
}

void FakeMprisPlayer::jumpTo(qlonglong micros)
{
    m_controls->position = micros;
    emit m_controls->Seeked(micros);
}

void FakeMprisPlayer::leave()
{
    if (m_registered)
        m_bus.unregisterService(m_busName);
    m_registered = false;
}

void FakeMprisPlayer::announce(const QVariantMap& changed)
{
    QDBusMessage signal = QDBusMessage::createSignal(objectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    signal << QStringLiteral("org.mpris.MediaPlayer2.Player") << changed << QStringList{};
    m_bus.send(signal);
}
