#pragma once

#include "clipboard/ClipboardService.hpp"
#include "clipboard/SnippetStore.hpp"
#include "FakeApplicationDirectory.hpp"
#include "FakeFrontmostApplication.hpp"
#include "FakePasteboard.hpp"
#include "FakeSyntheticInput.hpp"
#include "FakeTextRecognizer.hpp"
#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

#include <memory>

// A clipboard service over fakes in a temporary home, in virtual time, with queues the test can
// hold. The service is made by make(), after the test has set up files and settings.
class ClipboardTesting {
public:
    static constexpr qint64 ownProcess = 4242;

    ClipboardTesting()
    {
        keys.clock = &scheduler;
        keys.frontmost = &frontmost;
    }

    ClipboardService& make()
    {
        ClipboardService::Options options;
        options.scheduler = &scheduler;
        options.clock = &scheduler;
        options.defaults = &UserDefaults::standard();
        auto images = std::make_unique<InlineWorkQueue>();
        auto saves = std::make_unique<InlineWorkQueue>();
        saves->held = holdHistoryRead;
        imageQueue = images.get();
        saveQueue = saves.get();
        options.imageQueue = std::move(images);
        options.saveQueue = std::move(saves);
        options.processId = ownProcess;
        service = std::make_unique<ClipboardService>(
            ClipboardService::Facilities{pasteboard, frontmost, keys, recognizer, applications}, std::move(options));
        // The history is read on the save queue (inline here, so it is in already); the tests
        // count the saves after it.
        saveQueue->jobsQueued = 0;
        return *service;
    }

    // Set before make(): the history read waits on the save queue until the test runs it.
    bool holdHistoryRead = false;

    static QString support(const QString& relative) { return App::supportDirectory() + u'/' + relative; }
    static QString imagePath(const QString& name) { return support(QStringLiteral("Clipboard/Images/") + name); }
    static QString historyPath() { return support(QStringLiteral("Clipboard/history.json")); }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // An image of one colour, encoded in `format` ("png", "jpg", "bmp", "tiff").
    static QByteArray image(QColor color, int width = 8, int height = 6, const char* format = "png")
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(color);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, format).write(picture);
        return bytes;
    }

    // Stores a history file as the service would find it at launch.
    static void storeHistory(const ClipboardHistory& history)
    {
        writeFile(historyPath(), JSONCoding::encodeDocument(history));
    }
    static std::optional<ClipboardHistory> savedHistory()
    {
        return JSONCoding::tryDecodeDocument<ClipboardHistory>(readFile(historyPath()));
    }

    SnippetStore& store() { return *service->snippets(); }
    // Adds snippets named "Snippet 1" (the oldest) to "Snippet <count>" (the newest, listed first).
    void addSnippets(int count)
    {
        for (int i = 1; i <= count; ++i)
            store().add(QStringLiteral("Snippet %1").arg(i), QStringLiteral("text %1").arg(i));
    }

    TemporaryHome home;
    ManualScheduler scheduler;
    FakePasteboard pasteboard;
    FakeFrontmostApplication frontmost;
    FakeSyntheticInput keys;
    FakeTextRecognizer recognizer;
    FakeApplicationDirectory applications;
    InlineWorkQueue* imageQueue = nullptr; // owned by the service
    InlineWorkQueue* saveQueue = nullptr;
    std::unique_ptr<ClipboardService> service;
};
