#pragma once

#include <QDateTime>
#include <functional>

namespace ui {

// "Now", replaceable for tests. Thread-safe.
class Clock
{
public:
    // The current date and time (local time), or what the installed source gives.
    static QDateTime now();
    // Installs a source of "now"; an empty function goes back to the system clock.
    static void setSource(std::function<QDateTime()> source);
    // Seconds from `from` to `to` (negative when `to` is earlier), with millisecond precision.
    static double secondsBetween(const QDateTime &from, const QDateTime &to);
};

} // namespace ui
