/*
 * Supplies the current time through a replaceable function guarded by a mutex, and measures the
 * span between two times.
 */
#include "platform/runtime/clock.h"

#include <mutex>

namespace ui {
namespace {

std::mutex &sourceMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::function<QDateTime()> &source()
{
    static std::function<QDateTime()> now;
    return now;
}

} // namespace

QDateTime Clock::now()
{
    std::function<QDateTime()> current;
    {
        std::lock_guard<std::mutex> lock(sourceMutex());
        // Copied so that the source runs outside the lock; one that called setSource() would
        // otherwise deadlock.
        current = source();
    }
    return current ? current() : QDateTime::currentDateTime();
}

void Clock::setSource(std::function<QDateTime()> now)
{
    std::lock_guard<std::mutex> lock(sourceMutex());
    source() = std::move(now);
}

double Clock::secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return static_cast<double>(from.msecsTo(to)) / 1000.0;
}

} // namespace ui
