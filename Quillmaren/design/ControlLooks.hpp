#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The shared controls' decisions as QML reads them (`ControlLooks.surfaceFill(...)`); the
// controls in design/controls draw what these return.
class ControlLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Hover and press of surfaces, press of PressScaleStyle.
    Q_PROPERTY(QEasingCurve surfaceEasing READ surfaceEasing CONSTANT)
    Q_PROPERTY(int surfaceDuration READ surfaceDuration CONSTANT)
    // Selection of chips.
    Q_PROPERTY(QEasingCurve chipEasing READ chipEasing CONSTANT)
    Q_PROPERTY(int chipDuration READ chipDuration CONSTANT)

public:
    enum CircleBackground { Glass, TintedGlass, FlatTint };
    Q_ENUM(CircleBackground)

    explicit ControlLooks(QObject* parent = nullptr);

    QEasingCurve surfaceEasing() const;
    int surfaceDuration() const;
    QEasingCurve chipEasing() const;
    int chipDuration() const;

    Q_INVOKABLE QColor surfaceFill(bool pressed, bool selected, bool hovering) const;
    Q_INVOKABLE double surfaceScale(bool pressed, bool selected, bool hovering) const;
    Q_INVOKABLE QColor chipGlassTint(bool selected) const;
    Q_INVOKABLE QColor chipBacking(bool selected) const;
    Q_INVOKABLE double pressScale(bool pressed) const;
    Q_INVOKABLE double pressOpacity(bool pressed) const;
    Q_INVOKABLE CircleBackground circleBackground(bool hasTint, bool panelIsKey) const;
};
