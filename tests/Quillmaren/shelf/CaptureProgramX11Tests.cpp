// The capture hot keys of the real program, run as its own process: a region dragged out with
// XTest over a window of this test ends up as text on the clipboard or as a picture on the shelf.
#include "AccessibleTree.hpp"
#include "app/AppDelegate.hpp"
#include "ChildProcess.hpp"
#include "platform/linux/X11RegionGrabber.hpp"
#include "platform/linux/Xcb.hpp"
#include "ProgramPanel.hpp"
#include "ProgramUnderTest.hpp"
#include "shelf/TrayDrop+DropItem.hpp"
#include "storage/FileStorage.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TwoMonitors.hpp"
#include "XClip.hpp"
#include "XTestDriver.hpp"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRasterWindow>
#include <QScopeGuard>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// Black words on white, 520 × 160 at (80, 700): below and beside where the panel opens.
class WordsWindow final : public QRasterWindow {
public:
    static constexpr QRect frame{80, 700, 520, 160};

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect area(QPoint(), size());
        painter.fillRect(area, Qt::white);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(56);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("HELLO 42"));
    }
};

// A window of one colour: the backdrop under everything, and a window under the panel's. The X
// server fills what is uncovered of it at once, as a window with a background does: a capture taken
// as the panel closes never holds what lay there before this process had its turn to repaint.
class ColourWindow final : public QRasterWindow {
public:
    explicit ColourWindow(QColor colour) : m_colour(colour) {}

    void fillByTheServer()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection())
            return;
        const std::uint32_t pixel = m_colour.rgb() & 0xffffff;
        xcb_change_window_attributes(x11->connection(), static_cast<xcb_window_t>(winId()), XCB_CW_BACK_PIXEL, &pixel);
        xcb_flush(x11->connection());
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), m_colour); }

private:
    QColor m_colour;
};

constexpr QRgb backdropColour = 0xffc0c0c0;
// Where the panel's window spans the top of the screen, right of where the panel opens.
constexpr QRect underThePanel{1500, 300, 300, 150};

// The frame of the highest mapped window stacked above `window` (a child of the root) that covers
// `point`, if any: the test's other windows stack where they like elsewhere.
QRect windowAbove(quint32 window, QPoint point)
{
    const std::optional<XcbConnection> x = openXcbConnection();
    if (!x)
        return {};
    const auto close = qScopeGuard([&] { xcb_disconnect(x->connection); });
    XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(x->connection, xcb_query_tree(x->connection, x->root), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    const auto at = std::find(children, children + count, window);
    for (const xcb_window_t* above = children + count - 1; at != children + count && above > at; --above) {
        XcbReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(x->connection, xcb_get_window_attributes(x->connection, *above), nullptr));
        XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(x->connection, xcb_get_geometry(x->connection, *above), nullptr));
        const QRect frame = geometry ? QRect(geometry->x, geometry->y, geometry->width, geometry->height) : QRect();
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && frame.width() > 1 && frame.contains(point))
            return frame;
    }
    return {};
}

QString clipboardText()
{
    return QString::fromUtf8(XClip::paste());
}

QList<TrayDropItem> shelfItems()
{
    QFile file(FileStorage::configDirectory() + QStringLiteral("/TrayDropItems"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto list = JSONCoding::tryDecodeDocument<TrayDropItemList>(file.readAll());
    return list ? list->items : QList<TrayDropItem>();
}

class CaptureProgramX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(driver.isAvailable());
        // Bottom to top: the backdrop, the words and the window under the panel's, then the
        // program's panel above them all.
        for (auto [window, frame] : {std::pair<QRasterWindow*, QRect>{&backdrop, QGuiApplication::primaryScreen()->geometry()},
                                     {&words, WordsWindow::frame},
                                     {&beneath, underThePanel}}) {
            window->setFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
            window->setGeometry(frame);
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        backdrop.fillByTheServer();
        beneath.fillByTheServer();
        driver.moveTo(1800, 1000); // away from the notch
        ASSERT_TRUE(program.started());
    }

    // Presses Ctrl+Alt+<key> and waits until the selection overlay covers the screen.
    bool startCapture(std::uint32_t key)
    {
        driver.tap({XTestDriver::controlL, XTestDriver::altL, key});
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        return QTest::qWaitFor(
            [&] { return X11RegionGrabber::topLevelWindowAt(WordsWindow::frame.center(), {}) == screen; },
            ChildProcess::patience);
    }

    void drag(QPoint from, QPoint to)
    {
        driver.moveTo(from.x(), from.y());
        driver.pressButton(1);
        driver.moveTo((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        driver.moveTo(to.x(), to.y());
        driver.releaseButton(1);
    }

    // Nothing of a capture is left in the scratch folder.
    static bool scratchIsClean()
    {
        return QDir(App::appTemporaryDirectory()).entryList({QStringLiteral("Capture-*")}, QDir::AllEntries | QDir::Hidden).isEmpty();
    }

    TemporaryHome home;
    XTestDriver driver;
    ColourWindow backdrop{QColor::fromRgb(backdropColour)};
    WordsWindow words;
    ColourWindow beneath{Qt::darkGreen};
    ProgramUnderTest program;
};

} // namespace

TEST_F(CaptureProgramX11, TheTextHotKeyAndADragPutTheWordsOnTheClipboard)
{
    ASSERT_TRUE(startCapture('t'));
    drag(WordsWindow::frame.topLeft() + QPoint(10, 10), WordsWindow::frame.bottomRight() - QPoint(10, 10));
    QString text;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            text = clipboardText();
            return text.contains(QStringLiteral("HELLO 42"));
        },
        ChildProcess::patience))
        << text.toStdString();
    EXPECT_TRUE(QTest::qWaitFor(scratchIsClean, ChildProcess::patience));
    // The program's own copy reaches its clipboard history, which is saved half a second later.
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            QFile file(App::supportDirectory() + QStringLiteral("/Clipboard/history.json"));
            return file.open(QIODevice::ReadOnly) && file.readAll().contains("HELLO 42");
        },
        ChildProcess::patience))
        << "the recognised text is in the history";
}

