#pragma once

#include "ClipboardItem.hpp"

#include <QList>
#include <QString>
#include <QVariantList>

// The clip menu, the same behind a row's ellipsis button and in its context menu. Top to bottom,
// each entry only for the clips named: "Copy"; "Paste into Previous App"; "Copy Text in Image"
// (images); "Paste as Plain Text" (text and links); "Save as Snippet" (text that is no secret);
// "Select" or "Deselect"; "Pin" or "Unpin"; a separator; "Delete" (destructive).
namespace ClipMenu {

enum class Action {
    copy,
    paste,
    copyTextInImage,
    pasteAsPlainText,
    saveAsSnippet,
    toggleSelection,
    togglePin,
    separator,
    deleteClip,
};

struct Entry {
    Action action;
    QString title; // localised; empty for the separator
    bool destructive = false;
    friend bool operator==(const Entry&, const Entry&) = default;
};

QList<Entry> entries(const ClipboardItem& clip, bool selected, bool pinned);

// The action's name as QML sees it: "copy", "paste", "copyTextInImage", "pasteAsPlainText",
// "saveAsSnippet", "toggleSelection", "togglePin", "separator", "delete".
QString actionName(Action action);

// The entries as maps for QML: "action" (its name), "title", "destructive", "isSeparator".
QVariantList values(const QList<Entry>& entries);

} // namespace ClipMenu
