// The clipboard service against the real X server: copies made by other programs (xclip, a
// second Qt client), our own writes, the application in front, and text recognition.
#include "ChildProcess.hpp"
#include "clipboard/ClipboardService.hpp"
#include "FakeApplicationDirectory.hpp"
#include "FakeFrontmostApplication.hpp"
#include "FakeSyntheticInput.hpp"
#include "FakeTextRecognizer.hpp"
#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "platform/linux/DesktopEntryIndex.hpp"
#include "platform/linux/LinuxDesktopActions.hpp"
#include "platform/linux/TesseractTextRecognizer.hpp"
#include "platform/linux/X11FrontmostApplication.hpp"
#include "platform/linux/X11Pasteboard.hpp"
#include "platform/linux/Xcb.hpp"
#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "XClip.hpp"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>
#include <sys/stat.h>

namespace {

// `picture` saved as `name` (PNG) in `folder`; its bytes, as they are in the file.
QByteArray saved(const QTemporaryDir& folder, const QString& name, const QImage& picture)
{
    if (!picture.save(folder.filePath(name), "png"))
        return {};
    QFile file(folder.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture of one colour saved as `name` (PNG) in `folder`; its bytes, as they are in the file.
QByteArray savedPicture(const QTemporaryDir& folder, const QString& name, QSize size, Qt::GlobalColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return saved(folder, name, picture);
}

// A picture of noise saved as `name` (PNG) in `folder`, hardly smaller than its pixels (120 KB);
// its bytes, as they are in the file.
QByteArray savedNoise(const QTemporaryDir& folder, const QString& name)
{
    QImage picture(200, 200, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            picture.setPixel(x, y, state >> 8);
        }
    }
    return saved(folder, name, picture);
}

// Plays a program that takes the clipboard and quits at once, before anyone asked it for
// anything. It is gone, and the clipboard has no owner, before this process has looked at the
// notice of its loss: the notices wait for the event loop, which does not run meanwhile. True once
// the server has let the clipboard go with it.
bool takeTheClipboardAndQuit()
{
    const auto quitting = openXcbConnection();
    const auto watching = openXcbConnection();
    if (!quitting || !watching)
        return false;
    xcb_connection_t* c = quitting->connection;
    const XcbReply<xcb_intern_atom_reply_t> clipboard(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 9, "CLIPBOARD"), nullptr));
    const xcb_atom_t selection = clipboard ? clipboard->atom : xcb_atom_t(XCB_ATOM_NONE);
    const auto owner = [selection](xcb_connection_t* connection) {
        const XcbReply<xcb_get_selection_owner_reply_t> reply(
            xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
        return reply ? reply->owner : xcb_window_t(XCB_NONE);
    };
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, 0, window, quitting->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      0, nullptr);
    xcb_set_selection_owner(c, window, selection, XCB_CURRENT_TIME);
    const bool took = selection != XCB_ATOM_NONE && owner(c) == window;
    xcb_disconnect(c);
    bool gone = false;
    QElapsedTimer waited;
    waited.start();
    while (took && !gone && waited.elapsed() < ChildProcess::patience) {
        gone = owner(watching->connection) == XCB_NONE;
        if (!gone)
            QThread::msleep(5);
    }
    xcb_disconnect(watching->connection);
    return gone;
}

// The service over the real clipboard; the application in front and the keystrokes are fakes.
class ClipboardX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClipboardService::Options options;
        options.scheduler = &scheduler;
        options.clock = &scheduler;
        options.defaults = &UserDefaults::standard();
        options.imageQueue = std::make_unique<InlineWorkQueue>();
        options.saveQueue = std::make_unique<InlineWorkQueue>();
        service = std::make_unique<ClipboardService>(
            ClipboardService::Facilities{pasteboard, frontmost, keys, recognizer, applications}, std::move(options));
        service->start();
    }

    void TearDown() override
    {
        // Taking the clipboard back ends the xclip processes that still serve it.
        pasteboard.write(PasteboardContent{QStringLiteral("done"), std::nullopt, {}});
    }

    // Runs the event loop until the clipboard has changed since `count` and the service has read
    // the change it was told of (a text is read off the main thread: until it is in); the clock
    // does not move.
    bool tickAfterChangeFrom(qint64 count)
    {
        return toldOfChangeFrom(count)
            && QTest::qWaitFor([&] { return !service->isCapturing(); }, ChildProcess::patience);
    }
    // Runs the event loop until the clipboard has changed since `count` and the service has been
    // told (its read may still be under way).
    bool toldOfChangeFrom(qint64 count)
    {
        if (!QTest::qWaitFor([&] { return pasteboard.changeCount() != count; }, ChildProcess::patience))
            return false;
        QCoreApplication::sendPostedEvents();
        return true;
    }
    bool copyWithXclip(const QStringList& arguments, const QByteArray& input = {})
    {
        const qint64 before = pasteboard.changeCount();
        return XClip::copy(arguments, input) && tickAfterChangeFrom(before);
    }
    // The copy told of, while an earlier one may still be read.
    bool startCopyWithXclip(const QByteArray& input)
    {
        const qint64 before = pasteboard.changeCount();
        return XClip::copy({}, input) && toldOfChangeFrom(before);
    }
    const QList<ClipboardItem>& clips() const { return service->history().items; }

    TemporaryHome home;
    ManualScheduler scheduler;
    X11Pasteboard pasteboard;
    FakeFrontmostApplication frontmost;
    FakeSyntheticInput keys;
    FakeTextRecognizer recognizer;
    FakeApplicationDirectory applications;
    std::unique_ptr<ClipboardService> service;
};

} // namespace

