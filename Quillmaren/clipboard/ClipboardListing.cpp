#include "clipboard/ClipboardListing.hpp"

#include "ClipboardSecrets.hpp"
#include "clipboard/ClipboardService.hpp"


namespace {
QVariant optional(const std::optional<QString>& value)
{
    return value ? QVariant(*value) : QVariant();
}
} // namespace

ClipboardListing::ClipboardListing(QObject* parent) : QObject(parent) {}

void ClipboardListing::setClipboard(ClipboardService* clipboard)
{
    if (m_clipboard == clipboard)
        return;
    disconnect(m_historyObserver);
    m_clipboard = clipboard;
    if (clipboard)
        m_historyObserver = connect(clipboard, &ClipboardService::historyChanged, this, &ClipboardListing::refresh);
    emit clipboardChanged();
    refresh();
}

void ClipboardListing::setFilter(const QVariant& filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    emit filterChanged();
    refresh();
}

void ClipboardListing::setQuery(const QString& query)
{
    if (m_query == query)
        return;
    m_query = query;
    emit queryChanged();
    refresh();
}

void ClipboardListing::setPinnedOnly(bool pinnedOnly)
{
    if (m_pinnedOnly == pinnedOnly)
        return;
    m_pinnedOnly = pinnedOnly;
    emit pinnedOnlyChanged();
    refresh();
}

bool ClipboardListing::historyIsEmpty() const
{
    return !m_clipboard || m_clipboard->history().items.isEmpty();
}

QVariantMap ClipboardListing::value(const ClipboardItem& clip, bool pinned)
{
    const bool secret = clip.isSecret();
    QVariantList paths;
    for (const QString& path : clip.filePaths())
        paths.append(path);
    return {
        {QStringLiteral("id"), JSONCoding::uuidText(clip.id())},
        {QStringLiteral("kind"), ClipboardItem::rawValue(clip.kind())},
        {QStringLiteral("title"), clip.title()},
        {QStringLiteral("text"), optional(clip.text())},
        {QStringLiteral("preview"), secret ? ClipboardSecrets::mask(clip.text().value_or(QString())) : clip.title()},
        {QStringLiteral("isPinned"), pinned},
        {QStringLiteral("isSecret"), secret},
        {QStringLiteral("imageFileName"), optional(clip.imageFileName())},
        {QStringLiteral("ocrText"), optional(clip.ocrText())},
        {QStringLiteral("filePaths"), paths},
        {QStringLiteral("sourceApp"), optional(clip.sourceApp())},
        {QStringLiteral("copiedAt"), clip.copiedAt().toDateTime()},
    };
}

void ClipboardListing::refresh()
{
    QVariantList items;
    if (m_clipboard) {
        const ClipboardHistory& history = m_clipboard->history();
        const auto kind = ClipboardItem::kindFromRawValue(m_filter.toString());
        for (const ClipboardItem& clip : history.filtered(kind, m_query, m_pinnedOnly))
            items.append(value(clip, history.isPinned(clip)));
    }
    if (items == m_items)
        return;
    m_items = std::move(items);
    emit itemsChanged();
}
