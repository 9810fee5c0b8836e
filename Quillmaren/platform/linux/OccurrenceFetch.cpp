#include "platform/linux/OccurrenceFetch.hpp"

#include <algorithm>

OccurrenceFetch::OccurrenceFetch(Options options) : m_options(std::move(options)), m_workLeft(m_options.ruleWork) {}

OccurrenceFetch::Series& OccurrenceFetch::add(const ICalendarDocument* document)
{
    m_series.push_back(Series{document, {}, nullptr});
    return m_series.back();
}

void OccurrenceFetch::start(Series& series)
{
    if (series.started)
        return;
    series.started = true;
    const qint64 part = m_workLeft / std::max<qsizetype>(1, m_waiting);
    m_waiting = std::max<qsizetype>(0, m_waiting - 1);
    m_workLeft -= part;
    series.expansion->budget() = RuleInstances::Budget{m_options.stop, part};
}

void OccurrenceFetch::finish(Series& series)
{
    m_workLeft += std::max<qint64>(0, series.expansion->budget().periods);
    series.expansion->budget().periods = 0;
}

QList<CalendarStoreEvent> OccurrenceFetch::run()
{
    const qsizetype limit = std::max(0, m_options.limit);
    qsizetype collected = 0;
    // Events known without expansion come first, in order, as far as the bound allows.
    for (Series& series : m_series) {
        if (collected + series.events.size() > limit) {
            series.events.resize(limit - collected);
            m_shortened.emplace(series.document, Shortened::tooManyOccurrences);
        }
        collected += series.events.size();
    }

    // The expanding series share what is left, in rounds of equal parts.
    std::vector<Series*> live;
    for (Series& series : m_series) {
        if (series.expansion)
            live.push_back(&series);
    }
    m_waiting = qsizetype(live.size());
    while (!live.empty() && collected < limit && !stopRequested()) {
        const qsizetype share = std::max<qsizetype>(1, (limit - collected) / qsizetype(live.size()));
        std::vector<Series*> going;
        for (Series* series : live) {
            qsizetype taken = 0;
            bool more = true;
            CalendarStoreEvent occurrence;
            series->events.reserve(series->events.size() + std::min(share, limit - collected));
            start(*series);
            while (taken < share && collected < limit) {
                if (!series->expansion->next(occurrence)) {
                    finish(*series);
                    more = false;
                    break;
                }
                series->events.append(std::move(occurrence));
                ++taken;
                ++collected;
            }
            if (more)
                going.push_back(series);
        }
        live = std::move(going);
    }
    // A series still going when the bound is reached loses what it has left, if anything.
    CalendarStoreEvent probe;
    for (Series* series : live) {
        start(*series);
        if (!stopRequested() && series->expansion->next(probe))
            m_shortened.emplace(series->document, Shortened::tooManyOccurrences);
    }
    if (!stopRequested()) {
        for (Series& series : m_series) {
            if (series.expansion && series.expansion->wasCut())
                m_shortened.emplace(series.document, Shortened::tooMuchWork);
        }
    }

    QList<CalendarStoreEvent> events;
    events.reserve(collected);
    for (Series& series : m_series) {
        // Expansions come in time order; only moved occurrences need sorting in.
        const auto byStart = [](const CalendarStoreEvent& a, const CalendarStoreEvent& b) { return a.start < b.start; };
        if (!std::is_sorted(series.events.cbegin(), series.events.cend(), byStart))
            std::stable_sort(series.events.begin(), series.events.end(), byStart);
        for (CalendarStoreEvent& event : series.events)
            events.append(std::move(event));
        series.expansion.reset();
    }
    m_series.clear();
    return events;
}
