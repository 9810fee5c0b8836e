#include "shell/FieldPaste.hpp"

#include "design/Design.hpp"
#include "platform/Pasteboard.hpp"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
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
    // A key press reaches its window first and then the focused item: the item's turn is the
    // paste; the middle button's paste comes with its release over the item.
    const bool keys = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste);
    const bool middle = event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    if ((!keys && !middle) || watched->isWindowType())
        return false;
    auto* field = qobject_cast<QQuickItem*>(watched);
    // A read-only field reads nothing at its paste keys or button: they go on to whatever holds it.
    if (!field || !isTextField(field) || field->property("readOnly").toBool())
        return false;
    const auto insertWhenRead = [field = QPointer<QQuickItem>(field)](const QString& text) {
        if (field && !text.isEmpty())
            insert(field, text);
    };
    if (keys) {
        // Read as one clip's text is read for the history: the text of the owner whose turn it is.
        m_pasteboard.read(
            field, [](PasteboardOffer& offer) { return offer.text().value_or(QString()); }, insertWhenRead);
    } else {
        // Where the button was let go, as the fields' own paste puts it (the press placed a
        // one-line field's cursor there already).
        if (field->inherits("QQuickTextEdit")) {
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            int position = 0;
            if (QMetaObject::invokeMethod(field, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, at.x()),
                                          Q_ARG(qreal, at.y())))
                field->setProperty("cursorPosition", position);
        }
        if (!m_pasteboard.readSelectedText(field, insertWhenRead))
            return false;
    }
    event->accept();
    return true;
}

void FieldPaste::insert(QQuickItem* field, const QString& text)
{
    if (!field->hasActiveFocus() || field->property("readOnly").toBool())
        return;
    // What an input method commits is what the fields put in place of their selection, as one
    // step, the cursor after it: as their own paste does.
    Design::prepareWrapFor(field, text);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(field, &commit);
}
