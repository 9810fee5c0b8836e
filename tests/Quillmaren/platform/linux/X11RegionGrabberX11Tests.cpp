#include "TemporaryHome.hpp"
#include "XTestDriver.hpp"
#include "platform/linux/X11RegionGrabber.hpp"
#include "platform/linux/Xcb.hpp"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QRasterWindow>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A window of four known colours, 200 × 200 at (100, 100): red, green / blue, yellow.
class TestPattern final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(0, 0, 100, 100, Qt::red);
        painter.fillRect(100, 0, 100, 100, Qt::green);
        painter.fillRect(0, 100, 100, 100, Qt::blue);
        painter.fillRect(100, 100, 100, 100, Qt::yellow);
    }
};

class RegionGrabberX11 : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(driver.isAvailable());
        pattern.setFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        pattern.setGeometry(100, 100, 200, 200);
        pattern.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pattern));
        pattern.requestUpdate();
        QCoreApplication::processEvents();
        driver.moveTo(900, 900);
        path = home.path() + "/capture.png";
    }

    // Starts a capture and waits until its overlays are on screen.
    void start()
    {
        result.reset();
        grabber.grab(path, [this](bool saved) { result = saved; });
        ASSERT_TRUE(grabber.isCapturing());
        for (QWidget* overlay : grabber.overlays())
            ASSERT_TRUE(QTest::qWaitForWindowExposed(overlay));
    }

    bool finished() { return QTest::qWaitFor([this] { return result.has_value(); }, 10000); }

    QColor at(const QImage& image, int x, int y) const { return QColor(image.pixel(x, y)); }

    TemporaryHome home;
    XTestDriver driver;
    TestPattern pattern;
    X11RegionGrabber grabber;
    QString path;
    std::optional<bool> result;
};

} // namespace

TEST_F(RegionGrabberX11, ADraggedRegionIsSavedAsItWas)
{
    start();
    driver.moveTo(150, 150);
    driver.pressButton(1);
    driver.moveTo(200, 200);
    driver.moveTo(250, 250);
    driver.releaseButton(1);
    ASSERT_TRUE(finished());
    EXPECT_TRUE(*result);
    EXPECT_FALSE(grabber.isCapturing());

    const QImage image(path, "PNG");
    ASSERT_EQ(image.size(), QSize(100, 100));
    EXPECT_EQ(at(image, 10, 10), QColor(Qt::red));
    EXPECT_EQ(at(image, 90, 10), QColor(Qt::green));
    EXPECT_EQ(at(image, 10, 90), QColor(Qt::blue));
    EXPECT_EQ(at(image, 90, 90), QColor(Qt::yellow));
}

TEST_F(RegionGrabberX11, AClickTakesTheWindowUnderThePointer)
{
    start();
    driver.moveTo(130, 270);
    driver.pressButton(1);
    driver.releaseButton(1);
    ASSERT_TRUE(finished());
    EXPECT_TRUE(*result);
    const QImage image(path, "PNG");
    ASSERT_EQ(image.size(), QSize(200, 200));
    EXPECT_EQ(at(image, 5, 5), QColor(Qt::red));
    EXPECT_EQ(at(image, 195, 195), QColor(Qt::yellow));
}

TEST_F(RegionGrabberX11, EscapeOrTheRightButtonCancels)
{
    for (const char* way : {"escape", "right button"}) {
        start();
        if (QByteArray(way) == "escape") {
            ASSERT_TRUE(QTest::qWaitFor([] { return QWidget::keyboardGrabber() != nullptr; }));
            driver.tap({XTestDriver::escape});
        } else {
            driver.moveTo(400, 400);
            driver.pressButton(3);
            driver.releaseButton(3);
        }
        ASSERT_TRUE(finished()) << way;
        EXPECT_FALSE(*result) << way;
        EXPECT_FALSE(QFile::exists(path)) << way;
        EXPECT_FALSE(grabber.isCapturing()) << way;
    }
}

// The capture takes the keyboard (Escape must reach it); as it ends, the window that had the
// keyboard has it again. Without a window manager nothing else would give it back: the focus fell
// to the root window, and what the user typed next was lost.
TEST_F(RegionGrabberX11, TheKeyboardGoesBackToTheWindowThatHadIt)
{
    const std::optional<XcbConnection> x = openXcbConnection();
    ASSERT_TRUE(x);
    xcb_connection_t* c = x->connection;
    const auto focused = [c] {
        XcbReply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        return focus ? focus->focus : xcb_window_t(XCB_NONE);
    };
    const xcb_window_t editor = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, editor, x->root, 600, 600, 300, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(c, editor);
    const auto cleanUp = qScopeGuard([&] {
        xcb_destroy_window(c, editor);
        xcb_disconnect(c);
    });
    for (const char* way : {"escape", "a drag"}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            std::free(xcb_request_check(c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_PARENT, editor, XCB_CURRENT_TIME)));
            return focused() == editor;
        }));
        start();
        ASSERT_TRUE(QTest::qWaitFor([] { return QWidget::keyboardGrabber() != nullptr; }));
        if (QByteArray(way) == "escape") {
            driver.tap({XTestDriver::escape});
        } else {
            driver.moveTo(120, 120);
            driver.pressButton(1);
            driver.moveTo(200, 200);
            driver.releaseButton(1);
        }
        ASSERT_TRUE(finished());
        EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == editor; }, 3000)) << "focus on " << focused();
    }
}

TEST_F(RegionGrabberX11, ASecondCaptureWhileOneRunsFailsAtOnce)
{
    start();
    std::optional<bool> second;
    grabber.grab(home.path() + "/other.png", [&](bool saved) { second = saved; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.has_value(); }));
    EXPECT_FALSE(*second);
    EXPECT_TRUE(grabber.isCapturing());
    driver.pressButton(3);
    driver.releaseButton(3);
    ASSERT_TRUE(finished());
}

TEST_F(RegionGrabberX11, ALinkAtThePathIsReplacedNotWrittenThrough)
{
    const QString elsewhere = home.path() + "/precious.txt";
    QFile file(elsewhere);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    ASSERT_TRUE(QFile::link(elsewhere, path));

    start();
    driver.moveTo(110, 110);
    driver.pressButton(1);
    driver.moveTo(140, 140);
    driver.releaseButton(1);
    ASSERT_TRUE(finished());
    EXPECT_TRUE(*result);
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(QImage(path, "PNG").size(), QSize(30, 30));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep me");
}
