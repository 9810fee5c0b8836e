#pragma once

#include <QLocale>

#include <functional>

class Clock;
class Scheduler;
class UserDefaults;
class WebClient;
class WorkQueue;

// What the web tools' services (weather, stocks, exchange rates) are made with. Anything left
// empty is the production part; tests hand in virtual time, a scratch user-defaults file and an
// inline work queue.
struct WebServiceContext {
    WebClient* web = nullptr;         // required: the one client of the web services
    Scheduler* scheduler = nullptr;   // QtScheduler::main(): retries, time limits, timers
    const Clock* clock = nullptr;     // Clock::system()
    UserDefaults* defaults = nullptr; // UserDefaults::standard(): settings and service addresses
    WorkQueue* saves = nullptr;       // PersistWriter::shared(): where the cache files are written
    std::function<QLocale()> region;  // Region::locale(): the units' region, read afresh at every use

    // The same with every empty part filled in with the production one.
    WebServiceContext completed() const;
    QLocale currentRegion() const;
};
