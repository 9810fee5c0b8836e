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

// A window of one colour: the backdrop under everything, and a window under the panel's.
class ColourWindow final : public QRasterWindow {
public:
    explicit ColourWindow(QColor colour) : m_colour(colour) {}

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

