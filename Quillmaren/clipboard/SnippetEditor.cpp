#include "clipboard/SnippetEditor.hpp"

#include "clipboard/SnippetStore.hpp"

#include <QCoreApplication>

#include <algorithm>

SnippetEditor::SnippetEditor(QObject* parent) : QObject(parent) {}

void SnippetEditor::setStore(SnippetStore* store)
{
    if (m_store == store)
        return;
    m_store = store;
    emit storeChanged();
}

void SnippetEditor::setDraftName(const QString& name)
{
    if (m_draftName == name)
        return;
    m_draftName = name;
    emit draftNameChanged();
}

void SnippetEditor::setDraftText(const QString& text)
{
    if (m_draftText == text)
        return;
    m_draftText = text;
    setRefusal(QString());
    emit draftTextChanged();
}

void SnippetEditor::setRefusal(const QString& refusal)
{
    if (m_refusal == refusal)
        return;
    m_refusal = refusal;
    emit refusalChanged();
}

bool SnippetEditor::canSave() const
{
    return std::any_of(m_draftText.cbegin(), m_draftText.cend(), [](QChar c) { return !c.isSpace(); });
}

void SnippetEditor::setState(const QString& editingID, bool creating)
{
    setRefusal(QString());
    if (m_editingID == editingID && m_creating == creating)
        return;
    m_editingID = editingID;
    m_creating = creating;
    emit stateChanged();
}

void SnippetEditor::startEditing(const QString& id)
{
    if (id.isEmpty()) {
        setDraftName(QString());
        setDraftText(QString());
        setState(QString(), true);
        return;
    }
    if (!m_store)
        return;
    const QList<Snippet>& snippets = m_store->items();
    const auto found = std::find_if(snippets.cbegin(), snippets.cend(),
                                    [&id](const Snippet& snippet) { return snippet.idText() == id; });
    if (found == snippets.cend())
        return;
    setDraftName(found->name);
    setDraftText(found->text);
    setState(found->idText(), false);
}

void SnippetEditor::saveDraft()
{
    if (!isOpen() || !canSave() || !m_store)
        return;
    const bool stored = m_editingID.isEmpty() ? m_store->add(m_draftName, m_draftText).has_value()
                                              : m_store->update(m_editingID, m_draftName, m_draftText);
    if (!stored) {
        // The same words as for a clip too large to become a snippet.
        setRefusal(QCoreApplication::translate("ClipActions", "Too large to save as a snippet"));
        return;
    }
    setState(QString(), false);
}

void SnippetEditor::cancelEditing()
{
    setState(QString(), false);
}

void SnippetEditor::deleteEditing()
{
    if (m_store && !m_editingID.isEmpty())
        m_store->deleteSnippet(m_editingID);
    setState(QString(), false);
}
