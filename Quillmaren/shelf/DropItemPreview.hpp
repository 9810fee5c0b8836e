#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

class TrayDrop;

// A shelf item's preview picture (its stored PNG), fitted into the item's bounds with its aspect
// ratio kept and clipped to a rounded rectangle of radius 6. The picture is read from the shelf
// and decoded only when the item's identity changes: other changes of the item leave the drawing
// as it is. Bytes that are no picture draw nothing.
class DropItemPreview : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TrayDrop* shelf READ shelf WRITE setShelf NOTIFY shelfChanged)
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_MOC_INCLUDE("shelf/TrayDrop.hpp")
    // The picture drawn (null when none), for tests.
    Q_PROPERTY(QSize pictureSize READ pictureSize NOTIFY pictureChanged)

public:
    static constexpr double cornerRadius = 6;

    explicit DropItemPreview(QQuickItem* parent = nullptr);

    TrayDrop* shelf() const { return m_shelf; }
    void setShelf(TrayDrop* shelf);
    QString itemId() const { return m_itemId; }
    void setItemId(const QString& id);
    QSize pictureSize() const { return m_picture.size(); }
    // How often a picture was decoded.
    int decodeCount() const { return m_decodes; }

    void paint(QPainter* painter) override;
    // Where a picture of `size` lands in `bounds`: as large as fits, centred.
    static QRectF fitted(QSizeF size, QRectF bounds);

signals:
    void shelfChanged();
    void itemIdChanged();
    void pictureChanged();

protected:
    void componentComplete() override;

private:
    void decodeIfNeeded();

    QPointer<TrayDrop> m_shelf;
    QString m_itemId;
    QImage m_picture;
    std::optional<QString> m_decodedFor;
    int m_decodes = 0;
};
