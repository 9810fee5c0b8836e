#pragma once

#include "Date.hpp"
#include "JSONCoding.hpp"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// One file on the shelf (`TrayDrop::DropItem`): who it is, the name and size of the file that
// was added, when it was copied and a small preview picture. Everything the shelf does with the
// file works on its private copy, supportDirectory()/"CopiedItems"/<ID>/<fileName>, never on the
// file the user dropped.
//
// A value: immutable once made, equal and hashed over all five fields, free to cross threads.
// Making an item copies the file and exporting copies it again, so both block: never on the main
// thread. removeFiles runs on the shelf's cleanup queue.
//
// Stored form (one object of the "TrayDropItems" list): "id" (upper-case UUID), "fileName",
// "size" (bytes), "copiedDate" (seconds since 2001-01-01 UTC), "workspacePreviewImageData" (PNG
// as Base64, "" when there is none). All five are required; a file name that is not one plain
// path component ("", ".", "..", anything with "/" or NUL) fails the decoding, since it could
// lead the shelf's deletions and exports out of the item's own folder.
struct TrayDropItem {
    QUuid id;
    QString fileName;
    qint64 size = 0;
    Date copiedDate;
    QByteArray workspacePreviewImageData;

    // supportDirectory()/"CopiedItems": the shelf's copies, one folder per item. Created by the
    // first copy and never removed by the shelf.
    static QString copiedItemsDirectory();
    // copiedItemsDirectory()/<ID>: the item's own folder.
    QString folder() const;
    // folder()/<fileName>: the copy, computed from the current support folder every time.
    QString storageURL() const;
    // copiedItemsDirectory()/<ID>.png: the preview picture as the shelf list stores it, beside
    // the item's folder (never inside it, where it could meet the copy's own name).
    QString previewFile() const;

    // One path component a copy may be named by.
    static bool isUsableFileName(const QString& name);
    // The copy really lies inside the item's own folder: a usable name, an identifier, and
    // neither the folder nor the copy a link that resolves elsewhere. Deleting, opening,
    // revealing and exporting check it first.
    bool isInsideOwnFolder() const;

    // Makes an item for `file` (a file or a folder), taken `now`: the preview of an image comes
    // from the file itself, before it is copied into the item's new folder. On failure nothing is
    // left behind, and `error` (when given) describes it. Runs off the main thread.
    static std::optional<TrayDropItem> create(const QString& file, Date now, QString* error = nullptr);
    // Gives an item without a picture its file type's icon (from the desktop's theme). Main thread.
    void addTypeIcon();

    // The expiry rule: a copy that is gone has expired; an interval that is not above 0 (or not
    // a number) expires everything; otherwise an age above the interval has expired, an age
    // equal to it not yet, and an infinite interval never expires by age.
    static bool expired(bool copyExists, double keepInterval, double age);
    // The rule for this item's copy at `now`.
    bool shouldClean(double keepInterval, Date now) const;

    // Deletes the copy and the preview file, then every folder the copy leaves empty on the way up
    // (hidden entries count as content), stopping at "CopiedItems" and at the support folder.
    // Reports nothing; an item whose copy is not inside its own folder is left alone.
    void removeFiles() const;

    // Copies the copy into a fresh folder named by a new UUID directly inside the scratch folder
    // and returns that file, for a drag out of the panel. Every call makes a new folder; a copy
    // that fails takes its folder with it.
    std::optional<QString> exportCopy(QString* error = nullptr) const;
    // Deletes an export made by exportCopy together with its folder. Anything that is not such an
    // export (a file outside a folder of its own directly inside the scratch folder) is left alone.
    static void removeExport(const QString& exported);

    JSONCoding::Json toJson() const;
    static TrayDropItem fromJson(const JSONCoding::Json& json);

    friend bool operator==(const TrayDropItem&, const TrayDropItem&) = default;
};

size_t qHash(const TrayDropItem& item, size_t seed = 0) noexcept;

// The shelf's items in order, front first, as "TrayDropItems" stores them: an array of items.
// Like the ordered set the shelf keeps, the list admits no two equal items: such an array does
// not decode.
//
// The list keeps its items' previews out of the document: each item's picture lies in its
// preview file (TrayDropItem::previewFile, written by the encoding when it is not there yet) and
// the document holds "" for it, so the list stays a few hundred bytes an item and a shelf of any
// length fits the store's cap. Decoding takes a picture from the file where the document holds
// none; a document that still holds pictures inline (an older list) reads as it is.
struct TrayDropItemList {
    QList<TrayDropItem> items;

    // The cap of "TrayDropItems": some 90,000 items without their pictures.
    static constexpr qint64 storeLimit = 16 << 20;
    // The largest preview file read back (a preview is a small PNG of at most 128 by 128).
    static constexpr qint64 previewLimit = 4 << 20;

    JSONCoding::Json toJson() const;
    static TrayDropItemList fromJson(const JSONCoding::Json& json);

    friend bool operator==(const TrayDropItemList&, const TrayDropItemList&) = default;
};
