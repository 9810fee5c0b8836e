#include "clipboard/ClipMenu.hpp"

#include <QCoreApplication>

namespace ClipMenu {

QList<Entry> entries(const ClipboardItem& clip, bool selected, bool pinned)
{
    using Kind = ClipboardItem::Kind;
    QList<Entry> list{
        {Action::copy, QCoreApplication::translate("ClipMenu", "Copy")},
        {Action::paste, QCoreApplication::translate("ClipMenu", "Paste into Previous App")},
    };
    if (clip.kind() == Kind::image)
        list.append({Action::copyTextInImage, QCoreApplication::translate("ClipMenu", "Copy Text in Image")});
    if (clip.kind() == Kind::text || clip.kind() == Kind::link)
        list.append({Action::pasteAsPlainText, QCoreApplication::translate("ClipMenu", "Paste as Plain Text")});
    if (clip.kind() == Kind::text && !clip.isSecret())
        list.append({Action::saveAsSnippet, QCoreApplication::translate("ClipMenu", "Save as Snippet")});
    list.append({Action::toggleSelection, selected ? QCoreApplication::translate("ClipMenu", "Deselect") : QCoreApplication::translate("ClipMenu", "Select")});
    list.append({Action::togglePin, pinned ? QCoreApplication::translate("ClipMenu", "Unpin") : QCoreApplication::translate("ClipMenu", "Pin")});
    list.append({Action::separator, QString()});
    list.append({Action::deleteClip, QCoreApplication::translate("ClipMenu", "Delete"), true});
    return list;
}

QString actionName(Action action)
{
    switch (action) {
    case Action::copy: return QStringLiteral("copy");
    case Action::paste: return QStringLiteral("paste");
    case Action::copyTextInImage: return QStringLiteral("copyTextInImage");
    case Action::pasteAsPlainText: return QStringLiteral("pasteAsPlainText");
    case Action::saveAsSnippet: return QStringLiteral("saveAsSnippet");
    case Action::toggleSelection: return QStringLiteral("toggleSelection");
    case Action::togglePin: return QStringLiteral("togglePin");
    case Action::separator: return QStringLiteral("separator");
    case Action::deleteClip: return QStringLiteral("delete");
    }
    return {};
}

QVariantList values(const QList<Entry>& entries)
{
    QVariantList list;
    for (const Entry& entry : entries) {
        list.append(QVariantMap{
            {QStringLiteral("action"), actionName(entry.action)},
            {QStringLiteral("title"), entry.title},
            {QStringLiteral("destructive"), entry.destructive},
            {QStringLiteral("isSeparator"), entry.action == Action::separator},
        });
    }
    return list;
}

} // namespace ClipMenu
