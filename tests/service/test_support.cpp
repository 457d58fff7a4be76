#include "test_support.h"

#include "service/paths.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

Settings demoSettings()
{
    Settings s;
    std::string error;
    if (!Settings::loadFile(std::string(TRAFFIC_SOURCE_DIR) + "/settings/demo.json", s, error))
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

TempDir::TempDir()
{
    std::string templ = (std::filesystem::temp_directory_path() / "service-test-XXXXXX").string();
    if (!::mkdtemp(&templ[0]))
        std::abort();
    m_path = templ;
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

TempDocuments::TempDocuments() : m_documents(m_dir.path() + "/Documents")
{
    const std::string dir = m_documents;
    service::setDocumentsDirectoryProvider([dir] { return dir; });
}

TempDocuments::~TempDocuments()
{
    service::setDocumentsDirectoryProvider(nullptr);
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const std::string &path, const std::string &content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}
