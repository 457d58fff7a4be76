#include "fakeservice/testing/demo_settings.h"

#include <cstdio>
#include <cstdlib>

namespace fake::testing {

bool loadDemoSettings(Settings &out, std::string &error)
{
    return Settings::loadFile(std::string(TRAFFIC_SOURCE_DIR) + "/settings/demo.json", out, error);
}

Settings demoSettings()
{
    Settings s;
    std::string error;
    if (!loadDemoSettings(s, error)) {
        std::fprintf(stderr, "demo settings do not load: %s\n", error.c_str());
        std::abort();
    }
    return s;
}

void installDemoSettings(const std::string &endpoint)
{
    Settings::install(endpoint.empty() ? demoSettings() : demoSettings().withEndpoint(endpoint));
}

} // namespace fake::testing
