#pragma once

#include "clipboard/Snippet.hpp"
#include "storage/JSONStore.hpp"

#include <QList>
#include <optional>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The saved snippets, newest first, kept in "Clipboard/snippets.json" below the support folder.
// Snippets have no limit and never expire: one goes only when the user deletes it.
//
// Every change is written in the background, in order, atomically, 0600 (the documents' writer
// queue; the quit tries a failed write again). A file that cannot be read starts an empty list;
// when it exists but does not decode it is first moved aside ("snippets.json.corrupt"), so the
// next save never destroys what the user may still recover. Main thread only.
class SnippetStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the clipboard service")
    // Snippet values (id, name, text) in display order.
    Q_PROPERTY(QVariantList items READ itemValues NOTIFY itemsChanged)

public:
    static constexpr const char* fileName = "Clipboard/snippets.json";
    // Characters (user-perceived) a derived name keeps of the text's first line.
    static constexpr qsizetype derivedNameLength = 40;

    // Loads the file. A store that does not persist (tests, previews) starts empty and writes nothing.
    explicit SnippetStore(bool persists = true, QObject* parent = nullptr);

    const QList<Snippet>& items() const { return m_items; }
    // Replaces the whole list; observers hear of it only when the list differs. Saves.
    void setItems(QList<Snippet> items);

    // A new snippet at the top, named by the name rule. Saves. Returns the new snippet; nothing,
    // and nothing changes, when the list would then be too large to save (it could never be read
    // back, and every later change would fail to save with it).
    std::optional<Snippet> add(const QString& name, const QString& text);
    // New name (by the name rule) and text for the snippet with that id; nothing at all, not even
    // a write, when no snippet has it. False, and nothing changes, when the list would then be too
    // large to save.
    bool update(const QUuid& id, const QString& name, const QString& text);
    // Removes the snippet with that id, then saves (also when there was none).
    void deleteSnippet(const QUuid& id);
    // The snippets whose name, or failing that text, contains the trimmed query (case-insensitive
    // under the current locale, accents significant); all of them for a blank query.
    QList<Snippet> filtered(const QString& query) const;

    // The same for QML, by identifier text; an identifier that is not a UUID changes nothing.
    Q_INVOKABLE bool update(const QString& id, const QString& name, const QString& text);
    Q_INVOKABLE void deleteSnippet(const QString& id);
    Q_INVOKABLE QVariantList filteredValues(const QString& query) const;

    // The name to store: the trimmed name when it is not blank; else the first non-empty line of
    // the text (CR LF counts as one break), cut to 40 characters and not trimmed; else "".
    static QString normalizedName(const QString& name, const QString& text);

    // The name of the ".corrupt" copy when the stored snippets could not be read, else "".
    const QString& setAside() const { return m_setAside; }

    // Writes again what failed to land (a full or read-only disk since made good) and waits for the
    // saves made so far: called at quit, so that nothing shown is lost for want of a later change.
    void flush();

signals:
    void itemsChanged();

private:
    void save();
    // Makes `items` the list and saves it, unless it would be too large to save: then nothing
    // changes and the answer is false. Observers hear of it only when the list differs.
    bool commit(QList<Snippet> items);
    QVariantList itemValues() const;

    QList<Snippet> m_items;
    JSONStore<QList<Snippet>> m_store;
    QString m_setAside;
    bool m_persists;
};
