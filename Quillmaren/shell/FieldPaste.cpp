#include "shell/FieldPaste.hpp"

#include "platform/Pasteboard.hpp"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>

FieldPaste::FieldPaste(Pasteboard& pasteboard, QObject* parent) : QObject(parent), m_pasteboard(pasteboard)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

FieldPaste::~FieldPaste()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool FieldPaste::isTextField(const QObject* item)
{
    // A rich-text editor's paste keeps the copy's formatting, which only the field's own paste knows.
    if (item->inherits("QQuickTextEdit"))
        return item->property("textFormat").toInt() == Qt::PlainText;
    return item->inherits("QQuickTextInput");
}

bool FieldPaste::eventFilter(QObject* watched, QEvent* event)
{
    // A key press reaches its window first and then the focused item: the item's turn is the paste.
    if (event->type() != QEvent::KeyPress || watched->isWindowType()
        || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return false;
    auto* field = qobject_cast<QQuickItem*>(watched);
    // A read-only field reads nothing at its paste keys: they go on to whatever holds it.
    if (!field || !isTextField(field) || field->property("readOnly").toBool())
        return false;
    paste(field);
    event->accept();
    return true;
}

void FieldPaste::paste(QQuickItem* field)
{
    // Read as one clip's text is read for the history: the owner's own text, never a later one's.
    m_pasteboard.read(
        field, [](PasteboardOffer& offer) { return offer.text().value_or(QString()); },
        [field = QPointer<QQuickItem>(field)](const QString& text) {
            if (field && !text.isEmpty())
                insert(field, text);
        });
}

void FieldPaste::insert(QQuickItem* field, const QString& text)
{
    if (!field->hasActiveFocus() || field->property("readOnly").toBool())
        return;
    // What an input method commits is what the fields put in place of their selection, as one
    // step, the cursor after it: as their own paste does.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(field, &commit);
}
