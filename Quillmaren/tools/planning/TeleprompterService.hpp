#pragma once

#include "Teleprompter.hpp"
#include "tools/planning/DebouncedTextFile.hpp"
#include "tools/planning/TextFileNotice.hpp"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Clock;
class Scheduler;
template <typename T>
class JSONStore;
class WorkQueue;

// The teleprompter: the script, its reading settings (speed, text size, mirroring), the page's
// mode (editing or reading) and the scroll clock.
//
// The script lives in "Teleprompter/script.txt" and the settings in
// "Teleprompter/settings.json", both below the support folder. Both are read when the service is
// made; nothing is written then. A change of the script is saved 0.6 seconds after the last one;
// flush() writes a pending change at once (when the page goes away, when the panel closes and at
// quit). Every assignment of a setting saves the settings, also of the value already held. All
// writes go through one serial writer off the main thread.
//
// `notice` tells the page what the user must know about the script's file: why the last save
// failed (the script is too large, or the disk's error), until a save succeeds; else where a
// stored script that could not be read was kept (moved aside before anything could overwrite
// it), until the script holds text again. The text stays in memory through failed saves and the
// next change tries again.
//
// The scroll position is never advanced frame by frame: offset(date) computes it from the
// clock's start offset, start date and running flag, at the current speed. A stored speed that
// is negative, not a number or infinite scrolls as 0 (and stays stored as it is). The text size
// is held to the size slider's range, 16 to 48, as it is read and as it is set.
//
// What the panel reads: while the page reads (isEditing false) the panel does not close when
// the pointer leaves it, and while the script also runs a click outside does not close it.
class TeleprompterService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(QString script READ script WRITE setScript NOTIFY scriptChanged)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(double fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(bool isMirrored READ isMirrored WRITE setMirrored NOTIFY isMirroredChanged)
    Q_PROPERTY(bool isEditing READ isEditing WRITE setEditing NOTIFY isEditingChanged)
    Q_PROPERTY(bool isRunning READ isRunning WRITE setRunning NOTIFY isRunningChanged)
    // What the page tells the user about the script's file; "" when there is nothing to say.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    // What the service is built from; anything left empty is the production default: the wall
    // clock, the main scheduler, a writer thread of its own.
    struct Setup {
        const Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        WorkQueue* writer = nullptr;
    };

    explicit TeleprompterService(QObject* parent = nullptr);
    explicit TeleprompterService(Setup setup, QObject* parent = nullptr);
    ~TeleprompterService() override;

    const QString& script() const { return m_script; }
    double speed() const { return m_settings.speed; }
    double fontSize() const { return m_settings.fontSize; }
    bool isMirrored() const { return m_settings.isMirrored; }
    bool isEditing() const { return m_isEditing; }
    bool isRunning() const { return m_clock.isRunning; }
    const QString& notice() const { return m_notice.text(); }

    // A different script is announced and saved after the delay; an equal one is stored silently.
    void setScript(const QString& script);
    // Each assignment saves the settings; observers hear only real changes.
    void setSpeed(double speed);
    void setFontSize(double fontSize);
    void setMirrored(bool mirrored);
    void setEditing(bool editing);
    void setRunning(bool running);

    // The scroll clock's start offset; plain, not announced.
    double startOffset() const { return m_clock.startOffset; }
    void setStartOffset(double offset) { m_clock.startOffset = offset; }
    Date startDate() const { return m_clock.startDate; }

    // The offset at a date, and now.
    double offset(Date date) const { return m_clock.offset(date, m_settings.speed); }
    double currentOffset() const;
    // Starts scrolling from the current offset; nothing while running.
    void play(Date date);
    // Stops at the offset reached at `date`; nothing while stopped.
    void pause(Date date);
    // The same at the current time.
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    // Moves the offset by `delta` within 0 ... `limit`, at one reading of the current time; the
    // running state stays.
    void jump(double delta, double limit);

    // Writes a pending script change now; nothing when none is pending. Never waits for the disk.
    Q_INVOKABLE void flush();
    // Waits until every write handed to the writer has landed (at quit).
    void waitForSaves();

    const QString& scriptURL() const { return m_scriptFile.url(); }
    const QString& settingsURL() const;
    const Clock& clock() const { return m_now; }

signals:
    void scriptChanged();
    void speedChanged();
    void fontSizeChanged();
    void isMirroredChanged();
    void isEditingChanged();
    void isRunningChanged();
    void noticeChanged();

private:
    void saveSettings();
    void saved(const DebouncedTextFile::Outcome& outcome);

    const Clock& m_now;
    std::unique_ptr<WorkQueue> m_ownWriter;
    WorkQueue& m_writer;
    DebouncedTextFile m_scriptFile;
    std::unique_ptr<JSONStore<TeleprompterSettings>> m_settingsStore;

    QString m_script;
    TeleprompterSettings m_settings;
    bool m_isEditing = false;
    Teleprompter::Clock m_clock;
    TextFileNotice m_notice;
};
