#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

class QPainterPath;

namespace App {

// The image as PNG, or nothing for an empty image or a failed encoding.
std::optional<QByteArray> pngData(const QImage& image);

// A picture of the file at most 128 × 128: the image itself for a readable image file, else the
// desktop's cached thumbnail (freedesktop thumbnail cache) when it is fresh, else the file type's
// icon. Never empty. Main thread only (icons come from the desktop's theme and style).
QImage fileThumbnail(const QString& path);

// The first two of the above: the image itself or the cached thumbnail; empty when there is
// neither. Safe on any thread.
QImage imageThumbnail(const QString& path);

// The file type's icon from the desktop's theme, at most 128 × 128. Main thread only.
QImage fileIcon(const QString& path);

// How much of each pixel of a plane of `size` the antialiased `path` (moved by `offset`)
// covers, 0 to 1, row by row: the plane that `gaussianBlurred` blurs.
std::vector<float> coveragePlane(const QPainterPath& path, QSize size, QPointF offset = {});

// A plane of `width` × `height` coverage values (row by row) blurred by a Gaussian of
// `deviation` cut off `reach` values from its centre, along rows and then columns; what lies
// beyond the plane's edges counts as 0.
std::vector<float> gaussianBlurred(const std::vector<float>& plane, int width, int height, int reach, double deviation);

} // namespace App