TEST_F(ClipboardX11, TextCopiedByAnotherProgramIsCapturedOnce)
{
    // As xclip offers it by default (UTF8_STRING and friends), and as a bare "text/plain" alone.
    ASSERT_TRUE(copyWithXclip({}, "hello from xclip"));
    ASSERT_EQ(clips().size(), 1);
    EXPECT_EQ(clips()[0].text(), QStringLiteral("hello from xclip"));
    scheduler.advance(ClipboardService::pollInterval * 4);
    EXPECT_EQ(clips().size(), 1);

    ASSERT_TRUE(copyWithXclip({"-t", "text/plain"}, "plain only \xc3\xbcn\xc3\xaf"));
    ASSERT_EQ(clips().size(), 2);
    EXPECT_EQ(clips()[0].text(), QStringLiteral("plain only \u00fcn\u00ef"));

    // A text that begins with U+FEFF keeps it: the clip is the text as it was copied.
    ASSERT_TRUE(copyWithXclip({}, "\xEF\xBB\xBF" "begins with a byte-order mark"));
    ASSERT_EQ(clips().size(), 3);
    EXPECT_EQ(clips()[0].text(), QChar(0xFEFF) + QStringLiteral("begins with a byte-order mark"));
}

// Owners that end what they offer as a C string, with a NUL (a file manager its lists of files,
// some programs their texts): the NUL is no part of the copy. A list of one file used to give
// nothing, a list of two only the first.
TEST_F(ClipboardX11, AClipEndingInANulIsReadWithoutIt)
{
    ASSERT_TRUE(copyWithXclip({"-t", "UTF8_STRING"}, QByteArray("ends in a nul", 14)));
    ASSERT_EQ(clips().size(), 1);
    EXPECT_EQ(clips()[0].text(), QStringLiteral("ends in a nul"));

    const QString a = home.path() + "/a.txt";
    const QString b = home.path() + "/b & c.txt";
    for (const QString& file : {a, b})
        ASSERT_TRUE(TestFiles::write(file, "x"));
    const QByteArray two = QUrl::fromLocalFile(a).toEncoded() + "\r\n" + QUrl::fromLocalFile(b).toEncoded() + '\0';
    ASSERT_TRUE(copyWithXclip({"-t", "text/uri-list"}, QByteArray(two.constData(), two.size() + 1)));
    ASSERT_EQ(clips().size(), 2);
    EXPECT_EQ(clips()[0].filePaths(), (QStringList{a, b}));
}

TEST_F(ClipboardX11, AnImageCopiedAsPNGIsStoredAsAPrivateFile)
{
    QTemporaryDir folder;
    const QByteArray png = savedPicture(folder, QStringLiteral("picture.png"), {64, 48}, Qt::magenta);
    ASSERT_FALSE(png.isEmpty());
    const QString source = folder.filePath(QStringLiteral("picture.png"));

    ASSERT_TRUE(copyWithXclip({"-t", "image/png", "-i", source}));
    ASSERT_EQ(clips().size(), 1);
    EXPECT_EQ(clips()[0].kind(), ClipboardItem::Kind::image);
    const QString stored = service->imagesDirectory() + u'/' + *clips()[0].imageFileName();
    QFile copy(stored);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), png);
    EXPECT_EQ(TestFiles::mode(stored), 0600);
    EXPECT_EQ(TestFiles::mode(service->imagesDirectory()), 0700);
}

TEST_F(ClipboardX11, ACopyWithThePasswordManagerHintIsNotCaptured)
{
    const qint64 before = pasteboard.changeCount();
    ChildProcess manager(QStringLiteral(QUILLMAREN_TEST_CLIENT),
                         {"offer", "text/plain=hunter2", "x-kde-passwordManagerHint=secret"});
    ASSERT_TRUE(manager.waitForLine("ready"));
    ASSERT_TRUE(tickAfterChangeFrom(before));
    EXPECT_TRUE(clips().isEmpty());

    // The same program copying without the hint is recorded.
    const qint64 afterHint = pasteboard.changeCount();
    ChildProcess plain(QStringLiteral(QUILLMAREN_TEST_CLIENT), {"offer", "text/plain=just text"});
    ASSERT_TRUE(plain.waitForLine("ready"));
    ASSERT_TRUE(tickAfterChangeFrom(afterHint));
    ASSERT_EQ(clips().size(), 1);
    EXPECT_EQ(clips()[0].text(), QStringLiteral("just text"));
}

