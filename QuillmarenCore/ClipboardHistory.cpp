#include "ClipboardHistory.hpp"

#include "TextSearch.hpp"

#include <algorithm>
#include <limits>

using namespace JSONCoding;

ClipboardHistory::ClipboardHistory(QList<ClipboardItem> items, std::int64_t limit)
    : items(std::move(items)), limit(limit)
{
}

ClipboardHistory::ClipboardHistory(QList<ClipboardItem> items, std::int64_t limit,
                                   std::optional<QSet<QString>> pinnedHashes)
    : items(std::move(items)), limit(limit), pinnedHashes(std::move(pinnedHashes))
{
}

QList<ClipboardItem> ClipboardHistory::add(ClipboardItem clip)
{
    QList<ClipboardItem> dropped;
    const auto same = std::find_if(items.cbegin(), items.cend(),
                                   [&](const ClipboardItem& item) { return item.contentHash() == clip.contentHash(); });
    if (same != items.cend()) {
        ClipboardItem replaced = *same;
        items.erase(same);
        // The same content under another image file: the old file is no longer anyone's.
        if (replaced.imageFileName() != clip.imageFileName())
            dropped.append(std::move(replaced));
    }
    items.prepend(std::move(clip));
    dropped.append(enforceLimit());
    return dropped;
}

QList<ClipboardItem> ClipboardHistory::enforceLimit()
{
    const qsizetype keep =
        static_cast<qsizetype>(std::clamp<std::int64_t>(limit, 0, std::numeric_limits<qsizetype>::max()));
    const bool anyPins = pinnedHashes && !pinnedHashes->isEmpty();
    if (!anyPins && items.size() <= keep)
        return {};

    // The first unpinned clip past the limit; everything above it stays where it is.
    qsizetype first = 0;
    for (qsizetype unpinned = 0; first < items.size(); ++first) {
        // Read-only access: a list shared with another copy is only copied when something goes.
        if (!(anyPins && isPinnedHash(std::as_const(items)[first].contentHash())) && unpinned++ == keep)
            break;
    }
    if (first == items.size())
        return {};

    // From there on, pinned clips close up and unpinned ones leave, each group in list order.
    QList<ClipboardItem> overflow;
    qsizetype kept = first;
    for (qsizetype index = first; index < items.size(); ++index) {
        if (anyPins && isPinnedHash(items[index].contentHash())) {
            if (kept != index)
                items[kept] = std::move(items[index]);
            ++kept;
        } else {
            overflow.append(std::move(items[index]));
        }
    }
    items.resize(kept);
    return overflow;
}

std::optional<ClipboardItem> ClipboardHistory::remove(const QUuid& id)
{
    const auto found =
        std::find_if(items.cbegin(), items.cend(), [&](const ClipboardItem& item) { return item.id() == id; });
    if (found == items.cend())
        return std::nullopt;
    ClipboardItem removed = *found;
    if (pinnedHashes)
        pinnedHashes->remove(removed.contentHash());
    items.erase(found);
    return removed;
}

void ClipboardHistory::restore(const QList<ClipboardItem>& clips, const QSet<QString>& pinned)
{
    QSet<QString> known;
    known.reserve(items.size());
    for (const ClipboardItem& item : std::as_const(items))
        known.insert(item.contentHash());
    for (const ClipboardItem& clip : clips) {
        if (!known.contains(clip.contentHash()))
            items.append(clip);
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const ClipboardItem& a, const ClipboardItem& b) { return a.copiedAt() > b.copiedAt(); });

    QSet<QString> pins = pinnedHashes.value_or(QSet<QString>());
    pins.unite(pinned);
    pinnedHashes = pins.isEmpty() ? std::nullopt : std::optional(std::move(pins));
}

bool ClipboardHistory::isPinned(const ClipboardItem& clip) const
{
    return isPinnedHash(clip.contentHash());
}

QList<ClipboardItem> ClipboardHistory::togglePin(const ClipboardItem& clip, const Clock& clock)
{
    const auto found =
        std::find_if(items.cbegin(), items.cend(), [&](const ClipboardItem& item) { return item.id() == clip.id(); });
    if (found == items.cend())
        return {};

    QSet<QString> pins = pinnedHashes.value_or(QSet<QString>());
    if (!pins.contains(clip.contentHash())) {
        pins.insert(clip.contentHash());
    } else {
        pins.remove(clip.contentHash());
        ClipboardItem unpinned = *found;
        items.erase(found);
        // An unpinned secret starts its expiry over.
        if (unpinned.isSecret())
            unpinned.setCopiedAt(clock.now());
        items.prepend(std::move(unpinned));
    }
    pinnedHashes = pins.isEmpty() ? std::nullopt : std::optional(std::move(pins));
    return enforceLimit();
}

QList<ClipboardItem> ClipboardHistory::removeUnpinned()
{
    QList<ClipboardItem> kept;
    QList<ClipboardItem> removed;
    for (const ClipboardItem& item : std::as_const(items))
        (isPinned(item) ? kept : removed).append(item);
    items = std::move(kept);
    return removed;
}

