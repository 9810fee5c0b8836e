#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Values that a view hands down to every item below it, read through an attached property:
//
//     PanelEnvironment.panelIsKey: notchWindow.active    // the panel's root view writes it
//     ... GlassCircle { } reads PanelEnvironment.panelIsKey on itself
//
// An item sees the value written on itself or on its nearest ancestor that wrote one (the
// window counts as the last ancestor); it sees false when nobody above it wrote one, and it
// follows changes of that value and of its place in the tree.
class PanelEnvironmentAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // Whether the panel window is the key (active) window.
    Q_PROPERTY(bool panelIsKey READ panelIsKey WRITE setPanelIsKey RESET resetPanelIsKey NOTIFY panelIsKeyChanged)

public:
    explicit PanelEnvironmentAttached(QObject* owner);

    bool panelIsKey() const { return m_value; }
    void setPanelIsKey(bool value);
    // Stops writing a value of its own: the item sees its ancestors' value again.
    void resetPanelIsKey();

signals:
    void panelIsKeyChanged();
    // This item started, changed or stopped writing a value; the items below look again.
    void sourceChanged();

private:
    void resolve();
    void resolveBelow(QObject* node);
    void update(bool value);

    QObject* m_owner;
    bool m_explicit = false;
    bool m_explicitValue = false;
    bool m_value = false;
    QList<QMetaObject::Connection> m_watches;
};

class PanelEnvironment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PanelEnvironment is only used through its attached properties.")
    QML_ATTACHED(PanelEnvironmentAttached)

public:
    static PanelEnvironmentAttached* qmlAttachedProperties(QObject* object);
};