// The panel's pages hold text fields (searches, the quick note), and Qt's fields each ask the
// owner at every change whether they could paste, on the main thread, where a slow or hung owner
// would hold the panel until it answers. With fields of both kinds alive, a copy is looked at
// exactly as often as with none: by the reader alone.
TEST_F(ClipboardX11, TextFieldsAliveLeaveTheOwnerToTheReader)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "Window { width: 200; height: 80; visible: true\n"
                      "  TextInput { width: 200; height: 20; text: 'a field' }\n"
                      "  TextEdit { y: 30; width: 200; height: 40; text: 'a note' } }\n",
                      QUrl(QStringLiteral("file:///tests/Fields.qml")));
    std::unique_ptr<QObject> window;
    // Each owner stays until the next takes over (it ends then): one that went away while it owned
    // the clipboard would change it once more.
    std::vector<std::unique_ptr<ChildProcess>> owners;
    // How often the owner is asked for its types when a copy is read, as told by the owner.
    const auto askedWhenRead = [&](const QString& text) -> qsizetype {
        const qint64 before = pasteboard.changeCount();
        owners.push_back(std::make_unique<ChildProcess>(QStringLiteral(QUILLMAREN_TEST_CLIENT),
                                                        QStringList{"offer", "text/plain=" + text}));
        ChildProcess& owner = *owners.back();
        if (!owner.waitForLine("ready") || !tickAfterChangeFrom(before) || clips().isEmpty()
            || clips()[0].text() != text)
            return -1;
        return owner.lines().count("asked types");
    };
    const qsizetype alone = askedWhenRead(QStringLiteral("no field alive"));
    ASSERT_GT(alone, 0);
    window.reset(component.create());
    ASSERT_TRUE(window) << component.errorString().toStdString();
    EXPECT_EQ(askedWhenRead(QStringLiteral("fields alive")), alone);
    EXPECT_EQ(askedWhenRead(QStringLiteral("fields alive, again")), alone);
}

// A program that is slow to answer (a huge copy, or a hung program) is read while the panel goes
// on: each case's owner answers one request only once the test tells it to, which the test can
// only do while its own main thread is free; the clip comes once it has answered.
TEST_F(ClipboardX11, AnOwnerSlowToAnswerIsReadWhileTheMainThreadGoesOn)
{
    QTemporaryDir folder;
    const QByteArray png = savedPicture(folder, QStringLiteral("slow.png"), {40, 30}, Qt::cyan);
    ASSERT_FALSE(png.isEmpty());
    const QString pngPath = folder.filePath(QStringLiteral("slow.png"));

    const struct {
        const char* label;
        QString held;
        QStringList offered;
        ClipboardItem::Kind kind;
        QString text;
        QStringList files;
    } cases[] = {
        {"its types", "TARGETS", {"text/plain=slow types"}, ClipboardItem::Kind::text, "slow types", {}},
        {"its text", "text/plain", {"text/plain=slow text"}, ClipboardItem::Kind::text, "slow text", {}},
        {"its files", "x-special/gnome-copied-files", {"x-special/gnome-copied-files=copy\nfile:///tmp/slow.txt"},
         ClipboardItem::Kind::file, QString(), {"/tmp/slow.txt"}},
        {"its image", "image/png", {"image/png=@" + pngPath}, ClipboardItem::Kind::image, QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const qsizetype had = clips().size();
        const qint64 before = pasteboard.changeCount();
        ChildProcess owner(QStringLiteral(QUILLMAREN_TEST_CLIENT), QStringList{"offer", "--hold", c.held} + c.offered,
                           {}, false);
        ASSERT_TRUE(owner.waitForLine("ready"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return pasteboard.changeCount() != before; }, ChildProcess::patience));
        // The service hears of the change and starts reading it.
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(owner.waitForLine("holding " + c.held.toUtf8()));
        EXPECT_TRUE(service->isCapturing()) << "still waiting for the answer";
        owner.write("answer\n");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !service->isCapturing(); }, ChildProcess::patience));
        EXPECT_EQ(clips().size(), had + 1) << "the clip comes once the owner has answered";
        if (clips().size() != had + 1)
            continue;
        EXPECT_EQ(clips()[0].kind(), c.kind);
        EXPECT_EQ(clips()[0].text().value_or(QString()), c.text);
        EXPECT_EQ(clips()[0].filePaths(), c.files);
        if (c.kind == ClipboardItem::Kind::image) {
            QFile stored(service->imagesDirectory() + u'/' + clips()[0].imageFileName().value_or(QString()));
            ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
            EXPECT_EQ(stored.readAll(), png);
        }
    }
}

