#pragma once

#include <QObject>

class Pasteboard;
class QQuickItem;
class QString;

// Pastes into this program's text fields without holding the panel. A field's own paste (Ctrl+V,
// Shift+Insert: the platform's paste keys) reads the clipboard on the main thread and waits there
// for the owning program's answer, up to the toolkit's clipboard time-out for each of its
// questions: a program that copied something and then hung froze the whole panel for seconds at
// every paste, and so did one selecting text and hanging at every click of the middle button.
// Installed on the application, this takes the paste keys and the middle button's paste from
// every text field (TextInput, TextEdit and the controls made of them) and reads the clipboard's
// text, or the selection's, the way the clipboard history does (`Pasteboard::read`: off the main
// thread, so a program that never answers costs only that paste; a text of this program's own
// comes at once). The text goes into the field when it comes, as the field's own paste puts it: in
// place of the selection of that moment (the middle button's where it was let go), the cursor after
// it, one step to undo; only while the field is still there, focused and editable.
class FieldPaste : public QObject {
public:
    explicit FieldPaste(Pasteboard& pasteboard, QObject* parent = nullptr);
    ~FieldPaste() override;

    // Whether `item` is a text field whose pastes this takes.
    static bool isTextField(const QObject* item);
    // Puts `text` into `field` as its own paste would, if it is focused and editable; a field that
    // breaks its lines breaks them first as `text` needs (Design::prepareWrapFor).
    static void insert(QQuickItem* field, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Pasteboard& m_pasteboard;
};
