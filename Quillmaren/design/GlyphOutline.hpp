#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The outline of a line of text stroked in one colour with round joins, nothing filled: the plain
// form of a symbol whose font has only the filled glyph. In the item's own coordinates the line
// starts at `textX` (the glyphs keep their side bearings) and the top of its drawn shape lies at
// `textY`, wherever the font puts the glyph above its baseline. Drawn as a picture of its own, so
// it can leave and join a window, or a layer, like any painted item; not smoothed.
class GlyphOutline : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY appearanceChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY appearanceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY appearanceChanged)
    Q_PROPERTY(double textX READ textX WRITE setTextX NOTIFY appearanceChanged)
    Q_PROPERTY(double textY READ textY WRITE setTextY NOTIFY appearanceChanged)

public:
    explicit GlyphOutline(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    double textX() const { return m_textX; }
    void setTextX(double x);
    double textY() const { return m_textY; }
    void setTextY(double y);

    // The outline's path in the item's coordinates, before it is stroked.
    QPainterPath path() const;

    void paint(QPainter* painter) override;

signals:
    void appearanceChanged();

private:
    QString m_text;
    QFont m_font;
    QColor m_color = Qt::white;
    double m_lineWidth = 1;
    double m_textX = 0;
    double m_textY = 0;
};