// A change is read from whoever owns the clipboard when its turn comes, perhaps a later program:
// what a later owner holds is recorded only if its own types pass. Here a slow owner keeps the
// reads busy while another program copies an ordinary text and then a password manager its
// password, marked with its hint; the password is never recorded, whether the slow owner answers
// late or never.
TEST_F(ClipboardX11, APasswordCopiedWhileAnEarlierCopyIsReadIsNeverRecorded)
{
    const struct {
        const char* label;
        bool answersLate;
    } cases[] = {
        {"the slow owner answers once the password is copied", true},
        {"the slow owner never answers", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const qint64 before = pasteboard.changeCount();
        ChildProcess slow(QStringLiteral(QUILLMAREN_TEST_CLIENT),
                          {"offer", "--hold", "text/plain", "text/plain=the slow owner's text"}, {}, false);
        ASSERT_TRUE(slow.waitForLine("ready"));
        ASSERT_TRUE(toldOfChangeFrom(before));
        ASSERT_TRUE(slow.waitForLine("holding text/plain"));

        ASSERT_TRUE(startCopyWithXclip("innocent text"));

        const qint64 beforePassword = pasteboard.changeCount();
        ChildProcess manager(QStringLiteral(QUILLMAREN_TEST_CLIENT),
                             {"offer", "text/plain=hunter2", "x-kde-passwordManagerHint=secret"});
        ASSERT_TRUE(manager.waitForLine("ready"));
        ASSERT_TRUE(toldOfChangeFrom(beforePassword));
        if (c.answersLate)
            slow.write("answer\n");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !service->isCapturing(); }, 3 * ChildProcess::patience));
        for (const ClipboardItem& clip : clips())
            EXPECT_NE(clip.text().value_or(QString()).toStdString(), "hunter2");

        // The next copy is recorded.
        ASSERT_TRUE(copyWithXclip({}, QByteArray("after the password, ") + c.label));
        ASSERT_FALSE(clips().isEmpty());
        EXPECT_EQ(clips()[0].text(), QStringLiteral("after the password, ") + QLatin1String(c.label));
        if (!c.answersLate)
            slow.write("answer\n");
    }
}

// A large copy comes in pieces, its owner holding on until each is taken (xclip's way with an
// image of megabytes). Another copy made while the pieces come does not end the transfer: the
// image's owner, done with it and no longer owning the clipboard, quits (it once waited for good),
// and the later copy is captured after the image.
TEST_F(ClipboardX11, AnImageComingInPiecesWhenAnotherCopyIsMadeIsCapturedWhole)
{
    QTemporaryDir folder;
    const QByteArray png = savedNoise(folder, QStringLiteral("pieces.png"));
    ASSERT_GT(png.size(), 100000);
    const qint64 before = pasteboard.changeCount();
    ChildProcess owner(QStringLiteral(QUILLMAREN_TEST_CLIENT),
                       {"pieces", "image/png", folder.filePath(QStringLiteral("pieces.png"))}, {}, false);
    ASSERT_TRUE(owner.waitForLine("ready"));
    ASSERT_TRUE(toldOfChangeFrom(before));
    ASSERT_TRUE(owner.waitForLine("holding piece"));

    // Taken by xclip while the transfer runs; the reader hears of it before the next piece.
    ASSERT_TRUE(startCopyWithXclip("copied while the image came"));
    owner.write("go on\n");

    EXPECT_TRUE(owner.waitForFinished()) << "the image's owner still waits for its pieces to be taken";
    // The later copy is captured. The image, stored off the main thread, lands a moment later and
    // whole; on a slow machine it may still be lost (its change can come too late), but never cut.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clips().isEmpty() && !service->isCapturing(); }, ChildProcess::patience));
    QTest::qWait(500);
    ASSERT_GE(clips().size(), 1);
    EXPECT_EQ(clips()[0].text(), QStringLiteral("copied while the image came"));
    if (clips().size() == 2) {
        EXPECT_EQ(clips()[1].kind(), ClipboardItem::Kind::image);
        QFile stored(service->imagesDirectory() + u'/' + clips()[1].imageFileName().value_or(QString()));
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        EXPECT_EQ(stored.readAll(), png);
    }
}

// A broken owner answers a text or an image with numbers (32-bit items), not bytes: nothing is
// recorded (its bytes once became a text clip of control characters, one of them an end of input
// for the terminal it was pasted into), and the next copy is.
TEST_F(ClipboardX11, AnAnswerOfNumbersWhereBytesWereAskedForIsNoClip)
{
    for (const char* type : {"UTF8_STRING", "image/png"}) {
        SCOPED_TRACE(type);
        const qint64 before = pasteboard.changeCount();
        const qsizetype clipsBefore = clips().size();
        ChildProcess owner(QStringLiteral(QUILLMAREN_TEST_CLIENT), {"numbers", type}, {}, false);
        ASSERT_TRUE(owner.waitForLine("ready"));
        ASSERT_TRUE(tickAfterChangeFrom(before));
        EXPECT_EQ(clips().size(), clipsBefore);
        ASSERT_TRUE(copyWithXclip({}, QByteArray("after the numbers, ") + type));
        ASSERT_EQ(clips().size(), clipsBefore + 1);
        EXPECT_EQ(clips()[0].text(), QString::fromLatin1(QByteArray("after the numbers, ") + type));
        EXPECT_TRUE(owner.waitForFinished());
    }
}

