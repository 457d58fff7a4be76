/*
 * Turns a payment delay into a capped charge: seconds become whole days, the days beyond the grace
 * period scale the amount, and the ceiling is applied last.
 */
#include "app/kit/overdue_estimate.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace app {
namespace {
constexpr std::int32_t kSecondsPerDay = 86400;
constexpr std::int32_t kGraceDays = 15;
constexpr double kFactorPerDay = 0.3;
constexpr double kCeiling = 100.0;

// Truncates towards zero into the int32 range; values outside it saturate.
std::int32_t truncateToInt32(double seconds)
{
    // NaN fails both range comparisons below, so without this test it would reach the cast, where
    // its conversion is undefined.
    if (std::isnan(seconds))
        return 0;
    constexpr double low = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr double high = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    if (seconds <= low)
        return std::numeric_limits<std::int32_t>::min();
    if (seconds >= high)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(seconds);
}
} // namespace

double overdueEstimate(double amount, double seconds)
{
    const std::int32_t days = truncateToInt32(seconds) / kSecondsPerDay;
    if (days - kGraceDays < 1)
        return 0.0;
    // 20 days on an amount of 50 give 5 * 50 * 0.3 = 75; on 100 they give 150, cut to 100.
    double estimate = (static_cast<double>(days - kGraceDays) * amount) * kFactorPerDay;
    if (estimate > kCeiling)
        estimate = kCeiling;
    return estimate;
}

} // namespace app
