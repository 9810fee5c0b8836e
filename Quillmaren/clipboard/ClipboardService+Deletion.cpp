// Pins, deletion with an undo window, and the commit that deletes unused image files.
//
// A deleted clip leaves the history at once (and the saved file with the next save) but keeps
// its image file while the deletion can be undone: 8 seconds, or until the next deletion, which
// commits the earlier one first. Only the latest deletion can be undone.
#include "clipboard/ClipboardService.hpp"

#include "clipboard/ClipboardTexts.hpp"

#include "Clock.hpp"
#include "platform/WorkQueue.hpp"

#include <QPointer>

void ClipboardService::togglePin(const QUuid& id)
{
    const auto found = std::find_if(m_history.items.cbegin(), m_history.items.cend(),
                                    [&](const ClipboardItem& clip) { return clip.id() == id; });
    if (found != m_history.items.cend()) {
        const ClipboardItem clip = *found;
        const QList<ClipboardItem> evicted = m_history.togglePin(clip, m_clock);
        emit historyChanged();
        // Eviction by the limit is for good.
        removeImageFiles(evicted);
        // An unpinned clip may expire again.
        m_nextExpiry = nextExpiry();
        scheduleExpiryCheck();
    }
    scheduleSave();
}

void ClipboardService::deleteItem(const ClipboardItem& clip)
{
    // Read before the removal, which unpins.
    const bool pinned = m_history.isPinned(clip);
    const std::optional<ClipboardItem> removed = m_history.remove(clip.id());
    if (!removed)
        return;
    emit historyChanged();
    QSet<QString> pins;
    if (pinned)
        pins.insert(removed->contentHash());
    stageDeletion({*removed}, pins);
    scheduleSave();
}

void ClipboardService::clearUnpinned()
{
    // A capture still under way lands in the emptied list no more.
    m_captureGeneration = QUuid::createUuid();
    QList<ClipboardItem> removed = m_history.removeUnpinned();
    if (removed.isEmpty())
        return;
    emit historyChanged();
    stageDeletion(std::move(removed), {});
    scheduleSave();
}

void ClipboardService::stageDeletion(QList<ClipboardItem> clips, QSet<QString> pins)
{
    finalizeDeletion(FileRemoval::onTheQueue);
    m_deletedItems = std::move(clips);
    m_deletedPins = std::move(pins);
    setDeletedCount(static_cast<int>(m_deletedItems.size()));
    QPointer<ClipboardService> self(this);
    m_deletionExpiry = m_scheduler.after(undoWindow, [self] {
        if (self)
            self->finalizeDeletion(FileRemoval::onTheQueue);
    });
}

namespace {
QSet<QString> imageFileNames(const ClipboardHistory& history)
{
    QSet<QString> names;
    for (const ClipboardItem& clip : history.items) {
        if (clip.imageFileName())
            names.insert(*clip.imageFileName());
    }
    return names;
}

// The clips of a batch whose image or text file no clip of the history uses.
QList<ClipboardItem> unusedImages(const QList<ClipboardItem>& batch, const ClipboardHistory& history)
{
    const QSet<QString> inUse = imageFileNames(history);
    const QSet<QString> textsInUse = ClipboardTexts::fileNames(history);
    QList<ClipboardItem> unused;
    for (const ClipboardItem& clip : batch) {
        if ((clip.imageFileName() && !inUse.contains(*clip.imageFileName()))
            || (clip.textFileName() && !textsInUse.contains(*clip.textFileName())))
            unused.append(clip);
    }
    return unused;
}
} // namespace

void ClipboardService::finalizeDeletion(FileRemoval removal)
{
    m_deletionExpiry.cancel();
    removeImageFiles(unusedImages(m_deletedItems, m_history), removal);
    m_deletedItems.clear();
    m_deletedPins.clear();
    setDeletedCount(0);
}

void ClipboardService::undoDelete()
{
    m_deletionExpiry.cancel();
    const ClipboardHistory before = m_history;
    m_history.restore(m_deletedItems, m_deletedPins);
    if (m_history != before) {
        emit historyChanged();
        m_nextExpiry = nextExpiry();
        scheduleExpiryCheck();
    }
    // Clips the history did not take back (their content was copied again meanwhile): the newer
    // copy keeps its own file, theirs goes.
    removeImageFiles(unusedImages(m_deletedItems, m_history));
    m_deletedItems.clear();
    m_deletedPins.clear();
    setDeletedCount(0);
    scheduleSave();
}

void ClipboardService::togglePin(const QString& id)
{
    if (const auto uuid = JSONCoding::parseUuid(id))
        togglePin(*uuid);
}

void ClipboardService::deleteItem(const QString& id)
{
    if (const auto clip = item(id))
        deleteItem(*clip);
}
