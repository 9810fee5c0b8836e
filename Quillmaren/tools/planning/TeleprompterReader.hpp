#pragma once

#include "Scheduler.hpp"
#include "tools/planning/TeleprompterService.hpp"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The state and actions of one teleprompter page, built with the page and gone with it: the
// measured heights of the reading text and area, the limit at which reading stops, the offset a
// frame shows, and the end-of-script watch.
//
// While the reading view is on screen (`reading`) and the script runs, the watch checks at once
// and then every 0.15 seconds whether the clock has reached the limit; there it stops the script,
// resting exactly at the limit. The shown offset never passes the limit, so the display never
// overshoots while the check is pending. Pausing a running script when the page goes off screen
// is the page description's (TeleprompterTool), not the reader's.
//
//     TeleprompterReader { id: reader; prompter: page.prompter; reading: !prompter.isEditing }
class TeleprompterReader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TeleprompterService* prompter READ prompter WRITE setPrompter NOTIFY prompterChanged)
    // The reading view is on screen.
    Q_PROPERTY(bool reading READ reading WRITE setReading NOTIFY readingChanged)
    // Height of the padded reading text, and of the reading area; 0 until measured.
    Q_PROPERTY(double contentHeight READ contentHeight WRITE setContentHeight NOTIFY contentHeightChanged)
    Q_PROPERTY(double viewportHeight READ viewportHeight WRITE setViewportHeight NOTIFY viewportHeightChanged)
    Q_PROPERTY(double scrollLimit READ scrollLimit NOTIFY scrollLimitChanged)
    // The offset the text is drawn at now (refresh() on every frame while running).
    Q_PROPERTY(double shownOffset READ shownOffset NOTIFY shownOffsetChanged)
    // Play makes sense only once both heights are measured; before, the limit is a meaningless 0.
    Q_PROPERTY(bool canPlay READ canPlay NOTIFY scrollLimitChanged)
    // The speed as a whole number, e.g. "40".
    Q_PROPERTY(QString speedReadout READ speedReadout NOTIFY speedReadoutChanged)

public:
    static constexpr double endCheckInterval = 0.15;

    // On the main thread's scheduler.
    explicit TeleprompterReader(QObject* parent = nullptr);
    TeleprompterReader(TeleprompterService* prompter, Scheduler& scheduler, QObject* parent = nullptr);
    ~TeleprompterReader() override;

    TeleprompterService* prompter() const { return m_prompter; }
    void setPrompter(TeleprompterService* prompter);
    bool reading() const { return m_reading; }
    void setReading(bool reading);
    double contentHeight() const { return m_contentHeight; }
    void setContentHeight(double height);
    double viewportHeight() const { return m_viewportHeight; }
    void setViewportHeight(double height);

    double scrollLimit() const;
    double shownOffset() const { return m_shownOffset; }
    bool canPlay() const { return m_contentHeight > 0 && m_viewportHeight > 0; }
    QString speedReadout() const;
    // The end watch is active.
    bool isWatching() const { return m_watch.isPending(); }

    // The width of the reading text in an area this wide.
    Q_INVOKABLE static double textColumnWidth(double areaWidth);
    // Nothing to read: only white space and line breaks ("Read" is off).
    Q_INVOKABLE static bool isBlank(const QString& script);
    // The script as it is read: without the white space and line breaks at its end, which would
    // otherwise be scrolled up with it and leave the reading stopped on empty lines; each line
    // between a first-strong isolate and its end (U+2068 ... U+2069), so that it reads in its own
    // direction.
    Q_INVOKABLE static QString readingText(const QString& script);

    // "Read": paused at the top, in reading mode.
    Q_INVOKABLE void startReading();
    // "Edit": the editor; the clock is left alone.
    Q_INVOKABLE void edit();
    // "Back": three seconds' worth of text back, within the limit; running or paused as before.
    Q_INVOKABLE void back();
    // Play or Pause.
    Q_INVOKABLE void togglePlay();
    // "Start over": paused at the top.
    Q_INVOKABLE void startOver();
    // Recomputes the shown offset from the clock (each frame while running).
    Q_INVOKABLE void refresh();

signals:
    void prompterChanged();
    void readingChanged();
    void contentHeightChanged();
    void viewportHeightChanged();
    void scrollLimitChanged();
    void shownOffsetChanged();
    void speedReadoutChanged();

private:
    void updateWatch();
    void checkForEnd();

    Scheduler& m_scheduler;
    QPointer<TeleprompterService> m_prompter;
    QMetaObject::Connection m_runningConnection;
    QMetaObject::Connection m_speedConnection;
    bool m_reading = false;
    double m_contentHeight = 0;
    double m_viewportHeight = 0;
    double m_shownOffset = 0;
    ScheduledWork m_watch;
};
