#pragma once

#include "shell/Tool.hpp"
#include "shell/ToolSettingsStore.hpp"

#include <QList>
#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The tools the panel shows for a given number of header places, and the rest.
struct ToolSplit {
    Q_GADGET
    Q_PROPERTY(QVariantList visible READ visibleList CONSTANT)
    Q_PROPERTY(QVariantList overflow READ overflowList CONSTANT)

public:
    QList<Tool> visible;
    QList<Tool> overflow;

    QVariantList visibleList() const { return Tools::toVariantList(visible); }
    QVariantList overflowList() const { return Tools::toVariantList(overflow); }

    friend bool operator==(const ToolSplit&, const ToolSplit&) = default;
};

// The user's arrangement of the tools: their order, the disabled ones and the selected one, as
// stored, plus everything derived from them. Stored values are taken as they come (unknown
// names, duplicates, a disabled selection) and cleaned up on every read; reading never writes.
//
// Every change first emits willChange(), then stores, then emits changed(); the derived
// properties notify through changed().
class ToolSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(QVariantList order READ orderList NOTIFY changed)
    Q_PROPERTY(QVariantList enabledTools READ enabledToolsList NOTIFY changed)
    Q_PROPERTY(Tool selectedTool READ selectedTool NOTIFY changed)

public:
    // Keeps its values in the "Config" settings.
    explicit ToolSettings(QObject* parent = nullptr);
    // Keeps its values in `store`.
    explicit ToolSettings(std::unique_ptr<ToolSettingsStore> store, QObject* parent = nullptr);
    ~ToolSettings() override;

    // The stored order mapped to tools, unknown names skipped, duplicates kept.
    QList<Tool> storedOrder() const;
    // Every tool exactly once: the stored order's first occurrences, then the missing ones in case order.
    QList<Tool> order() const;
    // The stored disabled names mapped to tools, unknown names skipped.
    QSet<Tool> disabled() const;
    // The tools of the order that are not disabled; never empty (the order's first tool stands in).
    QList<Tool> enabledTools() const;
    Q_INVOKABLE bool isEnabled(Tool tool) const;
    // The stored selection when enabled, else the first enabled tool (an unknown name counts as shelf).
    Tool selectedTool() const;
    // The visible tools for `capacity` header places (one place goes to the overflow control when
    // not all fit; the selected tool is always visible) and the overflow.
    ToolSplit split(int capacity) const;
    Q_INVOKABLE ToolSplit splitFor(int capacity) const { return split(capacity); }

    // Stores the raw values as given; order() cleans them up on reading.
    void setOrder(const QList<Tool>& tools);
    // Selects an enabled tool; a disabled one changes and announces nothing.
    Q_INVOKABLE void select(Tool tool);
    // Enables or disables a tool. The last enabled tool cannot be disabled: that request stores
    // nothing (the change is still announced).
    Q_INVOKABLE void setEnabled(Tool tool, bool enabled);
    // Moves the favourites to the front (keeping relative orders) and enables them; an empty set
    // does nothing.
    void applyFavorites(const QSet<Tool>& favorites);

    // The list operations for QML, where an element is a `tool` value or a raw value.
    Q_INVOKABLE void setOrderList(const QVariantList& tools) { setOrder(Tools::fromVariantList(tools)); }
    Q_INVOKABLE void applyFavoriteList(const QVariantList& favorites);

    QVariantList orderList() const { return Tools::toVariantList(order()); }
    QVariantList enabledToolsList() const { return Tools::toVariantList(enabledTools()); }

signals:
    // Emitted before a change is stored, also when the stored value ends up the same.
    void willChange();
    // Emitted after a change was stored (or refused, after willChange()).
    void changed();

private:
    std::unique_ptr<ToolSettingsStore> m_store;
};
