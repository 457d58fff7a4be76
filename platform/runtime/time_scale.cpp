/*
 * Scales nominal waits to milliseconds and logs them, with the scale and the log in one state
 * behind a single mutex. Callers use record for a wait to be logged and scaledMilliseconds for the
 * bare conversion.
 */
#include "platform/runtime/time_scale.h"

#include <cmath>
#include <mutex>

namespace ui {
namespace {

struct TimeState
{
    std::mutex mutex;
    double scale = 1.0;
    std::vector<Time::Delay> log;
};

TimeState &state()
{
    static TimeState *time = new TimeState();
    return *time;
}

} // namespace

double Time::scale()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().scale;
}

void Time::setScale(double scale)
{
    // Written as a negation so that NaN is refused too.
    if (!(scale > 0)) {
        return;
    }
    std::lock_guard<std::mutex> lock(state().mutex);
    state().scale = scale;
}

int Time::scaledMilliseconds(double seconds)
{
    if (!(seconds > 0)) {
        return 0;
    }
    const double ms = seconds * scale() * 1000.0;
    // Capped before the cast, so the value fits an int. For example, 0.3 seconds at scale 0.01
    // gives 3.
    return ms >= 2e9 ? 2000000000 : static_cast<int>(std::lround(ms));
}

int Time::record(const QString &kind, double seconds)
{
    {
        // Released before scaledMilliseconds, which locks the same non-recursive mutex through
        // scale().
        std::lock_guard<std::mutex> lock(state().mutex);
        state().log.push_back(Delay {kind, seconds});
    }
    return scaledMilliseconds(seconds);
}

std::vector<Time::Delay> Time::log()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().log;
}

std::vector<double> Time::nominalDelays(const QString &kind)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    std::vector<double> seconds;
    for (const Delay &delay : state().log) {
        if (delay.kind == kind) {
            seconds.push_back(delay.seconds);
        }
    }
    return seconds;
}

void Time::clearLog()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().log.clear();
}

} // namespace ui
