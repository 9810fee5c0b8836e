#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The "Automatic" accent's swatch: a disc filled with the colour wheel (red, orange, yellow, green,
// blue, purple and back to red, counter-clockwise from three o'clock), centred in the item, drawn
// with a smoothed edge by either scene-graph backend.
class ColourWheel : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ColourWheel(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
};
