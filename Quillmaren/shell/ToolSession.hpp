#pragma once

#include "ClipboardItem.hpp"
#include "ConversionUnit.hpp"

#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// What the user was doing on one tool page (search text, a half-typed entry, filters, the
// converter's units, the row picked with the keyboard, the scroll offset), kept while the page is
// rebuilt on every opening of the panel. Never saved to disk.
//
// Every property notifies only when its value really changes; texts compare by canonical
// equivalence, so the same text in another Unicode normalisation is not a change.
class ToolSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    // The clipboard page's kind filter: a kind's raw value ("text", "link", "image", "file") or undefined.
    Q_PROPERTY(QVariant filter READ filterValue WRITE setFilterValue NOTIFY filterChanged)
    Q_PROPERTY(bool pinnedOnly READ pinnedOnly WRITE setPinnedOnly NOTIFY pinnedOnlyChanged)
    Q_PROPERTY(bool showSnippets READ showSnippets WRITE setShowSnippets NOTIFY showSnippetsChanged)
    Q_PROPERTY(bool onlyFlags READ onlyFlags WRITE setOnlyFlags NOTIFY onlyFlagsChanged)
    Q_PROPERTY(bool searching READ searching WRITE setSearching NOTIFY searchingChanged)
    Q_PROPERTY(QString input READ input WRITE setInput NOTIFY inputChanged)
    // The selected row's identifier, or undefined.
    Q_PROPERTY(QVariant selectedID READ selectedIDValue WRITE setSelectedIDValue NOTIFY selectedIDChanged)
    Q_PROPERTY(QPointF scrollOffset READ scrollOffset WRITE setScrollOffset NOTIFY scrollOffsetChanged)

public:
    explicit ToolSession(QObject* parent = nullptr);

    // Texts that are canonically equivalent (the same characters, composed or decomposed).
    static bool sameText(const QString& a, const QString& b);

    const QString& query() const { return m_query; }
    const QString& draft() const { return m_draft; }
    bool pinnedOnly() const { return m_pinnedOnly; }
    bool showSnippets() const { return m_showSnippets; }
    bool onlyFlags() const { return m_onlyFlags; }
    bool searching() const { return m_searching; }
    const QString& input() const { return m_input; }
    const std::optional<ClipboardItem::Kind>& filter() const { return m_filter; }
    const std::optional<ConversionUnit>& from() const { return m_from; }
    const std::optional<ConversionUnit>& to() const { return m_to; }
    const std::optional<QString>& selectedID() const { return m_selectedID; }
    QPointF scrollOffset() const { return m_scrollOffset; }

    void setQuery(const QString& query);
    void setDraft(const QString& draft);
    void setPinnedOnly(bool pinnedOnly);
    void setShowSnippets(bool showSnippets);
    void setOnlyFlags(bool onlyFlags);
    void setSearching(bool searching);
    void setInput(const QString& input);
    void setFilter(std::optional<ClipboardItem::Kind> filter);
    void setFrom(const std::optional<ConversionUnit>& unit);
    void setTo(const std::optional<ConversionUnit>& unit);
    void setSelectedID(const std::optional<QString>& selectedID);
    void setScrollOffset(QPointF offset);

    QVariant filterValue() const;
    void setFilterValue(const QVariant& value);
    QVariant selectedIDValue() const;
    void setSelectedIDValue(const QVariant& value);

signals:
    void queryChanged();
    void draftChanged();
    void pinnedOnlyChanged();
    void showSnippetsChanged();
    void onlyFlagsChanged();
    void searchingChanged();
    void inputChanged();
    void filterChanged();
    void fromChanged();
    void toChanged();
    void selectedIDChanged();
    void scrollOffsetChanged();

private:
    QString m_query;
    QString m_draft;
    bool m_pinnedOnly = false;
    bool m_showSnippets = false;
    bool m_onlyFlags = false;
    bool m_searching = false;
    std::optional<ClipboardItem::Kind> m_filter;
    QString m_input = QStringLiteral("1");
    std::optional<ConversionUnit> m_from;
    std::optional<ConversionUnit> m_to;
    std::optional<QString> m_selectedID;
    QPointF m_scrollOffset;
};
