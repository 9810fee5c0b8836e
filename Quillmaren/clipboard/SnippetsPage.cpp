#include "clipboard/SnippetsPage.hpp"

#include "Clock.hpp"
#include "clipboard/ClipboardService.hpp"
#include "clipboard/SnippetStore.hpp"

SnippetsPage::SnippetsPage(QObject* parent) : QObject(parent), m_editor(new SnippetEditor(this))
{
    connect(m_editor, &SnippetEditor::stateChanged, this, &SnippetsPage::refresh);
}

ClipboardItem SnippetsPage::clip(const Snippet& snippet, Date now)
{
    return ClipboardItem(QUuid::createUuid(), ClipboardItem::Kind::text, snippet.text, {}, std::nullopt,
                         QStringLiteral("snippet-") + snippet.idText(), now, std::nullopt, std::nullopt);
}

QString SnippetsPage::preview(const QString& text)
{
    return text.simplified();
}

QVariantList SnippetsPage::rows(const QList<Snippet>& listed)
{
    QVariantList rows;
    rows.reserve(listed.size());
    for (qsizetype i = 0; i < listed.size(); ++i) {
        const Snippet& snippet = listed.at(i);
        const int shortcut = i < shortcutCount ? static_cast<int>(i) + 1 : 0;
        rows.append(QVariantMap{
            {QStringLiteral("id"), snippet.idText()},
            {QStringLiteral("name"), snippet.name},
            {QStringLiteral("text"), snippet.text},
            {QStringLiteral("preview"), preview(snippet.text)},
            {QStringLiteral("shortcut"), shortcut},
            {QStringLiteral("shortcutText"), shortcut ? tr("Ctrl+%1").arg(shortcut) : QString()},
        });
    }
    return rows;
}

void SnippetsPage::setClipboard(ClipboardService* clipboard)
{
    if (m_clipboard == clipboard)
        return;
    disconnect(m_storeObserver);
    m_clipboard = clipboard;
    m_mark.reset();
    m_editor->setStore(clipboard ? clipboard->snippets() : nullptr);
    if (clipboard) {
        m_mark.emplace(clipboard->scheduler(), [this] { emit copiedIDChanged(); });
        m_storeObserver = connect(clipboard->snippets(), &SnippetStore::itemsChanged, this, &SnippetsPage::refresh);
    }
    emit clipboardChanged();
    emit copiedIDChanged();
    refresh();
}

void SnippetsPage::setQuery(const QString& query)
{
    if (m_query == query)
        return;
    m_query = query;
    emit queryChanged();
    refresh();
}

void SnippetsPage::setPasteOnClick(bool on)
{
    if (m_pasteOnClick == on)
        return;
    m_pasteOnClick = on;
    emit pasteOnClickChanged();
}

QList<Snippet> SnippetsPage::listed() const
{
    return m_clipboard ? m_clipboard->snippets()->filtered(m_query) : QList<Snippet>();
}

int SnippetsPage::storeCount() const
{
    return m_clipboard ? static_cast<int>(m_clipboard->snippets()->items().size()) : 0;
}

void SnippetsPage::refresh()
{
    m_rows = rows(listed());
    emit rowsChanged();
    const bool shows = !m_rows.isEmpty() || m_editor->creating();
    if (shows != m_showsList) {
        m_showsList = shows;
        emit showsListChanged();
    }
}

QString SnippetsPage::countText() const
{
    return tr("%n snippets", nullptr, storeCount());
}

bool SnippetsPage::showsList() const
{
    return m_showsList;
}

QString SnippetsPage::emptySymbol() const
{
    return storeCount() > 0 ? QStringLiteral("magnifyingglass") : QStringLiteral("bookmark");
}

QString SnippetsPage::emptyTitle() const
{
    return storeCount() > 0 ? tr("No matches") : tr("No snippets yet");
}

QString SnippetsPage::emptyMessage() const
{
    return storeCount() > 0 ? QString() : tr("Save text you paste often. Snippets are never deleted automatically.");
}

QString SnippetsPage::markText() const
{
    return m_pasteOnClick ? tr("Selected") : tr("Copied");
}

std::optional<Snippet> SnippetsPage::snippet(const QString& id) const
{
    if (!m_clipboard)
        return std::nullopt;
    for (const Snippet& snippet : m_clipboard->snippets()->items()) {
        if (snippet.idText() == id)
            return snippet;
    }
    return std::nullopt;
}

void SnippetsPage::handleClick(const QString& id)
{
    const std::optional<Snippet> found = snippet(id);
    if (!found)
        return;
    const ClipboardItem used = clip(*found, m_clipboard->clock().now());
    if (m_pasteOnClick)
        m_clipboard->pasteIntoPreviousApp(used);
    else
        m_clipboard->copy(used);
    m_mark->mark(id);
}

bool SnippetsPage::pasteListed(int number)
{
    if (!m_clipboard || number < 1 || number > shortcutCount)
        return false;
    const QList<Snippet> snippets = listed();
    if (number > snippets.size())
        return false;
    m_clipboard->pasteIntoPreviousApp(clip(snippets.at(number - 1), m_clipboard->clock().now()));
    return true;
}

void SnippetsPage::deleteSnippet(const QString& id)
{
    if (m_clipboard)
        m_clipboard->snippets()->deleteSnippet(id);
}
