#include "test_support.h"

#include "fakeservice/testing/running_fake.h"
#include "service/paths.h"

#include <cstdio>
#include <cstdlib>

Settings demoSettings()
{
    Settings s;
    std::string error;
    if (!fake::testing::loadDemoSettings(s, error))
    {
        std::fprintf(stderr, "demo settings do not load: %s\n", error.c_str());
        std::abort();
    }
    return s;
}

void installDemoSettings(const std::string &endpoint)
{
    Settings::install(demoSettings().withEndpoint(endpoint));
}

TempDocuments::TempDocuments() : m_dir("service-test"), m_documents(m_dir.file("Documents"))
{
    if (!m_dir.ok())
    {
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
