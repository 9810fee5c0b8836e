#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ClipboardItem;
class ClipboardService;
Q_MOC_INCLUDE("clipboard/ClipboardService.hpp")

// The clips a page lists: the service's history narrowed by kind, by pins and by a search,
// pinned clips first (see ClipboardHistory::filtered), each as a map for QML:
//   id (text), kind ("text", "link", "image", "file"), title, text, preview (what a row shows:
//   the masked text of a secret), isPinned, isSecret, imageFileName, ocrText, filePaths,
//   sourceApp, copiedAt (date and time).
// Absent values are undefined. The list follows every change of the history and of the inputs.
class ClipboardListing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ClipboardService* clipboard READ clipboard WRITE setClipboard NOTIFY clipboardChanged)
    // A kind's raw value, or undefined for every kind.
    Q_PROPERTY(QVariant filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool pinnedOnly READ pinnedOnly WRITE setPinnedOnly NOTIFY pinnedOnlyChanged)
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    // Whether the history itself holds no clip (as opposed to a filter hiding them all).
    Q_PROPERTY(bool historyIsEmpty READ historyIsEmpty NOTIFY itemsChanged)

public:
    explicit ClipboardListing(QObject* parent = nullptr);

    ClipboardService* clipboard() const { return m_clipboard; }
    void setClipboard(ClipboardService* clipboard);
    const QVariant& filter() const { return m_filter; }
    void setFilter(const QVariant& filter);
    const QString& query() const { return m_query; }
    void setQuery(const QString& query);
    bool pinnedOnly() const { return m_pinnedOnly; }
    void setPinnedOnly(bool pinnedOnly);

    const QVariantList& items() const { return m_items; }
    bool historyIsEmpty() const;

    // One clip as the list shows it.
    static QVariantMap value(const ClipboardItem& clip, bool pinned);

signals:
    void clipboardChanged();
    void filterChanged();
    void queryChanged();
    void pinnedOnlyChanged();
    void itemsChanged();

private:
    void refresh();

    QPointer<ClipboardService> m_clipboard;
    QMetaObject::Connection m_historyObserver;
    QVariant m_filter;
    QString m_query;
    bool m_pinnedOnly = false;
    QVariantList m_items;
};