TEST_F(CaptureProgramX11, TheScreenshotHotKeyAndADragPutAPictureOfThatSizeOnTheShelf)
{
    ASSERT_TRUE(startCapture('s'));
    const QPoint from = WordsWindow::frame.topLeft() + QPoint(20, 30);
    drag(from, from + QPoint(240, 90));
    ASSERT_TRUE(QTest::qWaitFor([] { return shelfItems().size() == 1; }, ChildProcess::patience));
    const TrayDropItem item = shelfItems().first();
    EXPECT_TRUE(item.fileName.startsWith(QStringLiteral("Screenshot "))) << item.fileName.toStdString();
    EXPECT_TRUE(item.fileName.endsWith(QStringLiteral(".png"))) << item.fileName.toStdString();
    const QImage picture(item.storageURL(), "PNG");
    EXPECT_EQ(picture.size(), QSize(240, 90));
    EXPECT_EQ(QColor(picture.pixel(0, 0)), QColor(Qt::white)) << "taken from the window below the overlay";
    EXPECT_TRUE(QTest::qWaitFor(scratchIsClean, ChildProcess::patience));
}

// A click picks the window under the pointer, not the panel's own window, which spans the top of
// the screen though only the panel shows; a drag from corner to corner takes the whole screen.
TEST_F(CaptureProgramX11, AClickTakesTheWindowUnderItAndCornerToCornerTheWholeScreen)
{
    // The panel's window above it (the window system stacks as it likes): only the backdrop below.
    beneath.lower();
    backdrop.lower();
    const QRect panelWindow = AppDelegate::panelFrame(QGuiApplication::primaryScreen()->geometry());
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowAbove(static_cast<quint32>(beneath.winId()), underThePanel.center()) == panelWindow;
    }))
        << "the panel's window is not above the window under it";
    ASSERT_TRUE(startCapture('s'));
    driver.moveTo(underThePanel.center().x(), underThePanel.center().y());
    driver.pressButton(1);
    driver.releaseButton(1);
    ASSERT_TRUE(QTest::qWaitFor([] { return shelfItems().size() == 1; }, ChildProcess::patience));
    const QImage window(shelfItems().first().storageURL(), "PNG");
    EXPECT_EQ(window.size(), underThePanel.size());
    EXPECT_EQ(QColor(window.pixel(5, 5)), QColor(Qt::darkGreen));
    ASSERT_TRUE(QTest::qWaitFor(scratchIsClean, ChildProcess::patience));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_TRUE(startCapture('s'));
    drag(screen.topLeft(), screen.bottomRight());
    ASSERT_TRUE(QTest::qWaitFor([] { return shelfItems().size() == 2; }, ChildProcess::patience));
    EXPECT_EQ(QImage(shelfItems().first().storageURL(), "PNG").size(), screen.size());
}

// A capture asked for while the panel is open closes it first, and the picture holds what lies
// under the panel, never the panel's page.
TEST_F(CaptureProgramX11, ACaptureFromTheOpenPanelHoldsWhatLiesUnderThePanel)
{
    driver.tap({XTestDriver::controlL, XTestDriver::altL, 'n'});
    ASSERT_TRUE(ProgramPanel::waitForItem(program.tree(), AccessibleTree::named(QStringLiteral("Clipboard")),
                                          QStringLiteral("the open panel's tab")));
    ASSERT_TRUE(startCapture('s'));
    // Below the closed notch, where the open panel's page was.
    const int centre = QGuiApplication::primaryScreen()->geometry().center().x();
    drag(QPoint(centre - 250, 60), QPoint(centre + 250, 200));
    ASSERT_TRUE(QTest::qWaitFor([] { return shelfItems().size() == 1; }, ChildProcess::patience));
    const QImage picture = QImage(shelfItems().first().storageURL(), "PNG").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(500, 140));
    int others = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            others += picture.pixel(x, y) != backdropColour ? 1 : 0;
    }
    EXPECT_EQ(others, 0) << "pixels of the panel in the picture";
}


