#include "tools/information/EmojiPage.hpp"

#include "EmojiCatalog.hpp"
#include "shell/ToolSession.hpp"
#include "tools/information/EmojiService.hpp"

#include <QCoreApplication>

EmojiPage::EmojiPage(QObject* parent) : QAbstractListModel(parent) {}

QList<EmojiEntry> EmojiPage::results(const QString& query, bool onlyFlags, const QList<EmojiEntry>& catalogue)
{
    if (!query.isEmpty())
        return EmojiCatalog::search(query, catalogue); // a typed query searches everything
    QList<EmojiEntry> filtered;
    for (const EmojiEntry& entry : catalogue) {
        if (entry.isFlag == onlyFlags)
            filtered.append(entry);
    }
    return filtered;
}

QList<EmojiPage::Cell> EmojiPage::cells(const QString& query, bool onlyFlags, const QStringList& recents,
                                        const QList<EmojiEntry>& catalogue)
{
    QList<Cell> cells;
    if (query.isEmpty() && !onlyFlags) {
        for (const QString& emoji : recents)
            cells.append({emoji, QString(), true});
    }
    for (const EmojiEntry& entry : results(query, onlyFlags, catalogue))
        cells.append({entry.emoji, entry.keywords, false});
    return cells;
}

namespace {
QString statusTemplate(bool wasPasted)
{
    return wasPasted ? QCoreApplication::translate("EmojiView", "Inserted %1")
                     : QCoreApplication::translate("EmojiView", "Copied %1");
}
} // namespace

QString EmojiPage::statusText(const std::optional<QString>& lastInserted, bool wasPasted)
{
    return lastInserted ? statusTemplate(wasPasted).arg(*lastInserted) : QString();
}

QStringList EmojiPage::statusPieces(const std::optional<QString>& lastInserted, bool wasPasted)
{
    if (!lastInserted)
        return {};
    const QString text = statusTemplate(wasPasted);
    const qsizetype at = text.indexOf(QLatin1String("%1"));
    if (at < 0)
        return {text, *lastInserted, QString()};
    return {text.left(at), *lastInserted, text.mid(at + 2)};
}

void EmojiPage::setEmoji(EmojiService* emoji)
{
    if (m_emoji == emoji)
        return;
    for (int i : {0, 1, 2})
        disconnect(m_connections[i]);
    m_emoji = emoji;
    if (emoji) {
        m_connections[0] = connect(emoji, &EmojiService::recentsChanged, this, &EmojiPage::rebuild);
        m_connections[1] = connect(emoji, &EmojiService::lastInsertedChanged, this, &EmojiPage::statusChanged);
        m_connections[2] = connect(emoji, &EmojiService::lastWasPastedChanged, this, &EmojiPage::statusChanged);
    }
    emit emojiChanged();
    emit statusChanged();
    rebuild();
}

void EmojiPage::setSession(ToolSession* session)
{
    if (m_session == session)
        return;
    for (int i : {3, 4})
        disconnect(m_connections[i]);
    m_session = session;
    if (session) {
        m_connections[3] = connect(session, &ToolSession::queryChanged, this, &EmojiPage::rebuild);
        m_connections[4] = connect(session, &ToolSession::onlyFlagsChanged, this, &EmojiPage::rebuild);
    }
    emit sessionChanged();
    rebuild();
}

QString EmojiPage::status() const
{
    return m_emoji ? statusText(m_emoji->lastInserted(), m_emoji->lastWasPasted()) : QString();
}

QStringList EmojiPage::statusPieces() const
{
    return m_emoji ? statusPieces(m_emoji->lastInserted(), m_emoji->lastWasPasted()) : QStringList();
}

void EmojiPage::rebuild()
{
    QList<Cell> next;
    if (m_emoji && m_session)
        next = cells(m_session->query(), m_session->onlyFlags(), m_emoji->recents(), EmojiCatalog::all());
    if (next == m_cells)
        return;
    // Told as the one stretch that changed between the cells that stay, never as a new list: a new
    // list sends the grid back to its top, and the offset the user scrolled to with it (an emoji
    // put into the recents while the grid is scrolled down).
    const qsizetype before = m_cells.size();
    const qsizetype after = next.size();
    qsizetype head = 0;
    while (head < before && head < after && m_cells.at(head) == next.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < before - head && tail < after - head && m_cells.at(before - 1 - tail) == next.at(after - 1 - tail))
        ++tail;
    if (before - head - tail > 0) {
        beginRemoveRows({}, int(head), int(before - tail - 1));
        m_cells.remove(head, before - head - tail);
        endRemoveRows();
    }
    if (after - head - tail > 0) {
        beginInsertRows({}, int(head), int(after - tail - 1));
        m_cells = std::move(next);
        endInsertRows();
    }
    if (before != after)
        emit countChanged();
}

int EmojiPage::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant EmojiPage::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_cells.size())
        return {};
    const Cell& cell = m_cells.at(index.row());
    switch (role) {
    case emojiRole:
    case Qt::DisplayRole: return cell.emoji;
    case helpRole: return cell.help;
    case isRecentRole: return cell.isRecent;
    default: return {};
    }
}

QHash<int, QByteArray> EmojiPage::roleNames() const
{
    return {{emojiRole, "emoji"}, {helpRole, "help"}, {isRecentRole, "isRecent"}};
}
