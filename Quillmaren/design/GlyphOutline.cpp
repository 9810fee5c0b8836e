#include "design/GlyphOutline.hpp"

#include "design/PaintedProperty.hpp"

#include <QPainter>
#include <QPen>

GlyphOutline::GlyphOutline(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void GlyphOutline::setText(const QString& text)
{
    setPaintedProperty(*this, m_text, text, &GlyphOutline::appearanceChanged);
}

void GlyphOutline::setFont(const QFont& font)
{
    setPaintedProperty(*this, m_font, font, &GlyphOutline::appearanceChanged);
}

void GlyphOutline::setColor(const QColor& color)
{
    setPaintedProperty(*this, m_color, color, &GlyphOutline::appearanceChanged);
}

void GlyphOutline::setLineWidth(double width)
{
    setPaintedProperty(*this, m_lineWidth, width, &GlyphOutline::appearanceChanged);
}

void GlyphOutline::setTextX(double x)
{
    setPaintedProperty(*this, m_textX, x, &GlyphOutline::appearanceChanged);
}

void GlyphOutline::setTextY(double y)
{
    setPaintedProperty(*this, m_textY, y, &GlyphOutline::appearanceChanged);
}

QPainterPath GlyphOutline::path() const
{
    QPainterPath outline;
    if (m_text.isEmpty())
        return outline;
    outline.addText(0, 0, m_font, m_text);
    // addText puts the baseline at the origin: the drawn shape's top goes to textY instead.
    outline.translate(m_textX, m_textY - outline.boundingRect().y());
    return outline;
}

void GlyphOutline::paint(QPainter* painter)
{
    const QPainterPath outline = path();
    if (outline.isEmpty() || !(m_lineWidth > 0))
        return;
    QPen pen(m_color, m_lineWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    painter->strokePath(outline, pen);
}