namespace {

// A window of one colour with a one-pixel border of another: a picture that takes a column or a
// row too many or too few shows it at its edges.
class BorderedWindow final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(), size()), Qt::blue);
        painter.fillRect(QRect(QPoint(), size()).adjusted(1, 1, -1, -1), Qt::red);
    }
};

// The program on two monitors of different scales (1 on the left, 1.5 on the right), while this
// test runs at 1: what the test places and points at is in the screens' device pixels, which
// the program's capture must take as they are.
class ScaledCaptureProgramX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(driver.isAvailable());
        ASSERT_TRUE(monitors.ready()) << "xrandr could not make two monitors";
        for (auto [window, frame] : {std::pair<QRasterWindow*, QRect>{&backdrop, QRect(0, 0, 2 * monitors.half(), monitors.height())},
                                     {&onTheLeft, leftWindow()},
                                     {&onTheRight, rightWindow()}}) {
            window->setFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
            window->setGeometry(frame);
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        driver.moveTo(monitors.half() - 20, monitors.height() - 20);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), QStringLiteral("LEFT=1;RIGHT=1.5"));
        program.emplace(QStringList(), environment);
        ASSERT_TRUE(program->started());
    }

    QRect leftWindow() const { return {101, 651, 300, 200}; }
    QRect rightWindow() const { return {monitors.half() + 301, 451, 604, 404}; }

    bool startCapture()
    {
        driver.tap({XTestDriver::controlL, XTestDriver::altL, 's'});
        const QRect right(monitors.half(), 0, monitors.half(), monitors.height());
        return QTest::qWaitFor([&] { return X11RegionGrabber::topLevelWindowAt(rightWindow().center(), {}) == right; },
                               ChildProcess::patience);
    }

    // The picture the capture put on the shelf as its `count`th item.
    QImage shelved(int count)
    {
        if (!QTest::qWaitFor([&] { return shelfItems().size() == count; }, ChildProcess::patience))
            return {};
        return QImage(shelfItems().first().storageURL(), "PNG").convertToFormat(QImage::Format_RGB32);
    }

    TemporaryHome home;
    XTestDriver driver;
    TwoMonitors monitors{TwoMonitors::Display::replaced};
    ColourWindow backdrop{QColor::fromRgb(backdropColour)};
    BorderedWindow onTheLeft;
    BorderedWindow onTheRight;
    std::optional<ProgramUnderTest> program;
};

} // namespace

TEST_F(ScaledCaptureProgramX11, ClicksAndDragsTakeThePixelsUnderThePointerOnEitherMonitor)
{
    const auto bordered = [](const QImage& picture, QSize size) {
        const QColor blue(Qt::blue), red(Qt::red);
        return picture.size() == size && QColor(picture.pixel(0, 0)) == blue
            && QColor(picture.pixel(size.width() - 1, size.height() - 1)) == blue && QColor(picture.pixel(1, 1)) == red
            && QColor(picture.pixel(size.width() - 2, size.height() - 2)) == red;
    };
    struct Case {
        const char* what;
        QRect window;
    };
    int count = 0;
    for (const Case& c : {Case{"a click on the window on the monitor at 1.5", rightWindow()},
                          Case{"a click on the window on the monitor at 1", leftWindow()}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(startCapture());
        driver.moveTo(c.window.center().x(), c.window.center().y());
        driver.pressButton(1);
        driver.releaseButton(1);
        const QImage picture = shelved(++count);
        EXPECT_TRUE(bordered(picture, c.window.size())) << "a picture of " << picture.width() << " × " << picture.height();
    }

    // A drag from the border's first pixel over 300 × 150 pixels, at 1.5, after a turn of the wheel
    // and a middle click (which are no part of the selection).
    ASSERT_TRUE(startCapture());
    const QPoint from = rightWindow().topLeft();
    driver.moveTo(from.x() + 40, from.y() + 40);
    for (const int button : {4, 2}) {
        driver.pressButton(button);
        driver.releaseButton(button);
    }
    driver.moveTo(from.x(), from.y());
    driver.pressButton(1);
    driver.moveTo(from.x() + 150, from.y() + 75);
    driver.moveTo(from.x() + 300, from.y() + 150);
    driver.releaseButton(1);
    const QImage dragged = shelved(++count);
    ASSERT_EQ(dragged.size(), QSize(300, 150));
    EXPECT_EQ(QColor(dragged.pixel(0, 0)), QColor(Qt::blue)) << "the border's corner is the picture's first pixel";
    EXPECT_EQ(QColor(dragged.pixel(1, 1)), QColor(Qt::red));
}
