#include "fakeservice/handler_table.h"

#include <ctime>

namespace fake {

const HandlerEntry *findHandler(const std::string &jkid)
{
    // Intentionally never destroyed: a server thread may still look up during process exit.
    static const auto *groups = new std::vector<const std::vector<HandlerEntry> *> {
        &accountHandlers(),
        &bindingHandlers(),
        &violationHandlers(),
        &newsHandlers(),
        &paymentHandlers(),
        &appointmentHandlers(),
        &businessHandlers(),
    };
    for (const auto *group : *groups) {
        for (const HandlerEntry &entry : *group) {
            if (jkid == entry.jkid)
                return &entry;
        }
    }
    return nullptr;
}

namespace {

std::string formatted(std::tm local, const char *format)
{
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

} // namespace

std::string nowText()
{
    return timeText(std::time(nullptr));
}

std::string timeText(std::time_t t)
{
    std::tm local {};
    localtime_r(&t, &local);
    return formatted(local, "%Y-%m-%d %H:%M:%S");
}

std::string dateText(std::time_t t, int days)
{
    std::tm local {};
    localtime_r(&t, &local);
    // Noon keeps a change of daylight saving time from moving the date.
    local.tm_mday += days;
    local.tm_hour = 12;
    local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    std::mktime(&local);
    return formatted(local, "%Y-%m-%d");
}

} // namespace fake
