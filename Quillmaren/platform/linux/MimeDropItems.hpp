#pragma once

#include "platform/DropItemProvider.hpp"

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

class QMimeData;

// Dropped items as X11 drag-and-drop (XDND) hands them over: a list of URLs, and sometimes the
// dragged image itself. A local file URL (no host, or "localhost") yields its file; any other URL
// yields nothing as a location, but the item's data as a file when the drop carried some.
class UrlDropItem final : public DropItemProvider {
public:
    // `data`, when not empty, is offered as a file named `dataName`.
    explicit UrlDropItem(QUrl url, QByteArray data = {}, QString dataName = {});

    void loadFileLocation(const Receiver& receive) override;
    void loadDataFile(const Receiver& receive) override;

private:
    QUrl m_url;
    QByteArray m_data;
    QString m_dataName;
};

namespace MimeDropItems {

using Providers = std::vector<std::shared_ptr<DropItemProvider>>;

// One provider per URL of a drop (QML's drop.urls).
Providers fromUrls(const QList<QUrl>& urls);

// The URLs of a "text/uri-list" document: one a line, in order; empty lines and comments (lines
// starting with '#') are skipped, and a NUL ends a line as a line break does (file managers end
// their lists with one, as C strings).
QList<QUrl> uriList(const QByteArray& document);

// The file a URL names on this machine: a "file" URL with no host, the host "localhost" or this
// machine's own name. None for a name that is not UTF-8, which no text can name.
std::optional<QString> localPath(const QUrl& url);

// The providers of a drop: one per URL; a dragged image travels as PNG data with a lone non-file
// URL, or as the only item when there are no URLs; any other data is one item that yields no file.
Providers fromMimeData(const QMimeData& mime);

} // namespace MimeDropItems
