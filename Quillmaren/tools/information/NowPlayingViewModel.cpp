#include "tools/information/NowPlayingViewModel.hpp"

#include "Clock.hpp"
#include "shell/QtScheduler.hpp"

NowPlayingViewModel::NowPlayingViewModel(QObject* parent)
    : NowPlayingViewModel(QtScheduler::main(), Clock::system(), parent)
{
}

NowPlayingViewModel::NowPlayingViewModel(Scheduler& scheduler, const Clock& clock, QObject* parent)
    : QObject(parent), m_scheduler(scheduler), m_clock(clock)
{
}

NowPlayingViewModel::~NowPlayingViewModel() = default;

void NowPlayingViewModel::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
    if (shown)
        tick();
    schedule();
}

void NowPlayingViewModel::setService(NowPlayingService* service)
{
    if (service == m_service)
        return;
    disconnect(m_trackConnection);
    disconnect(m_statusConnection);
    m_service = service;
    if (service) {
        m_trackConnection = connect(service, &NowPlayingService::trackChanged, this, &NowPlayingViewModel::readService);
        m_statusConnection = connect(service, &NowPlayingService::statusChanged, this, &NowPlayingViewModel::changed);
    }
    emit serviceChanged();
    readService();
}

NowPlayingPage::EmptyState NowPlayingViewModel::emptyState() const
{
    return NowPlayingPage::emptyState(m_service ? m_service->status() : NowPlayingService::Status::starting);
}

void NowPlayingViewModel::readService()
{
    m_track = m_service ? m_service->track() : std::nullopt;
    emit changed();
    tick();
    schedule();
}

void NowPlayingViewModel::schedule()
{
    // A track that does not play does not move, and nobody sees a hidden page: no periodic work then.
    const bool playing = m_shown && m_track && m_track->isPlaying;
    if (playing == m_timeline.isPending())
        return;
    if (!playing) {
        m_timeline.cancel();
        return;
    }
    QPointer<NowPlayingViewModel> self(this);
    m_timeline = m_scheduler.every(NowPlayingPage::tickInterval(true), [self] {
        if (self)
            self->tick();
    });
}

void NowPlayingViewModel::tick(bool announce)
{
    const NowPlayingPage::Scrubber next =
        NowPlayingPage::scrubber(m_track.value_or(NowPlayingTrack{}), m_clock.now(), m_dragFraction);
    if (next == m_scrubber && !announce)
        return;
    m_scrubber = next;
    emit scrubberChanged();
}

void NowPlayingViewModel::drag(double x, double width)
{
    if (!m_track)
        return;
    const auto fraction = NowPlayingPage::dragFraction(x, width, m_track->duration.value_or(0));
    if (!fraction)
        return;
    const bool started = !m_dragFraction;
    m_dragFraction = fraction;
    tick(started);
}

void NowPlayingViewModel::release(double x, double width)
{
    const double total = m_track ? m_track->duration.value_or(0) : 0;
    // The track may have lost its length (or gone) during the drag: then nothing is sought, but
    // the drag ends all the same.
    if (const auto fraction = NowPlayingPage::dragFraction(x, width, total); fraction && m_service)
        m_service->seek(total * *fraction);
    cancelDrag();
}

void NowPlayingViewModel::cancelDrag()
{
    if (!m_dragFraction)
        return;
    m_dragFraction.reset();
    tick(true); // `dragging` ends even when the texts stay
}

void NowPlayingViewModel::previous()
{
    if (m_service)
        m_service->send(NowPlayingCommand::previousTrack);
}

void NowPlayingViewModel::togglePlayPause()
{
    if (m_service)
        m_service->send(NowPlayingCommand::togglePlayPause);
}

void NowPlayingViewModel::next()
{
    if (m_service)
        m_service->send(NowPlayingCommand::nextTrack);
}
