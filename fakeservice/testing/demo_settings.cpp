/*
 * Loads the demo settings file in three forms: as settings, as the process-wide settings and as
 * JSON that a test can edit. An edited document becomes settings again through settingsFrom. Apart
 * from loadDemoSettings, which reports its error to the caller, a failed load prints the reason
 * and aborts, since tests could not go on meaningfully.
 */
#include "fakeservice/testing/demo_settings.h"

#include "fakeservice/testing/file_text.h"
#include "service/json_read.h"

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

Json::Value demoSettingsJson()
{
    Json::Value root;
    if (!service::jsonread::parseJson(readFile(std::string(TRAFFIC_SOURCE_DIR) + "/settings/demo.json"), root)) {
        std::fprintf(stderr, "settings/demo.json is not JSON\n");
        std::abort();
    }
    return root;
}

Settings settingsFrom(const Json::Value &root)
{
    Settings s;
    std::string error;
    // Written back to text first, so an edited document goes through the loader's own reading.
    if (!Settings::loadText(service::jsonread::writeCompact(root), s, error)) {
        std::fprintf(stderr, "settings do not load: %s\n", error.c_str());
        std::abort();
    }
    return s;
}

} // namespace fake::testing