// An owner that trickles its pieces (one a second) when another copy is made: its transfer goes
// on only for a while, and the later copy is captured then (it waited behind the trickle for as
// long as the trickle lasted, half a minute here).
TEST_F(ClipboardX11, AnOwnerTricklingItsPiecesHoldsALaterCopyBackOnlyForAWhile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("trickle.txt"));
    ASSERT_TRUE(TestFiles::write(path, QByteArray(32 * 4096, 'x')));
    const qint64 before = pasteboard.changeCount();
    ChildProcess owner(QStringLiteral(QUILLMAREN_TEST_CLIENT), {"pieces", "--every", "1000", "UTF8_STRING", path}, {},
                       false);
    ASSERT_TRUE(owner.waitForLine("ready"));
    ASSERT_TRUE(toldOfChangeFrom(before));
    QTest::qWait(1500);
    ASSERT_TRUE(service->isCapturing()) << "the trickle is being read";

    ASSERT_TRUE(startCopyWithXclip("copied while another trickled"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clips().isEmpty(); }, ChildProcess::patience))
        << "the later copy still waits for the trickle";
    EXPECT_EQ(clips().first().text(), QStringLiteral("copied while another trickled"));
    EXPECT_EQ(clips().size(), 1) << "the trickle, cut short, is no clip";
}

TEST_F(ClipboardX11, OurOwnWritesAreNeverCaptured)
{
    service->copy(ClipboardItem(QUuid::createUuid(), ClipboardItem::Kind::text, QStringLiteral("ours"), {},
                                std::nullopt, QStringLiteral("h"), Date{}, std::nullopt, std::nullopt));
    const qint64 written = pasteboard.changeCount();
    // Another program reads what we wrote; by the time it has it, the server's notices of our own
    // ownership have reached us too.
    EXPECT_EQ(XClip::paste(), QByteArray("ours"));
    EXPECT_EQ(pasteboard.changeCount(), written);
    scheduler.advance(ClipboardService::pollInterval * 2);
    EXPECT_TRUE(clips().isEmpty());

    ASSERT_TRUE(copyWithXclip({}, "theirs"));
    ASSERT_EQ(clips().size(), 1);
    EXPECT_EQ(clips()[0].text(), QStringLiteral("theirs"));
}

// A program that takes the clipboard from us and quits at once leaves Qt believing the clipboard
// is still ours (it hears of the loss only once the clipboard has no owner). The copies of other
// programs after it are captured all the same, each read off the main thread, and their content
// is never taken for ours: it is not offered to the terminals' middle-button paste.
TEST_F(ClipboardX11, CopiesAfterAProgramTookOurClipAndQuitAtOnceAreCaptured)
{
    ASSERT_TRUE(copyWithXclip({}, "before"));
    ASSERT_EQ(clips().size(), 1);
    // A click on the clip copies it back: the clipboard is ours.
    service->copy(clips()[0]);
    const qint64 ours = pasteboard.changeCount();
    ASSERT_TRUE(takeTheClipboardAndQuit());
    ASSERT_TRUE(tickAfterChangeFrom(ours));
    EXPECT_EQ(clips().size(), 1) << "an empty clipboard is no clip";
    EXPECT_FALSE(pasteboard.copyToPrimarySelection()) << "nothing of ours is on the clipboard";

    const struct {
        const char* label;
        const char* text;
        bool slow; // the owner answers for its types only once the test tells it to
    } copies[] = {
        {"the next copy", "after", false},
        {"a later copy", "and later", false},
        {"a copy whose owner is slow to answer", "slow to answer", true},
    };
    // Each owner stays until the next takes over (it ends then).
    std::vector<std::unique_ptr<ChildProcess>> owners;
    for (const auto& c : copies) {
        SCOPED_TRACE(c.label);
        const qsizetype had = clips().size();
        const qint64 before = pasteboard.changeCount();
        QStringList arguments{"offer"};
        if (c.slow)
            arguments << QStringLiteral("--hold") << QStringLiteral("TARGETS");
        arguments << QStringLiteral("text/plain=") + QLatin1String(c.text);
        owners.push_back(std::make_unique<ChildProcess>(QStringLiteral(QUILLMAREN_TEST_CLIENT), arguments,
                                                        QByteArray(), !c.slow));
        ChildProcess& owner = *owners.back();
        ASSERT_TRUE(owner.waitForLine("ready"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return pasteboard.changeCount() != before; }, ChildProcess::patience))
            << "the change is counted";
        QCoreApplication::sendPostedEvents();
        if (c.slow) {
            ASSERT_TRUE(owner.waitForLine("holding TARGETS"));
            EXPECT_TRUE(service->isCapturing()) << "still waiting for the answer";
            owner.write("answer\n");
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !service->isCapturing(); }, ChildProcess::patience));
        ASSERT_EQ(clips().size(), had + 1);
        EXPECT_EQ(clips()[0].text(), QLatin1String(c.text));
        EXPECT_FALSE(pasteboard.copyToPrimarySelection()) << "the content is the other program's";
    }
}

