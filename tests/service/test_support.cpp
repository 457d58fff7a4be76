#include "test_support.h"

#include "fakeservice/testing/running_fake.h"
#include "service/json_read.h"
#include "service/paths.h"

#include <cstdio>
#include <cstdlib>

Settings demoSettings()
{
    Settings s;
    std::string error;
    if (!fake::testing::loadDemoSettings(s, error)) {
        std::fprintf(stderr, "demo settings do not load: %s\n", error.c_str());
        std::abort();
    }
    return s;
}

void installDemoSettings(const std::string &endpoint)
{
    Settings::install(demoSettings().withEndpoint(endpoint));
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
    if (!Settings::loadText(service::jsonread::writeCompact(root), s, error)) {
        std::fprintf(stderr, "settings do not load: %s\n", error.c_str());
        std::abort();
    }
    return s;
}

TempDocuments::TempDocuments() : m_dir("service-test"), m_documents(m_dir.file("Documents"))
{
    if (!m_dir.ok()) {
        std::fprintf(stderr, "no temporary directory can be made\n");
        std::abort();
    }
    const std::string dir = m_documents;
    service::setDocumentsDirectoryProvider([dir] { return dir; });
}

TempDocuments::~TempDocuments()
{
    service::setDocumentsDirectoryProvider(nullptr);
}
