#pragma once

#include "clipboard/ClipboardService.hpp"
#include "FakePowerSupply.hpp"
#include "shelf/CaptureService.hpp"
#include "tools/information/NowPlayingService.hpp"
#include "tools/planning/NotesService.hpp"
#include "tools/planning/TimerService.hpp"

#include <QStringList>

// Services that record what the container and the delegate ask of them.

class FakeClipboardService final : public ClipboardService {
public:
    using ClipboardService::ClipboardService;
    QStringList calls;
    void start() override { calls << QStringLiteral("start"); ClipboardService::start(); }
    void stop() override { calls << QStringLiteral("stop"); ClipboardService::stop(); }
    void finalizeDeletion() override { calls << QStringLiteral("finalizeDeletion"); }
    void flushHistory() override { calls << QStringLiteral("flushHistory"); }
};

class FakeNotesService final : public NotesService {
public:
    int flushes = 0;
    void flush() override { ++flushes; }
};

class FakeNowPlayingService final : public NowPlayingService {
public:
    using NowPlayingService::NowPlayingService;
    void set(const QVariant& track) { setTrack(track); }
};

class FakeCaptureService final : public CaptureService {
public:
    QStringList calls;
    Work pendingWork;
    void grabText() override { calls << QStringLiteral("grabText"); }
    void capture(Work work) override
    {
        calls << QStringLiteral("capture");
        pendingWork = std::move(work);
    }
    void saveScreenshot(const QString& file) override { calls << QStringLiteral("saveScreenshot ") + file; }
};

