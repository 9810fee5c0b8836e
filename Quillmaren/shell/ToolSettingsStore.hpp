#pragma once

#include "storage/ConfigKeys.hpp"
#include "storage/Persist.hpp"

#include <QSet>
#include <QString>
#include <QStringList>

// Where the tool settings keep their three stored values: the order names ("toolOrder"), the
// disabled names ("toolsDisabled") and the selected name ("selectedTool"). Values are kept as
// they come, unknown names and duplicates included; ToolSettings makes sense of them on reading.
class ToolSettingsStore {
public:
    virtual ~ToolSettingsStore() = default;

    virtual QStringList orderNames() const = 0;
    virtual QSet<QString> disabledNames() const = 0;
    virtual QString selectedName() const = 0;

    virtual void setOrderNames(const QStringList& names) = 0;
    virtual void setDisabledNames(const QSet<QString>& names) = 0;
    virtual void setSelectedName(const QString& name) = 0;

    // The defaults: every raw value in case order, nothing disabled, "shelf" selected.
    static QStringList defaultOrderNames();
    static QString defaultSelectedName() { return QStringLiteral("shelf"); }
};

// Keeps the values in memory only; starts from the defaults unless given others.
class MemoryToolSettingsStore final : public ToolSettingsStore {
public:
    MemoryToolSettingsStore() = default;
    MemoryToolSettingsStore(QStringList order, QSet<QString> disabled, QString selected)
        : m_order(std::move(order)), m_disabled(std::move(disabled)), m_selected(std::move(selected))
    {
    }

    QStringList orderNames() const override { return m_order; }
    QSet<QString> disabledNames() const override { return m_disabled; }
    QString selectedName() const override { return m_selected; }

    void setOrderNames(const QStringList& names) override { m_order = names; }
    void setDisabledNames(const QSet<QString>& names) override { m_disabled = names; }
    void setSelectedName(const QString& name) override { m_selected = name; }

private:
    QStringList m_order = defaultOrderNames();
    QSet<QString> m_disabled;
    QString m_selected = defaultSelectedName();
};

// Keeps the values in the "Config" settings, one file per key: "toolOrder", "toolsDisabled" and
// "selectedTool". Loaded once on creation (defaults for a missing or unreadable file), written
// back in the background after every change.
class ConfigToolSettingsStore final : public ToolSettingsStore {
public:
    explicit ConfigToolSettingsStore(std::shared_ptr<PersistProvider> provider = std::make_shared<FileStorage>());

    QStringList orderNames() const override { return m_order.value(); }
    QSet<QString> disabledNames() const override;
    QString selectedName() const override { return m_selected.value(); }

    void setOrderNames(const QStringList& names) override { m_order.set(names); }
    void setDisabledNames(const QSet<QString>& names) override;
    void setSelectedName(const QString& name) override { m_selected.set(name); }

private:
    Persist<QStringList> m_order;
    Persist<std::set<QString>> m_disabled;
    Persist<QString> m_selected;
};
