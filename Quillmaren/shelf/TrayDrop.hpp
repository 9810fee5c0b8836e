#pragma once

#include <QObject>

// The process-wide shelf. For now only what the program start and quit need: the shared instance,
// the housekeeping call that drops expired items and the quit's purge of deleted items. It holds no items yet, so there is nothing to drop;
// the shelf's own model takes this place.
class TrayDrop final : public QObject {
    Q_OBJECT

public:
    // Created on first use.
    static TrayDrop& shared();

    // Removes from the item list every item whose copy is gone, every item older than the keep
    // interval, and every item when the interval is 0 or less. Deletes no files.
    void cleanExpired();

    // Ends the undoable deletion: removed items are gone for good and their copies are queued for
    // deletion on the shelf's cleanup queue.
    void purgeDeleted();
    // Returns once every deletion queued on the cleanup queue so far has run.
    void waitForCleanup();

private:
    TrayDrop() = default;
};
