#include "design/TickingText.hpp"

#include "design/PaintedProperty.hpp"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

int basePixelSize(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

} // namespace

TickingText::TickingText(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    updateImplicitSize();
}

void TickingText::setText(const QString& text)
{
    if (setPaintedProperty(*this, m_text, text, &TickingText::textChanged))
        setImplicitWidth(std::ceil(naturalWidth(basePixelSize(m_font))));
}

void TickingText::setColor(const QColor& color)
{
    setPaintedProperty(*this, m_color, color, &TickingText::colorChanged);
}

void TickingText::setFont(const QFont& font)
{
    if (!setPaintedProperty(*this, m_font, font, &TickingText::fontChanged))
        return;
    m_full = {};
    m_fitted = {};
    updateImplicitSize();
}

void TickingText::setMinimumPixelSize(int size)
{
    setPaintedProperty(*this, m_minimumPixelSize, std::max(0, size), &TickingText::fontChanged);
}

void TickingText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QFont TickingText::fontAt(int pixelSize) const
{
    QFont font = m_font;
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

TickingText::Face& TickingText::faceAt(int pixelSize) const
{
    Face& face = pixelSize == basePixelSize(m_font) ? m_full : m_fitted;
    if (face.pixelSize != pixelSize || !face.raw.isValid()) {
        face = {};
        face.pixelSize = pixelSize;
        face.raw = QRawFont::fromFont(fontAt(pixelSize));
    }
    return face;
}

namespace {

// Characters whose glyphs stand as they are, one after another: no shaping, no combining and no
// right-to-left runs.
bool drawsAlone(QChar character)
{
    if (character.isSurrogate() || character.isMark() || character.category() == QChar::Other_Control)
        return false;
    const QChar::Script script = character.script();
    return script == QChar::Script_Common || script == QChar::Script_Latin;
}

} // namespace

bool TickingText::glyphsFor(Face& face, QList<quint32>* indexes, QList<QPointF>* positions, qreal* width) const
{
    if (!face.raw.isValid())
        return false;
    qreal x = 0;
    for (const QChar character : m_text) {
        auto found = face.glyphs.constFind(character.unicode());
        if (found == face.glyphs.cend()) {
            if (!drawsAlone(character) || !face.raw.supportsCharacter(character))
                return false;
            const QList<quint32> looked = face.raw.glyphIndexesForString(QString(character));
            if (looked.size() != 1 || looked.front() == 0)
                return false;
            const QList<QPointF> advance = face.raw.advancesForGlyphIndexes(looked);
            found = face.glyphs.insert(character.unicode(), {looked.front(), advance.value(0).x()});
        }
        if (indexes) {
            indexes->append(found->index);
            positions->append({x, 0});
        }
        x += found->advance;
    }
    *width = x;
    return true;
}

qreal TickingText::naturalWidth(int pixelSize) const
{
    qreal width = 0;
    if (glyphsFor(faceAt(pixelSize), nullptr, nullptr, &width))
        return width;
    return QFontMetricsF(fontAt(pixelSize)).horizontalAdvance(m_text);
}

int TickingText::fittedPixelSize() const
{
    const int full = basePixelSize(m_font);
    const qreal room = width();
    if (m_text.isEmpty() || room <= 0)
        return full;
    const qreal natural = naturalWidth(full);
    if (natural <= room)
        return full;
    const int floor = std::clamp(m_minimumPixelSize, 1, full);
    // Widths grow about in proportion to the size: start from the proportional guess and step
    // down until the line fits.
    int size = std::clamp(int(std::floor(full * room / natural)), floor, full);
    while (size > floor && naturalWidth(size) > room)
        --size;
    return size;
}

void TickingText::updateImplicitSize()
{
    const int full = basePixelSize(m_font);
    setImplicitSize(std::ceil(naturalWidth(full)), std::ceil(QFontMetricsF(fontAt(full)).height()));
}

void TickingText::paint(QPainter* painter)
{
    if (m_text.isEmpty())
        return;
    const int size = fittedPixelSize();
    Face& face = faceAt(size);
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(m_text.size());
    positions.reserve(m_text.size());
    qreal lineWidth = 0;
    painter->setPen(m_color);
    if (!glyphsFor(face, &indexes, &positions, &lineWidth)) {
        painter->setFont(fontAt(size));
        painter->drawText(boundingRect(), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
        return;
    }
    // Whole pixels for the line's start and its baseline, as a text item puts them.
    const qreal ascent = face.raw.ascent();
    const qreal lineHeight = ascent + face.raw.descent();
    const QPointF origin(std::round(width() - lineWidth), std::round((height() - lineHeight) / 2 + ascent));
    QGlyphRun run;
    run.setRawFont(face.raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter->drawGlyphRun(origin, run);
}
