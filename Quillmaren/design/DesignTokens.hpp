#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class UserDefaults;

// The design tokens as QML sees them: `Design.surfaceFill`, `Design.accentColor`, ... The chosen
// accent ("accentColor" in the user defaults) is followed live, and so is the desktop's highlight
// colour while the accent is `system`.
class DesignTokens : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Design)
    QML_SINGLETON

    Q_PROPERTY(QColor surfaceFill READ surfaceFill CONSTANT)
    Q_PROPERTY(QColor hoverFill READ hoverFill CONSTANT)
    Q_PROPERTY(QColor selectedFill READ selectedFill CONSTANT)
    Q_PROPERTY(QColor pressedFill READ pressedFill CONSTANT)
    Q_PROPERTY(QColor primaryForeground READ primaryForeground CONSTANT)
    Q_PROPERTY(QColor secondaryForeground READ secondaryForeground CONSTANT)
    Q_PROPERTY(QColor tertiaryForeground READ tertiaryForeground CONSTANT)
    // Raw values of every accent, in the settings page's order.
    Q_PROPERTY(QStringList accents READ accents CONSTANT)
    // The chosen accent's raw value; writing it stores the choice in the user defaults.
    Q_PROPERTY(QString accent READ accent WRITE setAccent NOTIFY accentChanged)
    // The colour of the chosen accent: the tint of the panel's views.
    Q_PROPERTY(QColor accentColor READ accentColor NOTIFY accentColorChanged)

public:
    // Follows `defaults` (the standard user defaults when created by QML); without any, the
    // accent is the default one.
    explicit DesignTokens(UserDefaults* defaults, QObject* parent = nullptr);
    ~DesignTokens() override;

    static DesignTokens* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    QColor surfaceFill() const;
    QColor hoverFill() const;
    QColor selectedFill() const;
    QColor pressedFill() const;
    QColor primaryForeground() const;
    QColor secondaryForeground() const;
    QColor tertiaryForeground() const;
    QStringList accents() const;

    QString accent() const;
    void setAccent(const QString& rawValue);
    QColor accentColor() const;

    // The title and colour of the accent named by `rawValue`; an empty title and an invalid colour
    // for a text that names no accent.
    Q_INVOKABLE QString accentTitle(const QString& rawValue) const;
    Q_INVOKABLE QColor accentColorOf(const QString& rawValue) const;
    // The platform's standard colour of that name ("red", "green", ...).
    Q_INVOKABLE QColor standardColor(const QString& name) const;
    // The pixel size of a text style ("body", "callout", "footnote", "caption", ...).
    Q_INVOKABLE int textSize(const QString& style) const;
    // The font weight that draws `text` semibold (Design::semiboldWeight):
    //     Text { text: title; font.weight: Design.semibold(text) }
    Q_INVOKABLE int semibold(const QString& text) const;
    // A text from outside on one line (Design::oneLine), for a one-line text item:
    //     OutsideText { text: Design.oneLine(row.title); elide: Text.ElideRight; maximumLineCount: 1 }
    Q_INVOKABLE QString oneLine(const QString& text) const;
    // How a wrapped text item of text that may be long breaks its lines (Design::wrapModeFor):
    //     TextArea { text: page.notes.text; wrapMode: Design.wrapMode(text) }
    Q_INVOKABLE int wrapMode(const QString& text) const;

signals:
    void accentChanged();
    void accentColorChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    QPointer<UserDefaults> m_defaults;
    QString m_accent;
    QColor m_accentColor;
};
