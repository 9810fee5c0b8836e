#pragma once

#include "EmojiEntry.hpp"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class EmojiService;
class ToolSession;

// The emoji page's grid and status line. The grid holds the recents first (only for an empty
// search with the flags filter off), then the results: without a query the catalogue's flags or
// its other emoji as the filter says; with any query, even one of spaces only, the whole
// catalogue searched, flags and others alike. A recent emoji can show a second time among the
// results. Roles: "emoji", "help" (a result's keywords; nothing for a recent one), "isRecent".
class EmojiPage : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EmojiService* emoji READ emoji WRITE setEmoji NOTIFY emojiChanged)
    Q_PROPERTY(ToolSession* session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // "Inserted 😀" or "Copied 😀" for the last insertion; empty before the first.
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    // The same as three pieces, the words before the emoji, the emoji and the words after it, so
    // that the emoji can be drawn in its own font; empty before the first insertion.
    Q_PROPERTY(QStringList statusPieces READ statusPieces NOTIFY statusChanged)
    // The colour emoji font; text it has no glyph for falls back to the others.
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

public:
    struct Cell {
        QString emoji;
        QString help;
        bool isRecent = false;
        friend bool operator==(const Cell&, const Cell&) = default;
    };

    enum Role { emojiRole = Qt::UserRole + 1, helpRole, isRecentRole };

    explicit EmojiPage(QObject* parent = nullptr);

    static QList<EmojiEntry> results(const QString& query, bool onlyFlags, const QList<EmojiEntry>& catalogue);
    static QList<Cell> cells(const QString& query, bool onlyFlags, const QStringList& recents,
                             const QList<EmojiEntry>& catalogue);
    static QString statusText(const std::optional<QString>& lastInserted, bool wasPasted);
    static QStringList statusPieces(const std::optional<QString>& lastInserted, bool wasPasted);

    EmojiService* emoji() const { return m_emoji; }
    void setEmoji(EmojiService* emoji);
    ToolSession* session() const { return m_session; }
    void setSession(ToolSession* session);
    int count() const { return static_cast<int>(m_cells.size()); }
    QString status() const;
    QStringList statusPieces() const;
    static QString fontFamily() { return QStringLiteral("Noto Color Emoji"); }
    const QList<Cell>& shownCells() const { return m_cells; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void emojiChanged();
    void sessionChanged();
    void countChanged();
    void statusChanged();

private:
    void rebuild();

    QPointer<EmojiService> m_emoji;
    QPointer<ToolSession> m_session;
    QList<Cell> m_cells;
    QMetaObject::Connection m_connections[5];
};