TEST_F(ClipboardX11, WhatTheProgramItselfCopiesIsCapturedAtOnceAndOnlyOnce)
{
    // The other writers of this program: recognised text and an inserted emoji (through the
    // clipboard as the services share it), the shelf's "Copy" and a text field's or the quick
    // note's copy (through Qt's clipboard directly).
    LinuxDesktopActions desktop;
    const struct {
        const char* label;
        std::function<void()> copy;
        ClipboardItem::Kind kind;
        QString text;
        QStringList files;
    } cases[] = {
        {"recognised text", [&] { pasteboard.write(PasteboardContent{QStringLiteral("HELLO 42"), std::nullopt, {}}); },
         ClipboardItem::Kind::text, QStringLiteral("HELLO 42"), {}},
        {"an emoji", [&] { pasteboard.write(PasteboardContent{QStringLiteral("🎉"), std::nullopt, {}}); },
         ClipboardItem::Kind::text, QStringLiteral("🎉"), {}},
        {"the shelf's Copy", [&] { desktop.copyFiles({QStringLiteral("/tmp/shelf/report.pdf")}); },
         ClipboardItem::Kind::file, QString(), {QStringLiteral("/tmp/shelf/report.pdf")}},
        {"a text field's copy", [] { QGuiApplication::clipboard()->setText(QStringLiteral("from the note")); },
         ClipboardItem::Kind::text, QStringLiteral("from the note"), {}},
    };
    qsizetype expected = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.copy();
        // The clock does not move: only the notice of the change, from the event loop.
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(clips().size(), ++expected);
        EXPECT_EQ(clips()[0].kind(), c.kind);
        if (c.kind == ClipboardItem::Kind::text)
            EXPECT_EQ(clips()[0].text(), c.text);
        else
            EXPECT_EQ(clips()[0].filePaths(), c.files);

        // Late notices of the same change (another program reads it meanwhile) add nothing.
        (void)XClip::paste();
        QCoreApplication::sendPostedEvents();
        scheduler.advance(ClipboardService::pollInterval * 2);
        EXPECT_EQ(clips().size(), expected);
    }

    // A clip the service writes back itself is not recorded a second time.
    service->copy(clips()[2]);
    (void)XClip::paste();
    QCoreApplication::sendPostedEvents();
    scheduler.advance(ClipboardService::pollInterval * 2);
    EXPECT_EQ(clips().size(), expected);
}

TEST_F(ClipboardX11, FilesCopiedByAFileManagerBecomeOneFileClip)
{
    const qint64 before = pasteboard.changeCount();
    ChildProcess manager(QStringLiteral(QUILLMAREN_TEST_CLIENT),
                         {"offer", "x-special/gnome-copied-files=copy\nfile:///tmp/a%20b.txt\nfile:///tmp/c.txt",
                          "text/plain=/tmp/a b.txt"});
    ASSERT_TRUE(manager.waitForLine("ready"));
    ASSERT_TRUE(tickAfterChangeFrom(before));
    ASSERT_EQ(clips().size(), 1);
    EXPECT_EQ(clips()[0].kind(), ClipboardItem::Kind::file);
    EXPECT_EQ(clips()[0].filePaths(), (QStringList{"/tmp/a b.txt", "/tmp/c.txt"}));
}

