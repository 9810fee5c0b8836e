#include "shell/PlainTextSync.hpp"

#include "design/Design.hpp"

#include <QQuickTextDocument>
#include <QTextDocument>

PlainTextSync::PlainTextSync(QObject* editor) : QObject(editor), m_editor(editor)
{
    if (QTextDocument* shown = document()) {
        m_document = shown;
        connect(shown, &QTextDocument::contentsChanged, this, &PlainTextSync::contentsChanged);
    }
}

QTextDocument* PlainTextSync::document() const
{
    auto* quick = m_editor ? m_editor->property("textDocument").value<QQuickTextDocument*>() : nullptr;
    return quick ? quick->textDocument() : nullptr;
}

void PlainTextSync::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    m_shownText = asDocument(text);
    emit textChanged();
    show();
}

QString PlainTextSync::asDocument(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

QString PlainTextSync::documentText(const QTextDocument& document)
{
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void PlainTextSync::show()
{
    if (!m_document || documentText(*m_document) == m_shownText)
        return;
    Design::prepareWrapFor(m_editor, m_text);
    m_showing = true;
    m_editor->setProperty("text", m_text);
    m_showing = false;
}

void PlainTextSync::contentsChanged()
{
    if (m_showing || !m_document)
        return;
    const QString typed = documentText(*m_document);
    if (typed == m_shownText)
        return;
    // A document's text has no line ends but line feeds: it is its own document form.
    m_text = typed;
    m_shownText = typed;
    emit textChanged();
    emit edited(typed);
}
