#include "design/PanelEnvironment.hpp"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqml.h>

namespace {
// The attached object of `object`, when it has one already (nothing is created).
PanelEnvironmentAttached* existingAttached(QObject* object)
{
    return qobject_cast<PanelEnvironmentAttached*>(qmlAttachedPropertiesObject<PanelEnvironment>(object, false));
}

// The next place up the tree: the parent item, else the item's window, else the QObject parent.
// A window is the top. (Asked before any cast: a window made in QML that is being torn down is no
// QQuickWindow any more, though its QML type still says so.)
QObject* upwards(QObject* object)
{
    if (object->isWindowType())
        return nullptr;
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        if (item->parentItem())
            return item->parentItem();
        if (item->window())
            return item->window();
        return item->parent();
    }
    return object->parent();
}
} // namespace

PanelEnvironmentAttached::PanelEnvironmentAttached(QObject* owner) : QObject(owner), m_owner(owner)
{
    resolve();
}

void PanelEnvironmentAttached::setPanelIsKey(bool value)
{
    if (m_explicit && m_explicitValue == value)
        return;
    const bool becameSource = !m_explicit;
    m_explicit = true;
    m_explicitValue = value;
    resolve();
    if (becameSource)
        resolveBelow(m_owner);
}

void PanelEnvironmentAttached::resetPanelIsKey()
{
    if (!m_explicit)
        return;
    m_explicit = false;
    resolve();
    emit sourceChanged();
    resolveBelow(m_owner);
}

void PanelEnvironmentAttached::resolveBelow(QObject* node)
{
    // Items below that already read the value may have looked past this one (they were created
    // first, or this one wrote nothing until now): they look again.
    QQuickItem* item = qobject_cast<QQuickItem*>(node);
    if (auto* window = qobject_cast<QQuickWindow*>(node))
        item = window->contentItem();
    if (!item)
        return;
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        if (auto* attached = existingAttached(child); attached && attached->m_explicit)
            continue; // that subtree has a source of its own
        else if (attached)
            attached->resolve();
        resolveBelow(child);
    }
}

void PanelEnvironmentAttached::resolve()
{
    for (const auto& connection : std::as_const(m_watches))
        disconnect(connection);
    m_watches.clear();

    if (m_explicit) {
        update(m_explicitValue);
        emit sourceChanged();
        return;
    }
    // Watch every link of the chain up to the first ancestor that writes a value, so that a move
    // in the tree or a change of that value reaches this item.
    bool value = false;
    for (QObject* node = m_owner; node; node = upwards(node)) {
        if (node != m_owner) {
            if (auto* source = existingAttached(node); source && source->m_explicit) {
                m_watches.append(connect(source, &PanelEnvironmentAttached::sourceChanged, this,
                                         &PanelEnvironmentAttached::resolve));
                value = source->m_value;
                break;
            }
        }
        if (auto* item = qobject_cast<QQuickItem*>(node)) {
            m_watches.append(connect(item, &QQuickItem::parentChanged, this, &PanelEnvironmentAttached::resolve));
            m_watches.append(connect(item, &QQuickItem::windowChanged, this, &PanelEnvironmentAttached::resolve));
        }
    }
    update(value);
}

void PanelEnvironmentAttached::update(bool value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit panelIsKeyChanged();
}

PanelEnvironmentAttached* PanelEnvironment::qmlAttachedProperties(QObject* object)
{
    return new PanelEnvironmentAttached(object);
}
