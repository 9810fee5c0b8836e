#include "shelf/DropItemListModel.hpp"

#include <QSet>

#include <algorithm>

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
    // Looked up by identifier: an import of thousands of files announces the shelf once per item,
    // and a scan of both lists for each row made every announcement cost the square of the shelf.
    QSet<QUuid> targetIds;
    targetIds.reserve(target.size());
    for (const auto& item : target)
        targetIds.insert(item.id);
    // Rows whose item left, from the back so the indexes stay right.
    for (qsizetype row = m_rows.size() - 1; row >= 0; --row) {
        if (!targetIds.contains(m_rows[row].id)) {
            beginRemoveRows({}, int(row), int(row));
            m_rows.removeAt(row);
            endRemoveRows();
        }
    }
    // The rows that stay keep their order among themselves; anything else is a rare reordering.
    QSet<QUuid> rowIds;
    rowIds.reserve(m_rows.size());
    for (const auto& row : std::as_const(m_rows))
        rowIds.insert(row.id);
    QList<QUuid> staying;
    for (const auto& item : std::as_const(target)) {
        if (rowIds.contains(item.id))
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
            // A run of new items (a drop's) arrives as one insertion: the view lays itself out
            // once, not once per item.
            qsizetype end = i + 1;
            while (end < target.size() && !rowIds.contains(target[end].id))
                ++end;
            beginInsertRows({}, int(i), int(end - 1));
            m_rows.insert(i, end - i, TrayDrop::DropItem());
            std::copy(target.begin() + i, target.begin() + end, m_rows.begin() + i);
            endInsertRows();
            i = end - 1;
        }
    }
    if (m_rows.size() != before)
        emit countChanged();
}
