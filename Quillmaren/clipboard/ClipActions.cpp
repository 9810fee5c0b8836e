#include "clipboard/ClipActions.hpp"

#include "clipboard/ClipboardService.hpp"
#include "clipboard/ClipMenu.hpp"
#include "clipboard/SnippetStore.hpp"
#include "storage/UserDefaults.hpp"

#include <QGuiApplication>

ClipActions::ClipActions(QObject* parent) : ClipActions(UserDefaults::standard(), parent) {}

ClipActions::ClipActions(UserDefaults& defaults, QObject* parent) : QObject(parent), m_defaults(defaults)
{
    readPasteOnClick();
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == QLatin1String(pasteOnClickKey))
            readPasteOnClick();
    });
}

void ClipActions::setClipboard(ClipboardService* clipboard)
{
    if (m_clipboard == clipboard)
        return;
    const QString marked = copiedID();
    m_clipboard = clipboard;
    m_mark.reset();
    if (clipboard)
        m_mark.emplace(clipboard->scheduler(), [this] { emit copiedIDChanged(); });
    emit clipboardChanged();
    if (!marked.isEmpty())
        emit copiedIDChanged();
}

void ClipActions::setListedIDs(const QStringList& ids)
{
    if (m_listedIDs == ids)
        return;
    const QStringList selectedBefore = selectedItems();
    m_listedIDs = ids;
    emit listedIDsChanged();
    // The selection itself stays: the page that lists the clips follows it (and hands back what
    // it lists), so telling it the selection changed would go round in a circle.
    if (selectedItems() != selectedBefore)
        emit selectedItemsChanged();
}

void ClipActions::setOptionKeyPressed(bool pressed)
{
    if (m_optionKeyPressed == pressed)
        return;
    m_optionKeyPressed = pressed;
    emit optionKeyPressedChanged();
}

void ClipActions::setPasteOnClick(bool on)
{
    m_defaults.setValue(QLatin1String(pasteOnClickKey), on);
    readPasteOnClick();
}

void ClipActions::readPasteOnClick()
{
    const bool on = m_defaults.boolValue(QLatin1String(pasteOnClickKey), false);
    if (m_pasteOnClick == on)
        return;
    m_pasteOnClick = on;
    emit pasteOnClickChanged();
}

QStringList ClipActions::selectedItems() const
{
    QStringList ids = m_listedIDs;
    ids.removeIf([this](const QString& id) { return !m_selection.contains(id); });
    return ids;
}

void ClipActions::click(const QString& id, Qt::KeyboardModifiers modifiers)
{
    if (!m_clipboard)
        return;
    if (modifiers.testFlag(Qt::ControlModifier) || hasSelection()) {
        toggleSelection(id);
        return;
    }
    if (m_optionKeyPressed || modifiers.testFlag(Qt::AltModifier)) {
        m_clipboard->deleteItem(id);
        return;
    }
    if (m_pasteOnClick)
        pasteItem(id);
    else
        copyItem(id);
    m_mark->mark(id);
}

void ClipActions::handleClick(const QString& id)
{
    click(id, QGuiApplication::keyboardModifiers());
}

void ClipActions::toggleSelection(const QString& id)
{
    if (!m_selection.removeOne(id))
        m_selection.append(id);
    emit selectionChanged();
    emit selectedItemsChanged();
}

void ClipActions::clearSelection()
{
    if (m_selection.isEmpty())
        return;
    m_selection.clear();
    emit selectionChanged();
    emit selectedItemsChanged();
}

void ClipActions::copyItem(const QString& id)
{
    if (m_clipboard)
        m_clipboard->copyItem(id);
}

void ClipActions::pasteItem(const QString& id)
{
    if (m_clipboard)
        m_clipboard->pasteItem(id);
}

void ClipActions::saveAsSnippet(const QString& id)
{
    if (!m_clipboard)
        return;
    const std::optional<ClipboardItem> clip = m_clipboard->item(id);
    if (!clip || !clip->text() || clip->text()->isEmpty())
        return;
    // A text kept in a file of its own is larger than a snippet list can hold.
    if (clip->textFileName()) {
        m_clipboard->setActionMessage(tr("Too large to save as a snippet"));
        return;
    }
    if (!m_clipboard->snippets()->add(QString(), *clip->text())) {
        m_clipboard->setActionMessage(tr("Too large to save as a snippet"));
        return;
    }
    m_clipboard->setActionMessage(tr("Saved as snippet"));
}

void ClipActions::pasteSelection(PasteMode mode)
{
    const QStringList ids = selectedItems();
    if (!m_clipboard || ids.isEmpty())
        return;
    if (mode == PasteMode::together)
        m_clipboard->pasteTogether(ids);
    else
        m_clipboard->pasteEach(ids);
    clearSelection();
}

void ClipActions::pasteTogether()
{
    pasteSelection(PasteMode::together);
}

void ClipActions::pasteEach()
{
    pasteSelection(PasteMode::each);
}

bool ClipActions::pasteListed(int number)
{
    if (!m_clipboard || number < 1 || number > shortcutCount || number > m_listedIDs.size())
        return false;
    pasteItem(m_listedIDs.at(number - 1));
    return true;
}

QVariantList ClipActions::menuEntries(const QString& id) const
{
    if (!m_clipboard)
        return {};
    const std::optional<ClipboardItem> clip = m_clipboard->item(id);
    if (!clip)
        return {};
    return ClipMenu::values(ClipMenu::entries(*clip, m_selection.contains(id), m_clipboard->history().isPinned(*clip)));
}

void ClipActions::triggerMenuEntry(const QString& id, const QString& action)
{
    if (!m_clipboard)
        return;
    using ClipMenu::Action;
    static const QList<Action> actions{Action::copy, Action::paste, Action::copyTextInImage, Action::pasteAsPlainText,
                                       Action::saveAsSnippet, Action::toggleSelection, Action::togglePin,
                                       Action::deleteClip};
    for (Action candidate : actions) {
        if (ClipMenu::actionName(candidate) != action)
            continue;
        switch (candidate) {
        case Action::copy: copyItem(id); break;
        case Action::paste:
        case Action::pasteAsPlainText: pasteItem(id); break;
        case Action::copyTextInImage: m_clipboard->copyTextInImage(id); break;
        case Action::saveAsSnippet: saveAsSnippet(id); break;
        case Action::toggleSelection: toggleSelection(id); break;
        case Action::togglePin: m_clipboard->togglePin(id); break;
        case Action::deleteClip: m_clipboard->deleteItem(id); break;
        case Action::separator: break;
        }
        return;
    }
}
