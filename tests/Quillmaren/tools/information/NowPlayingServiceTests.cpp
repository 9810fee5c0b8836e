// The now-playing service against fake adapters: small scripts written by each test, run as the
// service's real child processes. Time is virtual (a manual scheduler is the service's clock), so
// the length of a run is whatever the test lets pass before the adapter's exit is handled.
#include "FakeInstalledApplications.hpp"
#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "tools/information/NowPlayingService.hpp"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int patience = 10000;

// A record of the adapter's stream with the given payload.
QByteArray record(const QByteArray& payload, bool diff = false)
{
    return R"({"type":"data","diff":)" + QByteArray(diff ? "true" : "false") + R"(,"payload":)" + payload + "}";
}

QByteArray track(const char* title)
{
    return record(R"({"bundleIdentifier":"vlc","title":")" + QByteArray(title) + R"(","playing":true})");
}

QByteArray pngBase64(QColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64();
}

// The service with its input open to the test.
class FedService : public NowPlayingService {
public:
    using NowPlayingService::NowPlayingService;
    using NowPlayingService::ingest;
};

// A service without an adapter whose lines and covers are read on `queue`.
NowPlayingService::Settings fedSettings(WorkQueue& queue, InstalledApplications* applications = nullptr)
{
    return NowPlayingService::Settings{QString(), nullptr, nullptr, applications, &queue, &queue};
}

class NowPlayingServiceTest : public ::testing::Test {
protected:
    // Writes an executable fake adapter whose body is `script` (sh); "$LOG" in it names a file
    // the test reads.
    QString adapter(const QString& script)
    {
        const QString path = folder.filePath(QStringLiteral("adapter%1").arg(++adapters));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nLOG='" + log().toUtf8() + "'\n" + script.toUtf8() + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // A fake adapter that notes its launch and ends only when the test releases it, so that the
    // test decides how long (in virtual time) each run lasts.
    QString gatedAdapter()
    {
        const QString gate = folder.filePath(QStringLiteral("gate"));
        EXPECT_EQ(::mkfifo(QFile::encodeName(gate).constData(), 0600), 0);
        return adapter(QStringLiteral("echo launch >> \"$LOG\"\nread line < '%1'\nexit 0").arg(gate));
    }

    // Lets the running gated adapter end, once it waits at its gate.
    void releaseAdapter()
    {
        const QByteArray gate = QFile::encodeName(folder.filePath(QStringLiteral("gate")));
        int writer = -1;
        // Opening without blocking fails until the adapter holds the other end.
        ASSERT_TRUE(waitFor([&] { return (writer = ::open(gate.constData(), O_WRONLY | O_NONBLOCK)) >= 0; }));
        ASSERT_EQ(::write(writer, "\n", 1), 1);
        ::close(writer);
    }

    QString log() const { return folder.filePath(QStringLiteral("log")); }

    QStringList logLines() const
    {
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    std::unique_ptr<FedService> makeService(const QString& program)
    {
        NowPlayingService::Settings settings;
        settings.adapter = program;
        settings.scheduler = &scheduler;
        settings.clock = &scheduler;
        settings.applications = &applications;
        settings.recordQueue = &queue;
        settings.artworkQueue = &queue;
        return std::make_unique<FedService>(settings);
    }

    bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, patience); }

    QTemporaryDir folder;
    int adapters = 0;
    ManualScheduler scheduler;
    InlineWorkQueue queue;
    FakeInstalledApplications applications;
};

} // namespace

TEST_F(NowPlayingServiceTest, StreamsRecordsFromTheAdapter)
{
    const QString script = QStringLiteral("echo \"$@\" >> \"$LOG\"\n"
                                          "printf '%s\\n\\n%s\\n' '") + QString::fromUtf8(track("One"))
        + QStringLiteral("' '") + QString::fromUtf8(record(R"({"album":"Live"})", true))
        + QStringLiteral("'\nexec sleep 1000");
    auto service = makeService(adapter(script));
    EXPECT_EQ(service->status(), NowPlayingService::Status::starting);
    EXPECT_FALSE(service->isRunning());

    service->start();
    service->start(); // already wanted: nothing more
    EXPECT_TRUE(service->isRunning());
    ASSERT_TRUE(waitFor([&] { return service->track() && service->track()->album; }));
    EXPECT_EQ(service->track()->title, "One");
    EXPECT_EQ(service->track()->album, QString("Live"));
    EXPECT_EQ(service->status(), NowPlayingService::Status::running);
    EXPECT_EQ(logLines(), QStringList{"stream --micros"});

    // Stopping clears the track but not the status; starting again launches a new adapter.
    QSignalSpy trackChanges(service.get(), &NowPlayingService::trackChanged);
    service->stop();
    EXPECT_FALSE(service->track());
    EXPECT_EQ(trackChanges.count(), 1);
    EXPECT_EQ(service->status(), NowPlayingService::Status::running);
    service->start();
    EXPECT_EQ(service->status(), NowPlayingService::Status::starting);
    ASSERT_TRUE(waitFor([&] { return service->track().has_value(); }));
    EXPECT_EQ(logLines().size(), 2);
}