namespace {
// The test client's editor window once it is in front (it takes the focus when it is shown), or
// nothing.
std::optional<AppProcess> editorInFront(const FrontmostApplication& frontmost, ChildProcess& editor)
{
    if (!editor.waitForLine("ready"))
        return std::nullopt;
    std::optional<AppProcess> front;
    const bool inFront = QTest::qWaitFor([&] {
        front = frontmost.current();
        return front && front->processId == editor.processId();
    }, ChildProcess::patience);
    return inFront ? front : std::nullopt;
}
// A window manager played by a test on a connection of its own: a check window named on the root
// with the hints it supports, and root properties the test sets. The root is shared with the
// tests after this one: the hints go again when it ends, also when an assertion ends the test
// early, and are gone before the connection closes (requests still queued then may be dropped).
class PlayedWindowManager {
public:
    explicit PlayedWindowManager(std::initializer_list<const char*> supported)
    {
        const auto display = openXcbConnection();
        if (!display)
            return;
        c = display->connection;
        root = display->root;
        check = xcb_generate_id(c);
        xcb_create_window(c, 0, check, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0,
                          nullptr);
        QList<xcb_atom_t> hints;
        for (const char* name : supported)
            hints << atom(name);
        setRoot("_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check});
        setRoot("_NET_SUPPORTED", XCB_ATOM_ATOM, hints);
    }
    ~PlayedWindowManager()
    {
        if (!c)
            return;
        for (const xcb_atom_t property : std::as_const(m_set))
            xcb_delete_property(c, root, property);
        xcb_destroy_window(c, check);
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        xcb_disconnect(c);
    }

    xcb_atom_t atom(const char* name) const
    {
        XcbReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    // Sets a root property of 32-bit values, taken away again at the end.
    void setRoot(const char* name, xcb_atom_t type, const QList<std::uint32_t>& values)
    {
        const xcb_atom_t property = atom(name);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, property, type, 32, std::uint32_t(values.size()),
                            values.constData());
        m_set << property;
        xcb_flush(c);
    }

    xcb_connection_t* c = nullptr; // null when the display could not be reached
    xcb_window_t root = 0;
    xcb_window_t check = 0;

private:
    QList<xcb_atom_t> m_set;
};

// The test client's editor started and in front, as the frontmost application tells it.
struct EditorInFront {
    DesktopEntryIndex index{XdgApplications::Options{}};
    std::unique_ptr<X11FrontmostApplication> frontmost = X11FrontmostApplication::create(index);
    ChildProcess editor{QStringLiteral(QUILLMAREN_TEST_CLIENT), {"editor"}};
    std::optional<AppProcess> front = frontmost ? editorInFront(*frontmost, editor) : std::nullopt;
};
} // namespace

TEST(FrontmostApplicationX11, TheFocusedClientIsReportedAndActivationsAreAnnounced)
{
    QTemporaryDir data;
    QDir().mkpath(data.filePath(QStringLiteral("applications")));
    QFile entry(data.filePath(QStringLiteral("applications/org.example.TestClient.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Test Client\nExec=" QUILLMAREN_TEST_CLIENT " editor\n");
    entry.close();
    XdgApplications::Options options;
    options.dataDirectories = {data.path()};
    DesktopEntryIndex index(options);
    ASSERT_TRUE(index.waitUntilScanned(std::chrono::seconds(10)));
    ASSERT_EQ(index.entries().size(), 1); // scanned before the window is looked at
    auto frontmost = X11FrontmostApplication::create(index);
    ASSERT_TRUE(frontmost);

    ChildProcess editor(QStringLiteral(QUILLMAREN_TEST_CLIENT), {"editor"});
    const std::optional<AppProcess> front = editorInFront(*frontmost, editor);
    ASSERT_TRUE(front);
    EXPECT_EQ(front->bundleIdentifier, QStringLiteral("org.example.TestClient")) << "matched by its program";
    EXPECT_TRUE(front->isRegular);
    EXPECT_FALSE(frontmost->isTerminated(*front));

    // Acting as a window manager: the active-window hint changes on the root window, and the
    // change is announced without anyone asking.
    PlayedWindowManager manager({"_NET_ACTIVE_WINDOW"});
    ASSERT_TRUE(manager.c);
    const xcb_window_t check = manager.check;
    manager.setRoot("_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {check});
    // The check window is active first (the editor already was, by its focus): a window of this
    // process, named through the X server.
    QSignalSpy activated(frontmost.get(), &FrontmostApplication::activated);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !activated.isEmpty() && activated.last().at(0).value<AppProcess>().window == check;
    }, ChildProcess::patience));
    EXPECT_EQ(activated.last().at(0).value<AppProcess>().processId, QCoreApplication::applicationPid());
    activated.clear();
    manager.setRoot("_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {static_cast<xcb_window_t>(front->window)});
    ASSERT_TRUE(activated.wait(ChildProcess::patience));
    EXPECT_EQ(activated.last().at(0).value<AppProcess>().processId, editor.processId());
}

// A window manager that keeps desktops may refuse to activate a window on another desktop than
// the one shown (openbox does): the paste's destination, left there while the user moved on, has
// its desktop asked for first, as a pager would; on the desktop shown, or on every desktop, it is
// only activated.
TEST(FrontmostApplicationX11, ActivatingAWindowOnAnotherDesktopAsksForItsDesktopFirst)
{
    EditorInFront running;
    ASSERT_TRUE(running.front);
    const auto editorWindow = static_cast<xcb_window_t>(running.front->window);

    // This test plays a window manager with four desktops, the second shown: it reads the
    // requests sent to the root.
    PlayedWindowManager manager({"_NET_ACTIVE_WINDOW", "_NET_CURRENT_DESKTOP"});
    ASSERT_TRUE(manager.c);
    xcb_connection_t* c = manager.c;
    const xcb_atom_t activeWindow = manager.atom("_NET_ACTIVE_WINDOW");
    const xcb_atom_t currentDesktop = manager.atom("_NET_CURRENT_DESKTOP");
    manager.setRoot("_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL, {1});
    const std::uint32_t requests = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, manager.root, XCB_CW_EVENT_MASK, &requests);
    xcb_flush(c);

    const struct {
        const char* name;
        std::optional<std::uint32_t> desktop; // the destination's _NET_WM_DESKTOP
        QList<std::uint32_t> askedDesktops;
    } cases[] = {
        {"on another desktop", 0, {0}},
        {"on the desktop shown", 1, {}},
        {"on every desktop", ewmhAllDesktops, {}},
        {"no desktop named", std::nullopt, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.desktop)
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, editorWindow, manager.atom("_NET_WM_DESKTOP"),
                                XCB_ATOM_CARDINAL, 32, 1, &*test.desktop);
        else
            xcb_delete_property(c, editorWindow, manager.atom("_NET_WM_DESKTOP"));
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // round trip
        ASSERT_TRUE(running.frontmost->activate(*running.front));
        QList<std::uint32_t> askedDesktops;
        bool activated = false;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
                if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
                    if (message->type == currentDesktop) {
                        EXPECT_FALSE(activated) << "the desktop is asked for before the activation";
                        askedDesktops << message->data.data32[0];
                    } else if (message->type == activeWindow && message->window == editorWindow) {
                        activated = true;
                    }
                }
                std::free(event);
            }
            return activated;
        }, ChildProcess::patience));
        EXPECT_EQ(askedDesktops, test.askedDesktops);
    }
}

