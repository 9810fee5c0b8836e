#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QTextDocument;

// Keeps a plain-text editor (a TextArea or TextEdit) and the text it edits in step without
// changing the text's characters. Attached to the editor, in place of binding its `text`:
//
//     TextArea { PlainTextSync.text: page.notes.text; PlainTextSync.onEdited: (text) => page.notes.text = text }
//
// The editor shows `text`; only the user's edits come back, through `edited`, as the document
// holds them: no-break spaces and line separators kept, line ends as line feeds. (The editor's own
// `text` folds those characters into spaces and line feeds, so writing it back would change a
// text the user never touched, the moment it is shown.) A text whose only difference from the
// shown one is its line ends ("\r\n", "\r") is the shown one: it is not shown again. An editor
// that breaks its lines is set to break them as a text needs before it shows it
// (Design::prepareWrapFor).
class PlainTextSync : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PlainTextSync is used as an attached property")
    QML_ATTACHED(PlainTextSync)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit PlainTextSync(QObject* editor);
    static PlainTextSync* qmlAttachedProperties(QObject* object) { return new PlainTextSync(object); }

    QString text() const { return m_text; }
    void setText(const QString& text);

    // The text as an editor's document holds it: its line ends ("\r\n", "\r", U+2029) as line feeds.
    static QString asDocument(QString text);
    // The text of a document, as the user typed it: its paragraphs joined by line feeds.
    static QString documentText(const QTextDocument& document);

signals:
    void textChanged();
    // The user changed the text in the editor; `text` is the editor's text now.
    void edited(const QString& text);

private:
    QTextDocument* document() const;
    void show();
    void contentsChanged();

    QObject* m_editor;
    QPointer<QTextDocument> m_document;
    QString m_text;
    // `m_text` as the document holds it (asDocument): compared with the document on every edit.
    QString m_shownText;
    bool m_showing = false;
};
