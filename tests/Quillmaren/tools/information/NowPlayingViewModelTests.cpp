// The now-playing page's model over a real service whose adapter is a script that notes the
// commands it is started with.
#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "tools/information/NowPlayingViewModel.hpp"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FedPlayerService : public NowPlayingService {
public:
    using NowPlayingService::NowPlayingService;
    void feed(const QByteArray& payload)
    {
        ingest(R"({"type":"data","diff":false,"payload":)" + payload + "}\n");
    }
};

class NowPlayingViewModelTest : public ::testing::Test {
protected:
    NowPlayingViewModelTest()
    {
        const QString adapter = folder.filePath(QStringLiteral("adapter"));
        QFile file(adapter);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho \"$@\" >> '" + log().toUtf8() + "'\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        NowPlayingService::Settings settings;
        settings.adapter = adapter;
        settings.scheduler = &scheduler;
        settings.clock = &scheduler;
        settings.recordQueue = &queue;
        settings.artworkQueue = &queue;
        service = std::make_unique<FedPlayerService>(settings);
        model.setService(service.get());
        model.setShown(true);
    }

    QString log() const { return folder.filePath(QStringLiteral("log")); }
    QStringList commands() const
    {
        QFile file(log());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                              : QStringList();
    }
    // A track stamped now: 10 s in, 200 s long.
    void play(bool playing, const char* duration = R"(,"durationMicros":200000000)")
    {
        const QByteArray stamp = QByteArray::number(scheduler.now().unixSeconds() * 1e6, 'f', 0);
        service->feed(R"({"bundleIdentifier":"vlc","title":"Song","artist":"Band","playing":)"
                      + QByteArray(playing ? "true" : "false") + R"(,"elapsedTimeMicros":10000000,"timestampEpochMicros":)"
                      + stamp + duration + "}");
    }

    QTemporaryDir folder;
    ManualScheduler scheduler;
    InlineWorkQueue queue;
    std::unique_ptr<FedPlayerService> service;
    NowPlayingViewModel model{scheduler, scheduler};
};

} // namespace

TEST_F(NowPlayingViewModelTest, FollowsTheTrackAndMovesOnlyWhilePlaying)
{
    EXPECT_FALSE(model.hasTrack());
    EXPECT_EQ(model.emptyTitle(), "Nothing is playing");
    EXPECT_EQ(model.elapsedText(), "00:00");

    play(true);
    EXPECT_TRUE(model.hasTrack());
    EXPECT_EQ(model.title(), "Song");
    EXPECT_EQ(model.artist(), "Band");
    EXPECT_EQ(model.album(), "");
    EXPECT_EQ(model.playSymbol(), "pause.fill");
    EXPECT_EQ(model.elapsedText(), "00:10");
    EXPECT_EQ(model.totalText(), "03:20");
    scheduler.advance(4);
    EXPECT_EQ(model.elapsedText(), "00:14");
    EXPECT_EQ(scheduler.pendingCount(), 1);

    play(false);
    EXPECT_EQ(model.playSymbol(), "play.fill");
    EXPECT_EQ(scheduler.pendingCount(), 0) << "a paused track does no periodic work";
    QSignalSpy moves(&model, &NowPlayingViewModel::scrubberChanged);
    scheduler.advance(7200);
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(model.elapsedText(), "00:10");
}

TEST_F(NowPlayingViewModelTest, AHiddenPageDoesNotMoveAndShowsThePositionAfreshWhenItComesBack)
{
    play(true);
    model.setShown(false);
    EXPECT_EQ(scheduler.pendingCount(), 0) << "nobody sees it move";
    QSignalSpy moves(&model, &NowPlayingViewModel::scrubberChanged);
    scheduler.advance(30);
    EXPECT_EQ(moves.count(), 0);

    model.setShown(true);
    EXPECT_EQ(model.elapsedText(), "00:40");
    EXPECT_EQ(scheduler.pendingCount(), 1);
}

TEST_F(NowPlayingViewModelTest, DraggingShowsThePositionAndTheReleaseSeeks)
{
    play(true);
    model.drag(150, 200);
    EXPECT_TRUE(model.dragging());
    EXPECT_EQ(model.elapsedText(), "02:30");
    EXPECT_DOUBLE_EQ(model.fraction(), 0.75);
    scheduler.advance(1); // the timeline ticks on; the dragged place stays
    EXPECT_EQ(model.elapsedText(), "02:30");

    model.drag(400, 200); // past the end
    EXPECT_EQ(model.elapsedText(), "03:20");
    model.release(150, 200);
    EXPECT_FALSE(model.dragging());
    EXPECT_EQ(model.elapsedText(), "00:11") << "back to the track's own position until the player reports";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !commands().isEmpty(); }, 10000));
    EXPECT_EQ(commands(), QStringList{"seek 150000000"});
}

TEST_F(NowPlayingViewModelTest, WithoutALengthTheBarDoesNothing)
{
    play(true, "");
    model.drag(100, 200);
    EXPECT_FALSE(model.dragging());
    model.release(100, 200);
    EXPECT_EQ(model.totalText(), "00:00");
    EXPECT_DOUBLE_EQ(model.fraction(), 0.0);
    // A command afterwards shows that no seek went out before it.
    model.next();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !commands().isEmpty(); }, 10000));
    EXPECT_EQ(commands(), QStringList{"send 4"});
}

TEST_F(NowPlayingViewModelTest, ADragAlwaysEndsAndSeeksOnlyWithALength)
{
    // Taken away mid-drag: it ends where the track is, and nothing is sought.
    play(true);
    model.drag(150, 200);
    model.cancelDrag();
    EXPECT_FALSE(model.dragging());
    EXPECT_EQ(model.elapsedText(), "00:10");
    scheduler.advance(2);
    EXPECT_EQ(model.elapsedText(), "00:12") << "the bar moves on with the track";

    // The track lost its length during the drag: the release still ends it.
    model.drag(150, 200);
    play(true, "");
    EXPECT_TRUE(model.dragging());
    model.release(150, 200);
    EXPECT_FALSE(model.dragging());
    EXPECT_DOUBLE_EQ(model.fraction(), 0.0);

    // A command afterwards shows that no seek went out before it.
    model.next();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !commands().isEmpty(); }, 10000));
    EXPECT_EQ(commands(), QStringList{"send 4"});
}

TEST_F(NowPlayingViewModelTest, TransportButtonsSendTheirCommands)
{
    model.previous();
    ASSERT_TRUE(QTest::qWaitFor([&] { return commands().size() == 1; }, 10000));
    model.togglePlayPause();
    ASSERT_TRUE(QTest::qWaitFor([&] { return commands().size() == 2; }, 10000));
    model.next();
    ASSERT_TRUE(QTest::qWaitFor([&] { return commands().size() == 3; }, 10000));
    QStringList sent = commands();
    sent.sort();
    EXPECT_EQ(sent, (QStringList{"send 2", "send 4", "send 5"}));
}
