#pragma once
// The overdue-fine estimate of a fine paid late, from the seconds between the
// processing of the violation and the payment.

namespace app {

// Estimated overdue fine for a fine of `amount` paid `seconds` after it was
// processed: the seconds are truncated towards zero to a 32-bit integer
// (clamped to its range first, so any double is safe), whole days are that
// divided by 86400; up to 15 days (and any negative interval) give 0,
// otherwise ((days - 15) * amount) * 0.3, capped at 100.0. NaN gives 0.
double overdueEstimate(double amount, double seconds);

} // namespace app
