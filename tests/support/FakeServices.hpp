#pragma once

#include "FakeApplicationDirectory.hpp"
#include "FakeFrontmostApplication.hpp"
#include "FakePasteboard.hpp"
#include "FakePowerSupply.hpp"
#include "FakeRegionGrabber.hpp"
#include "FakeSystemSounds.hpp"
#include "FakeSyntheticInput.hpp"
#include "FakeTextRecognizer.hpp"
#include "InlineWorkQueue.hpp"
#include "clipboard/ClipboardService.hpp"
#include "shelf/CaptureService.hpp"
#include "tools/information/NowPlayingService.hpp"
#include "tools/planning/NotesService.hpp"
#include "tools/planning/TimerService.hpp"

#include <QStringList>

#include <functional>

// Services that record what the container and the delegate ask of them.

// The desktop the recording clipboard service runs on: all fakes, kept alive as long as the service.
struct FakeClipboardDesktop {
    FakePasteboard pasteboard;
    FakeFrontmostApplication frontmost;
    FakeSyntheticInput input;
    FakeTextRecognizer recognizer;
    FakeApplicationDirectory applications;
};

// A real clipboard service over fakes that keeps nothing on disk and records what the container asks of it.
class FakeClipboardService final : private FakeClipboardDesktop, public ClipboardService {
public:
    FakeClipboardService()
        : ClipboardService({pasteboard, frontmost, input, recognizer, applications}, options())
    {
    }
    static Options options()
    {
        Options options;
        options.imageQueue = std::make_unique<InlineWorkQueue>();
        options.saveQueue = std::make_unique<InlineWorkQueue>();
        options.persists = false;
        return options;
    }
    QStringList calls;
    // The clipboard it watches (its access, its content).
    FakePasteboard& fakePasteboard() { return pasteboard; }
    void start() override { calls << QStringLiteral("start"); ClipboardService::start(); }
    void stop() override { calls << QStringLiteral("stop"); ClipboardService::stop(); }
    void finalizeDeletion(FileRemoval) override { calls << QStringLiteral("finalizeDeletion"); }
    void flushHistory() override
    {
        calls << QStringLiteral("flushHistory");
        if (whileFlushingHistory)
            whileFlushingHistory();
    }
    // Runs inside flushHistory: a test looks at what the quit had done by then.
    std::function<void()> whileFlushingHistory;
};

class FakeNotesService final : public NotesService {
public:
    int flushes = 0;
    void flush() override { ++flushes; }
};

// What the recording now-playing monitor reads its lines and covers on: at once, on the calling thread.
struct FakeNowPlayingQueues {
    InlineWorkQueue queue;
};

// The now-playing monitor with no adapter to run: the test hands it what an adapter would report,
// and it shows it at once.
class FakeNowPlayingService final : private FakeNowPlayingQueues, public NowPlayingService {
public:
    // `applications` gives the players' icons (may be null).
    explicit FakeNowPlayingService(InstalledApplications* applications = nullptr);
    // The track an adapter reports now: a NowPlayingTrack, or anything with "title" and
    // "isPlaying" and optionally "artist", "album", "bundleIdentifier", "elapsed" and "duration"
    // (seconds) and "artwork" (true: a generated cover); undefined for none.
    void set(const QVariant& track);
    // One line of adapter output.
    void feed(const QByteArray& line) { ingest(line + '\n'); }
    // The adapter kept failing.
    void giveUp() { setStatus(Status::unavailable); }
};

// The desktop the recording capture service is made over.
struct FakeCaptureDesktop {
    FakeRegionGrabber grabber;
    FakeTextRecognizer recognizer;
    FakePasteboard pasteboard;
    FakeSystemSounds sounds;
};

// A capture service that records the captures it is asked to start and starts none.
class FakeCaptureService final : private FakeCaptureDesktop, public CaptureService {
public:
    FakeCaptureService() : CaptureService({grabber, recognizer, pasteboard, sounds}, options()) {}
    static Options options()
    {
        Options options;
        options.queue = std::make_unique<InlineWorkQueue>();
        return options;
    }
    QStringList calls;
    void grabText() override { calls << QStringLiteral("grabText"); }
    void screenshot() override { calls << QStringLiteral("screenshot"); }
    void capture(Work) override { calls << QStringLiteral("capture"); }
};
