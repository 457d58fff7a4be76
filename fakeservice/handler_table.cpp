#include "fakeservice/handler_table.h"

#include <ctime>

namespace fake {

const HandlerEntry *findHandler(const std::string &jkid)
{
    // Intentionally never destroyed: a server thread may still look up during process exit.
    static const auto *groups = new std::vector<const std::vector<HandlerEntry> *>{
        &accountHandlers(),
        &bindingHandlers(),
        &violationHandlers(),
        &newsHandlers(),
        &paymentHandlers(),
        // Later subsystems add their groups here, each in a handlers_<group>.cpp of its own:
        //   appointments    T061, T064, T065, T066, T067, T070
        //   businesses      D020, D022, D031, V020, V022, V031 (S001 already issues their codes)
    };
    for (const auto *group : *groups)
    {
        for (const HandlerEntry &entry : *group)
        {
            if (jkid == entry.jkid)
                return &entry;
        }
    }
    return nullptr;
}

std::string nowText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

} // namespace fake
