#pragma once

#include <QList>
#include <QMimeType>
#include <QMutex>
#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QString>

#include <functional>
#include <memory>

class AppCatalog;
class ClipboardService;
class QQmlEngine;

// The pictures of the clipboard page's rows, as "image://clipboard/…" sources:
//   thumbnail/<clip id>   an image clip's thumbnail, made on the clipboard service's image queue;
//   file/<hex path>       the icon of the file's type from the desktop's icon theme;
//   app/<hex identifier>  the icon of the application a clip was copied from.
// A source without a picture (no thumbnail, no icon for the type, an application that is not
// installed) loads as a single clear pixel (`isPicture` false), and the row keeps its symbol. Nothing is drawn on the main thread but
// the theme's icons: thumbnails are decoded on the service's queue, and a file's type is read on
// a queue of the provider's own, since reading it may look into the file: a file on a mount that
// hangs holds back the icons of other files only, never the engine's image thread, and the
// program's end leaves such a reading behind (WorkQueue::leaveAtTheEnd).
class ClipImageProvider final : public QQuickAsyncImageProvider {
public:
    static constexpr const char* name = "clipboard";
    // Sides in pixels: file icons of 34 points and application icons of 12, twice as sharp.
    static constexpr int fileIconSide = 68;
    static constexpr int appIconSide = 24;

    // The provider of `engine`, added to it on first use (the engine owns it). Main thread.
    static ClipImageProvider& of(QQmlEngine& engine);

    // How a file's type is read; the default asks the MIME database, which may look into the file.
    using TypeOfFile = std::function<QMimeType(const QString& path)>;

    explicit ClipImageProvider(TypeOfFile typeOfFile = {});
    ~ClipImageProvider() override;

    static QString thumbnailSource(const QString& clipId);
    static QString fileIconSource(const QString& path);
    static QString appIconSource(const QString& identifier);

    // Where thumbnails and application icons come from; several pages may share one engine.
    // Main thread.
    void addClipboard(ClipboardService* clipboard);
    void addApps(AppCatalog* apps);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    // Shared with the work in flight, which may outlive the provider.
    struct Sources;

private:
    std::shared_ptr<Sources> m_sources;
};
