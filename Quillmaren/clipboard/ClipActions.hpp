#pragma once

#include "clipboard/CopiedMark.hpp"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ClipboardService;
class UserDefaults;
Q_MOC_INCLUDE("clipboard/ClipboardService.hpp")

// What the user does with the clips a page lists: a click copies a clip back, or with "Paste on
// click" pastes it into the application used before; Alt+click deletes it; Ctrl+click builds a
// selection, and while a selection exists every click adds or removes a clip. The selection is
// pasted together or one clip after another, in list order; Ctrl+1..9 paste the listed clips.
//
// A click that copies or pastes marks its clip for 1.4 s (CopiedMark, on the service's
// scheduler). The selection keeps identifiers that a filter hides or that left the history; only
// the listed ones count and are pasted. The state lives as long as the page.
//
// "Paste on click" is the user default "clipboardPasteOnClick" (false when absent); every
// instance follows a change made by another.
//
//     ClipActions { id: actions; clipboard: root.clipboard; listedIDs: page.actionIDs
//                   optionKeyPressed: root.vm.optionKeyPressed }
//     onClicked: actions.handleClick(modelData.id)
class ClipActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ClipboardService* clipboard READ clipboard WRITE setClipboard NOTIFY clipboardChanged)
    // The identifiers of the listed clips, in list order; the first nine and the selected ones
    // are all it acts on, so a list may leave the others out.
    Q_PROPERTY(QStringList listedIDs READ listedIDs WRITE setListedIDs NOTIFY listedIDsChanged)
    // The panel's own view of the Alt key (held anywhere on the desktop); Alt held at the click
    // counts as well.
    Q_PROPERTY(bool optionKeyPressed READ optionKeyPressed WRITE setOptionKeyPressed NOTIFY optionKeyPressedChanged)
    Q_PROPERTY(bool pasteOnClick READ pasteOnClick WRITE setPasteOnClick NOTIFY pasteOnClickChanged)
    // Every selected identifier, listed or not, in the order of selecting.
    Q_PROPERTY(QStringList selection READ selection NOTIFY selectionChanged)
    // Whether anything is selected, listed or not (the selection bar shows then).
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    // The selected clips that are listed, in list order.
    Q_PROPERTY(QStringList selectedItems READ selectedItems NOTIFY selectedItemsChanged)
    // The clip that shows the copied mark; empty for none.
    Q_PROPERTY(QString copiedID READ copiedID NOTIFY copiedIDChanged)

public:
    static constexpr const char* pasteOnClickKey = "clipboardPasteOnClick";
    // Ctrl+1 to Ctrl+9 reach the first nine listed clips.
    static constexpr int shortcutCount = 9;

    explicit ClipActions(QObject* parent = nullptr);
    ClipActions(UserDefaults& defaults, QObject* parent = nullptr);

    ClipboardService* clipboard() const { return m_clipboard; }
    void setClipboard(ClipboardService* clipboard);
    const QStringList& listedIDs() const { return m_listedIDs; }
    void setListedIDs(const QStringList& ids);
    bool optionKeyPressed() const { return m_optionKeyPressed; }
    void setOptionKeyPressed(bool pressed);
    bool pasteOnClick() const { return m_pasteOnClick; }
    void setPasteOnClick(bool on);
    bool hasSelection() const { return !m_selection.isEmpty(); }
    // Every selected identifier, in the order of selecting.
    const QStringList& selection() const { return m_selection; }
    QStringList selectedItems() const;
    QString copiedID() const { return m_mark ? m_mark->id() : QString(); }

    // A click on a listed clip with these modifiers held: Ctrl toggles the selection; with a
    // selection every click toggles; Alt deletes (with the undo offer, no mark); else the clip is
    // pasted or copied and marked.
    void click(const QString& id, Qt::KeyboardModifiers modifiers);

    // A click, with the modifiers held at this moment.
    Q_INVOKABLE void handleClick(const QString& id);
    Q_INVOKABLE void toggleSelection(const QString& id);
    Q_INVOKABLE void clearSelection();
    // Ends a paste in progress, says "Copied" and writes the clip. No mark.
    Q_INVOKABLE void copyItem(const QString& id);
    // Pastes the clip into the application used before, whatever "Paste on click" says. No mark.
    Q_INVOKABLE void pasteItem(const QString& id);
    // Keeps the text of a text clip as a new snippet (named after its first line) and says so;
    // a clip without text does nothing.
    Q_INVOKABLE void saveAsSnippet(const QString& id);
    enum class PasteMode { together, each };
    // The listed selected clips joined into one and pasted, or pasted one by one with a Tab
    // between; the selection is then emptied. With no selected clip listed, nothing happens and
    // the selection stays.
    void pasteSelection(PasteMode mode);
    Q_INVOKABLE void pasteTogether();
    Q_INVOKABLE void pasteEach();
    // Ctrl+`number`: pastes the listed clip at that position (1 to 9); false when there is none.
    Q_INVOKABLE bool pasteListed(int number);
    // The clip menu's entries for the clip (ClipMenu::values); empty for a clip not in the history.
    Q_INVOKABLE QVariantList menuEntries(const QString& id) const;
    // Runs a clip menu entry by its action name.
    Q_INVOKABLE void triggerMenuEntry(const QString& id, const QString& action);

signals:
    void clipboardChanged();
    void listedIDsChanged();
    void selectedItemsChanged();
    void optionKeyPressedChanged();
    void pasteOnClickChanged();
    void selectionChanged();
    void copiedIDChanged();

private:
    void readPasteOnClick();

    UserDefaults& m_defaults;
    QPointer<ClipboardService> m_clipboard;
    QStringList m_listedIDs;
    bool m_optionKeyPressed = false;
    bool m_pasteOnClick = false;
    QStringList m_selection;
    std::optional<CopiedMark> m_mark;
};
