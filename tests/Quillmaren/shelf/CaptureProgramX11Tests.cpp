// The capture hot keys of the real program, run as its own process: a region dragged out with
// XTest over a window of this test ends up as text on the clipboard or as a picture on the shelf.
#include "ChildProcess.hpp"
#include "platform/linux/X11RegionGrabber.hpp"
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
#include <QScreen>

#include <gtest/gtest.h>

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
        words.setFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        words.setGeometry(WordsWindow::frame);
        words.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&words));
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
    WordsWindow words;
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
