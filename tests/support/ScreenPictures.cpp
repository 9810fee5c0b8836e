#include "ScreenPictures.hpp"

#include <QDir>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

namespace ScreenPictures {

QImage screen()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    QImage image;
    if (!xcb_connection_has_error(connection)) {
        const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root->root, 0, 0, root->width_in_pixels,
                          root->height_in_pixels, ~0u),
            nullptr);
        if (reply && reply->depth == 24 && xcb_get_image_data_length(reply) == root->width_in_pixels * root->height_in_pixels * 4) {
            image = QImage(xcb_get_image_data(reply), root->width_in_pixels, root->height_in_pixels, QImage::Format_RGB32)
                        .copy();
        }
        std::free(reply);
    }
    xcb_disconnect(connection);
    return image;
}

bool showsSomething(const QImage& image)
{
    const QRgb first = image.isNull() ? 0 : image.pixel(0, 0) & 0xffffff;
    for (int y = 0; y < image.height(); y += 4) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 2) {
            if ((line[x] & 0xffffff) != first)
                return true;
        }
    }
    return false;
}

QImage settled(int patience)
{
    QImage previous;
    int unchanged = 0;
    // Past the patience the last picture is kept as it is.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const QImage now = screen();
            unchanged = now == previous && showsSomething(now) ? unchanged + 1 : 0;
            previous = now;
            return unchanged >= 10;
        },
        patience));
    return previous;
}

namespace {
void save(const QImage& picture, const QString& folder, const QString& name)
{
    QDir().mkpath(folder);
    picture.save(folder + QStringLiteral("/x11-") + name + QStringLiteral(".png"));
}
} // namespace

void keep(const QString& folder, const QString& name, int patience)
{
    save(settled(patience), folder, name);
}

void keepAsIs(const QString& folder, const QString& name)
{
    save(screen(), folder, name);
}

} // namespace ScreenPictures
