/*
 * Keeps a replaceable system version text behind a mutex and derives its numeric form on demand.
 */
#include "platform/runtime/device.h"

#include <mutex>

#include "platform/runtime/text.h"

namespace ui {
namespace {

std::mutex &versionMutex()
{
    static std::mutex mutex;
    return mutex;
}
QString &version()
{
    static QString text = QStringLiteral("7.0");
    return text;
}

} // namespace

QString Device::systemVersion()
{
    std::lock_guard<std::mutex> lock(versionMutex());
    return version();
}

void Device::setSystemVersion(const QString &text)
{
    std::lock_guard<std::mutex> lock(versionMutex());
    version() = text;
}

float Device::systemVersionNumber()
{
    // systemVersion() returns a copy taken under the lock, so the parsing runs after the lock is
    // released.
    return static_cast<float>(text::leadingDouble(systemVersion().toStdString()));
}

} // namespace ui
