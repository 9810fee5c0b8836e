#pragma once

#include <QObject>

class Pasteboard;
class QQuickItem;
class QString;

// Pastes into this program's text fields without holding the panel. A field's own paste (Ctrl+V,
// Shift+Insert: the platform's paste keys) reads the clipboard on the main thread and waits there
// for the owning program's answer, up to the toolkit's clipboard time-out for each of its
// questions: a program that copied something and then hung froze the whole panel for seconds at
// every paste. Installed on the application, this takes the paste keys from every text field
// (TextInput, TextEdit and the controls made of them) and reads the clipboard's text the way the
// clipboard history does (`Pasteboard::read`: off the main thread, so a program that never
// answers costs only that paste; a text this program copied itself comes at once). The text goes
// into the field when it comes, as the field's own paste puts it: in place of the selection of that
// moment, the cursor after it, one step to undo; only while the field is still there, focused and
// editable. The middle button's paste of the primary selection is left to the fields.
class FieldPaste : public QObject {
public:
    explicit FieldPaste(Pasteboard& pasteboard, QObject* parent = nullptr);
    ~FieldPaste() override;

    // Whether `item` is a text field whose paste keys this takes.
    static bool isTextField(const QObject* item);
    // Puts `text` into `field` as its own paste would, if it is focused and editable.
    static void insert(QQuickItem* field, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paste(QQuickItem* field);

    Pasteboard& m_pasteboard;
};
