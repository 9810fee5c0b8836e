#pragma once

#include "Clock.hpp"
#include "ClipboardItem.hpp"
#include "JSONCoding.hpp"

#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>

// The clipboard history: clips newest first, a limit on unpinned clips and the pinned content.
// A plain value; the operations that drop clips hand them back, in list order, so the owner can
// delete the image files that belong to them. The history never touches files.
struct ClipboardHistory {
    // Index 0 is the top.
    QList<ClipboardItem> items;
    // The most unpinned clips kept; pinned clips do not count. 0 or less keeps none.
    std::int64_t limit = 0;
    // Content hashes of the pinned clips. Absent and present-but-empty are different values.
    std::optional<QSet<QString>> pinnedHashes;

    ClipboardHistory() = default;
    ClipboardHistory(QList<ClipboardItem> items, std::int64_t limit);
    ClipboardHistory(QList<ClipboardItem> items, std::int64_t limit, std::optional<QSet<QString>> pinnedHashes);

    // Puts the clip on top, replacing the clip with the same content. Returns the replaced clip
    // when its image file differs from the new one's, then whatever the limit evicts.
    QList<ClipboardItem> add(ClipboardItem clip);

    // Drops the unpinned clips beyond the limit (the oldest in list order) and returns them.
    QList<ClipboardItem> enforceLimit();

    // Takes out the clip with this identifier and unpins its content.
    std::optional<ClipboardItem> remove(const QUuid& id);

    // Undo of a deletion: takes back the clips whose content is not here any more, sorts the list
    // by copy time (latest first, stable) and adds the pins. The limit is not enforced.
    void restore(const QList<ClipboardItem>& clips, const QSet<QString>& pinned);

    bool isPinned(const ClipboardItem& clip) const;

    // Pins the clip in place, or unpins it and moves it to the top (a secret's copy time restarts
    // at `clock`'s now, so its expiry starts over). Returns what the limit evicts.
    QList<ClipboardItem> togglePin(const ClipboardItem& clip, const Clock& clock = Clock::system());

    // Keeps only the pinned clips; returns the others.
    QList<ClipboardItem> removeUnpinned();
    // Removes every clip and every pin; returns the clips.
    QList<ClipboardItem> removeAll();

    void setOCRText(const QString& text, const QUuid& forId);

    // The unpinned text clips holding a secret that were copied strictly before the cutoff.
    QList<ClipboardItem> expiredSecrets(Date before) const;

    // What the clipboard page lists: pinned clips first, then the others, each group in list
    // order, narrowed by kind, by pinning and by a case-insensitive search (under `locale`, the
    // system's unless one is given) of the clip's text, recognised text and file paths. The text of
    // a secret is never searched.
    QList<ClipboardItem> filtered(std::optional<ClipboardItem::Kind> kind, const QString& query, bool pinnedOnly,
                                  const QLocale& locale = QLocale::system()) const;

    JSONCoding::Json toJson() const;
    static ClipboardHistory fromJson(const JSONCoding::Json& json);
    // The same form written and read without the tree: a full history is megabytes of text.
    void write(JSONCoding::Writer& writer) const;
    static ClipboardHistory read(JSONCoding::Reader& reader);

    friend bool operator==(const ClipboardHistory&, const ClipboardHistory&) = default;

private:
    bool isPinnedHash(const QString& hash) const { return pinnedHashes && pinnedHashes->contains(hash); }
};
