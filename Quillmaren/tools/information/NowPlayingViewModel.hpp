#pragma once

#include "Scheduler.hpp"
#include "tools/information/NowPlayingPage.hpp"
#include "tools/information/NowPlayingService.hpp"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Clock;

// The now-playing page as the view draws it, over the service: the track's texts, the empty
// state, the play button and the progress scrubber, which moves on its own timeline (twice a
// second while the track plays and the page is on screen, `shown`; a track that does not play
// does not move, so nothing ticks then, and the scrubber is taken afresh when the page comes back)
// and follows the pointer while the user drags it. A release seeks; a drag on a track without a
// length does nothing; a release or a cancel always ends the drag. The transport buttons send
// their commands through the service.
class NowPlayingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NowPlayingService* service READ service WRITE setService NOTIFY serviceChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)

    Q_PROPERTY(bool hasTrack READ hasTrack NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString artist READ artist NOTIFY changed) // empty: none
    Q_PROPERTY(QString album READ album NOTIFY changed)   // empty: none
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY changed)
    Q_PROPERTY(QString emptySymbol READ emptySymbol NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed)
    Q_PROPERTY(QString playSymbol READ playSymbol NOTIFY changed)
    Q_PROPERTY(QString playHelp READ playHelp NOTIFY changed)

    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY scrubberChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY scrubberChanged)
    Q_PROPERTY(double fraction READ fraction NOTIFY scrubberChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY scrubberChanged)

public:
    explicit NowPlayingViewModel(QObject* parent = nullptr);
    // Tests hand in their scheduler and clock.
    NowPlayingViewModel(Scheduler& scheduler, const Clock& clock, QObject* parent = nullptr);
    ~NowPlayingViewModel() override;

    NowPlayingService* service() const { return m_service; }
    void setService(NowPlayingService* service);
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    bool isTicking() const { return m_timeline.isPending(); }

    bool hasTrack() const { return m_track.has_value(); }
    QString title() const { return m_track ? m_track->title : QString(); }
    QString artist() const { return m_track ? m_track->artist.value_or(QString()) : QString(); }
    QString album() const { return m_track ? m_track->album.value_or(QString()) : QString(); }
    bool isPlaying() const { return m_track && m_track->isPlaying; }
    QString emptySymbol() const { return emptyState().symbol; }
    QString emptyTitle() const { return emptyState().title; }
    QString emptyMessage() const { return emptyState().message; }
    QString playSymbol() const { return NowPlayingPage::playButton(isPlaying()).symbol; }
    QString playHelp() const { return NowPlayingPage::playButton(isPlaying()).help; }

    const NowPlayingPage::Scrubber& scrubber() const { return m_scrubber; }
    QString elapsedText() const { return m_scrubber.elapsed; }
    QString totalText() const { return m_scrubber.totalText; }
    double fraction() const { return m_scrubber.fraction; }
    bool dragging() const { return m_dragFraction.has_value(); }

    // The pointer moved on the bar (`x` in a bar `width` wide) with the button held.
    Q_INVOKABLE void drag(double x, double width);
    // The button was released there: seeks to the position under the pointer (when the track
    // still has a length) and ends the drag.
    Q_INVOKABLE void release(double x, double width);
    // The drag was taken away (the pointer grabbed elsewhere, the page hidden): it ends where it
    // is, and nothing is sought.
    Q_INVOKABLE void cancelDrag();

    Q_INVOKABLE void previous();
    Q_INVOKABLE void togglePlayPause();
    Q_INVOKABLE void next();

signals:
    void serviceChanged();
    void shownChanged();
    void changed();
    void scrubberChanged();

private:
    NowPlayingPage::EmptyState emptyState() const;
    void readService();
    // Recomputes the scrubber; announces it when it changed or `announce` asks for it.
    void tick(bool announce = false);
    void schedule();

    Scheduler& m_scheduler;
    const Clock& m_clock;
    QPointer<NowPlayingService> m_service;
    bool m_shown = false;
    QMetaObject::Connection m_trackConnection;
    QMetaObject::Connection m_statusConnection;
    std::optional<NowPlayingTrack> m_track;
    std::optional<double> m_dragFraction;
    NowPlayingPage::Scrubber m_scrubber;
    ScheduledWork m_timeline;
};
