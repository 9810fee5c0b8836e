#pragma once

#include "Date.hpp"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class Clock;
class Pasteboard;
class RegionGrabber;
class SystemSounds;
class TextRecognizer;
class TrayDrop;
class WorkQueue;

// Region screenshots and text recognition: the user drags out a region of the screen (or clicks
// a window), and the service either copies the text recognised in it to the clipboard or puts the
// picture on the shelf as its new first item. A failure is told by the beep alone.
//
// One capture runs at a time: from the request until its work has finished and the temporary
// picture is gone, `isCapturing` is set and every further request is dropped. The picture is
// written into a folder of its own, made fresh for each capture inside the private scratch
// folder, under the name "Screenshot <yyyy-MM-dd 'at' HH.mm.ss>.png" (the user's locale and
// time zone), so a shelved screenshot shows under that name. The folder goes away in every
// outcome: cancelled, failed, recognised or shelved.
//
// Recognition and the shelf's copy run on a work queue; everything else, the clipboard, the
// shelf, the callbacks and the beep, on the main thread.
class CaptureService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(bool isCapturing READ isCapturing NOTIFY isCapturingChanged)

public:
    // The work of a capture: given the captured picture, it calls `finished` once it no longer
    // needs the file (the capture then removes it and ends).
    using Work = std::function<void(const QString& imageFile, std::function<void()> finished)>;

    // The desktop facilities the service uses; all outlive it.
    struct Facilities {
        RegionGrabber& grabber;
        TextRecognizer& recognizer;
        Pasteboard& pasteboard;
        SystemSounds& sounds;
    };

    // Anything left empty is made the production way: the process-wide shelf, the wall clock, a
    // serial queue of its own, the user's current locale and time zone.
    struct Options {
        TrayDrop* shelf = nullptr;
        const Clock* clock = nullptr;
        std::unique_ptr<WorkQueue> queue;
        std::function<QLocale()> locale;
        std::function<QTimeZone()> timeZone;
    };

    static constexpr const char* fileNamePattern = "yyyy-MM-dd 'at' HH.mm.ss";

    CaptureService(Facilities facilities, Options options, QObject* parent = nullptr);
    ~CaptureService() override;

    bool isCapturing() const { return m_capturing; }

    // Run after recognised text was written to the clipboard.
    std::function<void()> onTextCopied;
    // Run after a screenshot was put on the shelf.
    std::function<void()> onScreenshotSaved;
    // Run before the screen is frozen for the user's choice of region; calls `ready` once nothing
    // of the application covers the screen any more (a panel closed for the capture drawn closed).
    // Unset: the screen is frozen at once.
    std::function<void(std::function<void()> ready)> beforeFreeze;

    // "Screenshot 2026-03-04 at 09.05.07.png" for that moment in that zone, written the locale's way.
    static QString fileName(Date date, const QLocale& locale, const QTimeZone& zone);

    // Captures a region and copies the text recognised in it; ignored while capturing.
    virtual void grabText();
    // Captures a region and puts it on the shelf; ignored while capturing.
    virtual void screenshot();
    // Captures a region and runs `work` on the picture; ignored while capturing. A capture that
    // is cancelled or fails ends without work, sound or callback.
    virtual void capture(Work work);
    // The screenshot work: puts a copy of the picture at the front of the shelf and runs
    // onScreenshotSaved, or beeps when the copy fails.
    virtual void saveScreenshot(const QString& imageFile, std::function<void()> finished);
    // The tail of the text work: a non-empty text replaces the clipboard's content and runs
    // onTextCopied; an empty one beeps and leaves the clipboard alone.
    void copyRecognizedText(const QString& text);

signals:
    void isCapturingChanged();

private:
    void setCapturing(bool capturing);
    // The picture's path in a fresh private folder, or nothing when none can be made.
    QString preparePicturePath();
    void end(const QString& picturePath);
    TrayDrop& shelf() const;

    RegionGrabber& m_grabber;
    TextRecognizer& m_recognizer;
    Pasteboard& m_pasteboard;
    SystemSounds& m_sounds;
    TrayDrop* m_shelf; // null: the process-wide shelf, taken when first needed
    const Clock& m_clock;
    std::unique_ptr<WorkQueue> m_queue;
    std::function<QLocale()> m_locale;
    std::function<QTimeZone()> m_timeZone;
    bool m_capturing = false;
};