// Without a window manager the focus moving between programs is announced, also to and from a
// window that does not name its process (as Tk's, Xaw's and Motif's do not): the X server tells
// which local process made it. A paste then goes where the user was, never to the program before.
TEST(FrontmostApplicationX11, WithoutAWindowManagerFocusMovesAreAnnouncedForEveryLocalProgram)
{
    EditorInFront running;
    ASSERT_TRUE(running.front);
    const auto editorWindow = static_cast<xcb_window_t>(running.front->window);

    // A bare top-level window of this process, with no _NET_WM_PID, takes the focus.
    const auto display = openXcbConnection();
    ASSERT_TRUE(display);
    xcb_connection_t* c = display->connection;
    const xcb_window_t bare = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, bare, display->root, 40, 40, 200, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(c, bare);
    xcb_flush(c);
    QSignalSpy activated(running.frontmost.get(), &FrontmostApplication::activated);
    const auto focus = [c](xcb_window_t window) {
        xcb_generic_error_t* error = nullptr;
        for (int attempt = 0; attempt < 50; ++attempt) { // a window can take the focus once it is viewable
            std::free(error);
            error = xcb_request_check(c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME));
            if (!error)
                return true;
            QTest::qWait(20);
        }
        std::free(error);
        return false;
    };
    ASSERT_TRUE(focus(bare));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !activated.isEmpty(); }, ChildProcess::patience)) << "the move to the bare window";
    EXPECT_EQ(activated.last().at(0).value<AppProcess>().window, bare);
    EXPECT_EQ(activated.last().at(0).value<AppProcess>().processId, QCoreApplication::applicationPid());

    // And back to the editor.
    activated.clear();
    ASSERT_TRUE(focus(editorWindow));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !activated.isEmpty(); }, ChildProcess::patience)) << "the move back";
    EXPECT_EQ(activated.last().at(0).value<AppProcess>().processId, running.editor.processId());
    xcb_destroy_window(c, bare);
    xcb_flush(c);
    xcb_disconnect(c);
}

TEST(TextRecognitionX11, TwoRenderedLinesAreReadInOrder)
{
    QImage page(900, 260, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(48);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(40, 90), QStringLiteral("Quarterly report"));
        painter.drawText(QPoint(40, 190), QStringLiteral("Invoice 4721"));
    }
    const TesseractTextRecognizer recognizer({QStringLiteral("en-US")});
    EXPECT_EQ(recognizer.recognize(page), QStringLiteral("Quarterly report\nInvoice 4721"));

    QImage blank(300, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(recognizer.recognize(blank), QString());
    EXPECT_EQ(recognizer.recognize(QImage()), QString());
}

TEST(TextRecognitionX11, TextInAnotherScriptThanTheInterfacesIsReadWithItsLanguages)
{
    QStringList installed;
    for (const QString& folder : TesseractTextRecognizer::dataFolders()) {
        installed = TesseractTextRecognizer::installedLanguages(folder);
        if (!installed.isEmpty()) {
            if (!QFileInfo::exists(folder + QStringLiteral("/osd.traineddata")))
                GTEST_SKIP() << "tesseract's script detection data (osd) is not installed";
            break;
        }
    }
    // Label-sized and heading-sized text: script detection gets a few words of it wrong (English
    // taken for Cyrillic, Russian for Latin), which must not decide the reading.
    const struct {
        QString text;
        QString font;
        int pixelSize;
        QString needs;
    } cases[] = {
        {"Привет мир, 2026", "DejaVu Sans", 16, "rus"},
        {"Привет мир, 2026", "DejaVu Sans", 32, "rus"},
        {"日本語の文章です", "Droid Sans Fallback", 20, "jpn"},
        {"Grab the text from the screen", "DejaVu Sans", 16, "eng"},
        {"Grab the text from the screen", "DejaVu Sans", 32, "eng"},
        {"Invoice 4721", "DejaVu Sans", 24, "eng"},
    };
    const TesseractTextRecognizer recognizer({QStringLiteral("en-US")});
    int read = 0;
    for (const auto& c : cases) {
        if (!installed.contains(c.needs))
            continue;
        QFont font(c.font);
        font.setPixelSize(c.pixelSize);
        QImage line(QFontMetrics(font).horizontalAdvance(c.text) + 40, c.pixelSize * 2, QImage::Format_RGB32);
        line.fill(Qt::white);
        {
            QPainter painter(&line);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(line.rect(), Qt::AlignCenter, c.text);
        }
        EXPECT_EQ(recognizer.recognize(line), c.text) << c.pixelSize << " px";
        ++read;
    }
    if (read < int(std::size(cases)))
        GTEST_SKIP() << "read " << read << " of the lines; the others need tesseract data that is not installed";
}
