#pragma once

#include "Date.hpp"
#include "platform/CalendarStore.hpp"
#include "platform/linux/RuleInstances.hpp"

#include <QList>

#include <map>
#include <memory>
#include <stop_token>
#include <vector>

class ICalendarDocument;

// One fetch of the events of several iCalendar documents over one range: what each series gives
// for the range, and the bounds of the whole fetch.
//
// Bounds: the fetch collects at most `limit` occurrences, and the rules it expands may take at
// most `ruleWork` periods (RuleInstances::Budget). Events that need no expansion (plain events,
// moved occurrences) are taken first; the series that expand then share what is left fairly: in
// rounds, each takes an equal part of it, so a series with a few occurrences in the range keeps
// them all and only the series that would flood the range are cut short. The rule work is shared
// as fairly: each series that expands is given, as it starts, an equal part of the work not yet
// given among the series not yet started, and gives back what it leaves when it ends. A series
// whose rules waste work (a rule that never matches) is cut short alone, the others keep what
// they need, and the whole fetch never takes more than `ruleWork`. A stop request ends the fetch
// at the next piece of a rule.
//
// The result keeps the order in which the series were added, each series' occurrences in time
// order.
class OccurrenceFetch {
public:
    struct Options {
        Date start;
        Date end;
        int limit = 20000;
        qint64 ruleWork = 1000000;
        std::stop_token stop;
    };

    // The expanding part of one series: its occurrences in the range, in time order.
    class Expansion {
    public:
        virtual ~Expansion() = default;
        // The next occurrence; false when there is none more (or the rule work ran out).
        virtual bool next(CalendarStoreEvent& occurrence) = 0;
        // Whether the rule work ran out before the expansion was done.
        virtual bool wasCut() const = 0;
        // The rule work the series' rules may take: the fetch gives it before asking for the
        // first occurrence.
        RuleInstances::Budget& budget() { return m_budget; }

    private:
        RuleInstances::Budget m_budget;
    };

    // What one series gives: events known without expansion, and the expansion of its rules.
    struct Series {
        const ICalendarDocument* document = nullptr;
        QList<CalendarStoreEvent> events;
        std::unique_ptr<Expansion> expansion;
        bool started = false; // its expansion has been given its work
    };

    // Why a document gave less than it has in the range.
    enum class Shortened { tooManyOccurrences, tooMuchWork };

    explicit OccurrenceFetch(Options options);

    Date start() const { return m_options.start; }
    Date end() const { return m_options.end; }
    bool stopRequested() const { return m_options.stop.stop_requested(); }

    // Adds a series (the reference holds until the next one is added); its events must overlap
    // the range.
    Series& add(const ICalendarDocument* document);
    // Collects the occurrences (once).
    QList<CalendarStoreEvent> run();
    // The documents that gave less than they have in the range, after run().
    const std::map<const ICalendarDocument*, Shortened>& shortened() const { return m_shortened; }

private:
    // Gives the series its part of the rule work, the first time it is asked for occurrences.
    void start(Series& series);
    // Takes back the work a series that has ended left unused.
    void finish(Series& series);

    Options m_options;
    qint64 m_workLeft = 0;   // not given to any series
    qsizetype m_waiting = 0; // expanding series not started yet
    std::vector<Series> m_series;
    std::map<const ICalendarDocument*, Shortened> m_shortened;
};
