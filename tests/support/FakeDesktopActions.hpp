#pragma once

#include "FakeDropItem.hpp"
#include "platform/DesktopActions.hpp"

#include <QMimeData>
#include <QStringList>
#include <QUrl>

// Desktop actions that record what they were asked (each call as "open <path>", "show <path>",
// "copy <path> <path>..."). A drop yields one item per local file URL; a drag carries the file
// its export makes, asked for at once.
class FakeDesktopActions final : public DesktopActions {
public:
    QStringList calls;
    // How often a drag asked for its file.
    int exports = 0;

    void open(const QString& path) override { calls << QStringLiteral("open ") + path; }
    void showInFileManager(const QString& path) override { calls << QStringLiteral("show ") + path; }
    void copyFiles(const QStringList& paths) override { calls << QStringLiteral("copy ") + paths.join(QLatin1Char(' ')); }
    Providers droppedItems(const QMimeData& drop) override
    {
        Providers providers;
        for (const QUrl& url : drop.urls())
            providers.push_back(std::make_shared<FakeDropItem>(url.isLocalFile() ? std::optional(url.toLocalFile()) : std::nullopt));
        return providers;
    }
    QMimeData* dragData(Export exportFile) override
    {
        auto* mime = new QMimeData;
        ++exports;
        if (const auto file = exportFile())
            mime->setUrls({QUrl::fromLocalFile(*file)});
        return mime;
    }
};
