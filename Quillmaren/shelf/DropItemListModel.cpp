#include "shelf/DropItemListModel.hpp"

DropItemListModel::DropItemListModel(QObject* parent) : QAbstractListModel(parent) {}

void DropItemListModel::setShelf(TrayDrop* shelf)
{
    if (m_shelf == shelf)
        return;
    disconnect(m_connection);
    m_shelf = shelf;
    if (shelf)
        m_connection = connect(shelf, &TrayDrop::itemsChanged, this, &DropItemListModel::follow);
    emit shelfChanged();
    follow();
}

int DropItemListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant DropItemListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const TrayDrop::DropItem& item = m_rows[index.row()];
    switch (role) {
    case ItemIdRole:
        return JSONCoding::uuidText(item.id);
    case FileNameRole:
        return item.fileName;
    case SizeRole:
        return item.size;
    case PreviewRole:
        return item.workspacePreviewImageData;
    default:
        return {};
    }
}

QHash<int, QByteArray> DropItemListModel::roleNames() const
{
    return {{ItemIdRole, "itemId"}, {FileNameRole, "fileName"}, {SizeRole, "size"}, {PreviewRole, "preview"}};
}

void DropItemListModel::follow()
{
    const QList<TrayDrop::DropItem> target = m_shelf ? m_shelf->items() : QList<TrayDrop::DropItem>{};
    const int before = static_cast<int>(m_rows.size());
    const auto indexOfId = [](const QList<TrayDrop::DropItem>& items, const QUuid& id) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items[i].id == id)
                return i;
        }
        return qsizetype(-1);
    };
    // Rows whose item left, from the back so the indexes stay right.
    for (qsizetype row = m_rows.size() - 1; row >= 0; --row) {
        if (indexOfId(target, m_rows[row].id) < 0) {
            beginRemoveRows({}, int(row), int(row));
            m_rows.removeAt(row);
            endRemoveRows();
        }
    }
    // The rows that stay keep their order among themselves; anything else is a rare reordering.
    QList<QUuid> staying;
    for (const auto& item : std::as_const(target)) {
        if (indexOfId(m_rows, item.id) >= 0)
            staying.append(item.id);
    }
    bool sameOrder = staying.size() == m_rows.size();
    for (qsizetype i = 0; sameOrder && i < staying.size(); ++i)
        sameOrder = staying[i] == m_rows[i].id;
    if (!sameOrder) {
        beginResetModel();
        m_rows = target;
        endResetModel();
    } else {
        for (qsizetype i = 0; i < target.size(); ++i) {
            if (i < m_rows.size() && m_rows[i].id == target[i].id) {
                if (!(m_rows[i] == target[i])) {
                    m_rows[i] = target[i];
                    emit dataChanged(index(int(i)), index(int(i)));
                }
                continue;
            }
            beginInsertRows({}, int(i), int(i));
            m_rows.insert(i, target[i]);
            endInsertRows();
        }
    }
    if (m_rows.size() != before)
        emit countChanged();
}