QList<ClipboardItem> ClipboardHistory::removeAll()
{
    QList<ClipboardItem> removed = std::exchange(items, {});
    pinnedHashes.reset();
    return removed;
}

void ClipboardHistory::setOCRText(const QString& text, const QUuid& forId)
{
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const ClipboardItem& item) { return item.id() == forId; });
    if (found != items.end())
        found->setOCRText(text);
}

QList<ClipboardItem> ClipboardHistory::expiredSecrets(Date before) const
{
    QList<ClipboardItem> expired;
    for (const ClipboardItem& item : items) {
        // The cheap tests first: the secret check runs the patterns.
        if (item.kind() == ClipboardItem::Kind::text && item.copiedAt() < before && !isPinned(item) && item.isSecret())
            expired.append(item);
    }
    return expired;
}

namespace {

// Whether the clip's search text (its text, a space, its recognised text, a space, its paths
// joined with spaces; the text left out for a secret) contains the query.
bool matches(const ClipboardItem& item, const TextSearch& search, QString& buffer)
{
    const QStringView text = item.text() ? QStringView(*item.text()) : QStringView();
    const bool hasMore = (item.ocrText() && !item.ocrText()->isEmpty()) || !item.filePaths().isEmpty();
    if (!hasMore) {
        // Only two spaces follow the text, and a trimmed query neither starts nor ends with one:
        // the text alone decides. A secret's text is not searched, so nothing is left to find.
        return search.isFoundIn(text) && !item.isSecret();
    }
    buffer.resize(0);
    buffer.append(text).append(u' ');
    if (item.ocrText())
        buffer.append(*item.ocrText());
    buffer.append(u' ');
    for (qsizetype index = 0; index < item.filePaths().size(); ++index) {
        if (index > 0)
            buffer.append(u' ');
        buffer.append(item.filePaths()[index]);
    }
    // The search text without the text is a suffix of the one with it: a clip not found with its
    // text is not found without it, so the secret check runs only for clips that are found.
    if (!search.isFoundIn(buffer))
        return false;
    return !item.isSecret() || search.isFoundIn(QStringView(buffer).mid(text.size()));
}

} // namespace

QList<ClipboardItem> ClipboardHistory::filtered(std::optional<ClipboardItem::Kind> kind, const QString& query,
                                                bool pinnedOnly, const QLocale& locale) const
{
    const TextSearch search(query.trimmed(), locale);
    const bool anyPins = pinnedHashes && !pinnedHashes->isEmpty();
    if (pinnedOnly && !anyPins)
        return {};

    QString buffer;
    const auto wanted = [&](const ClipboardItem& item) {
        return (!kind || item.kind() == *kind) && (search.isEmpty() || matches(item, search, buffer));
    };

    QList<ClipboardItem> result;
    // Without a narrowing the whole list comes back: one allocation instead of a dozen.
    if (!kind && search.isEmpty())
        result.reserve(pinnedOnly ? pinnedHashes->size() : items.size());
    if (!anyPins) {
        for (const ClipboardItem& item : items) {
            if (wanted(item))
                result.append(item);
        }
        return result;
    }

    std::vector<bool> pinned(items.size());
    for (qsizetype index = 0; index < items.size(); ++index)
        pinned[index] = isPinnedHash(items[index].contentHash());
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (pinned[index] && wanted(items[index]))
            result.append(items[index]);
    }
    if (!pinnedOnly) {
        for (qsizetype index = 0; index < items.size(); ++index) {
            if (!pinned[index] && wanted(items[index]))
                result.append(items[index]);
        }
    }
    return result;
}

Json ClipboardHistory::toJson() const
{
    return ObjectWriter().field("items", items).field("limit", limit).optional("pinnedHashes", pinnedHashes).take();
}

void ClipboardHistory::write(Writer& writer) const
{
    FieldWriter(writer).field("items", items).field("limit", limit).optional("pinnedHashes", pinnedHashes).end();
}

ClipboardHistory ClipboardHistory::read(Reader& reader)
{
    std::optional<QList<ClipboardItem>> items;
    std::optional<std::int64_t> limit;
    std::optional<QSet<QString>> pinnedHashes;
    FieldReader fields(reader);
    while (const auto key = fields.next()) {
        if (*key == "items")
            fields.read(items);
        else if (*key == "limit")
            fields.read(limit);
        else if (*key == "pinnedHashes")
            fields.read(pinnedHashes);
        else
            fields.skip();
    }
    return ClipboardHistory(FieldReader::required(items, "items"), FieldReader::required(limit, "limit"),
                            std::move(pinnedHashes));
}

ClipboardHistory ClipboardHistory::fromJson(const Json& json)
{
    const ObjectReader reader(json);
    return ClipboardHistory(reader.required<QList<ClipboardItem>>("items"), reader.required<std::int64_t>("limit"),
                            reader.optional<QSet<QString>>("pinnedHashes"));
}
