#pragma once

#include "ClipboardItem.hpp"
#include "clipboard/CopiedMark.hpp"
#include "clipboard/Snippet.hpp"
#include "clipboard/SnippetEditor.hpp"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ClipboardService;
Q_MOC_INCLUDE("clipboard/ClipboardService.hpp")

// The snippets page inside the clipboard tool: the service's snippets narrowed by the page's
// search, the first nine numbered for Ctrl+1..9 in the order listed, the count of all snippets,
// the empty states, the editor card (SnippetEditor) and the copied mark.
//
// A click copies the snippet's text ("Copied") or, with "Paste on click", pastes it into the
// application used before; either way the snippet shows its mark for 1.4 s ("Copied" or
// "Selected"). Ctrl+digit always pastes and leaves the mark alone.
//
//     SnippetsPage { id: page; clipboard: root.clipboard; query: session.query; pasteOnClick: ... }
//     Repeater { model: page.rows }   // maps: id, name, text, preview, shortcut, shortcutText
class SnippetsPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ClipboardService* clipboard READ clipboard WRITE setClipboard NOTIFY clipboardChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool pasteOnClick READ pasteOnClick WRITE setPasteOnClick NOTIFY pasteOnClickChanged)
    Q_PROPERTY(SnippetEditor* editor READ editor CONSTANT)
    // The listed snippets: "id", "name", "text", "preview" (the text on one line), "shortcut"
    // (1 to 9, 0 from the tenth on) and "shortcutText" ("Ctrl+1", or "").
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // "12 snippets": every snippet of the store, whatever the search.
    Q_PROPERTY(QString countText READ countText NOTIFY rowsChanged)
    // Whether the list (rows or the new-snippet card) shows rather than the empty state.
    Q_PROPERTY(bool showsList READ showsList NOTIFY showsListChanged)
    Q_PROPERTY(QString emptySymbol READ emptySymbol NOTIFY rowsChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY rowsChanged)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY rowsChanged)
    // The snippet that shows the copied mark; "" for none.
    Q_PROPERTY(QString copiedID READ copiedID NOTIFY copiedIDChanged)
    // The mark's words: "Selected" with "Paste on click", else "Copied".
    Q_PROPERTY(QString markText READ markText NOTIFY pasteOnClickChanged)

public:
    static constexpr int shortcutCount = 9;

    explicit SnippetsPage(QObject* parent = nullptr);

    // The clip a snippet becomes when it is used: a text clip with a fresh identifier, the
    // content hash "snippet-<ID>", copied now.
    static ClipboardItem clip(const Snippet& snippet, Date now);
    // The text on one line: every run of white space one space, none at either end.
    static QString preview(const QString& text);
    // The listed snippets as rows (see `rows`).
    static QVariantList rows(const QList<Snippet>& listed);

    ClipboardService* clipboard() const { return m_clipboard; }
    void setClipboard(ClipboardService* clipboard);
    const QString& query() const { return m_query; }
    void setQuery(const QString& query);
    bool pasteOnClick() const { return m_pasteOnClick; }
    void setPasteOnClick(bool on);
    SnippetEditor* editor() const { return m_editor; }
    const QVariantList& rows() const { return m_rows; }
    QString countText() const;
    bool showsList() const;
    QString emptySymbol() const;
    QString emptyTitle() const;
    QString emptyMessage() const;
    QString copiedID() const { return m_mark ? m_mark->id() : QString(); }
    QString markText() const;
    // The snippets the search lets through, in store order.
    QList<Snippet> listed() const;

    // A click on a listed snippet: copies or pastes it and marks it.
    Q_INVOKABLE void handleClick(const QString& id);
    // Ctrl+`number`: pastes the listed snippet at that position (1 to 9); false when none.
    Q_INVOKABLE bool pasteListed(int number);
    // The row menu's "Delete": at once, no undo; the editor is left alone.
    Q_INVOKABLE void deleteSnippet(const QString& id);

signals:
    void clipboardChanged();
    void queryChanged();
    void pasteOnClickChanged();
    void rowsChanged();
    void showsListChanged();
    void copiedIDChanged();

private:
    void refresh();
    std::optional<Snippet> snippet(const QString& id) const;
    int storeCount() const;

    QPointer<ClipboardService> m_clipboard;
    QMetaObject::Connection m_storeObserver;
    QString m_query;
    bool m_pasteOnClick = false;
    SnippetEditor* m_editor;
    QVariantList m_rows;
    bool m_showsList = false;
    std::optional<CopiedMark> m_mark;
};