TEST_F(NowPlayingServiceTest, ARecordSplitAcrossTwoWritesIsAppliedWhenItsLineEnds)
{
    const QString fifo = folder.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto service = makeService(adapter(QStringLiteral("exec cat '%1'").arg(fifo)));
    service->start();
    int writer = -1; // meets the adapter's cat once it reads
    ASSERT_TRUE(waitFor([&] { return (writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK)) >= 0; }));

    const QByteArray line = track("Split") + "\n";
    const QByteArray head = line.first(20), tail = line.sliced(20);
    ASSERT_EQ(::write(writer, head.constData(), size_t(head.size())), head.size());
    ASSERT_TRUE(waitFor([&] { return service->bufferedBytes() == head.size(); }));
    EXPECT_FALSE(service->track());
    ASSERT_EQ(::write(writer, tail.constData(), size_t(tail.size())), tail.size());
    ASSERT_TRUE(waitFor([&] { return service->track().has_value(); }));
    EXPECT_EQ(service->track()->title, "Split");
    EXPECT_EQ(service->bufferedBytes(), 0);
    ::close(writer);
}

TEST_F(NowPlayingServiceTest, ThreeQuickExitsInARowGiveUp)
{
    auto service = makeService(gatedAdapter());
    service->start(); // launch 1 at 0 s

    for (int launch = 1; launch <= 3; ++launch) {
        SCOPED_TRACE(launch);
        ASSERT_TRUE(waitFor([&] { return logLines().size() == launch; }));
        // The adapter ends 0.1 s after its launch.
        scheduler.advance(0.1);
        releaseAdapter();
        ASSERT_TRUE(waitFor([&] {
            return scheduler.pendingCount() == 1 || service->status() == NowPlayingService::Status::unavailable;
        }));
        if (launch == 3)
            break;
        // The restart comes 1 s after the exit: launches at 1.1 s and 2.2 s.
        scheduler.advance(0.99);
        EXPECT_EQ(scheduler.pendingCount(), 1);
        scheduler.advance(0.01);
        EXPECT_EQ(scheduler.pendingCount(), 0);
    }
    EXPECT_EQ(service->status(), NowPlayingService::Status::unavailable);
    EXPECT_EQ(scheduler.pendingCount(), 0);
    scheduler.advance(60);
    QCoreApplication::processEvents();
    EXPECT_EQ(logLines().size(), 3);

    // Given up, a start does nothing; a stop and a start try again.
    service->start();
    EXPECT_EQ(logLines().size(), 3);
    service->stop();
    service->start();
    ASSERT_TRUE(waitFor([&] { return logLines().size() == 4; }));
    EXPECT_TRUE(waitFor([&] { return service->status() == NowPlayingService::Status::running; }));
    service->stop(); // ends the adapter waiting at its gate
}

TEST_F(NowPlayingServiceTest, ALongRunRestartsAfterASecondAndResetsTheQuickExits)
{
    auto service = makeService(gatedAdapter());
    // Two quick exits, then a run of 3 s, then two quick exits again: never given up.
    const double lengths[] = {1, 2.9, 3.0, 0.5, 0.5};
    service->start();
    int launches = 1;
    for (double length : lengths) {
        SCOPED_TRACE(length);
        ASSERT_TRUE(waitFor([&] { return logLines().size() == launches; }));
        scheduler.advance(length);
        releaseAdapter();
        ASSERT_TRUE(waitFor([&] { return scheduler.pendingCount() == 1; }));
        EXPECT_EQ(service->status(), NowPlayingService::Status::running);
        scheduler.advance(NowPlayingService::restartDelay);
        ++launches;
    }
    ASSERT_TRUE(waitFor([&] { return logLines().size() == launches; }));
    service->stop(); // ends the adapter waiting at its gate
}

TEST_F(NowPlayingServiceTest, AStopDuringTheRestartWaitLaunchesNothing)
{
    auto service = makeService(gatedAdapter());
    service->start();
    ASSERT_TRUE(waitFor([&] { return logLines().size() == 1; }));
    scheduler.advance(5);
    releaseAdapter();
    ASSERT_TRUE(waitFor([&] { return scheduler.pendingCount() == 1; }));
    service->stop();
    EXPECT_EQ(scheduler.pendingCount(), 0);
    scheduler.advance(10);
    QCoreApplication::processEvents();
    EXPECT_EQ(logLines().size(), 1);
}

