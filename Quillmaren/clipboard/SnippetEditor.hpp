#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class SnippetStore;
Q_MOC_INCLUDE("clipboard/SnippetStore.hpp")

// The snippets page's editor card. Closed (not creating, no editingID), open for a new snippet
// (creating) or open for one snippet (its editingID): never both. Opening the editor for another
// snippet, or for a new one, drops the drafts of the one open; nothing is stored until "Save".
// While a search hides the snippet being edited its card is not drawn, but editingID and the
// drafts stay, so the card comes back as it was. "Save" wants a text that is not blank; a blank
// name is allowed (the store derives one from the text). After a save the drafts keep their
// texts until the next opening replaces them.
//
//     SnippetEditor { id: editor; store: clipboard.snippets }
//     onClicked: editor.startEditing(modelData.id)   // "" for a new snippet
class SnippetEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SnippetStore* store READ store WRITE setStore NOTIFY storeChanged)
    // The snippet whose card is open; "" for none.
    Q_PROPERTY(QString editingID READ editingID NOTIFY stateChanged)
    Q_PROPERTY(bool creating READ creating NOTIFY stateChanged)
    Q_PROPERTY(QString draftName READ draftName WRITE setDraftName NOTIFY draftNameChanged)
    Q_PROPERTY(QString draftText READ draftText WRITE setDraftText NOTIFY draftTextChanged)
    // Whether the draft text holds more than white space and line breaks.
    Q_PROPERTY(bool canSave READ canSave NOTIFY draftTextChanged)
    // Why the last "Save" stored nothing and kept the card open (the snippets would have grown too
    // large to save); "" otherwise. Cleared by the next edit of the text and by any opening.
    Q_PROPERTY(QString refusal READ refusal NOTIFY refusalChanged)

public:
    explicit SnippetEditor(QObject* parent = nullptr);

    SnippetStore* store() const { return m_store; }
    void setStore(SnippetStore* store);
    const QString& editingID() const { return m_editingID; }
    bool creating() const { return m_creating; }
    bool isOpen() const { return m_creating || !m_editingID.isEmpty(); }
    const QString& draftName() const { return m_draftName; }
    void setDraftName(const QString& name);
    const QString& draftText() const { return m_draftText; }
    void setDraftText(const QString& text);
    bool canSave() const;
    const QString& refusal() const { return m_refusal; }

    // Opens the card for the snippet with this identifier, with its name and text as drafts, or
    // for a new snippet with empty drafts when `id` is empty. An identifier the store does not
    // hold changes nothing.
    Q_INVOKABLE void startEditing(const QString& id);
    // Adds the new snippet or updates the edited one, then closes the card. A blank text stores
    // nothing and keeps the card open; so does a text the store refuses as too large (`refusal`).
    Q_INVOKABLE void saveDraft();
    // Closes the card; the store is not touched.
    Q_INVOKABLE void cancelEditing();
    // Deletes the edited snippet and closes the card.
    Q_INVOKABLE void deleteEditing();

signals:
    void storeChanged();
    void stateChanged();
    void draftNameChanged();
    void draftTextChanged();
    void refusalChanged();

private:
    void setState(const QString& editingID, bool creating);
    void setRefusal(const QString& refusal);

    QPointer<SnippetStore> m_store;
    QString m_editingID;
    bool m_creating = false;
    QString m_draftName;
    QString m_draftText;
    QString m_refusal;
};
