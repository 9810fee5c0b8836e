#include "MprisFollower.hpp"

#include "StreamRecord.hpp"

#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>

#include <algorithm>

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
    m_firstRecordDue.setSingleShot(true);
    m_firstRecordDue.setInterval(firstRecordPatience);
    connect(&m_firstRecordDue, &QTimer::timeout, this, &MprisFollower::allowFirstRecord);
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

    // The bus itself answers these at once; only the players may be slow.
    for (const QString& name : Mpris::playerNames(m_bus)) {
        const QDBusReply<QString> owner = m_bus.interface()->serviceOwner(name);
        if (owner.isValid())
            addPlayer(name, owner.value());
    }
    if (m_players.isEmpty())
        allowFirstRecord();
    else
        m_firstRecordDue.start();
    return true;
}

void MprisFollower::addPlayer(const QString& name, const QString& owner)
{
    Entry entry;
    entry.owner = owner;
    entry.appearance = ++m_appearances;
    entry.player.busName = name;
    Entry& added = *m_players.insert(name, entry);
    read(added, Interface::root);
    read(added, Interface::player);
}

void MprisFollower::read(Entry& entry, Interface interface)
{
    Read& state = interface == Interface::root ? entry.root : entry.controls;
    if (state.underway) {
        state.again = true;
        return;
    }
    state.underway = true;
    const char* name = interface == Interface::root ? Mpris::rootInterface : Mpris::playerInterface;
    auto* watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(Mpris::getAll(entry.player.busName, name), Mpris::callTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, busName = entry.player.busName, appearance = entry.appearance, interface] {
                watcher->deleteLater();
                answered(busName, appearance, interface, watcher->reply());
            });
}

void MprisFollower::answered(const QString& name, quint64 appearance, Interface interface, const QDBusMessage& reply)
{
    const auto it = m_players.find(name);
    if (it == m_players.end() || it->appearance != appearance)
        return;
    Entry& entry = *it;
    const QVariantMap values = Mpris::propertiesOf(reply);
    Read& state = interface == Interface::root ? entry.root : entry.controls;
    state.underway = false;
    state.answered = true;
    if (interface == Interface::root)
        entry.player.desktopEntry = values.value(QStringLiteral("DesktopEntry")).toString();
    else
        change(entry, values, Change::read);
    if (state.again) {
        state.again = false;
        read(entry, interface);
    }
    if (!m_recording && std::all_of(m_players.cbegin(), m_players.cend(), [](const Entry& each) { return each.known(); }))
        allowFirstRecord();
    else
        publish();
}

void MprisFollower::change(Entry& entry, const QVariantMap& values, Change how)
{
    const bool wasPlaying = entry.player.isPlaying();
    if (how == Change::announced)
        entry.player.applyAnnouncedProperties(values, currentMicros());
    else
        entry.player.applyPlayerProperties(values, currentMicros());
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
    const QVariantMap changed = Mpris::plain(message.arguments().value(1)).toMap();
    // What the announcement carries counts at once, in the order the players announced it; the
    // read that follows brings the rest (the position, which players do not announce).
    if (interface == QLatin1String(Mpris::rootInterface)) {
        if (const auto it = changed.find(QStringLiteral("DesktopEntry")); it != changed.end())
            entry->player.desktopEntry = it->toString();
        read(*entry, Interface::root);
    } else if (interface == QLatin1String(Mpris::playerInterface)) {
        change(*entry, changed, Change::announced);
        read(*entry, Interface::player);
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

void MprisFollower::allowFirstRecord()
{
    m_firstRecordDue.stop();
    if (m_recording)
        return;
    m_recording = true;
    publish();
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
            if (entry.known() && entry.player.isPlaying() && (!titled || hasTitle(entry.player))
                && (!best || entry.playingSince > best->playingSince))
                best = &entry;
        }
        if (best)
            return best->player.busName;
    }
    if (const auto it = m_players.constFind(m_current); it != m_players.cend() && it->known())
        return m_current;
    for (const Entry& entry : m_players) {
        if (!entry.known())
            continue;
        if (!best || statusRank(entry.player) > statusRank(best->player)
            || (statusRank(entry.player) == statusRank(best->player) && entry.seen > best->seen))
            best = &entry;
    }
    return best ? best->player.busName : QString();
}

void MprisFollower::publish()
{
    if (!m_recording)
        return;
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
