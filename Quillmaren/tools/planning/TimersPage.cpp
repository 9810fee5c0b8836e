#include "tools/planning/TimersPage.hpp"

#include "Clock.hpp"
#include "design/Design.hpp"
#include "DurationFormat.hpp"
#include "tools/planning/FocusSound.hpp"
#include "tools/planning/TimerService.hpp"

#include <algorithm>
#include <cmath>

namespace {
QVariantList entries(const std::vector<double>& minutes)
{
    QVariantList list;
    for (double value : minutes)
        list.append(QVariantMap{{QStringLiteral("value"), value}, {QStringLiteral("text"), TimersPage::minuteText(value)}});
    return list;
}

int indexOf(const std::vector<double>& minutes, double value)
{
    const auto found = std::find(minutes.begin(), minutes.end(), value);
    return found == minutes.end() ? -1 : int(found - minutes.begin());
}
} // namespace

const std::vector<double>& TimersPage::focusOptions()
{
    static const std::vector<double> options{15, 25, 30, 45, 50, 60};
    return options;
}

const std::vector<double>& TimersPage::breakOptions()
{
    static const std::vector<double> options{3, 5, 10, 15};
    return options;
}

std::vector<double> TimersPage::minuteOptions(const std::vector<double>& options, double current)
{
    std::vector<double> result = options;
    if (std::find(options.begin(), options.end(), current) == options.end())
        result.push_back(current);
    return result;
}

QString TimersPage::minuteText(double minutes)
{
    // Stored lengths are bounded (at most 7 days), so the whole minutes always fit.
    const double whole = std::isfinite(minutes) ? std::trunc(minutes) : 0;
    return tr("%1 min").arg(static_cast<qint64>(std::clamp(whole, -1e15, 1e15)));
}

std::vector<bool> TimersPage::sessionDots(const PomodoroTimer& timer)
{
    const auto count = static_cast<int>(std::clamp<std::int64_t>(timer.config.sessionsBeforeLongBreak, 1, mostDots));
    std::vector<bool> dots(std::size_t(count), false);
    for (int i = 0; i < count; ++i)
        dots[std::size_t(i)] = i < timer.completedFocusSessions;
    return dots;
}

QString TimersPage::phaseTitle(PomodoroPhase phase)
{
    switch (phase) {
    case PomodoroPhase::focus: return tr("Focus");
    case PomodoroPhase::shortBreak: return tr("Short break");
    case PomodoroPhase::longBreak: return tr("Long break");
    }
    return {};
}

QString TimersPage::phaseColorName(PomodoroPhase phase)
{
    return phase == PomodoroPhase::focus ? QStringLiteral("orange") : QStringLiteral("green");
}

QString TimersPage::primarySymbol(PomodoroTimer::Status status)
{
    return status == PomodoroTimer::Status::running ? QStringLiteral("pause.fill") : QStringLiteral("play.fill");
}

QString TimersPage::primaryHelp(PomodoroTimer::Status status)
{
    return status == PomodoroTimer::Status::running ? tr("Pause") : tr("Start");
}

TimersPage::TimersPage(QObject* parent) : QObject(parent) {}

void TimersPage::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
    // The ring's timeline starts anew.
    m_refresh.cancel();
    syncRefresh();
    if (shown)
        emit tick();
}

void TimersPage::syncRefresh()
{
    const bool wanted = m_shown && m_timers && m_timers->timer().status == PomodoroTimer::Status::running;
    if (!wanted) {
        m_refresh.cancel();
        return;
    }
    if (m_refresh.isPending())
        return;
    // The ring counts down on its own between the service's announcements.
    QPointer<TimersPage> self(this);
    m_refresh = m_timers->scheduler().every(refreshInterval, [self] {
        if (self)
            emit self->tick();
    });
}

