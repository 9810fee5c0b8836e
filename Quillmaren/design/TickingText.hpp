#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QQuickPaintedItem>
#include <QRawFont>
#include <QtQml/qqmlregistration.h>

// One line of text that changes often, such as a clock's time once a second, drawn from glyphs
// looked up once per font instead of laid out and shaped anew with every change. The line is
// right-aligned and centred vertically in the item; where it is wider than the item its font
// shrinks, down to `minimumPixelSize`, the largest whole pixel size that fits. Text the cached
// glyphs cannot draw faithfully — a character the font lacks, or one of a script that needs shaping
// — is drawn by a plain text layout instead, so nothing shows wrong. The implicit size is the
// line's at the full font size.
class TickingText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(int minimumPixelSize READ minimumPixelSize WRITE setMinimumPixelSize NOTIFY fontChanged)

public:
    explicit TickingText(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    int minimumPixelSize() const { return m_minimumPixelSize; }
    void setMinimumPixelSize(int size);

    // The pixel size the text is drawn at in the item's current width.
    int fittedPixelSize() const;

    void paint(QPainter* painter) override;

signals:
    void textChanged();
    void colorChanged();
    void fontChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
    };
    // The glyphs of one pixel size, looked up as characters first appear.
    struct Face {
        int pixelSize = 0;
        QRawFont raw;
        QHash<char16_t, Glyph> glyphs;
    };

    QFont fontAt(int pixelSize) const;
    Face& faceAt(int pixelSize) const;
    // The text's glyphs at `face`, or false where the cache cannot draw it faithfully.
    bool glyphsFor(Face& face, QList<quint32>* indexes, QList<QPointF>* positions, qreal* width) const;
    qreal naturalWidth(int pixelSize) const;
    void updateImplicitSize();

    QString m_text;
    QColor m_color = Qt::white;
    QFont m_font;
    int m_minimumPixelSize = 0;
    mutable Face m_full;
    mutable Face m_fitted;
};
