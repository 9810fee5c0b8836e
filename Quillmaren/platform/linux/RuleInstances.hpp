#pragma once

#include <QtGlobal>

#include <libical/ical.h>

#include <memory>
#include <optional>
#include <stop_token>

// The instances of one recurrence rule (an RRULE) between two wall-clock readings, made lazily
// and in order with libical's iterator.
//
// The iterator starts where it is asked to, not at the rule's first instance, so that a rule of
// any age costs only the range it is asked for. It runs in pieces of at most 4096 periods of the
// rule's frequency (its UNTIL set to the piece's end), so that a rule that rarely or never matches
// holds the thread no longer than one piece before the stop request and the work budget are
// looked at again.
//
// A rule more frequent than daily is stepped here instead, as RFC 5545 defines it: one period
// after another from the anchor, BYSECOND (and for hourly rules BYMINUTE) expanding each period
// and every other BY part limiting it, BYSETPOS choosing within a period. libical starts such a
// rule on the grid of wherever it is started, not on the anchor's; stepping it here also skips a
// whole day, hour or minute at once when its BY parts rule it out, so a rule that rarely matches
// costs little.
//
// The rule is given without COUNT and UNTIL: the caller bounds it (see lastOfCount). The anchor
// is the wall reading of DTSTART (a DATE for an all-day series); the instances are wall readings
// of the same kind. Calls libical: hold ICalendarDocument::libraryLock().
class RuleInstances {
public:
    // The work that expanding rules may take: periods of a rule's frequency visited (an hourly
    // rule over a day visits 24), and the stop request. The rules of one series share one budget
    // (OccurrenceFetch gives each series its own).
    struct Budget {
        std::stop_token stop;
        qint64 periods = 0;
        bool exhausted() const { return periods <= 0 || stop.stop_requested(); }
    };

    // The instances from `from` to `to` (both included) of `rule` anchored at `anchor`.
    RuleInstances(const icalrecurrencetype& rule, icaltimetype anchor, icaltimetype from, icaltimetype to,
                  Budget& budget);
    ~RuleInstances();
    RuleInstances(const RuleInstances&) = delete;
    RuleInstances& operator=(const RuleInstances&) = delete;

    // The next instance; nothing when there is none more, or when the budget ran out (`wasCut`).
    std::optional<icaltimetype> next();
    bool wasCut() const { return m_cut; }

    // The rule as this class takes it: without COUNT and UNTIL.
    static icalrecurrencetype unbounded(icalrecurrencetype rule);
    // The last instance of `rule` (given without COUNT and UNTIL) when it has `count` instances,
    // the anchor counting as the first; fewer instances than that give the last there is.
    // Nothing when the budget ran out first.
    static std::optional<icaltimetype> lastOfCount(const icalrecurrencetype& rule, icaltimetype anchor, int count,
                                                   Budget& budget);
    // The latest wall reading the iterator reaches.
    static icaltimetype horizon(bool isDate);

private:
    struct Stepping;

    bool openPiece();
    void closePiece();
    std::optional<icaltimetype> nextStep();

    icalrecurrencetype m_rule;
    icaltimetype m_anchor;
    icaltimetype m_from;
    icaltimetype m_to;
    Budget& m_budget;
    qint64 m_period = 0;      // seconds of one period (months and years at their longest)
    qint64 m_granularity = 1; // 86400 for dates
    std::unique_ptr<Stepping> m_stepping; // for a rule more frequent than daily
    qint64 m_nextPiece = 0;   // wall seconds where the next piece starts
    qint64 m_end = 0;         // wall seconds of `to`
    icalrecur_iterator* m_iterator = nullptr;
    std::optional<icaltimetype> m_last;
    bool m_done = false;
    bool m_cut = false;
};