TEST_F(NowPlayingServiceTest, StopEndsTheAdapterAndDropsWhatItStillSays)
{
    // The adapter reports its process id; on the request to end it says one more thing.
    const QString late = QString::fromUtf8(track("Late"));
    auto service = makeService(adapter(QStringLiteral("echo $$ >> \"$LOG\"\n"
                                                      "LATE='%1'\n"
                                                      "trap 'echo \"$LATE\"; exit 0' TERM\n"
                                                      "echo '%2'\n"
                                                      "while :; do sleep 0.05; done")
                                           .arg(late, QString::fromUtf8(track("Early")))));
    service->start();
    ASSERT_TRUE(waitFor([&] { return service->track().has_value(); }));
    const pid_t pid = logLines().value(0).toInt();
    ASSERT_GT(pid, 0);
    service->stop();
    ASSERT_TRUE(waitFor([&] { return ::kill(pid, 0) != 0; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(service->track());
    EXPECT_EQ(scheduler.pendingCount(), 0) << "its exit is not seen: no restart";
}

TEST_F(NowPlayingServiceTest, AnAdapterThatIgnoresTheRequestToEndIsKilledAfterTheGrace)
{
    auto service = makeService(adapter(QStringLiteral("trap '' TERM\necho $$ >> \"$LOG\"\nexec sleep 1000")));
    service->start();
    ASSERT_TRUE(waitFor([&] { return !logLines().isEmpty(); }));
    const pid_t pid = logLines().value(0).toInt();
    ASSERT_GT(pid, 0);

    service->stop(); // returns at once
    scheduler.advance(NowPlayingService::terminationGrace - 0.1);
    QCoreApplication::processEvents();
    EXPECT_EQ(::kill(pid, 0), 0) << "still within its grace";
    scheduler.advance(0.1);
    EXPECT_TRUE(waitFor([&] { return ::kill(pid, 0) != 0; }));
}

TEST_F(NowPlayingServiceTest, WithoutAUsableAdapterTheServiceIsUnavailable)
{
    const QString notExecutable = folder.filePath(QStringLiteral("plain"));
    QFile(notExecutable).open(QIODevice::WriteOnly);
    const QString badInterpreter = adapter(QStringLiteral("exit 0"));
    {
        QFile file(badInterpreter);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/nonexistent/interpreter\n");
    }
    const struct {
        const char* name;
        QString program;
    } cases[] = {
        {"missing", folder.filePath(QStringLiteral("nothing here"))},
        {"not executable", notExecutable},
        {"cannot be started", badInterpreter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto service = makeService(c.program);
        service->start();
        ASSERT_TRUE(waitFor([&] { return service->status() == NowPlayingService::Status::unavailable; }));
        EXPECT_EQ(scheduler.pendingCount(), 0) << "no restart";
        EXPECT_TRUE(service->isRunning());
        service->send(NowPlayingCommand::togglePlayPause); // does nothing, and fails nothing
    }
}

TEST_F(NowPlayingServiceTest, OneShotCommandsRunTheAdapterOnceEvenWhileStopped)
{
    auto service = makeService(adapter(QStringLiteral("echo \"$@\" >> \"$LOG\"")));
    QSignalSpy statuses(service.get(), &NowPlayingService::statusChanged);
    service->send(NowPlayingCommand::togglePlayPause);
    ASSERT_TRUE(waitFor([&] { return logLines().size() == 1; }));
    service->sendCommand(4);
    ASSERT_TRUE(waitFor([&] { return logLines().size() == 2; }));
    service->seek(150);
    ASSERT_TRUE(waitFor([&] { return logLines().size() == 3; }));
    service->sendCommand(6); // no such command
    QStringList lines = logLines();
    lines.sort();
    EXPECT_EQ(lines, (QStringList{"seek 150000000", "send 2", "send 4"}));
    EXPECT_EQ(statuses.count(), 0);
    EXPECT_FALSE(service->isRunning());
}

TEST(NowPlayingServiceSeek, ArgumentsAreWholeMicroseconds)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double seconds;
        std::optional<QString> micros;
    } cases[] = {
        {-5, QString("0")},
        {12.3456789, QString("12345678")},
        {std::nan(""), QString("0")},
        {-infinity, QString("0")},
        {0, QString("0")},
        {150, QString("150000000")},
        {9.2e12, QString("9200000000000000000")},
        {9.3e12, std::nullopt}, // beyond 2^63 microseconds
        {infinity, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const auto arguments = NowPlayingService::seekArguments(c.seconds);
        ASSERT_EQ(arguments.has_value(), c.micros.has_value());
        if (arguments) {
            EXPECT_EQ(*arguments, (QStringList{"seek", *c.micros}));
        }
    }
}

TEST(NowPlayingServiceStream, LinesSplitAtLineFeedsOnly)
{
    struct Case {
        const char* name;
        QList<QByteArray> chunks;
        std::optional<QString> title; // the track at the end
        qsizetype buffered;
    };
    const QByteArray one = track("One"), two = track("Two");
    const Case cases[] = {
        {"one chunk, two lines: applied in order", {one + "\n" + two + "\n"}, QString("Two"), 0},
        {"a line across chunks", {one.first(10), one.sliced(10) + "\n"}, QString("One"), 0},
        {"a line not ended yet", {one + "\n" + two.first(5)}, QString("One"), 5},
        {"empty lines are skipped", {"\n\n" + one + "\n\n\n"}, QString("One"), 0},
        {"a carriage return stays in the line", {one + "\r\n"}, QString("One"), 0},
        {"a line that is no record changes nothing", {one + "\nnot json\n{\"type\":\"status\"}\n"}, QString("One"), 0},
        {"a record without a title ends the track", {one + "\n" + record(R"({"title":null})", true) + "\n"}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InlineWorkQueue queue;
        FedService service(fedSettings(queue));
        for (const QByteArray& chunk : c.chunks)
            service.ingest(chunk);
        ASSERT_EQ(service.track().has_value(), c.title.has_value());
        if (c.title) {
            EXPECT_EQ(service.track()->title, *c.title);
        }
        EXPECT_EQ(service.bufferedBytes(), c.buffered);
    }
}

TEST(NowPlayingServiceStream, AnOverlongLineIsDroppedUpToItsNewline)
{
    InlineWorkQueue queue;
    FedService service(fedSettings(queue));
    service.ingest(track("Before") + "\n");
    const QByteArray megabyte(1024 * 1024, 'x');
    for (int i = 0; i < 20; ++i) {
        service.ingest(megabyte);
        ASSERT_LE(service.bufferedBytes(), NowPlayingService::maximumLineLength);
    }
    service.ingest("still the long line" + QByteArray("\n") + track("After").first(12));
    EXPECT_EQ(service.track()->title, "Before");
    service.ingest(track("After").sliced(12) + "\n");
    EXPECT_EQ(service.track()->title, "After");
    EXPECT_EQ(service.bufferedBytes(), 0);
}

TEST(NowPlayingServiceStream, ArtworkIsDecodedOnlyWhenItsBytesChange)
{
    InlineWorkQueue queue;
    FedService service(fedSettings(queue));
    QSignalSpy tracks(&service, &NowPlayingService::trackChanged);
    QSignalSpy artworks(&service, &NowPlayingService::artworkChanged);
    const QByteArray red = pngBase64(Qt::red);
    service.ingest(record(R"({"bundleIdentifier":"vlc","title":"Cover","timestampEpochMicros":1e15,"artworkData":")"
                          + red + R"("})")
                   + "\n");
    ASSERT_FALSE(service.artwork().isNull());
    EXPECT_EQ(service.artwork().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(service.artworkSource().startsWith("data:image/png;base64,"));
    const qint64 image = service.artwork().cacheKey();
    EXPECT_EQ(artworks.count(), 1);

    // Only the progress moves: a new track, the same image.
    service.ingest(record(R"({"elapsedTimeMicros":5000000})", true) + "\n");
    EXPECT_EQ(tracks.count(), 2);
    EXPECT_EQ(artworks.count(), 1);
    EXPECT_EQ(service.artwork().cacheKey(), image);

    // A repeated record changes nothing at all.
    service.ingest(record(R"({"elapsedTimeMicros":5000000})", true) + "\n");
    EXPECT_EQ(tracks.count(), 2);

    // Bytes that are no image: the track stays, the artwork goes.
    service.ingest(record(R"({"artworkData":"bm90IGFuIGltYWdl"})", true) + "\n");
    EXPECT_TRUE(service.track());
    EXPECT_TRUE(service.artwork().isNull());
    EXPECT_TRUE(service.artworkSource().isEmpty());
    EXPECT_EQ(artworks.count(), 2);

    // A new picture, then no title: track and artwork go together.
    service.ingest(record(R"({"artworkData":")" + pngBase64(Qt::blue) + R"("})", true) + "\n");
    EXPECT_EQ(service.artwork().pixelColor(0, 0), QColor(Qt::blue));
    service.ingest(record(R"({"title":null})", true) + "\n");
    EXPECT_FALSE(service.track());
    EXPECT_TRUE(service.artwork().isNull());
}

TEST(NowPlayingServiceStream, LinesAndCoversAreReadOffTheMainThreadInOrder)
{
    ManualScheduler scheduler;
    InlineWorkQueue records, covers; // held: the test runs their work
    records.held = covers.held = true;
    FedService service(NowPlayingService::Settings{QString(), &scheduler, &scheduler, nullptr, &records, &covers});
    QSignalSpy artworks(&service, &NowPlayingService::artworkChanged);
    auto cover = [](const char* title, QColor colour) {
        return record(R"({"bundleIdentifier":"vlc","title":")" + QByteArray(title) + R"(","artworkData":")"
                      + pngBase64(colour) + R"("})")
               + "\n";
    };
    auto colour = [&] { return service.artwork().isNull() ? QColor() : service.artwork().pixelColor(0, 0); };

    // A line is read on the record queue; a record without a time of its own is stamped when it came.
    const Date arrival = scheduler.now();
    service.ingest(cover("Red", Qt::red));
    EXPECT_FALSE(service.track());
    scheduler.advance(5);
    ASSERT_TRUE(records.runNext());
    ASSERT_TRUE(service.track());
    EXPECT_EQ(service.track()->timestamp, arrival);
    // Its cover is read on the artwork queue.
    EXPECT_TRUE(service.artwork().isNull());
    EXPECT_EQ(covers.waiting(), 1);
    covers.runAll();
    EXPECT_EQ(colour(), QColor(Qt::red));
    EXPECT_EQ(artworks.count(), 1);

    // Progress, a pause: the cover is not read again.
    for (const QByteArray& progress : {record(R"({"elapsedTimeMicros":1000000})", true),
                                       record(R"({"playing":false,"elapsedTimeMicros":2000000})", true)})
        service.ingest(progress + "\n");
    records.runAll();
    EXPECT_EQ(service.track()->elapsed, 2.0);
    EXPECT_EQ(covers.jobsQueued, 1);

    // Two new covers in quick succession, read newest first: the older one never replaces the newer.
    service.ingest(cover("Blue", Qt::blue) + cover("Green", Qt::green));
    records.runAll();
    EXPECT_EQ(service.track()->title, "Green");
    EXPECT_EQ(colour(), QColor(Qt::red)) << "the last cover stays until the new one is read";
    ASSERT_TRUE(covers.runLast());
    EXPECT_EQ(colour(), QColor(Qt::green));
    covers.runAll();
    EXPECT_EQ(colour(), QColor(Qt::green));
    EXPECT_EQ(artworks.count(), 2);

    // A cover still waiting when its track ends, or when the service stops, never shows.
    const struct {
        const char* name;
        std::function<void()> then;
    } cases[] = {
        {"the track ends", [&] { service.ingest(record(R"({"title":null})", true) + "\n"); records.runAll(); }},
        {"the service stops", [&] { service.stop(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.ingest(cover("Yellow", Qt::yellow));
        records.runAll();
        ASSERT_EQ(covers.waiting(), 1);
        c.then();
        EXPECT_TRUE(service.artwork().isNull());
        covers.runAll();
        EXPECT_TRUE(service.artwork().isNull());
        EXPECT_TRUE(service.artworkSource().isEmpty());
    }
}

TEST(NowPlayingServiceIcon, TheIconOfTheApplicationThatPlays)
{
    FakeInstalledApplications applications;
    applications.setApps({FakeInstalledApplications::app(QStringLiteral("vlc"))});
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::green);
    applications.iconOfEveryApp = QIcon(pixmap);
    InlineWorkQueue queue;
    FedService service(fedSettings(queue, &applications));
    EXPECT_TRUE(service.appIcon().isNull());

    service.ingest(track("Song") + "\n");
    EXPECT_FALSE(service.appIcon().isNull());
    EXPECT_TRUE(service.appIconSource().startsWith("data:image/png;base64,"));

    // Progress does not look the icon up again.
    const int lookups = applications.iconLookups;
    service.ingest(record(R"({"elapsedTimeMicros":1000000})", true) + "\n");
    EXPECT_EQ(applications.iconLookups, lookups);

    // A player that is not installed has none.
    service.ingest(record(R"({"bundleIdentifier":"org.example.Unknown"})", true) + "\n");
    EXPECT_TRUE(service.appIcon().isNull());
    EXPECT_TRUE(service.appIconSource().isEmpty());
}
