#include "MprisFollower.hpp"

#include "StreamRecord.hpp"

#include <QDBusConnectionInterface>
#include <QDBusReply>

namespace {
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

int statusRank(const MprisPlayer& player)
{
    if (player.isPlaying())
        return 2;
    return player.playbackStatus == QLatin1String("Paused") ? 1 : 0;
}
} // namespace

MprisFollower::MprisFollower(QDBusConnection bus, Writer write, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_write(std::move(write))
{
}

bool MprisFollower::start()
{
    if (!m_bus.isConnected())
        return false;
    const QString path = QLatin1String(Mpris::objectPath);
    m_bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                  QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), this,
                  SLOT(nameOwnerChanged(QString, QString, QString)));
    m_bus.connect(QString(), path, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                  SLOT(propertiesChanged(QDBusMessage)));
    m_bus.connect(QString(), path, QLatin1String(Mpris::playerInterface), QStringLiteral("Seeked"), this,
                  SLOT(seeked(QDBusMessage)));
    m_bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"), QStringLiteral("org.freedesktop.DBus.Local"),
                  QStringLiteral("Disconnected"), this, SLOT(disconnected()));
    // Answers the one-shot modes; a stream started later takes the name over.
    m_bus.registerObject(QLatin1String(Mpris::adapterPath), this, QDBusConnection::ExportScriptableSlots);
    m_bus.interface()->registerService(QLatin1String(Mpris::adapterName),
                                       QDBusConnectionInterface::ReplaceExistingService,
                                       QDBusConnectionInterface::AllowReplacement);

    for (const QString& name : Mpris::playerNames(m_bus)) {
        const QDBusReply<QString> owner = m_bus.interface()->serviceOwner(name);
        if (owner.isValid())
            addPlayer(name, owner.value());
    }
    publish();
    return true;
}

void MprisFollower::addPlayer(const QString& name, const QString& owner)
{
    Entry entry;
    entry.owner = owner;
    entry.player.busName = name;
    const QVariantMap root = Mpris::properties(m_bus, name, Mpris::rootInterface);
    entry.player.desktopEntry = root.value(QStringLiteral("DesktopEntry")).toString();
    refresh(entry);
    m_players.insert(name, entry);
}

void MprisFollower::refresh(Entry& entry)
{
    const bool wasPlaying = entry.player.isPlaying();
    entry.player.applyPlayerProperties(Mpris::properties(m_bus, entry.player.busName, Mpris::playerInterface),
                                       currentMicros());
    entry.seen = ++m_sequence;
    if (entry.player.isPlaying() && !wasPlaying)
        entry.playingSince = m_sequence;
}

MprisFollower::Entry* MprisFollower::entryOfSender(const QString& sender)
{
    for (Entry& entry : m_players) {
        if (entry.owner == sender)
            return &entry;
    }
    return nullptr;
}

void MprisFollower::nameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner)
{
    if (!Mpris::isPlayerName(name))
        return;
    if (!oldOwner.isEmpty())
        m_players.remove(name);
    if (!newOwner.isEmpty())
        addPlayer(name, newOwner);
    publish();
}

void MprisFollower::propertiesChanged(const QDBusMessage& message)
{
    Entry* entry = entryOfSender(message.service());
    if (!entry)
        return;
    const QString interface = message.arguments().value(0).toString();
    if (interface == QLatin1String(Mpris::rootInterface)) {
        const QVariantMap root = Mpris::properties(m_bus, entry->player.busName, Mpris::rootInterface);
        entry->player.desktopEntry = root.value(QStringLiteral("DesktopEntry")).toString();
    } else if (interface == QLatin1String(Mpris::playerInterface)) {
        refresh(*entry);
    } else {
        return;
    }
    publish();
}

void MprisFollower::seeked(const QDBusMessage& message)
{
    Entry* entry = entryOfSender(message.service());
    if (!entry || message.arguments().isEmpty())
        return;
    bool ok = false;
    const qint64 position = message.arguments().constFirst().toLongLong(&ok);
    if (!ok)
        return;
    entry->player.applyPlayerProperties({{QStringLiteral("Position"), position}}, currentMicros());
    publish();
}

void MprisFollower::disconnected()
{
    emit lost();
}

QString MprisFollower::preferred() const
{
    // A player that plays without a title has no track to show: another one that plays with a
    // title comes first, so one such player does not blank the page while others play.
    const auto hasTitle = [](const MprisPlayer& player) {
        return !player.metadata.value(QStringLiteral("xesam:title")).toString().isEmpty();
    };
    const Entry* best = nullptr;
    for (const bool titled : {true, false}) {
        for (const Entry& entry : m_players) {
            if (entry.player.isPlaying() && (!titled || hasTitle(entry.player))
                && (!best || entry.playingSince > best->playingSince))
                best = &entry;
        }
        if (best)
            return best->player.busName;
    }
    if (m_players.contains(m_current))
        return m_current;
    for (const Entry& entry : m_players) {
        if (!best || statusRank(entry.player) > statusRank(best->player)
            || (statusRank(entry.player) == statusRank(best->player) && entry.seen > best->seen))
            best = &entry;
    }
    return best ? best->player.busName : QString();
}

void MprisFollower::publish()
{
    m_current = preferred();
    const auto it = m_players.constFind(m_current);
    const MprisPlayer* player = it == m_players.cend() ? nullptr : &it->player;
    std::optional<QByteArray> artwork;
    if (player)
        artwork = m_artwork.base64(player->metadata.value(QStringLiteral("mpris:artUrl")).toString());
    const QVariantMap next = StreamRecord::payload(player, artwork);
    if (const auto line = StreamRecord::line(m_sent, next)) {
        m_write(*line);
        m_sent = next;
    }
}
