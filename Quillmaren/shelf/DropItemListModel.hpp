#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "shelf/TrayDrop.hpp"

// The shelf's items as rows for the page's tile row, following the shelf: rows are inserted and
// removed one by one as items come and go (so tiles keep their state and animate in and out),
// and a tile whose item changed in place is told so.
//
// Roles: itemId (the UUID text), fileName, size, preview (the PNG bytes).
class DropItemListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TrayDrop* shelf READ shelf WRITE setShelf NOTIFY shelfChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { ItemIdRole = Qt::UserRole + 1, FileNameRole, SizeRole, PreviewRole };

    explicit DropItemListModel(QObject* parent = nullptr);

    TrayDrop* shelf() const { return m_shelf; }
    void setShelf(TrayDrop* shelf);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void shelfChanged();
    void countChanged();

private:
    void follow();

    QPointer<TrayDrop> m_shelf;
    QMetaObject::Connection m_connection;
    QList<TrayDrop::DropItem> m_rows;
};
