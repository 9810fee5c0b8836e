#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DropItemProvider;
class QMimeData;

// What the desktop does with the user's files on our behalf: open one with its default
// application, show it in the file manager, put files on the clipboard the way a file manager
// copies them, read the items of a drop, and describe files dragged out to other programs.
// Paths are absolute; they reach other programs as file URLs, never through a shell.
// Main thread only; nothing here waits for the other program.
class DesktopActions {
public:
    using Providers = std::vector<std::shared_ptr<DropItemProvider>>;
    // Makes the file a drag hands over, when a receiver asks for it; nothing on failure.
    using Export = std::function<std::optional<QString>()>;

    virtual ~DesktopActions() = default;

    // Opens the file with the desktop's default application for it. Failures are not reported.
    virtual void open(const QString& path) = 0;
    // Shows the file selected in the file manager; where none answers, opens its folder.
    virtual void showInFileManager(const QString& path) = 0;
    // Replaces the clipboard with these files, as a file manager's "Copy" does.
    virtual void copyFiles(const QStringList& paths) = 0;
    // The items of a drop: its files and folders, or the data dragged (an image) as a file.
    virtual Providers droppedItems(const QMimeData& drop) = 0;
    // The data of a drag that carries one file to other programs; `exportFile` runs once, when
    // the first receiver asks for the file. The drag owns the result.
    virtual QMimeData* dragData(Export exportFile) = 0;
};
