#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QString>

class QIcon;
class QQmlEngine;

// Application icons for the views, as "image://appicons/…" sources. The desktop's icon theme
// belongs to the main thread, so icons are drawn into images there (`source`) and kept; the
// engine may ask for them from its image-loading thread, which only reads what is kept.
class AppIconProvider final : public QQuickImageProvider {
public:
    static constexpr const char* name = "appicons";
    // The side in pixels of a kept image: sharp at 20 points on a display of twice the density.
    static constexpr int side = 64;

    AppIconProvider();

    // The provider of `engine`, added to it on first use (the engine owns it).
    static AppIconProvider& of(QQmlEngine& engine);

    // The source that shows `icon` for the application `appId`; drawn the first time only. Empty
    // for a null icon. Main thread.
    QString source(const QString& appId, const QIcon& icon);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QMutex m_mutex;
    QHash<QString, QImage> m_images; // by source id
};
