#include "Clock.hpp"

#include <chrono>

namespace {
class SystemClock final : public Clock {
public:
    Date now() const override
    {
        using namespace std::chrono;
        const auto micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
        return Date::fromUnixSeconds(static_cast<double>(micros) / 1e6);
    }
};

class MonotonicClock final : public Clock {
public:
    Date now() const override
    {
        using namespace std::chrono;
        const auto micros = duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
        return Date{static_cast<double>(micros) / 1e6};
    }
};
} // namespace

const Clock& Clock::monotonic()
{
    static const MonotonicClock clock;
    return clock;
}

const Clock& Clock::system()
{
    static const SystemClock clock;
    return clock;
}