void TimersPage::setTimers(TimerService* timers)
{
    if (m_timers == timers)
        return;
    if (m_timers)
        disconnect(m_timers, nullptr, this, nullptr);
    m_timers = timers;
    m_refresh.cancel();
    if (m_timers) {
        for (auto signal : {&TimerService::timerChanged, &TimerService::focusTaskTitleChanged,
                            &TimerService::soundChanged, &TimerService::volumeChanged}) {
            connect(m_timers, signal, this, &TimersPage::changed);
            connect(m_timers, signal, this, &TimersPage::tick);
        }
        connect(m_timers, &TimerService::timerChanged, this, &TimersPage::syncRefresh);
    }
    syncRefresh();
    emit timersChanged();
    emit changed();
    emit tick();
}

QString TimersPage::clockText() const
{
    return m_timers ? DurationFormat::clock(m_timers->timer().remaining(m_timers->clock().now())) : QString();
}

double TimersPage::progress() const
{
    return m_timers ? m_timers->timer().progress(m_timers->clock().now()) : 0;
}

QString TimersPage::phaseTitle() const
{
    return m_timers ? phaseTitle(m_timers->timer().phase) : QString();
}

QColor TimersPage::phaseColor() const
{
    return Design::standardColor(phaseColorName(m_timers ? m_timers->timer().phase : PomodoroPhase::focus));
}

QString TimersPage::taskTitle() const
{
    return m_timers ? m_timers->focusTaskTitle().value_or(QString()) : QString();
}

QVariantList TimersPage::sessionDots() const
{
    QVariantList list;
    if (m_timers)
        for (bool filled : sessionDots(m_timers->timer()))
            list.append(filled);
    return list;
}

QString TimersPage::primarySymbol() const
{
    return primarySymbol(m_timers ? m_timers->timer().status : PomodoroTimer::Status::idle);
}

QString TimersPage::primaryHelp() const
{
    return primaryHelp(m_timers ? m_timers->timer().status : PomodoroTimer::Status::idle);
}

double TimersPage::focusMinutes() const
{
    return m_timers ? m_timers->timer().config.focus / 60 : 0;
}

double TimersPage::breakMinutes() const
{
    return m_timers ? m_timers->timer().config.shortBreak / 60 : 0;
}

QVariantList TimersPage::focusEntries() const
{
    return entries(minuteOptions(focusOptions(), focusMinutes()));
}

int TimersPage::focusIndex() const
{
    return indexOf(minuteOptions(focusOptions(), focusMinutes()), focusMinutes());
}

QVariantList TimersPage::breakEntries() const
{
    return entries(minuteOptions(breakOptions(), breakMinutes()));
}

int TimersPage::breakIndex() const
{
    return indexOf(minuteOptions(breakOptions(), breakMinutes()), breakMinutes());
}

QVariantList TimersPage::soundEntries() const
{
    QVariantList list;
    for (FocusSound sound : FocusSounds::allCases())
        list.append(QVariantMap{{QStringLiteral("value"), FocusSounds::rawValue(sound)},
                                {QStringLiteral("text"), FocusSounds::label(sound)}});
    return list;
}

int TimersPage::soundIndex() const
{
    const auto& all = FocusSounds::allCases();
    const FocusSound sound = m_timers ? m_timers->sound() : FocusSound::off;
    return int(std::find(all.begin(), all.end(), sound) - all.begin());
}

bool TimersPage::showsVolume() const
{
    return m_timers && m_timers->sound() != FocusSound::off;
}

void TimersPage::chooseFocus(int index)
{
    const auto options = minuteOptions(focusOptions(), focusMinutes());
    if (m_timers && index >= 0 && index < int(options.size()))
        m_timers->setFocusMinutes(options[std::size_t(index)]);
}

void TimersPage::chooseBreak(int index)
{
    const auto options = minuteOptions(breakOptions(), breakMinutes());
    if (m_timers && index >= 0 && index < int(options.size()))
        m_timers->setBreakMinutes(options[std::size_t(index)]);
}

void TimersPage::chooseSound(int index)
{
    const auto& all = FocusSounds::allCases();
    if (m_timers && index >= 0 && index < int(all.size()))
        m_timers->setSound(all[std::size_t(index)]);
}
